// The program's own start-up (the same steps as app/main.cpp), timed to the
// first paint of both views.
#include "app/language/language_choice.h"
#include "app/language/window_language.h"
#include "app/window/varnok_form.h"
#include "app/zoom/zoom.h"
#include "bench/first_paint.h"

TApplication Application;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    UseLanguage(StartLanguage({}));
    Application.CreateForm(Varnok_Form);
    // As the program starts: the zoom kept from the last run (100 % under
    // the bench scripts, which run on settings of their own).
    Varnok_Form->SetZoom(StartZoom(0));
    FirstPaintProbe probe(Varnok_Form->PaintBox1, Varnok_Form->PaintBox2);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
