/*
 * Builds a modal dialog around one string, text_, which both the on-screen keypad and the keyboard
 * edit through PressKey, TakeBackKey and Clear. After each edit ShowParameter writes the text out
 * and previews the matrix it gives. Accept passes the text to the setter, and an empty answer
 * closes the dialog while any other is shown as the reason. ApplyCaptions rewrites the words after
 * a change of language, and SetZoom rescales fonts and keys from the sizes at 100 %.
 */
#include "app/named/named_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "app/language/window_language.h"
#include "app/toolkit/button.h"
#include "app/toolkit/event.h"
#include "lesson/lesson.h"

namespace {

// The keypad: caption, the key it types (empty for ← and CLR), row, column.
struct PadKey {
    const char* Caption;
    // What goes into the text, not always what the key shows: ７ types a plain 7 and － a plain -,
    // while ／ types itself.
    const char* Key;
    int Row, Column;
};

// As on the window's keypad, the digits in three rows of three over ０.
constexpr PadKey kPad[] = {
    {"７", "7", 0, 0}, {"８", "8", 0, 1}, {"９", "9", 0, 2}, {"Sin", "Sin", 0, 3},
    {"４", "4", 1, 0}, {"５", "5", 1, 1}, {"６", "6", 1, 2}, {"Cos", "Cos", 1, 3},
    {"１", "1", 2, 0}, {"２", "2", 2, 1}, {"３", "3", 2, 2}, {"√", "√", 2, 3},
    {"０", "0", 3, 0}, {"－", "-", 3, 1}, {"／", "／", 3, 2}, {"←", "", 3, 3},
};

// All four entries go into a single arg call, which fills the places in one pass, so nothing
// inside an entry is taken for a place of its own.
QString Matrix(const std::array<std::string, 4>& t) {
    return QCoreApplication::translate("Named", "行列 (%1, %2; %3, %4)")
        .arg(QString::fromStdString(t[0]), QString::fromStdString(t[1]),
             QString::fromStdString(t[2]), QString::fromStdString(t[3]));
}

}  // namespace

NamedDialog::NamedDialog(QWidget* parent, named::Kind kind, Setter set)
    : QDialog(parent), kind_(kind), set_(std::move(set)) {
    // Kinds whose Parameter is null do not come here from NamedPart, which sets their matrix
    // without a dialog.
    const named::KindInfo& info = named::InfoOf(kind);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    layout->addWidget(title_);

    auto* row = new QHBoxLayout;
    auto* letter = new QLabel(QString::fromUtf8(info.Parameter) + QStringLiteral(" ="), this);
    parameter_ = new QLabel(this);
    parameter_->setFrameShape(QFrame::Panel);
    parameter_->setFrameShadow(QFrame::Sunken);
    parameter_->setMinimumWidth(160);
    parameter_->setAccessibleName(QString::fromUtf8(info.Parameter));
    QFont big = parameter_->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    parameter_->setFont(big);
    row->addWidget(letter);
    row->addWidget(parameter_, 1);
    // A kind without a unit has an empty text here, not a null pointer, since the first character
    // is read.
    if (*info.Unit) row->addWidget(new QLabel(QString::fromUtf8(info.Unit), this));
    layout->addLayout(row);

    // An angle is a whole number of degrees: no Sin or Cos in it.
    const bool angle = kind == named::Kind::Rotation;
    auto* pad = new QGridLayout;
    for (const PadKey& k : kPad) {
        const std::string key = k.Key;
        // The two cells stay empty and the other keys keep their places. PressKey refuses these
        // keys as well, because the keyboard's S and C reach it without the pad.
        if (angle && (key == "Sin" || key == "Cos")) continue;
        auto* b = new TButton(this, QString::fromUtf8(k.Caption));
        // The least size also marks this button as a pad key: SetZoom resizes only buttons that
        // have one.
        b->setMinimumSize(48, 40);
        b->setFocusPolicy(Qt::NoFocus);  // the keys type, Return is always OK
        if (key.empty()) {
            back_ = b;
            b->OnClick = [this](TObject*) { TakeBackKey(); };
        } else {
            // The key is captured by value, as the loop's string is gone by the time of a click.
            b->OnClick = [this, key](TObject*) { PressKey(key); };
        }
        pad->addWidget(b, k.Row, k.Column);
        keys_.push_back(b);
    }
    auto* clear = new TButton(this, QStringLiteral("CLR"));
    clear->setFocusPolicy(Qt::NoFocus);
    clear->OnClick = [this](TObject*) { Clear(); };
    pad->addWidget(clear, 4, 0, 1, 4);
    keys_.push_back(clear);
    layout->addLayout(pad);

    message_ = new QLabel(this);
    message_->setWordWrap(true);
    // Room for three lines is kept from the start, so a short reason appearing or going does not
    // move the buttons below.
    message_->setMinimumHeight(message_->fontMetrics().height() * 3);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TButton(this, QStringLiteral("OK"));
    ok->OnClick = [this](TObject*) { Accept(); };
    cancel_ = new TButton(this, QString());
    TButton* cancel = cancel_;
    cancel->OnClick = [this](TObject*) { reject(); };
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    keys_.push_back(ok);
    keys_.push_back(cancel);
    layout->addLayout(buttons);
    // Taken before any zoom, so that each SetZoom scales from 100 % and repeated zooms do not
    // multiply.
    base_ = font();
    // Comes last because it writes to the title, the ← key, the cancel button, the parameter and
    // the message, which must all exist by then.
    ApplyCaptions();
}

void NamedDialog::ApplyCaptions() {
    // The kind's name from the algebra's table of the window's language.
    const QString name = QString::fromUtf8(named::InfoOf(kind_, CurrentLanguage()).Name);
    setWindowTitle(name);
    setAccessibleName(name);
    title_->setText(name);
    back_->setAccessibleName(QCoreApplication::translate("Named", "1キー戻す"));
    cancel_->setText(QCoreApplication::translate("Named", "キャンセル"));
    // A reason shown stays shown, in the new words; else the matrix.
    if (refused_) {
        // The reason is worked out again from the text, since the one on show is already in the
        // old language's words.
        const named::NamedMatrix m = named::MatrixOf(kind_, text_, CurrentLanguage());
        if (!m.Ok()) {
            message_->setText(QString::fromStdString(m.Why));
            return;
        }
    }
    ShowParameter();
}

void NamedDialog::SetZoom(double zoom) {
    // Written as a negation so that NaN is turned away along with zero and negative zooms.
    if (!(zoom > 0) || zoom == zoom_) return;
    zoom_ = zoom;
    QFont f = base_;
    f.setPointSizeF(base_.pointSizeF() * zoom);
    setFont(f);
    QFont big = f;
    big.setPointSizeF(f.pointSizeF() * 1.5);
    // The parameter's label has a font size of its own and would not follow the dialog's. With a
    // base of 12 points and a zoom of 2, the dialog gets 24 and the parameter 36.
    parameter_->setFont(big);
    // The keypad's keys have a least size (CLR, OK and キャンセル none).
    for (TButton* b : keys_)
        if (b->minimumWidth() > 0) b->setMinimumSize(qRound(48 * zoom), qRound(40 * zoom));
    parameter_->setMinimumWidth(qRound(160 * zoom));
    adjustSize();
}

// Goes by the caption as it stands now, so the cancel button is found only under its word in the
// present language; null when no button matches.
TButton* NamedDialog::Key(const QString& caption) const {
    for (TButton* b : keys_)
        if (b->text() == caption) return b;
    return nullptr;
}

QString NamedDialog::Message() const { return message_->text(); }

bool NamedDialog::PressKey(const std::string& key) {
    if (key == "／" && text_.empty()) return false;  // as on the window's keypad
    if (kind_ == named::Kind::Rotation && (key == "Sin" || key == "Cos")) return false;
    // The longer text is tried on a copy, so a refused key leaves text_ and the display as they
    // were.
    const std::string next = text_ + key;
    if (!lesson::KeysOf(next, true)) return false;  // past the keys a text may hold
    text_ = next;
    ShowParameter();
    return true;
}

void NamedDialog::TakeBackKey() {
    std::optional<std::vector<std::string>> keys = lesson::KeysOf(text_, true);
    if (!keys || keys->empty()) return;
    // Takes off a whole key, not a character: "4" and "Sin" become "4". Cutting one byte would
    // leave "Si", or a broken √, which takes several bytes in UTF-8.
    keys->pop_back();
    text_.clear();
    for (const std::string& k : *keys) text_ += k;
    ShowParameter();
}

void NamedDialog::Clear() {
    text_.clear();
    ShowParameter();
}

void NamedDialog::Accept() {
    // Without a setter there is still a reason to show, so the dialog stays open instead of
    // closing as if the matrix had been set.
    const std::string why =
        set_ ? set_(kind_, text_)
             : QCoreApplication::translate("Named", "この変換は作れません").toStdString();
    if (why.empty()) {
        // The text is kept on closing. NamedPart opens the same dialog again for this kind, and it
        // then shows the last parameter.
        accept();
        return;
    }
    message_->setText(QString::fromStdString(why));
    // Lets ApplyCaptions put the reason in a new language; the next edit clears it through
    // ShowParameter.
    refused_ = true;
}

void NamedDialog::ShowParameter() {
    refused_ = false;
    parameter_->setText(QString::fromStdString(text_));
    // The matrix as it stands, while the parameter gives one; why not only
    // once OK is pressed, so that a text half typed is not scolded.
    const named::NamedMatrix m = named::MatrixOf(kind_, text_, CurrentLanguage());
    message_->setText(m.Ok() ? Matrix(m.Texts) : QString());
}

void NamedDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // With Ctrl or Alt held, letters, digits and signs do not type, so Ctrl+C does not enter Cos.
    // Shift makes no difference.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The branches only choose the action; it runs once at the end, so a single guard covers them
    // all.
    std::function<void()> act;
    if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_7 lies 7 above Key_0, which gives the character '7'.
        const std::string digit(1, static_cast<char>('0' + (key - Qt::Key_0)));
        act = [this, digit] { PressKey(digit); };
    } else if (plain && key == Qt::Key_Minus) {
        act = [this] { PressKey("-"); };
    } else if (plain && key == Qt::Key_Slash) {
        act = [this] { PressKey("／"); };
    } else if (plain && key == Qt::Key_R) {
        act = [this] { PressKey("√"); };
    } else if (plain && key == Qt::Key_S) {
        act = [this] { PressKey("Sin"); };
    } else if (plain && key == Qt::Key_C) {
        act = [this] { PressKey("Cos"); };
    } else if (key == Qt::Key_Backspace) {
        act = [this] { TakeBackKey(); };
    } else if (key == Qt::Key_Delete) {
        act = [this] { Clear(); };
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        act = [this] { Accept(); };
    } else {
        QDialog::keyPressEvent(event);  // Escape closes
        return;
    }
    // Under the same guard as a click on a key: nothing escapes into Qt's loop.
    RunGuarded([&act](TObject*) { act(); }, this);
}
