// The chain of transformations in the real window: built by its keys and by
// the views' menu, drawn by the repaint pass (the source view as the earlier
// steps leave the plane, the transformed view after all steps), described by
// the facts line, kept by undo and by lesson scenes, and played as motion.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/chain/chain_controller.h"
#include "app/motion/motion_player.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/paintbox.h"
#include "app/pointer/view_pointer.h"
#include "plane/grid.h"
#include "plane/placed_points.h"
#include "plane/vector_canvas.h"
#include "tests/support/lesson_fixture.h"

namespace {

const char* const kRot30 = "Cos 3 0 決定 - Sin 3 0 決定 Sin 3 0 決定 Cos 3 0 決定";
const char* const kRot60 = "Cos 6 0 決定 - Sin 6 0 決定 Sin 6 0 決定 Cos 6 0 決定";
const char* const kRot90 = "Cos 9 0 決定 - Sin 9 0 決定 Sin 9 0 決定 Cos 9 0 決定";

class ChainWindow : public FormFixture {
protected:
    qint64 now = 0;

    void SetUp() override {
        FormFixture::SetUp();
        // Every figure on the views, so that a wrong matrix shows everywhere.
        for (TCheckBox* b : {form->CBxBuhin1, form->CBxBuhin2, form->CBxBuhin3})
            Click(b);
    }
    // Types the four matrix entries, starting at 11.
    void Matrix(const char* keys) {
        Click(form->SbnSeibun11);
        Type(keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(form),
                        key, mods);
    }
    void Continue() { Key(Qt::Key_K, Qt::ControlModifier); }
    void Stop() { Key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); }
    QImage Source() const { return form->PaintBox1->Image().copy(); }
    QImage Transformed() const { return form->PaintBox2->Image().copy(); }
    std::string FactsLine() const { return form->LblFacts->Text(); }
    std::vector<std::string> MatrixTexts() const {
        return {form->LblSeibun11->Text(), form->LblSeibun12->Text(), form->LblSeibun21->Text(),
                form->LblSeibun22->Text()};
    }
    // The transformed view of a matrix typed alone, the chain put aside and
    // then back by undo.
    QImage TypedAlone(const char* keys) {
        const bool chained = form->ChainPart->InUse();
        if (chained) Stop();
        Matrix(keys);
        const QImage typed = Transformed();
        for (int i = 0; i < 4 + (chained ? 1 : 0); ++i) form->Undo();
        return typed;
    }
    void Play(bool back) {
        now = 0;
        Key(Qt::Key_P, back ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(form->MotionPlaying());
        form->Motion->SetClockForTesting([this] { return now; });
    }
    void At(qint64 ms) {
        now = ms;
        form->Motion->Step();
    }
};

TEST_F(ChainWindow, WithoutAChainNothingIsAddedAndStoppingDoesNothing) {
    const QImage source = Source(), transformed = Transformed();
    const std::string facts = FactsLine();
    const std::size_t added = form->AddedControls.size();
    Stop();
    EXPECT_FALSE(form->ChainPart->InUse());
    EXPECT_EQ(form->ChainPart->SourceCaption(), nullptr) << "no caption exists before a chain";
    EXPECT_EQ(form->AddedControls.size(), added);
    EXPECT_FALSE(form->CanUndo()) << "stopping without a chain is no step";
    EXPECT_EQ(Source(), source);
    EXPECT_EQ(Transformed(), transformed);
    EXPECT_EQ(FactsLine(), facts);
}

// Ctrl+K takes the committed matrix as A and starts B at the identity: the
// source view is then exactly the transformed view of A alone, and so is the
// transformed view while B is the identity.
TEST_F(ChainWindow, ContinuingTakesTheCommittedMatrixAndStartsTheNextAtTheIdentity) {
    const QImage plainSource = Source();
    Matrix(kRot30);
    const QImage underA = Transformed();
    ASSERT_NE(underA, plainSource);
    // An entry in progress gives way to the committed matrix.
    Type("T5 7");
    Continue();
    ASSERT_TRUE(form->ChainPart->InUse());
    ASSERT_EQ(form->ChainPart->Chain().Earlier().size(), 1u);
    EXPECT_EQ(form->ChainPart->Chain().Earlier()[0].Texts,
              (std::array<std::string, 4>{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    EXPECT_EQ(MatrixTexts(), (std::vector<std::string>{"1", "0", "0", "1"}));
    EXPECT_EQ(form->LblHyoji11->Text(), "1");
    EXPECT_EQ(form->LblHyoji12->Text(), "0");
    EXPECT_EQ(form->Board().Seibun11, 1);
    EXPECT_EQ(form->Board().Seibun21, 0);
    EXPECT_EQ(Highlighted(), 5);
    EXPECT_EQ(Source(), underA);
    EXPECT_EQ(Transformed(), underA);
    EXPECT_EQ(form->ChainPart->SourceCaption()->Text(), "変換元：A で移したあと");
    EXPECT_TRUE(form->ChainPart->SourceCaption()->isVisible());
    EXPECT_EQ(FactsLine().rfind("A=(√3／2, -1／2; 1／2, √3／2), B=(1, 0; 0, 1), BA=(√3／2, -1／2; "
                                "1／2, √3／2)（AB=BA）　行列式 1",
                                0),
              0u)
        << FactsLine();
}

// A rotation by 30° and then by 60° draws, pixel for pixel, the rotation by
// 90° typed on the keypad, and the facts say so exactly.
TEST_F(ChainWindow, TwoRotationsDrawTheRotationByTheSumTypedOnTheKeypad) {
    Matrix(kRot30);
    const QImage underA = Transformed();
    Continue();
    Matrix(kRot60);
    EXPECT_EQ(Source(), underA);
    const QImage chained = Transformed();
    EXPECT_EQ(chained, TypedAlone(kRot90));
    EXPECT_EQ(chained, TypedAlone("0 決定 - 1 決定 1 決定 0 決定"));
    ASSERT_TRUE(form->ChainPart->InUse()) << "the undo brought the chain back";
    EXPECT_EQ(Transformed(), chained);
    EXPECT_NE(FactsLine().find("BA=(0, -1; 1, 0)（AB=BA）　"), std::string::npos) << FactsLine();
    EXPECT_NE(FactsLine().find("原点のまわりの 90° 回転"), std::string::npos) << FactsLine();
    EXPECT_NE(form->FactsText.find("逆行列　(0, 1; -1, 0)"), std::string::npos) << form->FactsText;
    EXPECT_EQ(form->ChainPart->TransformedCaption()->Text(), "変換後：BA で移したあと（B を入力）");
}

// Two reflections: the order matters, and the facts line says AB≠BA.
TEST_F(ChainWindow, TwoReflectionsMakeAQuarterTurnAndTheOtherOrderDiffers) {
    Matrix("1 決定 0 決定 0 決定 - 1 決定");
    Continue();
    Matrix("0 決定 1 決定 1 決定 0 決定");
    EXPECT_NE(FactsLine().find("BA=(0, -1; 1, 0), AB=(0, 1; -1, 0)（AB≠BA）"), std::string::npos)
        << FactsLine();
    EXPECT_EQ(Transformed(), TypedAlone("0 決定 - 1 決定 1 決定 0 決定"));
}

// Up to three steps; the third Ctrl+K is refused, and the menu greys it.
TEST_F(ChainWindow, AChainGrowsToThreeStepsAndNoFurther) {
    Matrix("2 決定 0 決定 0 決定 1 決定");
    Continue();
    const QImage underA = Transformed();
    Matrix("1 決定 1 決定 0 決定 1 決定");
    const QImage underBA = Transformed();
    Continue();
    EXPECT_EQ(Source(), underBA);
    EXPECT_NE(Source(), underA);
    Matrix("0 決定 1 決定 1 決定 0 決定");
    EXPECT_EQ(form->ChainPart->SourceCaption()->Text(), "変換元：BA で移したあと");
    EXPECT_EQ(form->ChainPart->TransformedCaption()->Text(), "変換後：CBA で移したあと（C を入力）");
    EXPECT_FALSE(form->ChainPart->CanContinue());
    const std::vector<std::string> texts = MatrixTexts();
    Continue();
    EXPECT_EQ(form->ChainPart->Chain().Earlier().size(), 2u);
    EXPECT_EQ(MatrixTexts(), texts);
    EXPECT_NE(FactsLine().find("CBA=(0, 1; 2, 1), ABC=(2, 2; 1, 0)（ABC≠CBA）"), std::string::npos)
        << FactsLine();
    EXPECT_EQ(Transformed(), TypedAlone("0 決定 1 決定 2 決定 1 決定"));
}

// Ctrl+Shift+K drops the earlier steps and keeps the matrix being entered;
// each change of the chain is one undo step, and undo goes back to a single
// matrix with every pixel and text of before.
TEST_F(ChainWindow, StoppingKeepsTheMatrixAndUndoGoesBackToASingleMatrix) {
    const QImage plainSource = Source();
    Matrix(kRot30);
    const QImage single = Transformed();
    const std::string singleFacts = FactsLine();
    Continue();
    Matrix("1 決定 1 決定 0 決定 1 決定");
    const QImage chained = Transformed();
    Stop();
    EXPECT_FALSE(form->ChainPart->InUse());
    EXPECT_FALSE(form->ChainPart->SourceCaption()->isVisible());
    EXPECT_EQ(MatrixTexts(), (std::vector<std::string>{"1", "1", "0", "1"}));
    EXPECT_EQ(Source(), plainSource);
    const QImage shearAlone = Transformed();
    EXPECT_NE(shearAlone, chained);
    EXPECT_EQ(FactsLine().find("A="), std::string::npos);

    form->Undo();  // the stop
    EXPECT_TRUE(form->ChainPart->InUse());
    EXPECT_EQ(Transformed(), chained);
    for (int i = 0; i < 4; ++i) form->Undo();  // the shear's four commits
    EXPECT_EQ(MatrixTexts(), (std::vector<std::string>{"1", "0", "0", "1"}));
    EXPECT_EQ(Transformed(), single);
    form->Undo();  // the Ctrl+K
    EXPECT_FALSE(form->ChainPart->InUse());
    EXPECT_FALSE(form->ChainPart->SourceCaption()->isVisible());
    EXPECT_EQ(MatrixTexts(), (std::vector<std::string>{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    EXPECT_EQ(Source(), plainSource);
    EXPECT_EQ(Transformed(), single);
    EXPECT_EQ(FactsLine(), singleFacts);
    form->Redo();
    EXPECT_TRUE(form->ChainPart->InUse());
    EXPECT_EQ(Source(), single);
}

// Both views' menu offers the two entries; the stop is greyed without a chain.
TEST_F(ChainWindow, TheViewsMenuBuildsAndStopsAChain) {
    auto open = [](QWidget* view, const QString& choose) {
        QStringList entries;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                entries << a->text() + (a->isEnabled() ? "" : " (off)");
                if (!choose.isEmpty() && a->text().startsWith(choose)) chosen = a;
            }
            if (chosen)
                menu->setActiveAction(chosen), QTest::keyClick(menu, Qt::Key_Return);
            else
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                                view->mapToGlobal(view->rect().center()));
        QApplication::sendEvent(view, &event);
        return entries;
    };
    Matrix(kRot30);
    const QStringList before = open(form->PaintBox2, QStringLiteral("この変換のあとに続ける"));
    EXPECT_TRUE(before.contains(QStringLiteral("この変換のあとに続ける\tCtrl+K")));
    EXPECT_TRUE(before.contains(QStringLiteral("続けるのをやめる\tCtrl+Shift+K (off)")));
    EXPECT_TRUE(before.contains(QStringLiteral("逆向きに動かして見せる\tShift+P")));
    ASSERT_TRUE(form->ChainPart->InUse());
    const QStringList during = open(form->PaintBox1, QStringLiteral("続けるのをやめる"));
    EXPECT_TRUE(during.contains(QStringLiteral("続けるのをやめる\tCtrl+Shift+K")));
    EXPECT_FALSE(form->ChainPart->InUse());
}

// P plays the steps one after the other: A from the identity, then B after
// A, ending on the normal picture. Shift+P plays the way back to the
// identity, the last step first.
TEST_F(ChainWindow, TheMotionPlaysTheStepsInTurnAndShiftPTheWayBack) {
    const QImage identity = Transformed();
    Matrix(kRot30);
    const QImage underA = Transformed();
    Continue();
    Matrix(kRot60);
    const QImage normal = Transformed();
    const QImage source = Source();

    Play(false);
    EXPECT_EQ(Transformed(), identity);
    At(1000);
    EXPECT_NE(Transformed(), identity);
    EXPECT_NE(Transformed(), underA);
    At(2000);
    EXPECT_EQ(Transformed(), underA) << "the first step ends where A alone leaves the plane";
    EXPECT_TRUE(form->MotionPlaying());
    At(3000);
    EXPECT_NE(Transformed(), underA);
    EXPECT_NE(Transformed(), normal);
    At(4000);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_EQ(Transformed(), normal);
    EXPECT_EQ(Source(), source) << "the source view stays as it is";

    Play(true);
    EXPECT_EQ(Transformed(), normal);
    At(2000);
    EXPECT_EQ(Transformed(), underA);
    At(3999);
    EXPECT_NE(Transformed(), underA);
    EXPECT_NE(Transformed(), normal);
    At(4000);
    EXPECT_FALSE(form->MotionPlaying());
    // Its last frame is the identity; the view is then drawn as the state
    // is, the plane where the steps send it, as the captions say.
    EXPECT_EQ(form->Motion->Shown().Seibun11, 1);
    EXPECT_EQ(form->Motion->Shown().Seibun12, 0);
    EXPECT_EQ(Transformed(), normal);
    EXPECT_NE(Transformed(), identity);
    EXPECT_EQ(Source(), source);
    form->PaintBoxPaint(form);
    EXPECT_EQ(Transformed(), normal);
}

// Without a chain the way back goes to the identity too, and then the view
// shows the matrix's picture again.
TEST_F(ChainWindow, ShiftPWithoutAChainGoesToTheIdentityAndEndsOnTheMatrixPicture) {
    const QImage identity = Transformed();
    Matrix("2 決定 1 決定 3 決定 - 1 決定");
    const QImage normal = Transformed();
    Play(true);
    EXPECT_EQ(Transformed(), normal);
    At(1000);
    EXPECT_NE(Transformed(), normal);
    EXPECT_NE(Transformed(), identity);
    At(2000);
    EXPECT_FALSE(form->MotionPlaying());
    EXPECT_EQ(form->Motion->Shown().Seibun11, 1);
    EXPECT_EQ(form->Motion->Shown().Seibun21, 0);
    EXPECT_EQ(form->Motion->Shown().Seibun22, 1);
    EXPECT_EQ(Transformed(), normal);
}

// A lesson scene applies its chain after its texts and the screen gives it
// back; a scene without a chain ends one.
TEST_F(ChainWindow, ALessonSceneCarriesItsChainBothWays) {
    Matrix(kRot30);
    const QImage underA = Transformed();
    Continue();
    Matrix(kRot60);
    const QImage chained = Transformed();
    QString why;
    const std::optional<lesson::Scene> scene = form->SceneOnScreen(&why);
    ASSERT_TRUE(scene) << why.toStdString();
    ASSERT_EQ(scene->chain.size(), 1u);
    EXPECT_EQ(scene->chain[0], (std::array<std::string, 4>{"Cos30", "-Sin30", "Sin30", "Cos30"}));
    EXPECT_EQ(scene->matrix, (std::array<std::string, 4>{"Cos60", "-Sin60", "Sin60", "Cos60"}));

    lesson::Scene plain = *scene;
    plain.chain.clear();
    form->ApplyScene(plain);
    EXPECT_FALSE(form->ChainPart->InUse());
    EXPECT_NE(Transformed(), chained);

    form->ApplyScene(*scene);
    EXPECT_TRUE(form->ChainPart->InUse());
    EXPECT_EQ(Source(), underA);
    EXPECT_EQ(Transformed(), chained);
    EXPECT_NE(FactsLine().find("BA=(0, -1; 1, 0)"), std::string::npos) << FactsLine();
}

// The source view is kept while the next step is typed; anything else it
// shows draws it anew: each time it is what the pass draws afresh on a box of
// the same size for the same earlier steps, figures, curve and lines.
TEST_F(ChainWindow, TheSourceViewFollowsEverythingItShows) {
    Matrix(kRot30);
    Continue();
    Matrix("1 決定 1 決定 0 決定 1 決定");
    Continue();
    auto fresh = [this] {
        TPaintBox box(nullptr);
        box.SetZoom(form->PaintBox1->Zoom());
        box.SetBounds(0, 0, form->PaintBox1->width(), form->PaintBox1->height());
        box.show();
        DrawGrid(box, box, form->st.ZahyoHaba);
        DrawTransformedHalf(box, box, form->st.ZahyoHaba, form->ChainPart->Chain().EarlierProduct(),
                            form->st.Buhin, form->CheckedFigures(), form->Board().KeisuA,
                            form->Board().KeisuB, form->Board().KeisuC, form->Board().KeisuD,
                            form->ShownInvariantLines());
        return box.Image().copy();
    };
    std::vector<QImage> seen = {Source()};
    EXPECT_EQ(Source(), fresh());
    auto changed = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Source(), fresh());
        for (const QImage& before : seen) EXPECT_NE(Source(), before);
        seen.push_back(Source());
    };
    Matrix("2 決定 0 決定 0 決定 2 決定");  // C: the source view stays
    EXPECT_EQ(Source(), seen.front());
    Click(form->CBxBuhin3);
    changed("the cat taken away");
    Click(form->SbnKeisuD);
    Type("2 決定");
    changed("the curve moved up");
    Click(form->CBxInvariant);
    changed("the invariant lines shown");
    ASSERT_TRUE(form->SetZoom(150));
    QApplication::processEvents();
    form->PaintBoxPaint(form);
    changed("zoomed");
    ASSERT_TRUE(form->SetZoom(100));
    QApplication::processEvents();
    form->PaintBoxPaint(form);
    EXPECT_EQ(Source(), fresh());
    EXPECT_EQ(Source(), seen[seen.size() - 2]);
    // The curve's commit, C's four, then the second Ctrl+K: the source view
    // is under A alone.
    for (int i = 0; i < 6; ++i) form->Undo();
    EXPECT_EQ(form->ChainPart->Chain().Earlier().size(), 1u);
    changed("one step less");
}

// Right after Ctrl+K the new step is the identity and the transformed view
// shows the plane as the earlier steps leave it: the source view takes those
// pixels instead of drawing them again. They must be exactly what the pass
// draws afresh there, with the points over them and not their images, at
// every zoom, with the invariant lines, after one earlier step and after two,
// and when undo and redo bring either back.
TEST_F(ChainWindow, RightAfterContinuingTheSourceViewIsWhatThePassDrawsAfresh) {
    board::Board points = form->Board();
    points.SetPoints({{"2", "1"}, {"-1／2", "3"}});
    form->Apply(points, BoardHost::Step::None);
    form->PaintBoxPaint(form);
    Click(form->CBxInvariant);
    for (int zoom : {200, 100}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(form->SetZoom(zoom));
        QApplication::processEvents();
        auto fresh = [this] {
            TPaintBox box(nullptr);
            box.SetZoom(form->PaintBox1->Zoom());
            box.SetBounds(0, 0, form->PaintBox1->width(), form->PaintBox1->height());
            box.show();
            DrawGrid(box, box, form->st.ZahyoHaba);
            DrawTransformedHalf(box, box, form->st.ZahyoHaba,
                                form->ChainPart->Chain().EarlierProduct(), form->st.Buhin,
                                form->CheckedFigures(), form->Board().KeisuA, form->Board().KeisuB,
                                form->Board().KeisuC, form->Board().KeisuD, form->ShownInvariantLines());
            DrawPlacedPoints(box, box, form->st.ZahyoHaba, nullptr, form->Pointer->ShownPoints());
            return box.Image().copy();
        };
        Matrix("2 決定 1 決定 1 決定 2 決定");  // two invariant lines
        Continue();
        EXPECT_EQ(Source(), fresh()) << "after one step";
        EXPECT_NE(Source(), Transformed()) << "the images P′, Q′ stay on the transformed view";
        Matrix(kRot30);
        EXPECT_EQ(Source(), fresh()) << "kept while B is typed";
        Continue();
        EXPECT_EQ(Source(), fresh()) << "after two steps";
        // Undo and redo across that Ctrl+K go back and forth between the
        // two source views.
        for (int i = 0; i < 2; ++i) {
            form->Undo();
            ASSERT_EQ(form->ChainPart->Chain().Earlier().size(), 1u);
            EXPECT_EQ(Source(), fresh()) << "undone";
            form->Redo();
            ASSERT_EQ(form->ChainPart->Chain().Earlier().size(), 2u);
            EXPECT_EQ(Source(), fresh()) << "redone";
        }
        Stop();
        ASSERT_FALSE(form->ChainPart->InUse());
    }
}

// Every call a vector picture makes, as text.
class LogSink final : public IVectorSink {
public:
    std::string log;
    void FillRect(double x, double y, double w, double h, TColor color) override {
        log += "rect " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
               std::to_string(h) + " " + std::to_string(color) + "\n";
    }
    void Polyline(std::span<const VectorPoint> points, TColor color, int width) override {
        log += "line " + std::to_string(color) + " " + std::to_string(width);
        for (const VectorPoint& p : points) log += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        log += "\n";
    }
    void Polygon(std::span<const VectorPoint> points, TColor color, int width,
                 const TColor* fill) override {
        log += "polygon " + std::to_string(color) + " " + std::to_string(width) + " " +
               (fill ? std::to_string(*fill) : "-");
        for (const VectorPoint& p : points) log += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
        log += "\n";
    }
    void Disc(VectorPoint c, double r, TColor color) override {
        log += "disc " + std::to_string(c.X) + "," + std::to_string(c.Y) + " " + std::to_string(r) +
               " " + std::to_string(color) + "\n";
    }
    void Text(VectorPoint p, std::string_view utf8, const TextStyle&) override {
        log += "text " + std::to_string(p.X) + "," + std::to_string(p.Y) + " " + std::string(utf8) +
               "\n";
    }
};

// Pictures (SVG, PDF) come from the same pass: with a chain the first view
// is the picture of A alone and the second that of the product typed alone.
TEST_F(ChainWindow, VectorPicturesDrawTheChainAsTheViewsDo) {
    auto views = [this](bool transformedOnly) {
        LogSink first, second;
        form->DrawPictureViews(first, second, transformedOnly);
        return std::pair{first.log, second.log};
    };
    Matrix(kRot30);
    const auto underA = views(false);
    Continue();
    Matrix(kRot60);
    const auto chained = views(false);
    EXPECT_EQ(chained.first, underA.second);
    EXPECT_NE(chained.first, underA.first);
    EXPECT_EQ(views(true).second, chained.second);
    EXPECT_EQ(form->PictureDescription(true).toStdString(),
              "変換後の平面。行列 (Cos30, -Sin30; Sin30, Cos30) のあとに行列 (Cos60, -Sin60; Sin60, "
              "Cos60)");
    Stop();
    Matrix("0 決定 - 1 決定 1 決定 0 決定");
    const auto quarter = views(false);
    EXPECT_EQ(chained.second, quarter.second);
    EXPECT_EQ(quarter.first, underA.first);
}

// ---- lesson files -----------------------------------------------------------

using ChainLesson = LessonFixture<ChainWindow>;

// A chain built by keys is saved with Ctrl+S and comes back whole when the
// file is opened again: the same steps, pixels and facts.
TEST_F(ChainLesson, AChainIsSavedAndOpenedAgain) {
    Matrix(kRot30);
    Continue();
    Matrix(kRot60);
    const QImage source = Source(), transformed = Transformed();
    const std::string facts = FactsLine();
    dialogAnswer = dir.filePath("turns");
    Key(Qt::Key_S, Qt::ControlModifier);
    QFile f(dir.filePath("turns.ichiji"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const lesson::ReadResult read = lesson::ReadLesson(f.readAll().toStdString());
    ASSERT_TRUE(read.lesson) << read.error;
    ASSERT_EQ(read.lesson->scenes.size(), 1u);
    EXPECT_EQ(read.lesson->scenes[0].chain,
              (std::vector<std::array<std::string, 4>>{{"Cos30", "-Sin30", "Sin30", "Cos30"}}));

    Stop();
    Matrix("1 決定 0 決定 0 決定 1 決定");
    ASSERT_NE(Transformed(), transformed);
    ASSERT_TRUE(form->OpenLessonFile(dir.filePath("turns.ichiji")));
    EXPECT_TRUE(form->ChainPart->InUse());
    EXPECT_EQ(Source(), source);
    EXPECT_EQ(Transformed(), transformed);
    EXPECT_EQ(FactsLine(), facts);
    // Opening the scene is one step: undo gives the identity of before.
    form->Undo();
    EXPECT_FALSE(form->ChainPart->InUse());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A file whose chain is too long or holds a text the keypad cannot type is
// refused with a message, and nothing on the screen changes.
TEST_F(ChainLesson, AFileWithABadChainIsRefusedAndNothingChanges) {
    Matrix(kRot30);
    Continue();
    const QImage source = Source(), transformed = Transformed();
    const std::string facts = FactsLine();
    const std::string head =
        R"({"version":2,"title":"t","scenes":[{"curve":["0","1","0","0"],"matrix":["1","0","0","1"],)"
        R"("figures":{"triangle":false,"square":false,"cat":false,"curve":true},"chain":)";
    const struct {
        const char* name;
        std::string chain;
        const char* says;
    } files[] = {
        {"three.ichiji", R"([["1","0","0","1"],["1","0","0","1"],["1","0","0","1"]])", "chain"},
        {"tan.ichiji", R"([["1","0","Tan30","1"]])", "Tan30"},
        {"short.ichiji", R"([["1","0","0"]])", "chain"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        messages.clear();
        EXPECT_FALSE(form->OpenLessonFile(
            WriteFile(QString::fromUtf8(file.name), QByteArray::fromStdString(head + file.chain + "}]}"))));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(file.says))) << messages[0].toStdString();
        EXPECT_EQ(form->ChainPart->Chain().Earlier().size(), 1u);
        EXPECT_EQ(Source(), source);
        EXPECT_EQ(Transformed(), transformed);
        EXPECT_EQ(FactsLine(), facts);
    }
}

// The example lesson of compositions: each scene opens as its chain, with
// the product's facts.
TEST_F(ChainLesson, TheExampleOfCompositionsOpensSceneByScene) {
    ASSERT_TRUE(form->OpenLessonFile(QStringLiteral(ICHIJI_SOURCE_DIR "/examples/composition.ichiji")));
    const struct {
        std::size_t earlier;
        const char* product;
        const char* kind;
    } scenes[] = {
        {1, "BA=(0, -1; 1, 0)（AB=BA）", "原点のまわりの 90° 回転"},
        {1, "BA=(0, -1; 1, 0), AB=(0, 1; -1, 0)（AB≠BA）", "原点のまわりの 90° 回転"},
        {1, "BA=(0, 1; -1, 0), AB=(0, -1; 1, 0)（AB≠BA）", "原点のまわりの -90° 回転"},
        {1, "BA=(2, 1; 0, 1), AB=(2, 2; 0, 1)（AB≠BA）", "行列式 2"},
        {2, "CBA=(0, -1; 1, 0)（ABC=CBA）", "原点のまわりの 90° 回転"},
    };
    for (std::size_t i = 0; i < std::size(scenes); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) Key(Qt::Key_PageDown);
        EXPECT_EQ(form->ChainPart->Chain().Earlier().size(), scenes[i].earlier);
        EXPECT_NE(FactsLine().find(scenes[i].product), std::string::npos) << FactsLine();
        EXPECT_NE(FactsLine().find(scenes[i].kind), std::string::npos) << FactsLine();
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Zoomed, the captions grow with the layout and cover none of its controls.
TEST_F(ChainWindow, TheCaptionsStandOverTheViewsAtEveryZoom) {
    Matrix(kRot30);
    Continue();
    for (int zoom : {100, 150, 200}) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(form->SetZoom(zoom));
        QApplication::processEvents();
        for (TLabel* caption :
             {form->ChainPart->SourceCaption(), form->ChainPart->TransformedCaption()}) {
            EXPECT_TRUE(caption->isVisible());
            for (QWidget* w : form->Client()->findChildren<QWidget*>()) {
                if (w == caption || w->parentWidget() != form->Client() || !w->isVisible())
                    continue;
                EXPECT_FALSE(w->geometry().intersects(caption->geometry()))
                    << w->metaObject()->className();
            }
        }
        EXPECT_LE(form->ChainPart->SourceCaption()->geometry().bottom(),
                  form->PaintBox1->geometry().top());
        EXPECT_EQ(form->ChainPart->SourceCaption()->geometry().left(),
                  form->PaintBox1->geometry().left());
    }
}

}  // namespace
