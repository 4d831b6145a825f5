// The class's exercise set through the share window: the link carries the
// set the 「演習」 mode is on and a window opening it starts the same
// questions; a link with a bad set is refused and changes nothing; the
// 「完了コード」 field reads a student's code of the set and refuses any other.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <string>
#include <vector>

#include "app/exercise/exercise_part.h"
#include "app/share/completion_code_field.h"
#include "app/share/share_link.h"
#include "app/share/share_window.h"
#include "app/window/scene_link_opening.h"
#include "lesson/scene_link.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/window_seen.h"

namespace {

const QString kPage = QStringLiteral("https://school.example.jp/math/ichiji/index.html");

void ForgetAddress() {
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
              QStringLiteral("ichiji-henkan"))
        .remove(QStringLiteral("share/page-address"));
}

exercise::ExerciseSet Drawn() {
    exercise::ExerciseSet set;
    set.seed = 424242;
    set.items = {{exercise::Template::Rotation, 2, std::nullopt},
                 {exercise::Template::Inverse, 1, std::nullopt},
                 {exercise::Template::PointImage, 1, std::nullopt}};
    return set;
}

class ExerciseShare : public LessonFixture<> {
protected:
    void SetUp() override {
        LessonFixture<>::SetUp();
        ForgetAddress();
        SavePageAddress(kPage);
    }
    void TearDown() override {
        ForgetAddress();
        LessonFixture<>::TearDown();
    }
    ExercisePart& Part() { return *form->Exercises; }
    void PressShareKey() {
        QTest::keyClick(form->PaintBox1, Qt::Key_L, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    ShareWindow* Shown() const { return form->findChild<ShareWindow*>(); }
    // Every question of the set the mode is on, from the first.
    std::vector<std::string> Questions() {
        std::vector<std::string> lines;
        while (Part().Index() > 0) Part().Previous();
        for (std::size_t i = 0; i < Part().Count(); ++i) {
            lines.push_back(Part().QuestionLine());
            Part().Next();
        }
        return lines;
    }
    QString Reading(const QString& code) {
        CompletionCodeField* field = Shown()->CodeField();
        field->Field()->clear();
        QTest::keyClicks(field->Field(), code);
        return field->Reading()->text();
    }
};

TEST_F(ExerciseShare, TheLinkCarriesTheModesSetAndAWindowOpeningItAsksTheSameQuestions) {
    // With the mode off the link is the scene's alone and no code is asked.
    PressShareKey();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->Link().contains(QStringLiteral("&x="))) << Shown()->Link().toStdString();
    EXPECT_FALSE(Shown()->CodeField()->isVisible());

    form->StartExerciseSet(Drawn());
    ASSERT_TRUE(Part().Active());
    const std::vector<std::string> asked = Questions();
    ASSERT_EQ(asked.size(), 4u);
    PressShareKey();
    const QString link = Shown()->Link();
    EXPECT_TRUE(link.endsWith(QStringLiteral("&x=424242;rotation*2,inverse,point-image")))
        << link.toStdString();
    EXPECT_TRUE(Shown()->Note()->text().contains(QStringLiteral("演習（4 つ、種 424242）")))
        << Shown()->Note()->text().toStdString();
    EXPECT_TRUE(Shown()->CodeField()->isVisible());
    EXPECT_EQ(Shown()->CodeField()->Set(), std::optional(Drawn()));

    // A tablet: a window of its own opens the link.
    Restart();
    EXPECT_FALSE(Part().Active());
    ASSERT_TRUE(OpenSceneLink(*form, link));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_TRUE(Part().Active());
    EXPECT_EQ(Part().Set(), Drawn());
    EXPECT_EQ(Questions(), asked);
}

TEST_F(ExerciseShare, ALinkWithABadSetIsRefusedAndChangesNothing) {
    const std::string scene = "https://a.example/index.html#v=1&k=0,1,0,0&m=1,2,3,4&f=1111&x=";
    const struct {
        const char* set;
        const char* why;
    } cases[] = {
        {"5;spin*2", "知らない種類「spin」です"},
        {"5;rotation*10000", "「10000」は 1 から 30 までの整数ではありません"},
        {"five;rotation", "「five」は 0 から 999999999 までの整数ではありません"},
    };
    Type("T5 2 決定");
    const WindowSeen before = SeeWindow(*form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        messages.clear();
        EXPECT_FALSE(OpenSceneLink(*form, QString::fromStdString(scene + c.set)));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("場面として開けません")));
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.why))) << messages[0].toStdString();
        EXPECT_FALSE(Part().Active());
        EXPECT_EQ(SeeWindow(*form), before);
    }
    // A set the mode is on stays on when a bad link comes.
    form->StartExerciseSet(Drawn());
    const std::string question = Part().QuestionLine();
    messages.clear();
    EXPECT_FALSE(OpenSceneLink(*form, QString::fromStdString(scene + "5;spin")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(Part().Active());
    EXPECT_EQ(Part().Set(), Drawn());
    EXPECT_EQ(Part().QuestionLine(), question);
}

TEST_F(ExerciseShare, TheCodeFieldReadsAStudentsCodeAndNoOther) {
    const exercise::ExerciseSet set = Drawn();
    const std::vector<exercise::Outcome> outcomes = {{true, 0}, {false, 3}, {true, 1}, {false, 0}};
    const QString code = QString::fromStdString(exercise::CompletionCode(set, outcomes, Sha256Of));
    ASSERT_FALSE(code.isEmpty());
    exercise::ExerciseSet other = set;
    other.seed = 424243;
    const QString otherCode =
        QString::fromStdString(exercise::CompletionCode(other, outcomes, Sha256Of));
    // One character of the code changed (to another letter of its alphabet).
    QString mistyped = code;
    const qsizetype last = mistyped.size() - 1;
    mistyped[last] = mistyped[last] == u'7' ? u'8' : u'7';
    // Case, spaces and hyphens do not matter.
    QString loose = code.toLower();
    loose.replace(u'-', u' ');

    form->StartExerciseSet(set);
    PressShareKey();
    ASSERT_NE(Shown(), nullptr);
    const QString right = QStringLiteral("演習 4 つのうち 2 つ正解、解き方を 4 回見ました。");
    EXPECT_EQ(Reading(code), right);
    EXPECT_EQ(Reading(loose), right);
    for (const QString& wrong : {mistyped, otherCode, QStringLiteral("ABCD")}) {
        SCOPED_TRACE(wrong.toStdString());
        EXPECT_TRUE(Reading(wrong).contains(QStringLiteral("この演習の完了コードではありません")))
            << Reading(wrong).toStdString();
    }
    Shown()->CodeField()->Field()->clear();
    EXPECT_TRUE(Shown()->CodeField()->Reading()->text().isEmpty());
}

}  // namespace
