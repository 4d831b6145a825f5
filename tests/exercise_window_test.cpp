// The 「演習」 mode in the real window: the question in the facts' place, an
// answer typed on the keypad and checked by 決定 (a transposed matrix named,
// then the right one), the views showing the question's matrix and then the
// answer, a hint taken, the next exercise, the completion code; off, the
// window as before.

#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "app/exercise/exercise_part.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/textwindow.h"
#include "tests/support/form_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

exercise::ExerciseSet TwoExercises() {
    exercise::ExerciseSet set;
    set.seed = 7;
    exercise::Question product;
    product.kind = exercise::Template::Product;
    product.a = {"1", "2", "3", "4"};
    product.b = {"0", "1", "1", "0"};  // AB = (2, 1; 4, 3)
    set.items.push_back({exercise::Template::Product, 1, product});
    exercise::Question image;
    image.kind = exercise::Template::PointImage;
    image.a = {"1", "2", "3", "4"};
    image.from[0] = {"2", "-1"};  // to (0, 2)
    set.items.push_back({exercise::Template::PointImage, 1, image});
    return set;
}

class ExerciseWindow : public FormFixture {
protected:
    ExercisePart& Part() { return *form->Exercises; }
    std::string Facts() const { return form->LblFacts->Text(); }
    std::string WindowText() { return Part().Window()->Text(); }
    QImage Transformed() const { return form->PaintBox2->Image().copy(); }
};

TEST_F(ExerciseWindow, AnAnswerCheckedByKetteiNamesTheTransposeThenTakesTheRightOne) {
    std::string why;
    ASSERT_TRUE(Part().Start(TwoExercises(), &why)) << why;
    EXPECT_TRUE(Has(Facts(), "演習 1／2")) << Facts();
    EXPECT_TRUE(Has(Facts(), "積 AB")) << Facts();
    ASSERT_NE(Part().Window(), nullptr);
    EXPECT_TRUE(Part().Window()->isVisible());
    const QImage question = Transformed();

    // The transpose of AB: named, not right, the views still the question's.
    Type("T5 2 決定 4 決定 1 決定 3 決定");
    EXPECT_TRUE(Has(Part().Message(), "転置")) << Part().Message();
    EXPECT_TRUE(Has(WindowText(), "転置")) << WindowText();
    EXPECT_EQ(Part().RightCount(), 0);
    EXPECT_EQ(Transformed(), question) << "the views show the question, not the answer typed";
    EXPECT_TRUE(Has(Facts(), "積 AB")) << "the question stays in the facts' place";

    // The right product, with 2 typed as √4: right, the simplified form beside it.
    Type("T5 √ 4 決定 1 決定 4 決定 3 決定");
    EXPECT_EQ(Part().Message(), "正解です");
    EXPECT_TRUE(Has(WindowText(), "整理すると　(2, 1; 4, 3)")) << WindowText();
    EXPECT_EQ(Part().RightCount(), 1);
    const QImage answered = Transformed();
    EXPECT_NE(answered, question) << "once right, the answer is drawn";

    // A hint taken is counted and shown.
    Click(Part().HintButton());
    EXPECT_EQ(Part().HintsTaken(), 1);
    EXPECT_TRUE(Has(WindowText(), "解き方 1　")) << WindowText();
    EXPECT_TRUE(Has(WindowText(), "解き方 1 回")) << WindowText();
    EXPECT_FALSE(Has(WindowText(), "解き方 2　"));

    // The next exercise: a point's image, typed into a and b; once right P is put down.
    EXPECT_EQ(Part().CompletionCode(), "") << "no code before every exercise is checked";
    Click(Part().NextButton());
    EXPECT_TRUE(Has(Facts(), "演習 2／2")) << Facts();
    Type("T5 2 決定 0 決定");
    EXPECT_TRUE(Has(Part().Message(), "x 座標と y 座標")) << Part().Message();
    Type("T5 0 決定 2 決定");
    EXPECT_EQ(Part().Message(), "正解です");
    ASSERT_EQ(form->Board().Points.size(), 1u);
    EXPECT_EQ(form->Board().Points[0].X, "2");
    EXPECT_EQ(form->Board().Points[0].Y, "-1");

    // The completion code, and the teacher's reading of it.
    const std::string code = Part().CompletionCode();
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(Has(WindowText(), "完了コード　" + code)) << WindowText();
    const exercise::CodeReading r = exercise::ReadCompletionCode(TwoExercises(), code, Sha256Of);
    ASSERT_TRUE(r.outcomes);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.hints, 1);

    // Off: the facts again, and the views drawn from the board as ever. The
    // question's and the answer's pictures are those of the matrices typed.
    Part().Stop();
    EXPECT_FALSE(Part().Window()->isVisible());
    EXPECT_FALSE(Has(Facts(), "演習 ")) << Facts();
    form->Pointer->ClearPoints();
    Type("T5 1 決定 2 決定 3 決定 4 決定");
    EXPECT_EQ(Transformed(), question);
    Type("T5 2 決定 1 決定 4 決定 3 決定");
    EXPECT_EQ(Transformed(), answered);
}

TEST_F(ExerciseWindow, ABadSetIsRefusedAndTheKeyTogglesAPracticeSet) {
    const std::string facts = Facts();
    exercise::ExerciseSet bad;
    bad.seed = 1;
    exercise::Question singular;
    singular.kind = exercise::Template::Inverse;
    singular.a = {"1", "1", "1", "1"};
    bad.items.push_back({exercise::Template::Inverse, 1, singular});
    std::string why;
    EXPECT_FALSE(Part().Start(bad, &why));
    EXPECT_TRUE(Has(why, "逆行列がありません")) << why;
    EXPECT_FALSE(Part().Active());
    EXPECT_EQ(Facts(), facts) << "a refused set changes nothing";
    EXPECT_EQ(Part().Window(), nullptr);

    // The 「演習」 action without a lesson: every template once.
    form->ToggleExercises();
    ASSERT_TRUE(Part().Active());
    EXPECT_EQ(Part().Count(), exercise::kTemplates.size());
    EXPECT_TRUE(Has(Facts(), "演習 1／10")) << Facts();
    form->ToggleExercises();
    EXPECT_FALSE(Part().Active());
    EXPECT_EQ(Facts(), facts);
}

}  // namespace
