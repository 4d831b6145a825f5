// The page's copy of the window for screen readers: the tree the program
// hands the page holds every control on screen by role and name, as the
// widgets show them; a press from the page clicks the control as the mouse
// does; the tree is sent again whenever what it holds changes, and only then.

#include "app/web/page_mirror.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>
#include <map>
#include <optional>
#include <vector>

#include "algebra/math_text.h"
#include "algebra/working.h"
#include "app/pointer/view_pointer.h"
#include "app/share/share_window.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/paintbox.h"
#include "app/working/working_part.h"
#include "plane/mapping.h"
#include "tests/support/form_fixture.h"

namespace {

struct Node {
    unsigned id = 0;
    QString role, name, value, description;
    std::optional<bool> checked;
    bool disabled = false, live = false;
    QString mathml;  // of a "math" node
    QString group;   // the name of the nearest group around it
    QString window;  // the name of its window
};

// The tree's nodes in order, each with the group and window it sits in.
std::vector<Node> Nodes(const QByteArray& tree, QString* title = nullptr) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(tree, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    if (title) *title = doc.object().value("title").toString();
    std::vector<Node> out;
    auto walk = [&](auto& self, const QJsonArray& nodes, QString group, QString window) -> void {
        for (const QJsonValue& v : nodes) {
            const QJsonObject o = v.toObject();
            Node n;
            n.id = static_cast<unsigned>(o.value("id").toDouble());
            n.role = o.value("role").toString();
            n.name = o.value("name").toString();
            n.value = o.value("value").toString();
            n.description = o.value("description").toString();
            if (o.contains("checked")) n.checked = o.value("checked").toBool();
            n.disabled = o.value("disabled").toBool();
            n.live = o.value("live").toBool();
            n.mathml = o.value("mathml").toString();
            n.group = group;
            n.window = window;
            out.push_back(n);
            const bool isWindow = n.role == "window" || n.role == "dialog" || n.role == "alert";
            self(self, o.value("children").toArray(), n.role == "group" ? n.name : group,
                 isWindow ? n.name : window);
        }
    };
    walk(walk, doc.object().value("windows").toArray(), {}, {});
    return out;
}

// The text as the widget itself holds it, a source independent of the tree. Widgets of other kinds
// give an empty string.
QString CaptionOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// The search starts at the parent, so a group box gets the group outside it, by the same rule
// Nodes applies to the tree. Outside any group the result is empty, which compares equal to the
// empty group there.
QString GroupOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* g = qobject_cast<const QGroupBox*>(p)) return g->title();
    return {};
}

// Gives each test a form with a mirror on it, and the facts line as the mirror's live label. Start
// is not called here, so a test that wants trees sent must call it.
class Mirror : public FormFixture {
  protected:
    void SetUp() override {
        // The base class comes first, because the mirror is built on its form.
        FormFixture::SetUp();
        mirror = std::make_unique<PageMirror>(*form, form->LblFacts,
                                              [this](const QByteArray& t) { sent.push_back(t); });
    }
    void TearDown() override {
        // The mirror was given the form by reference, so it goes before the base class takes the
        // form down.
        mirror.reset();
        FormFixture::TearDown();
    }

    // Builds a fresh tree on each call, so a test sees changes made since the last one.
    std::vector<Node> Now() const { return Nodes(mirror->Tree()); }

    // The id of the control named `name` in the group named `group`.
    unsigned Id(const QString& group, const QString& name) const {
        // The first match wins. Groups are passed over, since a group can share its name with a
        // control. When nothing matches, the 0 returned is an id that Press refuses.
        for (const Node& n : Now())
            if (n.group == group && n.name == name && n.role != "group") return n.id;
        ADD_FAILURE() << "no " << name.toStdString() << " in " << group.toStdString();
        return 0;
    }
    void PressAll(const QString& group, const QStringList& names) {
        // The id is looked up again for each name, and pending events are delivered before the
        // next press, so the keys act in the order given.
        for (const QString& name : names) {
            EXPECT_TRUE(mirror->Press(Id(group, name))) << name.toStdString();
            QCoreApplication::processEvents();
        }
    }

    std::unique_ptr<PageMirror> mirror;
    // The trees handed to the callback, oldest first.
    std::vector<QByteArray> sent;
};

const QString kKeys = QStringLiteral("条件入力ボタン");
const QString kMatrix = QStringLiteral("行列の成分");

// ---- the tree --------------------------------------------------------------

// Every control the window shows, found through the widgets themselves
// rather than through the accessibility interfaces the mirror reads.
TEST_F(Mirror, TheTreeHoldsEveryShownControlByRoleNameGroupAndState) {
    // Kept for the whole test, because find returns pointers into this vector.
    const std::vector<Node> nodes = Now();
    auto find = [&](const QString& role, const QString& name, const QString& group) {
        for (const Node& n : nodes)
            if (n.role == role && n.name == name && n.group == group && n.window == "一次変換")
                return &n;
        // The cast gives both returns the same type, without which the lambda's result could not
        // be deduced.
        return static_cast<const Node*>(nullptr);
    };
    // The counts keep the loop from passing without having compared anything, as it would if no
    // widget were visible.
    int buttons = 0, groups = 0, labels = 0;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QString caption = CaptionOf(w);
        SCOPED_TRACE(caption.toStdString());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const Node* n = find(b->isCheckable() ? "checkbox" : "button", caption, GroupOf(w));
            ASSERT_NE(n, nullptr);
            // A plain button has no checked state and counts as off here; the next check makes
            // sure that the state is present exactly when the button is checkable.
            EXPECT_EQ(n->checked.value_or(false), b->isChecked());
            EXPECT_EQ(n->checked.has_value(), b->isCheckable());
            EXPECT_FALSE(n->disabled);
            ++buttons;
        } else if (qobject_cast<const QGroupBox*>(w)) {
            EXPECT_NE(find("group", caption, GroupOf(w)), nullptr);
            ++groups;
        } else if (const auto* l = qobject_cast<const QLabel*>(w); l && !caption.isEmpty()) {
            // An accessible name, where one is set, takes the place of the label's text in the
            // tree.
            const QString name = l->accessibleName().isEmpty() ? caption : l->accessibleName();
            EXPECT_NE(find("text", name, GroupOf(w)), nullptr);
            ++labels;
        }
    }
    // The window as it starts: 17 keys, 8 targets, 5 check boxes and two
    // buttons; four groups; and labels beside them.
    EXPECT_GE(buttons, 32);
    EXPECT_EQ(groups, 4);
    EXPECT_GT(labels, 12);
    QString title;
    Nodes(mirror->Tree(), &title);
    EXPECT_EQ(title, "一次変換");
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front().role, "window");
    EXPECT_EQ(nodes.front().name, "一次変換");
}

TEST_F(Mirror, OnlyTheFactsLineIsLiveAndItsNameIsTheWholeLine) {
    std::vector<Node> lines;
    for (const Node& n : Now())
        if (n.live) lines.push_back(n);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].role, "text");
    EXPECT_EQ(lines[0].name.toStdString(), form->LblFacts->Text());
    // Cut on screen, whole in the tree.
    form->LblFacts->SetText(std::string(200, 'x'));
    // The text must really be cut on screen, or the check below could not tell the whole line from
    // the shown one.
    ASSERT_TRUE(form->LblFacts->Cut());
    int live = 0;
    for (const Node& n : Now()) {
        if (!n.live) continue;
        EXPECT_EQ(n.name, QString(200, 'x'));
        ++live;
    }
    EXPECT_EQ(live, 1);
}

TEST_F(Mirror, WhatIsHiddenIsLeftOutAndWhatIsDisabledSaysSo) {
    form->BtnCLR->hide();
    form->BtnSin->setEnabled(false);
    // Presence is tested with count before the values are read, because operator[] would insert a
    // missing name as "not disabled".
    std::map<QString, bool> disabled;
    for (const Node& n : Now()) disabled[n.name] = n.disabled;
    EXPECT_EQ(disabled.count("CLR"), 0u);
    ASSERT_EQ(disabled.count("Sin"), 1u);
    ASSERT_EQ(disabled.count("Cos"), 1u);
    EXPECT_TRUE(disabled["Sin"]);
    EXPECT_FALSE(disabled["Cos"]);
}

// A tooltip only repeats a name the tree holds already (the facts line's).
TEST_F(Mirror, ATooltipIsNoWindowOfTheTree) {
    QToolTip::showText(form->mapToGlobal(QPoint(30, 30)), "ヒントの文", form);
    QCoreApplication::processEvents();
    // Without a tooltip on screen, its absence from the tree would prove nothing.
    ASSERT_TRUE(QToolTip::isVisible());
    int windows = 0;
    for (const Node& n : Now()) {
        EXPECT_NE(n.name, "ヒントの文");
        windows += n.role == "window";
    }
    EXPECT_EQ(windows, 1);
    QToolTip::hideText();
}

TEST_F(Mirror, NamesComeBackWholeThroughTheJson) {
    // Quotes, backslashes and control characters below U+0020 may not stand raw in a JSON string;
    // the others must pass through unchanged.
    const QString cases[] = {
        QStringLiteral("決定"),           QStringLiteral("a \"quoted\" name"),
        QStringLiteral("back\\slash"),    QStringLiteral("two\nlines\r\n"),
        QStringLiteral("tab\there"),      QString(QChar(1)) + QChar(0x1f) + "end",
        QStringLiteral("終\u3000了 √／"), QStringLiteral("</script>"),
    };
    for (const QString& c : cases) {
        SCOPED_TRACE(c.toStdString());
        // Quoted supplies the surrounding quotation marks as well, so its result can stand
        // directly as a value. Qt's parser, not the mirror's own code, reads it back.
        const QByteArray doc = "{\"v\":" + PageMirror::Quoted(c) + "}";
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(doc, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(parsed.object().value("v").toString(), c);
    }
}

// The share window in the page: its note is read by what it says (a
// screen reader that heard only 「お知らせ」 would never learn why there is
// no code), and the link field by its name, then the link it holds.
TEST_F(Mirror, TheShareWindowsNoteSaysItsTextAndTheLinkFieldItsLink) {
    const QString page = QStringLiteral("http://127.0.0.1:8080/index.html");
    const QString why = QStringLiteral("リンクが 2000 文字を超えます");
    auto* refused = new ShareWindow(form, page, 100);
    refused->ShowScene([why](const QString&, QString* whyNot) -> std::optional<QString> {
        *whyNot = why;
        return std::nullopt;
    }, 100);
    refused->show();
    QCoreApplication::processEvents();
    std::optional<Node> note;
    for (const Node& n : Now())
        if (n.window == QStringLiteral("この場面を共有") && n.description == QStringLiteral("お知らせ")) note = n;
    ASSERT_TRUE(note);
    EXPECT_EQ(note->role, "text");
    EXPECT_TRUE(note->name.contains(why)) << note->name.toStdString();
    refused->close();
    delete refused;

    const QString link = page + QStringLiteral("#v=1&k=0,0,0,0&m=1,0,0,1&f=0000");
    auto* shared = new ShareWindow(form, page, 100);
    shared->ShowScene([](const QString& address, QString*) -> std::optional<QString> {
        return address + QStringLiteral("#v=1&k=0,0,0,0&m=1,0,0,1&f=0000");
    }, 100);
    shared->show();
    QCoreApplication::processEvents();
    std::optional<Node> field;
    for (const Node& n : Now())
        if (n.window == QStringLiteral("この場面を共有") && n.name == QStringLiteral("この場面へのリンク")) field = n;
    ASSERT_TRUE(field);
    EXPECT_EQ(field->value, link);
    delete shared;
}

// ---- pressing from the page -----------------------------------------------

TEST_F(Mirror, PressingTheMirroredKeysEntersTheRotationBy30AsClicksDo) {
    PressAll(kMatrix, {"a="});
    // 決定 closes an entry and moves on to the next target, so after one press on a= these 17 keys
    // fill all four entries in row order. The digits are full-width, as on the key captions.
    PressAll(kKeys, {"Cos", "３", "０", "決定", "－", "Sin", "３", "０", "決定", "Sin", "３", "０",
                     "決定", "Cos", "３", "０", "決定"});
    EXPECT_EQ(form->LblSeibun11->Text(), "Cos30");
    EXPECT_EQ(form->LblSeibun12->Text(), "-Sin30");
    EXPECT_EQ(form->LblSeibun21->Text(), "Sin30");
    EXPECT_EQ(form->LblSeibun22->Text(), "Cos30");
    // The same views as after the user's own clicks in a second window.
    const QImage pressed1 = form->PaintBox1->Image(), pressed2 = form->PaintBox2->Image();
    const std::string facts = form->LblFacts->Text();
    // The mirror refers to the old form and must go first. The base SetUp is called, not this
    // fixture's, so the second window has no mirror and is driven by clicks alone; the reset in
    // TearDown then finds nothing to do.
    mirror.reset();
    app.reset();
    Varnok_Form = nullptr;
    FormFixture::SetUp();
    Click(form->Taisyo[4].Button);
    Type("Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
    EXPECT_EQ(form->LblFacts->Text(), facts);
    EXPECT_TRUE(form->PaintBox1->Image() == pressed1);
    EXPECT_TRUE(form->PaintBox2->Image() == pressed2);
}

TEST_F(Mirror, PressingACheckBoxTogglesItAndTheTreeFollows) {
    // The id is taken once and used for all three presses, so this also requires that a control
    // keeps its id while its state changes.
    const unsigned id = Id({}, "不変直線");
    for (bool expected : {true, false, true}) {
        ASSERT_TRUE(mirror->Press(id));
        QCoreApplication::processEvents();
        EXPECT_EQ(form->CBxInvariant->Checked(), expected);
        // Stays empty if the node has vanished or lost its checked state, and then equals neither
        // true nor false.
        std::optional<bool> shown;
        for (const Node& n : Now())
            if (n.id == id) shown = n.checked;
        EXPECT_EQ(shown, std::optional<bool>(expected));
    }
    // The figures' boxes too, and a target, which stays down when pressed again.
    ASSERT_TRUE(mirror->Press(Id("部品を置く", "正方形")));
    EXPECT_TRUE(form->CBxBuhin2->Checked());
    const unsigned target = Id(kMatrix, "c=");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(mirror->Press(target));
        EXPECT_EQ(Highlighted(), 7);
    }
}

TEST_F(Mirror, APressThatNamesNoShownEnabledButtonIsRefusedAndChangesNothing) {
    const std::vector<Node> nodes = Now();
    // Unlike Id, this searches by role, so it can find groups and windows too.
    auto idOf = [&](const QString& role, const QString& name) {
        for (const Node& n : nodes)
            if (n.role == role && n.name == name) return n.id;
        return 0u;
    };
    const unsigned label = idOf("text", "一次変換を表す行列");
    const unsigned group = idOf("group", kKeys);
    const unsigned window = idOf("window", "一次変換");
    ASSERT_NE(label, 0u);
    ASSERT_NE(group, 0u);
    ASSERT_NE(window, 0u);
    // Both ids are taken while the buttons are still shown and enabled, since a hidden one leaves
    // the tree and could not be found. The presses below thus use ids that were good a moment ago.
    const unsigned sin = Id(kKeys, "Sin"), clr = Id(kKeys, "CLR");
    form->BtnSin->setEnabled(false);
    form->BtnCLR->hide();
    // Taken after the two buttons were changed, so that any difference later comes from a press.
    const QByteArray before = mirror->Tree();
    const std::string value = form->LblKeisuA->Text();
    for (unsigned id : {0u, 1u, label, group, window, sin, clr, 0xffffffffu}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(mirror->Press(id));
        // Lets a click that was merely queued take effect, so it would show in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(mirror->Tree(), before);
        EXPECT_EQ(form->LblKeisuA->Text(), value);
    }
}

TEST_F(Mirror, AModalBoxTakesThePressesAsItTakesClicks) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, "一次変換", "開けません", QMessageBox::Ok, form);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, where exec would wait here for the box to be closed.
    box->open();
    QCoreApplication::processEvents();
    // The keys behind the box are still in the tree and can be found; it is the press that is
    // refused.
    const unsigned key = Id(kKeys, "１");
    EXPECT_FALSE(mirror->Press(key));
    unsigned ok = 0;
    bool seen = false;
    for (const Node& n : Now()) {
        // The box has the same title as the form, so it is the message text that shows the box is
        // in the tree.
        if (n.window == "一次変換" && n.role == "text" && n.name == "開けません") seen = true;
        if (n.role == "button" && n.name == "OK") ok = n.id;
    }
    EXPECT_TRUE(seen);
    ASSERT_NE(ok, 0u);
    // The box deletes itself on closing, and the guarded pointer then becomes null. The check
    // below therefore holds whether the deletion has already run or the box is just hidden.
    QPointer<QMessageBox> watch(box);
    EXPECT_TRUE(mirror->Press(ok));
    QCoreApplication::processEvents();
    EXPECT_TRUE(!watch || !watch->isVisible());
    // The id refused a moment ago works again once the box is gone.
    EXPECT_TRUE(mirror->Press(key));
}

TEST_F(Mirror, TheDetailsWindowOpensFromTheTreeAndIsInItWithItsText) {
    ASSERT_TRUE(mirror->Press(Id({}, "詳しく…")));
    QCoreApplication::processEvents();
    std::vector<QString> windows;
    bool inverse = false;
    for (const Node& n : Now()) {
        if (n.role == "window") windows.push_back(n.name);
        // The form's own texts are excluded, so the match has to come from the newly opened
        // window.
        if (n.role == "text" && n.window != "一次変換" && n.name.contains("逆行列")) inverse = true;
    }
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0], "一次変換");
    EXPECT_TRUE(inverse);
}

// ---- the 途中式 window's lines as mathematics ------------------------------

class MirroredWorking : public Mirror {
  protected:
    // The rotation by 30° and the point P(2, 1), then the window by its key.
    void SetUp() override {
        Mirror::SetUp();
        Click(form->Taisyo[4].Button);
        Type("Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定");
        const TPoint at = PixelPoint(*form->PaintBox1, form->st.ZahyoHaba, 2, 1);
        form->Pointer->Press(form->PaintBox1, QPointF(at.X, at.Y));
        form->Pointer->Release(QPointF(at.X, at.Y), false);
        ASSERT_EQ(form->Board().Points.size(), 1u);
        QTest::keyClick(form, Qt::Key_T);
        ASSERT_NE(form->Working->Window(), nullptr);
        ASSERT_TRUE(form->Working->Window()->isVisible());
    }
    // The "math" nodes of the tree, in order, each in the window it sits in.
    static std::vector<Node> MathOf(const std::vector<Node>& nodes) {
        std::vector<Node> out;
        for (const Node& n : nodes)
            if (n.role == "math") out.push_back(n);
        return out;
    }
    // Each line's plain text and MathML, in order, as the mirror must carry them.
    static void ExpectLines(const std::vector<Node>& math, const std::vector<math::Node>& lines) {
        ASSERT_EQ(math.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(math[i].window, "途中式");
            EXPECT_EQ(math[i].name.toStdString(), math::PlainText(lines[i])) << "line " << i;
            EXPECT_EQ(math[i].mathml.toStdString(), math::MathML(lines[i])) << "line " << i;
        }
    }
    const std::array<std::string, 4> rotation{"Cos30", "-Sin30", "Sin30", "Cos30"};
};

TEST_F(MirroredWorking, EachLineIsMathWithItsMathMLAndItsPlainTextAsName) {
    const std::vector<math::Node> lines = WorkingLines(PointImageWorking(rotation, {"2", "1"}, "P"));
    ASSERT_GT(lines.size(), 2u);
    ExpectLines(MathOf(Now()), lines);
    // cos 30° written as √3 over 2, as a screen reader must read it.
    bool rootOverTwo = false;
    for (const Node& n : MathOf(Now()))
        rootOverTwo = rootOverTwo || n.mathml.contains("<mfrac><msqrt><mn>3</mn></msqrt><mn>2</mn></mfrac>");
    EXPECT_TRUE(rootOverTwo);
    // Nothing else of the tree is mathematics, and no other node carries MathML.
    for (const Node& n : Now())
        if (n.role != "math") {
            EXPECT_TRUE(n.mathml.isEmpty()) << n.name.toStdString();
        }
}

TEST_F(MirroredWorking, TheLinesFollowTheKindAndTheBoardAndLeaveWithTheWindow) {
    mirror->Start();
    // The tree is sent from the event loop: waited for, up to two seconds
    // (a slow machine, Wine), rather than for a fixed time.
    const auto sentAfter = [this](std::size_t before) {
        for (int i = 0; i < 100 && sent.size() <= before; ++i) QTest::qWait(20);
    };
    const std::size_t atStart = sent.size();
    std::size_t before = atStart;
    form->Working->Window()->SetKind(WorkingKind::DeterminantInverse);
    sentAfter(atStart);
    ASSERT_GT(sent.size(), atStart) << "not sent again when the kind changed";
    ExpectLines(MathOf(Nodes(sent.back())), WorkingLines(InverseWorking(rotation)));
    // A commit on the main window: sent again with the new matrix's lines.
    before = sent.size();
    Type("T5 2 決定");
    sentAfter(before);
    ExpectLines(MathOf(Nodes(sent.back())), WorkingLines(InverseWorking({"2", "-Sin30", "Sin30", "Cos30"})));
    // Fewer lines than before: the lines gone are gone from the tree too.
    before = sent.size();
    form->Working->Window()->SetKind(WorkingKind::MatrixProduct);
    sentAfter(before);
    ExpectLines(MathOf(Nodes(sent.back())), form->Working->LinesOf(WorkingKind::MatrixProduct));
    before = sent.size();
    form->Working->Window()->close();
    sentAfter(before);
    EXPECT_TRUE(MathOf(Nodes(sent.back())).empty());
}

TEST_F(MirroredWorking, ALineIsNoPressableControl) {
    const std::vector<Node> math = MathOf(Now());
    ASSERT_FALSE(math.empty());
    EXPECT_FALSE(mirror->Press(math.front().id));
}

// ---- keeping the page in step ---------------------------------------------

TEST_F(Mirror, TheTreeIsSentAtStartThenAfterEachChangeAndOnlyThen) {
    // Before Start nothing may be sent, even when events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent.empty());
    mirror->Start();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back(), mirror->Tree());
    // Nothing changes: views repainted, events processed.
    form->PaintBox1->update();
    form->PaintBox2->update();
    // Runs the event loop for a while, so a tree sent with a delay would be counted.
    QTest::qWait(20);
    EXPECT_EQ(sent.size(), 1u);

    // Reads the facts from the last tree sent, which is what the page has, not from the mirror's
    // present state.
    auto lastFacts = [&] {
        for (const Node& n : Nodes(sent.back()))
            if (n.live) return n.name;
        return QString();
    };
    const QString identity = lastFacts();
    ASSERT_TRUE(mirror->Press(Id(kMatrix, "b=")));
    ASSERT_TRUE(mirror->Press(Id(kKeys, "２")));
    QTest::qWait(20);
    // The two presses together bring one more tree, not two. The facts stay those of the identity,
    // because a typed digit does not enter the matrix until 決定.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back(), mirror->Tree());
    EXPECT_EQ(lastFacts(), identity);
    ASSERT_TRUE(mirror->Press(Id(kKeys, "決定")));
    QTest::qWait(20);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(lastFacts(), identity);
    EXPECT_EQ(lastFacts().toStdString(), form->LblFacts->Text());

    // The title appears twice in the tree, at its top and as the name of the first window, and
    // both must follow.
    form->setWindowTitle("一次変換 - 回転");
    QTest::qWait(20);
    ASSERT_EQ(sent.size(), 4u);
    QString title;
    const std::vector<Node> nodes = Nodes(sent.back(), &title);
    EXPECT_EQ(title, "一次変換 - 回転");
    EXPECT_EQ(nodes.front().name, "一次変換 - 回転");
}

}  // namespace
