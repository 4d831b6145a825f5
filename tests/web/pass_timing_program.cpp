// The desktop's side of the pass-time comparison: the program as it starts,
// with the page's probe, on Qt's offscreen platform; ends after the timing.
#include <QApplication>

#include "app/toolkit/application.h"
#include "app/window/varnok_form.h"
#include "app/web/page_probe.h"

TApplication Application;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    InstallPageProbe(Varnok_Form->ForPage(), true);
    const int status = Application.Run();
    Application.DestroyForms();
    return status;
}
