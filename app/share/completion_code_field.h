#pragma once
// The share window's 「完了コード」 field: the teacher types the code a
// student's tablet showed at the end of the class's exercise set, and the
// field says what it stands for (how many right, hints taken) or that it is
// no code of this set. Read with the same SHA-256 the tablets made it with
// (QCryptographicHash), so a code read here is one of this very set.
#include <QWidget>
#include <optional>

#include "exercise/exercise_set.h"

class QLabel;
class QLineEdit;

class CompletionCodeField final : public QWidget {
    Q_OBJECT
public:
    explicit CompletionCodeField(QWidget* parent);

    // The set whose codes are read; none hides the field.
    void SetSet(std::optional<exercise::ExerciseSet> set);
    const std::optional<exercise::ExerciseSet>& Set() const { return set_; }

    QLineEdit* Field() const { return field_; }
    // What the code stands for, or why it is none; empty while nothing is typed.
    QLabel* Reading() const { return reading_; }

private:
    void Read();

    std::optional<exercise::ExerciseSet> set_;
    QLineEdit* field_;
    QLabel* reading_;
};
