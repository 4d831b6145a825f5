#pragma once
// The 「演習」 mode: a set of exercises (exercise/exercise_set.h) asked one
// at a time. The question stands in the facts' place; the answer is typed
// on the keypad into the matrix's entries, as ever (a matrix into a, b, c,
// d; a point, a line's p and q or the two eigenvalues into a and b), and
// the 決定 of the last of them checks it. The views show the question's
// matrix and, once the answer is right, the answer: a matrix answer drawn
// as the transformation, a point put down as P with its image, a line as
// the curve with its image. A small window of its own beside the owner
// shows the question's number, the verdict, the hints taken, the count of
// right answers and hints, and at the end the completion code.
//
// Held by the window and given the board (BoardHost) and the owner widget;
// it never touches the window's controls. While the mode is off it does
// nothing, and the window is exactly as without it.
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "exercise/exercise_set.h"

class BoardHost;
class QWidget;
class QPushButton;
class TTextWindow;

// SHA-256 of the bytes, by Qt's QCryptographicHash: the completion code's hash.
std::array<std::uint8_t, 32> Sha256Of(std::string_view bytes);

// The practice set when no lesson brings one: each template once.
exercise::ExerciseSet PracticeSet(std::uint64_t seed);

class ExercisePart final : public QObject {
    Q_OBJECT
public:
    // `refresh` writes the facts' place again and draws the views (the
    // window's facts line and repaint pass).
    ExercisePart(BoardHost& host, QWidget& owner, std::function<void()> refresh);

    // Starts the mode on the set at its first exercise; false, with the
    // reason and nothing changed, when the set is refused.
    bool Start(const exercise::ExerciseSet& set, std::string* why);
    // Ends the mode: the board as it was before the mode began.
    void Stop();
    bool Active() const { return active_; }
    // The set the mode is on (meaningful while Active()).
    const exercise::ExerciseSet& Set() const { return set_; }

    // The line in the facts' place: «演習 2／10　行列 A = … の逆行列を求めなさい。»
    std::string QuestionLine() const;
    // The matrix the views draw: the question's, or a matrix answer once right.
    std::array<std::string, 4> DrawnMatrixTexts() const;

    // The window committed the target of this index (0 to 7).
    void Committed(std::size_t target);

    void Next();
    void Previous();
    // Shows the next of the three hints of the exercise and counts it.
    void TakeHint();

    std::size_t Index() const { return index_; }
    std::size_t Count() const { return exercises_.size(); }
    int RightCount() const;
    int HintsTaken() const;
    // The last verdict's message on this exercise, or empty before a check.
    // In the window's language: the answer typed is kept and checked again.
    std::string Message() const;
    // The completion code once every exercise has been checked; empty before.
    std::string CompletionCode() const;
    // The mode's window (none before the mode first starts) and its buttons.
    TTextWindow* Window() const { return window_; }
    QPushButton* HintButton() const { return hint_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PreviousButton() const { return previous_; }
    // Writes the mode's window again in the window's language.
    void ApplyCaptions();

protected:
    // In the page: a click on the window puts the exercises' window back on
    // top (the page stacks its windows itself and would leave it under).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const exercise::Exercise& Current() const { return exercises_[index_]; }
    // The targets (board indices) the answer is typed into.
    std::vector<std::size_t> AnswerTargets() const;
    // Opens exercise index_: its answer entries at 0, the first selected.
    void Open();
    // The answer drawn on the board, once right.
    void DrawAnswer();
    void ShowWindow();
    std::string WindowText() const;
    void ApplyWindowCaptions();

    BoardHost& host_;
    QWidget& owner_;
    std::function<void()> refresh_;
    bool active_ = false;
    board::Board before_;
    exercise::ExerciseSet set_;
    std::vector<exercise::Exercise> exercises_;
    std::vector<exercise::Outcome> outcomes_;
    std::vector<bool> checked_;
    // The answer last checked on each exercise, as typed.
    std::vector<std::vector<std::string>> typed_;
    std::size_t index_ = 0;
    std::vector<bool> entered_;
    TTextWindow* window_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* stop_ = nullptr;
};
