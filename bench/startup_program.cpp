// The program's own start-up (the same steps as app/main.cpp), timed to the
// first paint of both views.
#include "app/varnok_form.h"
#include "bench/first_paint.h"

TApplication Application;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    FirstPaintProbe probe(Varnok_Form->PaintBox1, Varnok_Form->PaintBox2);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
