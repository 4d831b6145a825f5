// The window's two languages: which one a start chooses; every text of the
// English window read from the running window and compared with its English;
// the switch while a lesson is open keeps the scene, its undo and the lesson,
// and the way back gives the Japanese window exactly as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>

#include "algebra/chain_facts.h"
#include "algebra/transform_facts.h"
#include "algebra/working.h"
#include "app/actions/key_list_window.h"
#include "app/actions/window_actions.h"
#include "app/chain/chain_controller.h"
#include "app/exercise/exercise_part.h"
#include "app/language/language_choice.h"
#include "app/language/window_language.h"
#include "app/named/named_dialog.h"
#include "app/named/named_part.h"
#include "app/toolkit/caption_extent.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/groupbox.h"
#include "app/toolkit/textwindow.h"
#include "app/window/varnok_lesson.h"
#include "app/working/working_part.h"
#include "app/working/working_window.h"
#include "board/board.h"
#include "tests/support/lesson_fixture.h"
#include "tests/support/window_seen.h"

namespace {

using algebra::Language;

TEST(LanguageChoice, TheFirstOfJapaneseAndEnglishTheUserRanksJapaneseWhenNeither) {
    const struct {
        QStringList ranked;
        Language expected;
    } cases[] = {
        {{}, Language::Japanese},
        {{"C"}, Language::Japanese},
        {{"fr-FR", "de"}, Language::Japanese},
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"fr", "en-US", "ja-JP"}, Language::English},
        {{"de", "ja_JP", "en"}, Language::Japanese},
        {{"EN"}, Language::English},
        {{"eng", "jav", "en"}, Language::English},  // other languages' codes that start alike
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ranked.join(',').toStdString());
        EXPECT_EQ(LanguageOfRanked(c.ranked), c.expected);
    }
}

TEST(LanguageChoice, TheCommandLineBeforeTheSavedChoiceBeforeTheSystem) {
    // The suites' settings are a folder of their own.
    SaveLanguage(Language::English);
    EXPECT_EQ(SavedLanguage(), Language::English);
    EXPECT_EQ(StartLanguage(""), Language::English);
    EXPECT_EQ(StartLanguage("ja"), Language::Japanese);
    SaveLanguage(Language::Japanese);
    EXPECT_EQ(StartLanguage(""), Language::Japanese);
    EXPECT_EQ(StartLanguage("en"), Language::English);
    EXPECT_EQ(LanguageCode(Language::English), "en");
    EXPECT_EQ(LanguageCode(Language::Japanese), "ja");
}

// Qt's own words (its dialogs' buttons) follow the window: Japanese from
// Debian's translations of Qt (built into the Windows exe), Qt's English
// otherwise.
TEST(LanguageChoice, QtsOwnDialogsSpeakTheWindowsLanguage) {
    UseLanguage(Language::Japanese);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    UseLanguage(Language::English);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    UseLanguage(Language::Japanese);
}

// Kana or kanji: a text the translation missed. The keypad's full-width
// digits and signs are not among them.
bool Japanese(const QString& text) {
    static const QRegularExpression kana(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    return text.contains(kana);
}

class Languages : public LessonFixture<> {
  protected:
    void TearDown() override {
        UseLanguage(Language::Japanese);
        LessonFixture<>::TearDown();
    }

    // Every text of the window a user reads, by where it stands: the
    // window's title, each caption, the views' menu (the action table), the
    // key list, the working's window and the details window, each opened.
    std::vector<std::pair<std::string, QString>> Texts() {
        TVarnok_Form& f = *form;
        std::vector<std::pair<std::string, QString>> texts;
        texts.emplace_back("title", f.windowTitle());
        int n = 0;
        for (const CaptionExtent& c : CaptionExtents(f))
            texts.emplace_back("caption " + std::to_string(n++) + " " + c.kind.toStdString(),
                               c.text);
        for (const WindowAction& a : WindowActions())
            texts.emplace_back(std::string("action ") + a.Id, ActionCaption(a));
        f.ShowKeyList();
        QTableWidget* table = f.KeyList->Table();
        texts.emplace_back("key list title", f.KeyList->windowTitle());
        for (int c = 0; c < 2; ++c)
            texts.emplace_back("key list heading", table->horizontalHeaderItem(c)->text());
        for (int r = 0; r < table->rowCount(); ++r)
            texts.emplace_back("key list row " + std::to_string(r), table->item(r, 0)->text());
        f.KeyList->hide();
        f.Working->Show(1);
        WorkingWindow* working = f.Working->Window();
        texts.emplace_back("working title", working->windowTitle());
        for (int i = 0; i < working->KindChoice()->count(); ++i)
            texts.emplace_back("working kind", working->KindChoice()->itemText(i));
        working->hide();
        f.BtnDetailsClick(&f);
        texts.emplace_back("details title", f.FactsWindow->windowTitle());
        f.FactsWindow->hide();
        return texts;
    }
};

// The English of the window's words, as a user reads them; and that nothing
// a user reads in the English window is left in Japanese.
TEST_F(Languages, EveryTextOfTheEnglishWindowIsItsEnglish) {
    TVarnok_Form& f = *form;
    f.Language->Switch(Language::English);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    const struct {
        const char* what;
        QString shown;
        const char* english;
    } table[] = {
        {"title", f.windowTitle(), "Linear Transformations"},
        {"credit", f.Label1->Caption(), "Ichiji Henkan team"},
        {"source column", f.Label12->Caption(), "I\nN\n←"},
        {"image column", f.Label13->Caption(), "O\nU\nT\n→"},
        {"keypad", f.GroupBox1->Caption(), "Keypad"},
        {"commit key", f.BtnKettei->text(), "OK"},
        {"clear key", f.BtnCLR->text(), "CLR"},
        {"cos key", f.BtnCos->text(), "Cos"},
        {"curve group", f.GroupBox2->Caption(), "The curve"},
        {"curve heading", f.Label3->Caption(), "Formula"},
        {"quit", f.BtnSyuryo->text(), "Quit"},
        {"matrix group", f.GroupBox3->Caption(), "Matrix entries"},
        {"matrix heading", f.LblGyoretsu->Caption(), "The matrix"},
        {"figures", f.GroupBox4->Caption(), "Figures"},
        {"triangle", f.CBxBuhin1->Caption(), "Triangle"},
        {"square", f.CBxBuhin2->Caption(), "Square"},
        {"cat", f.CBxBuhin3->Caption(), "Miko"},
        {"curve", f.CBxBuhin4->Caption(), "Curve"},
        {"invariant lines", f.CBxInvariant->Caption(), "Invariant"},
        {"details", f.BtnDetails->text(), "More…"},
    };
    for (const auto& row : table) EXPECT_EQ(row.shown, QString::fromUtf8(row.english)) << row.what;
    const auto menu = [&](const char* id) {
        for (const WindowAction& a : WindowActions())
            if (std::string(a.Id) == id) return ActionCaption(a);
        return QString();
    };
    EXPECT_EQ(menu("undo"), "Undo");
    EXPECT_EQ(menu("open-lesson"), "Open lesson file…");
    EXPECT_EQ(menu("key-kettei"), "“OK” button");
    EXPECT_EQ(menu("language"), "日本語");  // the way back, named in its own language
    for (const auto& [where, text] : Texts()) {
        if (where == "action language" ||
            where == "key list row " + std::to_string(WindowActions().size() - 1))
            continue;
        EXPECT_FALSE(Japanese(text)) << where << ": " << text.toStdString();
        EXPECT_FALSE(text.isEmpty()) << where;
    }
}

TEST_F(Languages, BackInJapaneseEveryTextIsAsItWasAndTheNameOfTheOtherIsEnglish) {
    TVarnok_Form& f = *form;
    const auto japanese = Texts();
    const WindowSeen seen = SeeWindow(f);
    f.Language->Switch(Language::English);
    EXPECT_NE(Texts(), japanese);
    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(Texts(), japanese);
    EXPECT_EQ(SeeWindow(f), seen);
    // The key list and the working's window already open follow the switch too.
    f.ShowKeyList();
    f.Language->Switch(Language::English);
    EXPECT_EQ(f.KeyList->windowTitle(), "Key list");
    EXPECT_EQ(f.KeyList->Table()->item(0, 0)->text(), "“0” button");
    EXPECT_EQ(f.Working->Window()->KindChoice()->itemText(1), "Matrix product");
    EXPECT_EQ(SavedLanguage(), Language::English);
}

TEST_F(Languages, TheSwitchWithALessonOpenKeepsTheSceneItsUndoAndTheLesson) {
    TVarnok_Form& f = *form;
    ASSERT_TRUE(f.OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/rotations.ichiji")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    ASSERT_EQ(f.SceneNo, 1);
    const WindowSeen sceneTwo = SeeWindow(f);
    // A commit of the teacher's own after the scene: one step to undo.
    Press("T5");
    Press("CLR");
    Press("2");
    Press("決定");
    const WindowSeen edited = SeeWindow(f);
    ASSERT_NE(edited, sceneTwo);
    const QString japaneseTitle = f.windowTitle();

    // By the views' menu entry (its key), as the teacher switches.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L,
                    Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(CurrentLanguage(), Language::English);
    WindowSeen now = SeeWindow(f);
    // The facts' text is the facts' own language; everything else is kept.
    now.labels.back() = edited.labels.back();
    EXPECT_EQ(now, edited);
    EXPECT_TRUE(f.HasLesson());
    EXPECT_EQ(f.SceneNo, 1);
    QString expectedTitle = japaneseTitle;
    expectedTitle.replace(QStringLiteral("一次変換"), QStringLiteral("Linear Transformations"));
    EXPECT_EQ(f.windowTitle(), expectedTitle);

    ASSERT_TRUE(f.CanUndo());
    f.Undo();
    WindowSeen undone = SeeWindow(f);
    undone.labels.back() = sceneTwo.labels.back();
    EXPECT_EQ(undone, sceneTwo);
    f.Redo();
    now = SeeWindow(f);
    now.labels.back() = edited.labels.back();
    EXPECT_EQ(now, edited);
    // The lesson goes on in English.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(f.SceneNo, 0);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Linear Transformations — ")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Languages, ALessonsTitleAndCaptionsAreShownInTheWindowsLanguageOrTheOneGiven) {
    TVarnok_Form& f = *form;
    const QString path = WriteFile(QStringLiteral("two.ichiji"), QByteArray(R"({"version":3,
      "title":{"ja":"回転","en":"Rotations"},
      "scenes":[
        {"caption":{"ja":"30°の回転","en":"By 30°"},"curve":["1","0","0","0"],"matrix":["1","0","0","1"],"figures":{}},
        {"caption":{"en":"By 60°"},"curve":["1","0","0","0"],"matrix":["1","0","0","1"],"figures":{}},
        {"caption":"逆向き","curve":["1","0","0","0"],"matrix":["1","0","0","1"],"figures":{}}]})"));
    ASSERT_TRUE(f.OpenLessonFile(path)) << messages.join('\n').toStdString();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("一次変換 — 回転 (1/3) 30°の回転"));
    f.Language->Switch(Language::English);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Linear Transformations — Rotations (1/3) By 30°"));
    f.NextScene();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Linear Transformations — Rotations (2/3) By 60°"));
    f.NextScene();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Linear Transformations — Rotations (3/3) 逆向き"));
    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("一次変換 — 回転 (3/3) 逆向き"));
    f.PreviousScene();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("一次変換 — 回転 (2/3) By 60°"));
}

// Each of the 途中式 window's kinds as it shows them now, chosen in turn.
std::vector<std::vector<math::Node>> WorkingShown(TVarnok_Form& f) {
    f.Working->Show(1);
    WorkingWindow* w = f.Working->Window();
    std::vector<std::vector<math::Node>> shown;
    for (int i = 0; i < w->KindChoice()->count(); ++i) {
        w->KindChoice()->setCurrentIndex(i);
        shown.push_back(w->Lines()->Lines());
    }
    w->KindChoice()->setCurrentIndex(0);
    return shown;
}

// The facts line, the details and the working are the algebra's own in the
// window's language: a switch works them again for the same board, and the
// way back gives the Japanese byte for byte.
TEST_F(Languages, TheFactsAndTheWorkingFollowTheSwitchAndComeBackAsTheyWere) {
    TVarnok_Form& f = *form;
    ASSERT_EQ(f.Named->Set(named::Kind::Rotation, "30"), "");
    board::Board b = f.Board();
    b.Points.push_back(board::PointOf("2", "1"));
    f.Apply(b, BoardHost::Step::Commit);
    const std::array<std::string, 4> curve = f.Board().CommittedCurveTexts();
    const std::array<std::string, 4> matrix = f.Board().CommittedMatrixTexts();
    ASSERT_EQ(matrix, (std::array<std::string, 4>{"Cos30", "-Sin30", "Sin30", "Cos30"}));

    f.BtnDetailsClick(&f);
    const std::string japaneseLine = f.LblFacts->Text();
    const std::string japaneseDetails = f.FactsWindow->Text();
    const auto japaneseWorking = WorkingShown(f);
    ASSERT_NE(japaneseLine.find(ComputeTransformFacts(curve, matrix).SummaryLine()), std::string::npos)
        << japaneseLine;

    f.Language->Switch(Language::English);
    const TransformFacts english = ComputeTransformFacts(curve, matrix, Language::English);
    const std::string line = f.LblFacts->Text();
    EXPECT_EQ(line.rfind(english.SummaryLine(), 0), 0u) << line;
    EXPECT_NE(line.find("rotation about the origin by 30°"), std::string::npos) << line;
    // The point's image after the facts, as in Japanese.
    EXPECT_NE(line.find("P(2, 1) → P′"), std::string::npos) << line;
    EXPECT_FALSE(Japanese(QString::fromStdString(line))) << line;
    // The details window, open at the switch, is made again in English.
    ASSERT_NE(f.FactsWindow, nullptr);
    EXPECT_EQ(f.FactsWindow->windowTitle(), "Properties of the transformation");
    const std::string details = f.FactsWindow->Text();
    EXPECT_EQ(details.rfind(english.Details(), 0), 0u) << details;
    EXPECT_NE(details.find("Point P(2, 1) → P′"), std::string::npos) << details;
    EXPECT_FALSE(Japanese(QString::fromStdString(details))) << details;

    // Each kind of working, as the algebra works it in English.
    const auto working = WorkingShown(f);
    ASSERT_EQ(working.size(), 5u);
    EXPECT_EQ(working[0],
              WorkingLines(PointImageWorking(matrix, {"2", "1"}, "P", Language::English)));
    EXPECT_EQ(working[2], WorkingLines(InverseWorking(matrix, Language::English)));
    EXPECT_EQ(working[3], WorkingLines(CurveImageWorking(curve, matrix, Language::English)));
    EXPECT_EQ(working[4], WorkingLines(EigenWorking(matrix, Language::English)));
    for (std::size_t k = 0; k < working.size(); ++k) {
        EXPECT_NE(working[k], japaneseWorking[k]) << "kind " << k;
        for (const math::Node& l : working[k])
            EXPECT_FALSE(Japanese(QString::fromStdString(math::PlainText(l))))
                << "kind " << k << ": " << math::PlainText(l);
    }

    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(f.LblFacts->Text(), japaneseLine);
    ASSERT_NE(f.FactsWindow, nullptr);
    EXPECT_EQ(f.FactsWindow->Text(), japaneseDetails);
    EXPECT_EQ(WorkingShown(f), japaneseWorking);
}

// A chain's facts and its product's working speak the window's language too.
TEST_F(Languages, AChainsFactsAndProductFollowTheSwitch) {
    TVarnok_Form& f = *form;
    ASSERT_EQ(f.Named->Set(named::Kind::Rotation, "90"), "");
    f.ChainPart->Continue();
    ASSERT_EQ(f.Named->Set(named::Kind::ReflectionInXAxis, ""), "");
    const std::array<std::string, 4> curve = f.Board().CommittedCurveTexts();
    const auto steps = f.Board().Chain.Texts(f.Board().CommittedMatrixTexts());
    ASSERT_EQ(steps.size(), 2u);
    const std::string japaneseLine = f.LblFacts->Text();
    EXPECT_EQ(japaneseLine, ComputeChainFacts(curve, steps).SummaryLine());
    const auto japaneseWorking = WorkingShown(f);

    f.Language->Switch(Language::English);
    const ChainFacts english = ComputeChainFacts(curve, steps, Language::English);
    EXPECT_EQ(f.LblFacts->Text(), english.SummaryLine());
    EXPECT_NE(f.LblFacts->Text(), japaneseLine);
    f.BtnDetailsClick(&f);
    EXPECT_EQ(f.FactsWindow->Text(), english.Details());
    const auto working = WorkingShown(f);
    EXPECT_EQ(working[1], WorkingLines(ProductWorking(steps, Language::English)));
    EXPECT_NE(working[1], japaneseWorking[1]);

    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(f.LblFacts->Text(), japaneseLine);
    EXPECT_EQ(WorkingShown(f), japaneseWorking);
}

// The named matrices' dialog: its title the algebra's English name, its
// captions and its matrix English; one open at the switch follows it, and
// a reason shown is given again in the new language.
TEST_F(Languages, TheNamedDialogFollowsTheSwitch) {
    TVarnok_Form& f = *form;
    f.Named->Open(named::Kind::Reflection);
    NamedDialog* d = f.Named->Dialog(named::Kind::Reflection);
    ASSERT_NE(d, nullptr);
    const QString japaneseTitle = d->windowTitle();
    EXPECT_EQ(japaneseTitle, QStringLiteral("直線 y = mx に関する対称移動"));
    d->Accept();  // nothing typed: refused
    const QString japaneseWhy = d->Message();
    EXPECT_EQ(japaneseWhy, QStringLiteral("m を入力してください"));

    f.Language->Switch(Language::English);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Reflection in the line y = mx"));
    EXPECT_EQ(d->windowTitle(),
              QString::fromUtf8(named::InfoOf(named::Kind::Reflection, Language::English).Name));
    EXPECT_EQ(d->Message(), QStringLiteral("Enter m"));
    ASSERT_NE(d->Key(QStringLiteral("Cancel")), nullptr);
    EXPECT_EQ(d->Key(QStringLiteral("キャンセル")), nullptr);
    for (QLabel* label : d->findChildren<QLabel*>())
        EXPECT_FALSE(Japanese(label->text())) << label->text().toStdString();
    for (QWidget* w : d->findChildren<QWidget*>())
        EXPECT_FALSE(Japanese(w->accessibleName())) << w->accessibleName().toStdString();
    d->PressKey("2");
    EXPECT_EQ(d->Message(), QStringLiteral("Matrix (-3／5, 4／5; 4／5, 3／5)"));
    d->Clear();
    d->PressKey("1");
    d->PressKey("／");
    d->PressKey("0");
    d->Accept();
    EXPECT_EQ(d->Message(), QStringLiteral("m = 1／0 is not a number"));
    EXPECT_TRUE(d->isVisible());

    // A dialog first made in English is English from the start.
    f.Named->Open(named::Kind::Rotation);
    NamedDialog* r = f.Named->Dialog(named::Kind::Rotation);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Rotation about the origin by θ"));
    r->reject();

    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(d->windowTitle(), japaneseTitle);
    EXPECT_EQ(d->Message(), QStringLiteral("m の「1／0」は数になりません"));
    ASSERT_NE(d->Key(QStringLiteral("キャンセル")), nullptr);
    d->reject();
}

// The 「演習」 mode in English: the question, the mistake's message, the
// hints and the mode's window and buttons speak English, each written again
// at the switch; back in Japanese every text is the Japanese, byte for byte;
// and the same answers give the same completion code in either language.
TEST_F(Languages, TheExerciseModeInEnglishAndBack) {
    TVarnok_Form& f = *form;
    exercise::ExerciseSet set;
    set.seed = 7;
    exercise::Question product;
    product.kind = exercise::Template::Product;
    product.a = {"1", "2", "3", "4"};
    product.b = {"0", "1", "1", "0"};  // AB = (2, 1; 4, 3)
    set.items.push_back({exercise::Template::Product, 1, product});
    ExercisePart& part = *f.Exercises;
    const auto facts = [&] { return QString::fromStdString(f.LblFacts->Text()); };
    const auto windowText = [&] { return QString::fromStdString(part.Window()->Text()); };
    const auto buttons = [&] {
        QStringList out{part.Window()->windowTitle()};
        for (QPushButton* b : part.Window()->findChildren<QPushButton*>())
            out << b->text() << b->accessibleName();
        return out;
    };

    // In Japanese: the transpose typed, then a hint taken; every text kept.
    std::string why;
    ASSERT_TRUE(part.Start(set, &why)) << why;
    Type("T5 2 決定 4 決定 1 決定 3 決定");
    part.TakeHint();
    const QString japaneseFacts = facts();
    const QString japaneseWindow = windowText();
    const std::string japaneseMessage = part.Message();
    const QStringList japaneseButtons = buttons();
    EXPECT_EQ(japaneseMessage, "行と列が入れかわっています（転置した行列になっています）");

    // Switched while open: all in English at once.
    f.Language->Switch(Language::English);
    EXPECT_EQ(facts(), QStringLiteral("Exercise 1 of 1: For A = (1, 2; 3, 4) and B = (0, 1; 1, 0), "
                                      "find the product AB."));
    EXPECT_EQ(part.Message(), "That is the transpose of the answer.");
    EXPECT_TRUE(windowText().contains(QStringLiteral("That is the transpose of the answer.")))
        << windowText().toStdString();
    EXPECT_TRUE(windowText().contains(QStringLiteral("Hint 1: The (i, j) entry of AB")))
        << windowText().toStdString();
    EXPECT_TRUE(windowText().startsWith(QStringLiteral("Exercise 1 of 1    Right 0    Hints 1\n")))
        << windowText().toStdString();
    EXPECT_FALSE(Japanese(windowText())) << windowText().toStdString();
    for (const QString& text : buttons()) EXPECT_FALSE(Japanese(text)) << text.toStdString();
    EXPECT_TRUE(buttons().contains(QStringLiteral("Hint")));

    // The right answer, in English; the code is the one the Japanese gives.
    Type("T5 2 決定 1 決定 4 決定 3 決定");
    EXPECT_EQ(part.Message(), "Right.");
    const std::string code = part.CompletionCode();
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(windowText().contains(QString::fromStdString("Completion code: " + code)));
    part.Stop();

    // Back in Japanese, the same steps: every text as it was, the same code.
    f.Language->Switch(Language::Japanese);
    ASSERT_TRUE(part.Start(set, &why)) << why;
    Type("T5 2 決定 4 決定 1 決定 3 決定");
    part.TakeHint();
    EXPECT_EQ(facts(), japaneseFacts);
    EXPECT_EQ(windowText(), japaneseWindow);
    EXPECT_EQ(part.Message(), japaneseMessage);
    EXPECT_EQ(buttons(), japaneseButtons);
    Type("T5 2 決定 1 決定 4 決定 3 決定");
    EXPECT_EQ(part.Message(), "正解です");
    EXPECT_EQ(part.CompletionCode(), code) << "the code does not depend on the language";

    // A switch back and forth while open gives the Japanese byte for byte.
    const QString answeredWindow = windowText();
    const QString answeredFacts = facts();
    f.Language->Switch(Language::English);
    EXPECT_NE(windowText(), answeredWindow);
    f.Language->Switch(Language::Japanese);
    EXPECT_EQ(windowText(), answeredWindow);
    EXPECT_EQ(facts(), answeredFacts);
    part.Stop();
}

}  // namespace
