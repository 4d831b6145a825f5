// Saves frames of the motion as the program draws them, for the strips of
// docs/design/motion.md and the guides: the real window on the offscreen
// platform, the matrix entered by clicks on its keypad, the motion started as
// "P" starts it, and its clock stepped to each frame's time. The transformed
// view of each frame is written as OUT_DIR/frame-K.png.
//
// Usage: motion_frames OUT_DIR FRAMES "KEYS"   (keys as the keypad's
// captions, space-separated, starting at the matrix's "a=", e.g.
// "Cos 6 0 決定 ...")
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "app/motion/motion_player.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"

TApplication Application;

namespace {

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

bool Press(TVarnok_Form& f, const std::string& key) {
    TButton* const digits[] = {f.Btn00, f.Btn01, f.Btn02, f.Btn03, f.Btn04,
                               f.Btn05, f.Btn06, f.Btn07, f.Btn08, f.Btn09};
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return Click(digits[key[0] - '0']), true;
    if (key == "-") return Click(f.BtnMinus), true;
    if (key == "Sin") return Click(f.BtnSin), true;
    if (key == "Cos") return Click(f.BtnCos), true;
    if (key == "√") return Click(f.BtnRoot), true;
    if (key == "／") return Click(f.BtnWaru), true;
    if (key == "決定") return Click(f.BtnKettei), true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: motion_frames OUT_DIR FRAMES \"KEYS\"\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int frames = std::atoi(argv[2]);
    if (frames < 2 || frames > 100 || !QDir().mkpath(out)) {
        std::fprintf(stderr, "motion_frames: bad frame count or folder\n");
        return 2;
    }
    Application.Initialize();
    Application.CreateForm(Varnok_Form);
    TVarnok_Form& f = *Varnok_Form;
    f.show();
    QCoreApplication::processEvents();
    for (TCheckBox* b : {f.CBxBuhin1, f.CBxBuhin2, f.CBxBuhin3})
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
    Click(f.SbnSeibun11);
    const std::string keys = argv[3];
    std::size_t i = 0;
    while (i < keys.size()) {
        const std::size_t j = std::min(keys.find(' ', i), keys.size());
        if (j > i && !Press(f, keys.substr(i, j - i))) {
            std::fprintf(stderr, "motion_frames: no key %s\n", keys.substr(i, j - i).c_str());
            return 2;
        }
        i = j + 1;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
    if (!f.MotionPlaying()) {
        std::fprintf(stderr, "motion_frames: P did not start the motion\n");
        return 1;
    }
    qint64 now = 0;
    f.Motion->SetClockForTesting([&now] { return now; });
    for (int k = 0; k < frames; ++k) {
        now = MotionPlayer::kDurationMs * k / (frames - 1);
        f.Motion->Step();
        const QString name = QDir(out).filePath(QStringLiteral("frame-%1.png").arg(k));
        if (!f.PaintBox2->Image().save(name)) return 1;
    }
    Application.DestroyForms();
    return 0;
}
