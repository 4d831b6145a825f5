// The reference: a minimal Qt window of the same size with two white
// 420 x 420 widgets, timed the same way.
#include "bench/first_paint.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setGeometry(0, 0, 1024, 768);
    QWidget* views[2];
    for (int i = 0; i < 2; ++i) {
        views[i] = new QWidget(&window);
        views[i]->setGeometry(i == 0 ? 24 : 576, 21, 420, 420);
        QPalette p = views[i]->palette();
        p.setColor(QPalette::Window, Qt::white);
        views[i]->setPalette(p);
        views[i]->setAutoFillBackground(true);
    }
    FirstPaintProbe probe(views[0], views[1]);
    window.show();
    return QApplication::exec();
}
