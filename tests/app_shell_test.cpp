// The application shell: start-up, the once-only activation, the ways out,
// and the guard that keeps a handler's error from ending the program.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/toolkit/button.h"
#include "app/window/varnok_form.h"

namespace {

// Runs `act` once the event loop (or a modal one) is running.
void Soon(std::function<void()> act) { QTimer::singleShot(0, qApp, std::move(act)); }

struct Shell : ::testing::Test {
    void TearDown() override {
        // TearDown runs while the member app is still alive. The forms go first, then the global
        // pointer is cleared so that the next test doesn't start with a dangling one.
        app.DestroyForms();
        Varnok_Form = nullptr;
    }
    TApplication app;
};

TEST_F(Shell, TheWindowOpensAtTheTopLeftAt1024By768WithItsCaption) {
    app.CreateForm(Varnok_Form);
    EXPECT_EQ(app.MainForm(), Varnok_Form);
    Varnok_Form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Varnok_Form->frameGeometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(Varnok_Form->windowTitle(), QStringLiteral("一次変換"));
}

TEST_F(Shell, ActivationRunsOnceBeforeTheFirstPaintAndNeverOnAReturn) {
    app.CreateForm(Varnok_Form);
    TVarnok_Form* form = Varnok_Form;
    // The -1 can't come from the paint count, so a later 0 proves both that the handler ran and
    // that no paint came before it.
    int activations = 0, paintsBeforeActivation = -1, paints = 0;
    struct PaintCounter : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            // False lets the event go on to the paint box; the filter only counts.
            return false;
        }
    } counter;
    counter.n = &paints;
    form->PaintBox1->installEventFilter(&counter);
    // The form's own handler is kept and called from the wrapper, so activation still does its
    // work; the ZahyoHaba check below depends on it.
    const TNotifyEvent reset = form->OnActivate;
    form->OnActivate = [&](TObject* s) {
        ++activations;
        paintsBeforeActivation = paints;
        reset(s);
    };
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(paintsBeforeActivation, 0);
    EXPECT_GT(paints, 0) << "the view was painted after all";
    EXPECT_EQ(form->st.ZahyoHaba, 20);
    // A return from another application, a minimise and restore.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &activate);
    form->showMinimized();
    form->showNormal();
    form->hide();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
}

TEST_F(Shell, TheQuitButtonEndsTheLoopWithStatusZero) {
    app.CreateForm(Varnok_Form);
    // Queued before Run, since Run doesn't return until the loop ends; the click is delivered from
    // inside the loop.
    Soon([] { QTest::mouseClick(Varnok_Form->BtnSyuryo, Qt::LeftButton); });
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(Shell, ClosingTheWindowEndsTheLoopWithStatusZero) {
    app.CreateForm(Varnok_Form);
    Soon([] { Varnok_Form->close(); });
    EXPECT_EQ(app.Run(), 0);
}

TEST(HandlerGuard, AnErrorInAHandlerIsShownInAMessageBoxAndTheLoopGoesOn) {
    SetErrorReporterForTesting({});  // the real message box
    TButton button(nullptr, QStringLiteral("x"));
    int clicks = 0;
    button.OnClick = [&](TObject*) {
        if (++clicks == 1) throw std::runtime_error("division by zero");
        // An int carries no message, which is why the second text expected below is "Unknown
        // error".
        if (clicks == 2) throw 42;  // not even an exception class
    };
    QStringList shown;
    QTimer closer;
    // mouseClick blocks while the box is open, so the test can't close it in line. The timer keeps
    // firing in the box's own modal loop and accepts it from there.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            box->accept();
        }
    });
    closer.start(5);
    QTest::mouseClick(&button, Qt::LeftButton);  // returns once the box is closed
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);  // the program goes on
    closer.stop();
    EXPECT_EQ(clicks, 3);
    // Two texts for three clicks: the third throws nothing and shows no box.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("division by zero"), QStringLiteral("Unknown error")}));
    // From here an error reported by a handler fails the running test instead of opening a box
    // that nobody would close.
    SetErrorReporterForTesting([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
}

}  // namespace
