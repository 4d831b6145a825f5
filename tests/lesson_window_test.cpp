// Lesson files in the real window: each example opens at its scenes as the
// keypad would type them; stepping, saving and adding scenes; refusals that
// change nothing; undo of a scene.
#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <cstring>

#include "app/window/varnok_lesson.h"
#include "entry/evaluate.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/window_seen.h"

namespace {

// The macro must be a string literal, as it is joined to the folder name at compile time. The path
// is absolute or not just as the macro is, so the tests need no copy of the examples.
QString Example(const char* name) {
    return QStringLiteral(ICHIJI_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
}

// The file is parsed here without the window, which gives the tests expected values that do not
// pass through the form. A function that returns a value cannot use ASSERT, so a failure is
// recorded and an empty lesson returned.
lesson::Lesson ReadExample(const char* name) {
    QFile f(Example(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray b = f.readAll();
    const auto r = lesson::ReadLesson(std::string_view(b.constData(), b.size()));
    EXPECT_TRUE(r.lesson) << name << ": " << r.error;
    return r.lesson.value_or(lesson::Lesson{});
}

// Comparing bits is stricter than comparing floats: 0 and -0 are equal as floats but differ here,
// and a NaN can equal itself.
std::uint32_t Bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

class LessonWindow : public LessonFixture<> {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
};

// The tests below rely on each of these having at least two scenes and the same cubic in the first
// two. An example without them does not belong in this list.
const char* const kExamples[] = {"first-lesson.ichiji", "rotations.ichiji", "reflections.ichiji",
                                 "shear-and-doubling.ichiji", "projection-and-singular.ichiji"};

TEST_F(LessonWindow, EachExampleOpensAtItsFirstSceneAndPageDownShowsTheSecond) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const lesson::Lesson doc = ReadExample(name);
        ASSERT_GE(doc.scenes.size(), 2u);
        Restart();
        ASSERT_TRUE(form->OpenLessonFile(Example(name)));
        for (int scene = 0; scene < 2; ++scene) {
            SCOPED_TRACE(scene);
            if (scene == 1) Key(Qt::Key_PageDown);
            const lesson::Scene& s = doc.scenes[scene];
            for (int i = 0; i < 8; ++i) {
                const std::string& text = i < 4 ? s.curve[i] : s.matrix[i - 4];
                EXPECT_EQ(Bits(form->Board().*(form->Taisyo[i].Parameter)), Bits(AtaiHyoka(text)))
                    << text;
            }
            // Every example puts the cubic y = 1／4x^3 - 3x under its matrices.
            EXPECT_EQ(form->LblSiki->Text(), "y=1／4x^3-3x");
            EXPECT_EQ(Highlighted(), 1);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換 — %1 (%2/%3) %4")
                                               .arg(QString::fromStdString(doc.title))
                                               .arg(scene + 1)
                                               .arg(doc.scenes.size())
                                               .arg(QString::fromStdString(s.caption)));
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(LessonWindow, ASceneIsWhatTheKeypadGivesForItsTexts) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        const lesson::Lesson doc = ReadExample(name);
        Restart();
        // An entry in progress gives way to the scene.
        Type("T6 2 Sin");
        ASSERT_TRUE(form->OpenLessonFile(Example(name)));
        // The snapshot has to be taken before the restart, which replaces the window it describes.
        const WindowSeen opened = SeeWindow(*form);
        Restart();
        TypeByClicks(doc.scenes[0]);
        // The whole snapshot is compared, so a scene may not differ in any recorded part from one
        // that was typed by hand.
        EXPECT_EQ(opened, SeeWindow(*form));
    }
}

TEST_F(LessonWindow, PageUpHomeAndEndStepThroughTheScenesAndStopAtTheEnds) {
    ASSERT_TRUE(form->OpenLessonFile(Example("first-lesson.ichiji")));
    // SceneNo counts from zero; adding one makes the numbers below match those in the title.
    const auto place = [this] { return form->SceneNo + 1; };
    // The lesson has just opened at its first scene, so there is nothing before it and the key
    // must not wrap round to the last.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(place(), 1);
    Key(Qt::Key_End);
    EXPECT_EQ(place(), 5);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(5/5)")));
    EXPECT_EQ(form->LblHyoji22->Text(), "4");
    Key(Qt::Key_PageDown);
    EXPECT_EQ(place(), 5);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(place(), 4);
    EXPECT_EQ(form->LblHyoji12->Text(), "1") << "the shear";
    Key(Qt::Key_Home);
    EXPECT_EQ(place(), 1);
    EXPECT_EQ(form->LblHyoji12->Text(), "0");
}

TEST_F(LessonWindow, WithoutALessonTheSceneKeysChangeNothing) {
    // An uncommitted entry makes the check sharper: a scene key that cleared or committed it would
    // show in the snapshot.
    Type("T2 3");
    const WindowSeen before = SeeWindow(*form);
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) Key(k);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SeeWindow(*form), before);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換"));
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(LessonWindow, EveryRefusalNamesTheFileAndThePlaceAndChangesNothing) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* place;
    };
    // One byte over the limit. The expected place is the size, so the length has to be noticed
    // before the blank content is reported as bad JSON.
    const QByteArray big = QByteArray(static_cast<int>(lesson::kMaxBytes) + 1, ' ');
    const Case cases[] = {
        {"bad-json", "{\"version\": 1,\n \"title\": }", "2行"},
        {"wrong-type", R"({"version":1,"title":"t","scenes":"many"})", "\"scenes\""},
        {"unknown-version", R"({"version":9,"title":"t","scenes":[]})", "版 9"},
        {"letter",
         R"({"version":1,"title":"t","scenes":[{"curve":["1","0","0","0"],"matrix":["1","0","x","1"],"figures":{}}]})",
         "場面 1 の \"matrix\" 3 番目"},
        {"too-big", big, "1 MB"},
    };
    // A lesson open at its second scene, a box changed and an entry in progress.
    ASSERT_TRUE(form->OpenLessonFile(Example("rotations.ichiji")));
    Key(Qt::Key_PageDown);
    Click(form->CBxBuhin1);
    Type("T3 7");
    const WindowSeen before = SeeWindow(*form);
    const QString title = form->windowTitle();
    const auto open = form->Lesson;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this refusal alone.
        messages.clear();
        const QString path = WriteFile(QString::fromUtf8(c.name) + ".ichiji", c.bytes);
        EXPECT_FALSE(form->OpenLessonFile(path));
        ASSERT_EQ(messages.size(), 1);
        // The message shows the path in the platform's own spelling, so the expected path needs
        // the same conversion.
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path)))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.place))) << messages[0].toStdString();
        EXPECT_EQ(SeeWindow(*form), before);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->Lesson, open);
    }
    messages.clear();
    EXPECT_FALSE(form->OpenLessonFile(dir.filePath("missing.ichiji")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(SeeWindow(*form), before);
    // The 7 typed for T3 before the refusals was never committed. It can reach the label now only
    // if the entry outlived all of them.
    Press("決定");
    EXPECT_EQ(form->LblKeisuC->Text(), "7") << "the entry in progress went on";
}

TEST_F(LessonWindow, SavedStateOpensAsTheSameStateAndScenesAddUp) {
    // Eight entries in order: the curve 1／2, 0, -2, 1, then the rotation by 60 degrees, Cos60,
    // -Sin60, Sin60, Cos60.
    Type(
        "T1 1 ／ 2 決定 0 決定 - 2 決定 1 決定 Cos 6 0 決定 - Sin 6 0 決定 Sin 6 0 決定 Cos 6 0 "
        "決定");
    Click(form->CBxBuhin2);
    Click(form->CBxBuhin4);
    const WindowSeen saved = SeeWindow(*form);
    Type("T2 5");  // not committed: not part of what is saved
    // No extension is given; the file expected below shows that saving adds it.
    dialogAnswer = dir.filePath("rotation60");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs, QList<bool>{true});
    const QString file = dir.filePath("rotation60.ichiji");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換 — rotation60 (1/1)"));

    // A second scene added to the lesson just saved.
    Type("決定 T5 2 決定 0 決定 0 決定 2 決定");
    const WindowSeen second = SeeWindow(*form);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換 — rotation60 (2/2)"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    Restart();
    dialogAnswer = file;
    Key(Qt::Key_O, Qt::ControlModifier);
    // The snapshot was taken before the 5 was typed, so equality shows that the pending entry
    // stayed out of the file.
    EXPECT_EQ(SeeWindow(*form), saved);
    Key(Qt::Key_PageDown);
    WindowSeen reopened = SeeWindow(*form);
    EXPECT_EQ(reopened.labels, second.labels);
    EXPECT_EQ(reopened.parameters, second.parameters);
    EXPECT_EQ(reopened.left, second.left);
    EXPECT_EQ(reopened.right, second.right);
}

TEST_F(LessonWindow, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(form->OpenLessonFile(Example("rotations.ichiji")));
    const QString title = form->windowTitle();
    // The folder does not exist and saving must not create it, so opening the file for writing
    // fails.
    dialogAnswer = dir.filePath("no-such-folder/x.ichiji");
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("x.ichiji")));
    EXPECT_EQ(form->windowTitle(), title) << "the lesson open stays open";
    dialogAnswer.clear();  // cancelled: nothing at all
    Key(Qt::Key_S, Qt::ControlModifier);
    // The count is still the one from the failed save: cancelling adds no message.
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(LessonWindow, ADroppedFileOpensAsALesson) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Example("reflections.ichiji"))});
    // The events are sent to the form, not to the view under the pointer, so the position has to
    // be in form coordinates.
    const QPoint at = form->PaintBox2->mapTo(form, QPoint(10, 10));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form, &enter);
    // Sending events directly bypasses the real drag, where a refused enter would mean no drop at
    // all, so acceptance is checked separately.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(form, &drop);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("一次変換 — 対称移動 (1/3)")));
    EXPECT_EQ(form->LblHyoji12->Text(), "1");
    EXPECT_EQ(form->LblHyoji11->Text(), "0");
}

TEST_F(LessonWindow, OpeningAndSteppingAreStepsOfUndo) {
    const WindowSeen start = SeeWindow(*form);
    ASSERT_TRUE(form->OpenLessonFile(Example("first-lesson.ichiji")));
    const WindowSeen first = SeeWindow(*form);
    Key(Qt::Key_PageDown);
    const WindowSeen second = SeeWindow(*form);
    const QString secondTitle = form->windowTitle();
    // The first undo takes back the step to scene 2, the second the opening itself, title
    // included. CanUndo then shows that nothing else was recorded in between.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), first);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(1/5)")));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), start);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換"));
    EXPECT_FALSE(form->CanUndo());
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), second);
    EXPECT_EQ(form->windowTitle(), secondTitle);
    // Moving on to scene 3 shows that redo brought back the lesson and the current scene number,
    // not just the picture.
    Key(Qt::Key_PageDown);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(3/5)")));
}

}  // namespace
