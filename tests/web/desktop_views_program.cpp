// The desktop's side of the browser tests' pixel comparison. Given controls
// as "group/caption" (the caption of the group box they sit in, then their
// own; "/caption" for a control of the window), it clicks each in turn at
// its centre on Qt's offscreen platform, prints each centre in window
// coordinates ("click X Y"), prints the window's texts as the page does
// ("ichiji: text ..."), and saves both views as PNG files:
//   desktop_views_program OUT1.png OUT2.png [--fit N] '行列の成分/a=' '条件入力ボタン/Cos' ...
// --fit N shows the window at the browser's fit of N per cent, as a page too
// small for the layout does. A control "点/X,Y" is a click on the source view
// at the plane's point (X, Y), which puts a point down there.
// --working N OUT.png (after the controls) then opens the 「途中式」 window by
// its key T, moves its kind choice N entries down by the arrow key, saves
// the lines as drawn ("working W H", the picture's size) and prints each
// line's MathML ("ichiji: math<TAB>…"), what the page's copy must hold.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/toolkit/application.h"
#include "app/toolkit/paintbox.h"
#include "app/window/varnok_form.h"
#include "app/web/page_probe.h"
#include "app/working/working_part.h"
#include "plane/mapping.h"

TApplication Application;

namespace {

QString CaptionOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

QWidget* Find(QWidget* form, const QString& path) {
    const QString group = path.section('/', 0, 0), caption = path.section('/', 1);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (CaptionOf(w) != caption || qobject_cast<QGroupBox*>(w)) continue;
        const auto* parent = qobject_cast<const QGroupBox*>(w->parentWidget());
        if ((parent ? parent->title() : QString()) == group) return w;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    QWidget* form = Varnok_Form;
    int first = 3;
    if (argc > 4 && std::strcmp(argv[3], "--fit") == 0) {
        if (!Varnok_Form->SetFitZoom(std::atoi(argv[4]))) {
            std::fprintf(stderr, "no fit %s\n", argv[4]);
            return 2;
        }
        first = 5;
    }
    int last = argc;
    const char* workingPicture = nullptr;
    int workingDown = 0;
    if (argc - first >= 3 && std::strcmp(argv[argc - 3], "--working") == 0) {
        workingDown = std::atoi(argv[argc - 2]);
        workingPicture = argv[argc - 1];
        last = argc - 3;
    }
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) return 2;
    QApplication::processEvents();
    for (int i = first; i < last; ++i) {
        const QString control = QString::fromUtf8(argv[i]);
        if (control.startsWith(QStringLiteral("点/"))) {
            const QStringList xy = control.mid(2).split(',');
            TPaintBox* view = Varnok_Form->PaintBox1;
            const TPoint device = PixelPoint(*view, Varnok_Form->st.ZahyoHaba, xy.value(0).toFloat(),
                                             xy.value(1).toFloat());
            const qreal ratio = view->devicePixelRatioF();
            const QPoint centre(qRound(device.X / ratio), qRound(device.Y / ratio));
            const QPoint at = view->mapTo(form, centre);
            std::printf("click %d %d\n", at.x(), at.y());
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre);
            QApplication::processEvents();
            continue;
        }
        QWidget* w = Find(form, control);
        if (!w) {
            std::fprintf(stderr, "no control %s\n", argv[i]);
            return 2;
        }
        const QPoint centre = w->rect().center();
        const QPoint at = w->mapTo(form, centre);
        std::printf("click %d %d\n", at.x(), at.y());
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
    }
    PrintWindowTexts(*Varnok_Form);
    if (workingPicture) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form, Qt::Key_T);
        QApplication::processEvents();
        WorkingWindow* working = Varnok_Form->Working->Window();
        if (!working || !working->isVisible()) {
            std::fprintf(stderr, "the key T opened no working window\n");
            return 2;
        }
        for (int i = 0; i < workingDown; ++i) QTest::keyClick(working->KindChoice(), Qt::Key_Down);
        QApplication::processEvents();
        const QImage& picture = working->Lines()->Picture();
        if (!picture.save(QString::fromUtf8(workingPicture))) return 3;
        std::printf("working %d %d\n", picture.width(), picture.height());
        for (const math::Node& line : working->Lines()->Lines())
            std::printf("ichiji: math\t%s\n", math::MathML(line).c_str());
    }
    const bool saved = Varnok_Form->PaintBox1->Image().save(QString::fromUtf8(argv[1])) &&
                       Varnok_Form->PaintBox2->Image().save(QString::fromUtf8(argv[2]));
    const QPoint p1 = Varnok_Form->PaintBox1->mapTo(form, QPoint(0, 0));
    const QPoint p2 = Varnok_Form->PaintBox2->mapTo(form, QPoint(0, 0));
    std::printf("view1 %d %d %d %d\nview2 %d %d %d %d\n", p1.x(), p1.y(), Varnok_Form->PaintBox1->width(),
                Varnok_Form->PaintBox1->height(), p2.x(), p2.y(), Varnok_Form->PaintBox2->width(),
                Varnok_Form->PaintBox2->height());
    Application.DestroyForms();
    return saved ? 0 : 3;
}
