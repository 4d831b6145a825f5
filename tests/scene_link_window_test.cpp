// Scenes from links in the real window, and the invariant-lines box carried
// by scenes: a link opens as the keypad would type it, as one undo step; a
// refused link says why and changes nothing; the box is saved and opened.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/window/scene_link_opening.h"
#include "app/window/varnok_lesson.h"
#include "lesson/scene_link.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/window_seen.h"

namespace {

class SceneLinkWindow : public LessonFixture<> {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> l;
        for (const auto& t : form->Taisyo) l.push_back(t.Value->Text());
        return l;
    }
};

TEST_F(SceneLinkWindow, ALinkOpensAsTheKeypadWouldTypeItsTexts) {
    const struct {
        const char* link;
        std::vector<std::string> labels;  // the eight targets' labels
    } cases[] = {
        {"https://school.example.jp/ichiji/index.html#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111",
         {"0", "1", "0", "0", "Cos30", "-Sin30", "Sin30", "Cos30"}},
        {"#v=1&k=1/4,0,-3,0&m=r3/2,-1/2,1/2,r3/2&f=1010&i=1",
         {"1／4", "0", "-3", "0", "√3／2", "-1／2", "1／2", "√3／2"}},
        {"v=1&k=-2,r2,2/3,5&m=2,0,0,-c-45&f=0001",
         {"-2", "√2", "2／3", "5", "2", "0", "0", "-Cos-45"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        Restart();
        // An entry in progress gives way to the link, as to a lesson scene.
        Type("T6 2 Sin");
        ASSERT_TRUE(OpenSceneLink(*form, QString::fromUtf8(c.link)));
        EXPECT_EQ(Labels(), c.labels);
        const WindowSeen opened = SeeWindow(*form);
        const auto read = lesson::ReadSceneLink(c.link);
        ASSERT_TRUE(read.scene) << read.error;
        Restart();
        TypeByClicks(*read.scene);
        EXPECT_EQ(opened, SeeWindow(*form));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// What the window shows of a link's scene is the link again: the scene on
// the screen (what a lesson saves and the share window links) gives back the
// very fragment, with its chain, its points and its invariant box.
TEST_F(SceneLinkWindow, TheSceneOnTheScreenGivesBackTheLinkItWasOpenedFrom) {
    const char* const fragments[] = {
        "v=1&k=1/4,0,-3,0&m=c30,-s30,s30,c30&f=1111",
        "v=1&k=0,1,0,0&m=2,0,0,1/2&f=0000&i=1",
        "v=1&k=0,1,0,0&a=c30,-s30,s30,c30&m=c60,-s60,s60,c60&f=1100",
        "v=1&k=1,0,-2,0&a=2,0,0,1&b=0,1,1,0&m=1,r3,0,1&f=0011&i=1",
        "v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111&p=2,1;-1/2,0",
        "v=1&k=0,1,0,0&a=0,1,1,0&m=2,0,0,1&f=0000&p=1,1;-3/2,2;0,-1/2&i=1",
    };
    for (const char* fragment : fragments) {
        SCOPED_TRACE(fragment);
        Restart();
        ASSERT_TRUE(OpenSceneLink(*form, QString::fromUtf8(fragment)));
        QString why;
        const auto scene = form->SceneOnScreen(&why);
        ASSERT_TRUE(scene) << why.toStdString();
        std::string reason;
        EXPECT_EQ(lesson::SceneFragment(*scene, &reason), std::optional<std::string>(fragment))
            << reason;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Each scene of the version 2 example is on the screen as the file says it,
// chain and box included, and its link opens the very same window.
TEST_F(SceneLinkWindow, EachSceneOfTheVersion2ExampleIsWhatItsFileAndItsLinkSay) {
    const QString path = QStringLiteral(ICHIJI_SOURCE_DIR "/examples/composition.ichiji");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto read = lesson::ReadLesson(std::string_view(bytes.constData(), bytes.size()));
    ASSERT_TRUE(read.lesson) << read.error;
    ASSERT_TRUE(form->OpenLessonFile(path));
    for (std::size_t i = 0; i < read.lesson->scenes.size(); ++i) {
        SCOPED_TRACE(i + 1);
        if (i > 0) Key(Qt::Key_PageDown);
        lesson::Scene expected = read.lesson->scenes[i];
        expected.caption.clear();
        QString why;
        const auto onScreen = form->SceneOnScreen(&why);
        ASSERT_TRUE(onScreen) << why.toStdString();
        EXPECT_EQ(*onScreen, expected);
        const WindowSeen fromFile = SeeWindow(*form);
        const auto fragment = lesson::SceneFragment(expected);
        ASSERT_TRUE(fragment);
        ASSERT_TRUE(OpenSceneLink(*form, QString::fromStdString(*fragment)));
        EXPECT_EQ(SeeWindow(*form), fromFile) << *fragment;
        Key(Qt::Key_Z, Qt::ControlModifier);  // back to the lesson at that scene
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(SceneLinkWindow, OpeningALinkIsOneStepOfUndoAndLeavesTheLesson) {
    ASSERT_TRUE(form->OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/rotations.ichiji")));
    Key(Qt::Key_PageDown);
    const WindowSeen lessonScene = SeeWindow(*form);
    const QString lessonTitle = form->windowTitle();
    ASSERT_NE(lessonTitle, QStringLiteral("一次変換"));
    ASSERT_FALSE(form->CBxInvariant->Checked());
    ASSERT_TRUE(OpenSceneLink(*form, QStringLiteral("#v=1&k=0,0,1,0&m=0,1,1,0&f=0100&i=1")));
    const WindowSeen linked = SeeWindow(*form);
    EXPECT_TRUE(form->CBxInvariant->Checked());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換")) << "the link's scene is no lesson's";
    EXPECT_EQ(form->Lesson, nullptr);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), lessonScene) << "boxes, the invariant lines' too, come back";
    EXPECT_EQ(form->windowTitle(), lessonTitle);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), linked);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("一次変換"));
}

TEST_F(SceneLinkWindow, ARefusedLinkSaysWhyAndChangesNothing) {
    const struct {
        const char* link;
        const char* why;
    } cases[] = {
        {"#v=1&k=0,1,0,0&m=1,0,0,1&f=1111&z=1", "知らない項目「z」"},
        {"v=1&k=0,1,0,0&m=1,0,0,1,0,0,0,0&f=1111", "文字が 8 つあります（4 つのはずです）"},
        {"https://a.example/index.html#v=1&k=0,1,0,0&m=1,x,0,1&f=1111", "「x」のキーはありません"},
        {"https://a.example/index.html", "場面がありません"},
    };
    ASSERT_TRUE(form->OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/rotations.ichiji")));
    Click(form->CBxInvariant);
    Type("T3 7");
    const WindowSeen before = SeeWindow(*form);
    const QString title = form->windowTitle();
    const auto open = form->Lesson;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        messages.clear();
        EXPECT_FALSE(OpenSceneLink(*form, QString::fromUtf8(c.link)));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("場面として開けません")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.why))) << messages[0].toStdString();
        EXPECT_EQ(SeeWindow(*form), before);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->Lesson, open);
    }
    // A long link is named by its beginning only.
    messages.clear();
    const QString longLink = QStringLiteral("#v=1&p=") + QString(2100, QLatin1Char('1'));
    EXPECT_FALSE(OpenSceneLink(*form, longLink));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("長すぎます")));
    EXPECT_LT(messages[0].size(), 200) << messages[0].toStdString();
    Press("決定");
    EXPECT_EQ(form->LblKeisuC->Text(), "7") << "the entry in progress went on";
}

TEST_F(SceneLinkWindow, TheInvariantBoxIsSavedOpenedAndSetByEveryScene) {
    Type("T5 2 決定 0 決定 0 決定 1 ／ 2 決定");
    Click(form->CBxInvariant);
    const WindowSeen saved = SeeWindow(*form);
    dialogAnswer = dir.filePath("stretch");
    Key(Qt::Key_S, Qt::ControlModifier);
    QFile file(dir.filePath("stretch.ichiji"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("{\n  \"version\": 2,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"invariant\": true")) << text.toStdString();

    Restart();
    dialogAnswer = dir.filePath("stretch.ichiji");
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(SeeWindow(*form), saved);
    // A scene without the box (every version 1 scene) turns it off again.
    ASSERT_TRUE(form->OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/rotations.ichiji")));
    EXPECT_FALSE(form->CBxInvariant->Checked());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

}  // namespace
