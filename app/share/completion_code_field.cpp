/*
 * Shows what a typed completion code says about the current exercise set. SetSet() chooses the set
 * and whether the field is visible; every change of the text or the set goes through Read(), which
 * rewrites the reading from both.
 */
#include "app/share/completion_code_field.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/exercise/exercise_part.h"

CompletionCodeField::CompletionCodeField(QWidget* parent)
    : QWidget(parent), field_(new QLineEdit(this)), reading_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QCoreApplication::translate("Share", "完了コード"), this);
    field_->setAccessibleName(QCoreApplication::translate("Share", "生徒の完了コード"));
    field_->setPlaceholderText(QStringLiteral("XXXX-XXXX-…"));
    // A code is a few groups of four: more is no code, and is not kept.
    field_->setMaxLength(64);
    label->setBuddy(field_);
    row->addWidget(label);
    row->addWidget(field_, 1);
    layout->addLayout(row);
    reading_->setWordWrap(true);
    reading_->setTextFormat(Qt::PlainText);
    reading_->setAccessibleDescription(QCoreApplication::translate("Share", "完了コードの読み"));
    layout->addWidget(reading_);
    connect(field_, &QLineEdit::textChanged, this, [this] { Read(); });
    setVisible(false);
}

void CompletionCodeField::SetSet(std::optional<exercise::ExerciseSet> set) {
    // Compared before the move below. The same set given again keeps what the teacher has typed.
    const bool same = set == set_;
    set_ = std::move(set);
    if (!same) field_->clear();
    setVisible(set_.has_value());
    // Clearing the field runs Read() only if there was text to clear, so the reading is brought up
    // to date here in the other cases.
    Read();
}

void CompletionCodeField::Read() {
    const QString typed = field_->text().trimmed();
    if (!set_ || typed.isEmpty()) {
        reading_->clear();
        return;
    }
    // Named so that the bytes outlive the string_view that points into them.
    const QByteArray bytes = typed.toUtf8();
    const exercise::CodeReading r = exercise::ReadCompletionCode(
        *set_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), Sha256Of);
    // No outcomes means the code does not belong to this set, which is different from a code with
    // none right.
    if (!r.outcomes) {
        reading_->setText(
            QCoreApplication::translate("Share", "この演習の完了コードではありません（打ち間違いか、別の演習のコードです）。"));
        return;
    }
    reading_->setText(QCoreApplication::translate("Share", "演習 %1 つのうち %2 つ正解、解き方を %3 回見ました。")
                          .arg(r.outcomes->size())
                          .arg(r.right)
                          .arg(r.hints));
}
