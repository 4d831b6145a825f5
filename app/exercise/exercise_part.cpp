/*
 * Runs a set of questions one at a time, with the board's matrix entries as the answer fields.
 * Start saves the board, builds the exercises and sizes the vectors that share index_; Stop gives
 * the saved board back. Open clears the board for the current exercise, Committed collects the
 * entries and has them checked, and a right answer goes to DrawAnswer. The board is changed by
 * copying it, editing the copy and applying that; refresh_ and ShowWindow then bring the views and
 * the text window up to date.
 */
#include "app/exercise/exercise_part.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <utility>

#include "app/language/window_language.h"
#include "app/toolkit/textwindow.h"
#include "app/window/board_host.h"
#include "lesson/lesson.h"

// The copy is bounded by the shorter of the two sizes and the array starts zeroed, so a hash of
// another length could neither overrun it nor leave bytes unset.
std::array<std::uint8_t, 32> Sha256Of(std::string_view bytes) {
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
    std::array<std::uint8_t, 32> out{};
    std::memcpy(out.data(), hash.constData(), std::min<std::size_t>(out.size(), hash.size()));
    return out;
}

exercise::ExerciseSet PracticeSet(std::uint64_t seed) {
    exercise::ExerciseSet set;
    // Folds the seed into 0 to kMaxSeed: kMaxSeed itself stays, kMaxSeed + 1 becomes 0.
    set.seed = seed % (exercise::kMaxSeed + 1);
    for (exercise::Template t : exercise::kTemplates) set.items.push_back({t, 1, std::nullopt});
    return set;
}

namespace {

// Where each kind of answer is typed.
QString HowToAnswer(exercise::Shape shape) {
    switch (shape) {
    case exercise::Shape::Point:
        return QCoreApplication::translate("Exercise", "行列の a に x 座標、b に y 座標を入れて「決定」");
    case exercise::Shape::Matrix:
        return QCoreApplication::translate("Exercise", "行列の a, b, c, d に答えの行列を入れて「決定」");
    case exercise::Shape::Line:
        return QCoreApplication::translate("Exercise", "行列の a に p、b に q を入れて「決定」");
    case exercise::Shape::Eigenvalues:
        return QCoreApplication::translate(
            "Exercise", "行列の a, b に 2 つの固有値を入れて「決定」（重解なら同じ値を 2 回）");
    }
    // Reached by a shape without a case above; WindowText then shows an empty line for it.
    return {};
}

bool OnView(const exercise::PointTexts& p) {
    return lesson::CoordinateOnView(p[0]) && lesson::CoordinateOnView(p[1]);
}

}  // namespace

ExercisePart::ExercisePart(BoardHost& host, QWidget& owner, std::function<void()> refresh)
    : QObject(&owner), host_(host), owner_(owner), refresh_(std::move(refresh)) {}

bool ExercisePart::Start(const exercise::ExerciseSet& set, std::string* why) {
    // Made into a local first, so a refused set leaves a running one untouched.
    exercise::MadeSet made = exercise::MakeSet(set, CurrentLanguage());
    if (!made.error.empty()) {
        if (why) *why = made.error;
        return false;
    }
    set_ = set;
    exercises_ = std::move(made.exercises);
    const std::size_t n = exercises_.size();
    // These three run parallel to exercises_ and are indexed by index_ without a check, so they
    // must be sized before Open.
    outcomes_.assign(n, {});
    checked_.assign(n, false);
    typed_.assign(n, {});
    index_ = 0;
    // Starting again while the mode is on keeps the first saved board; otherwise Stop would give
    // back an exercise's board.
    if (!active_) before_ = host_.Board();
    active_ = true;
    Open();
    return true;
}

void ExercisePart::Stop() {
    if (!active_) return;
    // Cleared before the board is applied and refreshed, so that QuestionLine is already empty and
    // Committed ignores anything that arrives meanwhile.
    active_ = false;
    if (window_) window_->hide();
    host_.Apply(before_, BoardHost::Step::Commit);
    refresh_();
}

std::string ExercisePart::QuestionLine() const {
    if (!active_) return {};
    return (QCoreApplication::translate("Exercise", "演習 %1／%2　").arg(index_ + 1).arg(Count()))
               .toStdString() +
           exercise::Prompt(Current(), CurrentLanguage());
}

// Current() is read without asking active_, so this may be called only after a Start that
// succeeded.
std::array<std::string, 4> ExercisePart::DrawnMatrixTexts() const {
    const exercise::Exercise& e = Current();
    if (e.shape == exercise::Shape::Matrix && outcomes_[index_].right) {
        const std::vector<std::string> a = e.AnswerTexts();
        return {a[0], a[1], a[2], a[3]};
    }
    return exercise::ShownMatrix(e);
}

std::vector<std::size_t> ExercisePart::AnswerTargets() const {
    const std::size_t first = board::kFirstMatrixTarget;
    if (Current().shape == exercise::Shape::Matrix) return {first, first + 1, first + 2, first + 3};
    return {first, first + 1};
}

void ExercisePart::Open() {
    // Works on a copy, so the cleared entries, points and chain reach the host as one commit.
    board::Board next = host_.Board();
    if (next.InpChu) next.DropEntry();
    next.StopChain();
    next.SetMatrixTexts({"0", "0", "0", "0"});
    next.SetPoints({});
    // SelectTarget counts from 1 where the board indices count from 0, hence the + 1.
    next.SelectTarget(static_cast<int>(board::kFirstMatrixTarget) + 1);
    host_.Apply(std::move(next), BoardHost::Step::Commit);
    // The zeros just written are no answer: each target must be committed again, even when the
    // value meant is 0.
    entered_.assign(board::kTargets, false);
    // Coming back to a solved exercise puts its point or line down again, since the points were
    // cleared above.
    if (outcomes_[index_].right) DrawAnswer();
    refresh_();
    ShowWindow();
}

// A matrix answer needs nothing here, as DrawnMatrixTexts hands it to the views. Points with a
// coordinate off the view are left out, and the board then stays as it was.
void ExercisePart::DrawAnswer() {
    const exercise::Exercise& e = Current();
    const exercise::Question& q = e.question;
    board::Board next = host_.Board();
    if (q.kind == exercise::Template::PointImage && OnView(q.from[0])) {
        next.SetPoints({q.from[0]});
    } else if (q.kind == exercise::Template::PointPreimage) {
        const std::vector<std::string> a = e.AnswerTexts();
        const exercise::PointTexts p{a[0], a[1]};
        // Both the answer and the image it is sent to must be on the view.
        if (OnView(p) && OnView(q.to[0])) next.SetPoints({p});
    } else if (q.kind == exercise::Template::LineImage) {
        // The line as the curve y = 0x³ + 0x² + px + q, with its image.
        std::string why;
        if (std::optional<lesson::Scene> scene = board::ToScene(next, &why)) {
            scene->curve = {"0", "0", q.line[0], q.line[1]};
            scene->figures[3] = true;
            // FromScene makes a new board, so the selected target is carried over by hand. If
            // ToScene gives no scene, the line is simply not drawn.
            const auto target = next.TaisyoNo;
            next = board::FromScene(*scene);
            next.SelectTarget(target);
        }
    }
    // Nothing to draw means no commit.
    if (next == host_.Board()) return;
    host_.Apply(std::move(next), BoardHost::Step::Commit);
}

void ExercisePart::Committed(std::size_t target) {
    if (!active_) return;
    const std::vector<std::size_t> targets = AnswerTargets();
    // For an answer in a and b, a commit of c or d ends here.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) return;
    entered_[target] = true;
    // The order of entry is free: b then a is checked at a. The flags stay set afterwards, so
    // correcting one entry checks the whole answer again at once.
    for (std::size_t t : targets)
        if (!entered_[t]) return;
    const std::array<std::string, 4> texts = host_.Board().CommittedMatrixTexts();
    std::vector<std::string> typed;
    // Board indices become places in the four texts: the first matrix target is 0, the next 1.
    for (std::size_t t : targets) typed.push_back(texts[t - board::kFirstMatrixTarget]);
    const exercise::Verdict v = exercise::Check(Current(), typed);
    // Set for a wrong answer too; Message and CompletionCode ask whether it was checked, not
    // whether it was right.
    checked_[index_] = true;
    typed_[index_] = std::move(typed);
    // Once right, an exercise stays right: a later wrong answer changes the message but not the
    // count, and the answer is not drawn twice.
    if (v.right && !outcomes_[index_].right) {
        outcomes_[index_].right = true;
        DrawAnswer();
    }
    refresh_();
    ShowWindow();
}

void ExercisePart::Next() {
    // Written as index_ + 1 rather than Count() - 1, which would wrap around at a count of 0.
    if (!active_ || index_ + 1 >= Count()) return;
    ++index_;
    Open();
}

void ExercisePart::Previous() {
    // index_ is unsigned, so stepping back from 0 would wrap.
    if (!active_ || index_ == 0) return;
    --index_;
    Open();
}

void ExercisePart::TakeHint() {
    // The count lives in the exercise's outcome, so hints taken are still shown after leaving and
    // coming back.
    if (!active_ || outcomes_[index_].hints >= exercise::kHintCount) return;
    ++outcomes_[index_].hints;
    ShowWindow();
}

std::string ExercisePart::Message() const {
    if (!active_ || !checked_[index_]) return {};
    return exercise::Check(Current(), typed_[index_], CurrentLanguage()).message;
}

int ExercisePart::RightCount() const {
    return static_cast<int>(std::count_if(outcomes_.begin(), outcomes_.end(),
                                          [](const exercise::Outcome& o) { return o.right; }));
}

int ExercisePart::HintsTaken() const {
    int n = 0;
    for (const exercise::Outcome& o : outcomes_) n += o.hints;
    return n;
}

std::string ExercisePart::CompletionCode() const {
    // One unchecked exercise withholds the code. It is worked out afresh from the outcomes on each
    // call, so a hint taken later is counted in it.
    if (!active_ || std::find(checked_.begin(), checked_.end(), false) != checked_.end()) return {};
    return exercise::CompletionCode(set_, outcomes_, Sha256Of);
}

std::string ExercisePart::WindowText() const {
    const exercise::Exercise& e = Current();
    const algebra::Language language = CurrentLanguage();
    QString t = QCoreApplication::translate("Exercise", "演習 %1／%2　　正解 %3　解き方 %4 回")
                    .arg(index_ + 1)
                    .arg(Count())
                    .arg(RightCount())
                    .arg(HintsTaken()) +
                "\n\n";
    t += QString::fromStdString(exercise::Prompt(e, language)) + "\n" + HowToAnswer(e.shape) + "\n";
    if (checked_[index_]) {
        const exercise::Verdict v = exercise::Check(e, typed_[index_], language);
        t += "\n" + QString::fromStdString(v.message);
        if (!v.simplified.empty())
            t += QCoreApplication::translate("Exercise", "　整理すると　") +
                 QString::fromStdString(v.simplified);
        t += "\n";
    }
    const int hints = outcomes_[index_].hints;
    // Hints add up: a count of 2 shows the first and the formula, 3 the working as well.
    if (hints > 0) {
        const exercise::Hints h = exercise::HintsOf(e, language);
        t += "\n" + QCoreApplication::translate("Exercise", "解き方 1　") +
             QString::fromStdString(h.first) + "\n";
        if (hints > 1)
            t += QCoreApplication::translate("Exercise", "解き方 2　") +
                 QString::fromStdString(h.formula) + "\n";
        if (hints > 2)
            t += QCoreApplication::translate("Exercise", "解き方 3　途中式") + "\n" +
                 QString::fromStdString(PlainText(h.working)) + "\n";
    }
    const std::string code = CompletionCode();
    if (!code.empty())
        t += "\n" + QCoreApplication::translate("Exercise", "完了コード　") +
             QString::fromStdString(code) + "\n";
    return t.toStdString();
}

bool ExercisePart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && window_ && window_->isVisible()) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Put off until the click has been handled, so the raise comes after it. With window_ as
        // the timer's context, the call is dropped if that window is gone.
        if (widget && widget->window() == &owner_) QTimer::singleShot(0, window_, [w = window_] { w->raise(); });
    }
    // The click is watched, not consumed, and still reaches its widget.
    return false;
}

void ExercisePart::ShowWindow() {
    if (!window_) {
        window_ = new TTextWindow(&owner_, QString());
#ifdef Q_OS_WASM
        // The page stacks its windows itself: a click on the keypad would
        // leave this window under the page's main one.
        qApp->installEventFilter(this);
#endif
        previous_ = window_->AddButton(QString(), [this] { Previous(); });
        hint_ = window_->AddButton(QString(), [this] { TakeHint(); });
        next_ = window_->AddButton(QString(), [this] { Next(); });
        stop_ = window_->AddButton(QString(), [this] { Stop(); });
        // The buttons are made without text, so captions are written in one place, both here and
        // on a change of language.
        ApplyWindowCaptions();
    }
    window_->SetText(WindowText());
    // The enabled states mirror the guards in Previous, Next and TakeHint.
    previous_->setEnabled(index_ > 0);
    next_->setEnabled(index_ + 1 < Count());
    hint_->setEnabled(outcomes_[index_].hints < exercise::kHintCount);
    // A window already showing is not placed again, so it stays where the user moved it.
    if (!window_->isVisible()) {
        window_->ShowBeside(&owner_);
#ifdef Q_OS_WASM
        // The page shows a window of its own over the whole page, where it
        // would hide the keypad the answer is typed on: there it takes the
        // source view's corner, and the keypad, the matrix entries, the
        // facts line with the question and the transformed view stay in sight.
        const QRect page = owner_.geometry();
        // On a page of 1000 by 700 this gives 430 by 399.
        window_->setGeometry(page.left(), page.top(), page.width() * 43 / 100, page.height() * 57 / 100);
#endif
    }
}

// Needs the window and its four buttons to exist; ApplyCaptions checks for that first.
void ExercisePart::ApplyWindowCaptions() {
    window_->setWindowTitle(QCoreApplication::translate("Exercise", "演習"));
    previous_->setText(QCoreApplication::translate("Exercise", "前へ"));
    hint_->setText(QCoreApplication::translate("Exercise", "解き方"));
    next_->setText(QCoreApplication::translate("Exercise", "次へ"));
    stop_->setText(QCoreApplication::translate("Exercise", "演習をやめる"));
    for (QPushButton* b : {previous_, hint_, next_, stop_}) b->setAccessibleName(b->text());
}

void ExercisePart::ApplyCaptions() {
    if (!window_) return;
    ApplyWindowCaptions();
    // With the mode off the text can wait: ShowWindow writes it anew at the next start.
    if (active_) window_->SetText(WindowText());
}
