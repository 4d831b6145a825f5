// The table of the window's actions, and what is built from it: the key
// handling, the views' context menu and the key list.
#include "app/actions/window_actions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "app/chain/chain_controller.h"
#include "app/language/window_language.h"
#include "app/named/named_part.h"
#include "app/pointer/view_pointer.h"
#include "app/share/share_scene.h"
#include "app/toolkit/popupmenu.h"
#include "app/window/varnok_form.h"
#include "app/window/varnok_lesson.h"
#include "app/working/working_part.h"
#include "app/zoom/zoom_steps.h"

namespace {

using F = TVarnok_Form;
using named::Kind;

// The named matrices: a kind with a parameter opens its dialog.
template <Kind kind>
void OpenNamed(F& f) {
    // Run is a plain function pointer and cannot carry a captured kind, so the kind is a template
    // argument and each row gets a function of its own. The zoom comes as a percentage and goes on
    // as a factor: 150 becomes 1.5.
    f.Named->Open(kind, f.ShownZoom() / 100.0);
}

}  // namespace

// Row order matters twice. FindAction takes the first row with a matching chord, so a chord given
// to two rows would run the earlier one. The menu gathers rows section by section and keeps table
// order inside each, so exercise-mode, though it stands after the Picture rows, comes last in the
// Lesson section. Run and Enabled are function pointers: a row's lambda must not capture anything
// and has to reach its state through the form it is given.
const std::vector<WindowAction>& WindowActions() {
    // A row: id, caption, keys, what it does, its menu section[, when it can
    // act]. Keys of the numeric pad need no row of their own.
    static const std::vector<WindowAction> table = {
        // The keypad, key for key: each runs its button's click handler.
        {"key-0",
         QT_TRANSLATE_NOOP("Actions", "「0」ボタン"),
         {"0"},
         [](F& f) { f.PressKeypad(f.Btn00); },
         MenuPlace::None},
        {"key-1",
         QT_TRANSLATE_NOOP("Actions", "「1」ボタン"),
         {"1"},
         [](F& f) { f.PressKeypad(f.Btn01); },
         MenuPlace::None},
        {"key-2",
         QT_TRANSLATE_NOOP("Actions", "「2」ボタン"),
         {"2"},
         [](F& f) { f.PressKeypad(f.Btn02); },
         MenuPlace::None},
        {"key-3",
         QT_TRANSLATE_NOOP("Actions", "「3」ボタン"),
         {"3"},
         [](F& f) { f.PressKeypad(f.Btn03); },
         MenuPlace::None},
        {"key-4",
         QT_TRANSLATE_NOOP("Actions", "「4」ボタン"),
         {"4"},
         [](F& f) { f.PressKeypad(f.Btn04); },
         MenuPlace::None},
        {"key-5",
         QT_TRANSLATE_NOOP("Actions", "「5」ボタン"),
         {"5"},
         [](F& f) { f.PressKeypad(f.Btn05); },
         MenuPlace::None},
        {"key-6",
         QT_TRANSLATE_NOOP("Actions", "「6」ボタン"),
         {"6"},
         [](F& f) { f.PressKeypad(f.Btn06); },
         MenuPlace::None},
        {"key-7",
         QT_TRANSLATE_NOOP("Actions", "「7」ボタン"),
         {"7"},
         [](F& f) { f.PressKeypad(f.Btn07); },
         MenuPlace::None},
        {"key-8",
         QT_TRANSLATE_NOOP("Actions", "「8」ボタン"),
         {"8"},
         [](F& f) { f.PressKeypad(f.Btn08); },
         MenuPlace::None},
        {"key-9",
         QT_TRANSLATE_NOOP("Actions", "「9」ボタン"),
         {"9"},
         [](F& f) { f.PressKeypad(f.Btn09); },
         MenuPlace::None},
        {"key-minus",
         QT_TRANSLATE_NOOP("Actions", "「-」ボタン"),
         {"-"},
         [](F& f) { f.PressKeypad(f.BtnMinus); },
         MenuPlace::None},
        {"key-waru",
         QT_TRANSLATE_NOOP("Actions", "「／」ボタン"),
         {"/"},
         [](F& f) { f.PressKeypad(f.BtnWaru); },
         MenuPlace::None},
        {"key-root",
         QT_TRANSLATE_NOOP("Actions", "「√」ボタン"),
         {"R"},
         [](F& f) { f.PressKeypad(f.BtnRoot); },
         MenuPlace::None},
        {"key-sin",
         QT_TRANSLATE_NOOP("Actions", "「Sin」ボタン"),
         {"S"},
         [](F& f) { f.PressKeypad(f.BtnSin); },
         MenuPlace::None},
        {"key-cos",
         QT_TRANSLATE_NOOP("Actions", "「Cos」ボタン"),
         {"C"},
         [](F& f) { f.PressKeypad(f.BtnCos); },
         MenuPlace::None},
        {"key-kettei",
         QT_TRANSLATE_NOOP("Actions", "「決定」ボタン"),
         {"Return", "Enter"},
         [](F& f) { f.PressKeypad(f.BtnKettei); },
         MenuPlace::None},
        {"key-clr",
         QT_TRANSLATE_NOOP("Actions", "「CLR」ボタン"),
         {"Esc", "Del"},
         [](F& f) { f.PressKeypad(f.BtnCLR); },
         MenuPlace::None},

        // The entry beyond the keypad.
        {"take-back-key",
         QT_TRANSLATE_NOOP("Actions", "1キー戻す"),
         {"Backspace"},
         [](F& f) { f.TakeBackKey(); },
         MenuPlace::Entry,
         [](const F& f) { return f.CanTakeBackKey(); }},
        {"previous-target",
         QT_TRANSLATE_NOOP("Actions", "前の入力対象"),
         {"Left", "Up"},
         [](F& f) { f.StepTarget(-1); },
         MenuPlace::Entry},
        {"next-target",
         QT_TRANSLATE_NOOP("Actions", "次の入力対象"),
         {"Right", "Down"},
         [](F& f) { f.StepTarget(+1); },
         MenuPlace::Entry},

        {"undo",
         QT_TRANSLATE_NOOP("Actions", "元に戻す"),
         {"Ctrl+Z"},
         [](F& f) { f.Undo(); },
         MenuPlace::History,
         [](const F& f) { return f.CanUndo(); }},
        {"redo",
         QT_TRANSLATE_NOOP("Actions", "やり直し"),
         {"Ctrl+Y", "Ctrl+Shift+Z"},
         [](F& f) { f.Redo(); },
         MenuPlace::History,
         [](const F& f) { return f.CanRedo(); }},

        // Matrices named instead of typed, each as its four entries typed
        // and committed: one step of undo.
        {"named-rotation",
         QT_TRANSLATE_NOOP("Actions", "原点のまわりの θ 回転…"),
         {"K"},
         OpenNamed<Kind::Rotation>,
         MenuPlace::Named},
        {"named-reflection",
         QT_TRANSLATE_NOOP("Actions", "直線 y = mx に関する対称移動…"),
         {"M"},
         OpenNamed<Kind::Reflection>,
         MenuPlace::Named},
        {"named-reflection-x-axis",
         QT_TRANSLATE_NOOP("Actions", "x 軸に関する対称移動"),
         {"X"},
         OpenNamed<Kind::ReflectionInXAxis>,
         MenuPlace::Named},
        {"named-reflection-y-axis",
         QT_TRANSLATE_NOOP("Actions", "y 軸に関する対称移動"),
         {"Y"},
         OpenNamed<Kind::ReflectionInYAxis>,
         MenuPlace::Named},
        {"named-reflection-y-x",
         QT_TRANSLATE_NOOP("Actions", "直線 y = x に関する対称移動"),
         {"Shift+M"},
         OpenNamed<Kind::ReflectionInYEqualsX>,
         MenuPlace::Named},
        {"named-scale-x",
         QT_TRANSLATE_NOOP("Actions", "x 軸方向に k 倍…"),
         {"H"},
         OpenNamed<Kind::ScaleX>,
         MenuPlace::Named},
        {"named-scale-y",
         QT_TRANSLATE_NOOP("Actions", "y 軸方向に k 倍…"),
         {"V"},
         OpenNamed<Kind::ScaleY>,
         MenuPlace::Named},
        {"named-enlargement",
         QT_TRANSLATE_NOOP("Actions", "原点を中心とする k 倍の拡大…"),
         {"E"},
         OpenNamed<Kind::Enlargement>,
         MenuPlace::Named},
        {"named-shear-x",
         QT_TRANSLATE_NOOP("Actions", "x 軸方向へのずれ（せん断）…"),
         {"Z"},
         OpenNamed<Kind::ShearX>,
         MenuPlace::Named},
        {"named-shear-y",
         QT_TRANSLATE_NOOP("Actions", "y 軸方向へのずれ（せん断）…"),
         {"Shift+Z"},
         OpenNamed<Kind::ShearY>,
         MenuPlace::Named},
        {"named-projection",
         QT_TRANSLATE_NOOP("Actions", "直線 y = mx への正射影…"),
         {"O"},
         OpenNamed<Kind::Projection>,
         MenuPlace::Named},

        {"open-lesson",
         QT_TRANSLATE_NOOP("Actions", "授業ファイルを開く…"),
         {"Ctrl+O"},
         [](F& f) { f.OpenLessonDialog(); },
         MenuPlace::Lesson},
        {"next-scene",
         QT_TRANSLATE_NOOP("Actions", "次の場面"),
         {"PgDown"},
         [](F& f) { f.NextScene(); },
         MenuPlace::Lesson,
         [](const F& f) { return f.HasLesson(); }},
        {"previous-scene",
         QT_TRANSLATE_NOOP("Actions", "前の場面"),
         {"PgUp"},
         [](F& f) { f.PreviousScene(); },
         MenuPlace::Lesson,
         [](const F& f) { return f.HasLesson(); }},
        {"first-scene",
         QT_TRANSLATE_NOOP("Actions", "最初の場面"),
         {"Home"},
         [](F& f) { f.FirstScene(); },
         MenuPlace::Lesson,
         [](const F& f) { return f.HasLesson(); }},
        {"last-scene",
         QT_TRANSLATE_NOOP("Actions", "最後の場面"),
         {"End"},
         [](F& f) { f.LastScene(); },
         MenuPlace::Lesson,
         [](const F& f) { return f.HasLesson(); }},
        {"save-lesson",
         QT_TRANSLATE_NOOP("Actions", "1場面の授業ファイルとして保存…"),
         {"Ctrl+S"},
         [](F& f) { f.SaveLessonDialog(); },
         MenuPlace::Lesson},
        {"add-scene",
         QT_TRANSLATE_NOOP("Actions", "授業ファイルに場面を追加"),
         {"Ctrl+Shift+S"},
         [](F& f) { f.AddSceneToLesson(); },
         MenuPlace::Lesson,
         [](const F& f) { return f.CanAddScene(); }},
        {"share-scene",
         QT_TRANSLATE_NOOP("Actions", "この場面を共有…"),
         {"Ctrl+L"},
         [](F& f) {
             // Passed on to the share window next to the optional scene, so the window gets both
             // the scene, if there is one, and this text.
             QString whyNot;
             const std::optional<lesson::Scene> scene = f.SceneOnScreen(&whyNot);
             // Lesson is tested before its Path is read, since there may be no lesson. A lesson
             // with an empty path is treated like none: the share window then gets an empty path.
             const bool lesson = f.Lesson && !f.Lesson->Path.isEmpty();
             // SceneNo goes on raised by one, so 0 is passed as 1, whether or not there is a
             // lesson path.
             ShowShareWindow(f, f.ShownZoom(), scene, whyNot, lesson ? f.Lesson->Path : QString(),
                             f.SceneNo + 1, f.SetToShare(), f.SetOfCodes());
         },
         MenuPlace::Lesson},

        // The points put down on the source view.
        {"clear-points",
         QT_TRANSLATE_NOOP("Actions", "点をすべて消す"),
         {"Ctrl+Shift+X"},
         [](F& f) { f.Pointer->ClearPoints(); },
         MenuPlace::View,
         [](const F& f) { return f.Pointer && f.Pointer->HasPoints(); }},

        // The zoom of the whole window, for a projector.
        {"zoom-in",
         QT_TRANSLATE_NOOP("Actions", "拡大"),
         {"Ctrl++", "Ctrl+="},
         [](F& f) { f.ZoomIn(); },
         MenuPlace::View,
         [](const F& f) { return f.Zoom() < kZoomSteps.back(); }},
        {"zoom-out",
         QT_TRANSLATE_NOOP("Actions", "縮小"),
         {"Ctrl+-"},
         [](F& f) { f.ZoomOut(); },
         MenuPlace::View,
         [](const F& f) { return f.Zoom() > kZoomSteps.front(); }},
        {"zoom-reset",
         QT_TRANSLATE_NOOP("Actions", "等倍（100%）"),
         {"Ctrl+0"},
         [](F& f) { f.ZoomReset(); },
         MenuPlace::View,
         [](const F& f) { return f.Zoom() != 100; }},
        // A chain of transformations: the committed matrix becomes a step
        // and the next one starts at the identity.
        {"continue-chain",
         QT_TRANSLATE_NOOP("Actions", "この変換のあとに続ける"),
         {"Ctrl+K"},
         [](F& f) { f.ChainPart->Continue(); },
         MenuPlace::View,
         [](const F& f) { return f.ChainPart->CanContinue(); }},
        {"stop-chain",
         QT_TRANSLATE_NOOP("Actions", "続けるのをやめる"),
         {"Ctrl+Shift+K"},
         [](F& f) { f.ChainPart->Stop(); },
         MenuPlace::View,
         [](const F& f) { return f.ChainPart->InUse(); }},
        // The transformation as motion, and pictures for worksheets.
        {"working",
         QT_TRANSLATE_NOOP("Actions", "途中式…"),
         {"T"},
         [](F& f) { f.Working->Show(f.ShownZoom() / 100.0); },
         MenuPlace::View},
        {"play-motion",
         QT_TRANSLATE_NOOP("Actions", "動かして見せる"),
         {"P"},
         [](F& f) { f.PlayMotionClick(&f); },
         MenuPlace::View},
        {"play-motion-back",
         QT_TRANSLATE_NOOP("Actions", "逆向きに動かして見せる"),
         {"Shift+P"},
         [](F& f) { f.PlayMotionBackClick(&f); },
         MenuPlace::View},
        {"copy-picture",
         QT_TRANSLATE_NOOP("Actions", "図をコピー"),
         {"Ctrl+C"},
         [](F& f) { f.CopyPictureClick(); },
         MenuPlace::Picture},
        {"save-picture",
         QT_TRANSLATE_NOOP("Actions", "図を保存…"),
         {"Ctrl+E"},
         [](F& f) { f.SavePictureClick(false); },
         MenuPlace::Picture},
        {"save-transformed-picture",
         QT_TRANSLATE_NOOP("Actions", "変換後だけ保存…"),
         {"Ctrl+Shift+E"},
         [](F& f) { f.SavePictureClick(true); },
         MenuPlace::Picture},
        // A worksheet on A4: the views for a black-and-white printer, the
        // matrix and the working chosen in the 途中式 window.
        {"save-worksheet",
         QT_TRANSLATE_NOOP("Actions", "プリントを PDF で保存…"),
         {"Ctrl+P"},
         [](F& f) { f.Sheet->SaveDialog(&f); },
         MenuPlace::Picture},
        {"print-worksheet",
         QT_TRANSLATE_NOOP("Actions", "プリントを印刷…"),
         {"Ctrl+Shift+P"},
         [](F& f) { f.Sheet->PrintDialog(&f); },
         MenuPlace::Picture,
         [](const F&) { return Worksheet::CanPrint(); }},

        // Practice: the open lesson's exercise set, or each template once.
        {"exercise-mode", QT_TRANSLATE_NOOP("Actions", "演習"), {"Q"}, [](F& f) { f.ToggleExercises(); },
         MenuPlace::Lesson},

        {"key-list",
         QT_TRANSLATE_NOOP("Actions", "キー一覧"),
         {"F1"},
         [](F& f) { f.ShowKeyList(); },
         MenuPlace::Help},
        // The other language, named in its own: "English" in the Japanese
        // window, 「日本語」 in the English one. At once, the scene kept.
        {"language",
         QT_TRANSLATE_NOOP("Actions", "English"),
         {"Ctrl+Shift+L"},
         [](F& f) { f.Language->SwitchToOther(); },
         MenuPlace::Help},
    };
    // The table is built on the first call and lives until the program ends. It is handed out by
    // reference because menu entries and the result of FindAction refer to its rows; with a copy
    // they would point at rows already gone.
    return table;
}

// The table holds the source text, and the translation is looked up at each call, so a caption
// asked for after a language switch comes in the new language. The context must stay the "Actions"
// that the rows are marked with; a text without a translation comes back as it stands in the
// table.
QString ActionCaption(const WindowAction& action) {
    return QCoreApplication::translate("Actions", action.Caption);
}

// Both sides of a comparison pass through here, the table's chords in ChordOf and the pressed one
// in FindAction, so that plain equality is enough. A 5 on the numeric pad arrives as Key_5 with
// KeypadModifier and becomes the bare Key_5 of the "5" row. Shift, Ctrl, Alt and Meta stay. The
// pad's Enter has a key code of its own, not just the flag, which is why the key-kettei row lists
// both "Return" and "Enter".
QKeyCombination NormalizedChord(QKeyCombination chord) {
    return QKeyCombination(
        chord.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), chord.key());
}

QKeyCombination ChordOf(const char* keyText) {
    // Portable text reads the same under each platform and language, so "Ctrl+Z" in the table does
    // not depend on how the system writes its keys.
    const QKeySequence seq =
        QKeySequence::fromString(QString::fromUtf8(keyText), QKeySequence::PortableText);
    // The first chord alone counts; a text with several, such as "Ctrl+K, Ctrl+C", would be cut to
    // Ctrl+K. The emptiness test keeps seq[0] from being read in a sequence without chords, which
    // yields a default combination instead.
    return seq.isEmpty() ? QKeyCombination() : NormalizedChord(seq[0]);
}

// Searches up to twice: first for the chord as pressed, then, for a symbol with Shift, without the
// Shift. The result points into the given table, so it is good as long as that vector is neither
// changed nor destroyed.
const WindowAction* FindAction(const std::vector<WindowAction>& table, QKeyCombination pressed) {
    // Compares parsed chords, not texts, so the spelling of a key in the table does not matter as
    // long as Qt reads it as the same chord. The texts are parsed anew for each search.
    auto find = [&table](QKeyCombination chord) -> const WindowAction* {
        for (const WindowAction& a : table)
            for (const char* k : a.Keys)
                if (ChordOf(k) == chord) return &a;
        return nullptr;
    };
    const QKeyCombination chord = NormalizedChord(pressed);
    // The exact chord has to come first: Shift+M has its own row, and a row that binds a symbol
    // together with Shift must win over the row of the symbol alone.
    if (const WindowAction* a = find(chord)) return a;
    // Symbols and digits that the layout puts on a shifted key arrive with
    // Shift; a letter with Shift stays a different chord.
    const int key = chord.key();
    // Qt gives printable Latin-1 keys their character code, while arrows, Esc, Return and the
    // function keys lie far above 0x100. Shift+Left therefore does not fall back to Left, and
    // Space (0x20) is left out too. Letters are excluded so that Shift+Q, which has no row, does
    // not start what Q does.
    const bool symbol = key > 0x20 && key < 0x100 && !(key >= Qt::Key_A && key <= Qt::Key_Z);
    // Shift alone is taken away and the other modifiers stay. Ctrl with Shift+"=" can arrive as
    // Ctrl+Shift+Plus: no row has that, so the second search looks for Ctrl+Plus and finds zoom-in
    // through "Ctrl++".
    if (symbol && (chord.keyboardModifiers() & Qt::ShiftModifier))
        return find(QKeyCombination(chord.keyboardModifiers() & ~Qt::ShiftModifier, chord.key()));
    return nullptr;
}

// Goes through ChordOf, as the key handling does, so what a person reads is the chord that is
// really compared. The row with "Left" and "Up" gives "←, ↑".
QString KeyText(const WindowAction& action) {
    QStringList parts;
    for (const char* k : action.Keys) {
        const QKeyCombination chord = ChordOf(k);
        // The arrow cases print the sign without any modifiers, which fits the table because its
        // rows bind the arrows bare.
        switch (chord.key()) {
            case Qt::Key_Left:
                parts << QStringLiteral("←");
                break;
            case Qt::Key_Right:
                parts << QStringLiteral("→");
                break;
            case Qt::Key_Up:
                parts << QStringLiteral("↑");
                break;
            case Qt::Key_Down:
                parts << QStringLiteral("↓");
                break;
            default:
                // Native text follows the platform's way of writing keys, unlike the portable text
                // in the table, so this string is for display and not for parsing back with
                // ChordOf.
                parts << QKeySequence(chord).toString(QKeySequence::NativeText);
        }
    }
    return parts.join(QStringLiteral(", "));
}

// The form becomes the QObject parent, which ties the handler's life to it; the handler and the
// menu functions keep references to the form and to the handler.
WindowActionHandler::WindowActionHandler(TVarnok_Form& form) : QObject(&form), form_(form) {
    // Installed on the application rather than on the form, because a filter on the form would see
    // the form's own events but not those sent to its child controls. Qt drops the filter by
    // itself when the handler is destroyed.
    qApp->installEventFilter(this);
    // Captions, keys and the enabled state are worked out when this function runs, not when it is
    // attached, so each run gives the language and the state of that moment.
    auto build = [this] {
        std::vector<TPopupMenu::Item> items;
        // Walks the sections in enum order. Starting at Entry leaves out None, which comes before
        // it, and the bounds mean that a new section must be declared between Entry and Help to
        // appear.
        for (int place = static_cast<int>(MenuPlace::Entry);
             place <= static_cast<int>(MenuPlace::Help); ++place) {
            // Marks the first entry of each section, the place for the separator. It is set again
            // per section and cleared only after an entry was added, so a section without rows
            // leaves no mark.
            bool first = true;
            for (const WindowAction& a : WindowActions()) {
                if (static_cast<int>(a.Menu) != place) continue;
                // The entry refers to the table row, which outlives the menu, and calls Trigger
                // rather than Run, so that a click gets the same check and guard as a key. An
                // action without an Enabled function counts as able to act.
                items.push_back({ActionCaption(a), KeyText(a), [this, &a] { Trigger(a); },
                                 !a.Enabled || a.Enabled(form_), first});
                first = false;
            }
        }
        return items;
    };
    TPopupMenu::AttachTo(form.PaintBox1, build);
    TPopupMenu::AttachTo(form.PaintBox2, build);
}

// The check is made here although the menu entry already carries its state: a key press arrives
// unchecked, and the state may have changed since the entries were built.
void WindowActionHandler::Trigger(const WindowAction& action) {
    if (action.Enabled && !action.Enabled(form_)) return;
    // The guard wants a function taking a sender, which the actions do not need, so the parameter
    // is ignored and the form is given as the sender.
    RunGuarded([this, &action](TObject*) { action.Run(form_); }, &form_);
}

// Returning true ends the event here, and false lets it go on to the control it was meant for.
bool WindowActionHandler::eventFilter(QObject* watched, QEvent* event) {
    // The type tests also make the two casts below valid: a KeyPress event is a QKeyEvent, and
    // isWidgetType is true just for QWidget objects. The window system's object is a QWindow and
    // drops out here.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Only key presses inside the main window: the key list, a file dialog
    // or a message box keep their own keys. The window system's own object
    // of the window sees the press first and hands it on to the focused
    // control; taking it from the control only makes each press act once.
    if (static_cast<QWidget*>(watched)->window() != &form_) return false;
    // Auto-repeat is not filtered out, so holding a key such as Backspace runs its action again
    // with each repeated press.
    const WindowAction* action =
        FindAction(WindowActions(), static_cast<QKeyEvent*>(event)->keyCombination());
    // Keys without a row, such as Tab, keep their usual effect in the focused control.
    if (!action) return false;
    Trigger(*action);
    // The press is used up even when Trigger found the action disabled. Ctrl+Z with nothing to
    // undo thus does nothing, instead of reaching the focused control and meaning something else
    // there.
    return true;
}
