#include <QApplication>

#include "app/varnok_form.h"

TApplication Application;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    const int status = Application.Run();
    Application.DestroyForms();  // while Qt is still up
    return status;
}
