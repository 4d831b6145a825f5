// The 57 controls of the main window, created from one table.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/chain/chain_controller.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/font.h"
#include "app/toolkit/groupbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"
#include "app/zoom/zoomed_layout.h"

namespace {

using F = TVarnok_Form;
using Handler = void (F::*)(TObject*);
using GroupRef = TGroupBox* F::*;
// The member a row fills; its type is the kind of control the row creates.
using ControlRef = std::variant<TPaintBox * F::*, TLabel * F::*, TButton * F::*,
                                TSpeedButton * F::*, TCheckBox * F::*, TGroupBox * F::*>;

// Bits combined into Row::flags, so kCenter | kVCenter is 4 + 8 = 12. Each bit is read only by the
// Configure overload of the kind it names; on a row of another kind it is ignored without any
// error.
enum Flag : unsigned {
    kAutoSize = 1u << 0,    // label sized to its text
    kWordWrap = 1u << 1,    // label broken into lines that fit its width
    kCenter = 1u << 2,      // label text centred across
    kVCenter = 1u << 3,     // label text centred from top to bottom
    kAllowAllUp = 1u << 4,  // speed button: the whole group may be up
    kChecked = 1u << 5,     // check box checked from the start
};

// One control of the window. The rows of kRows fill these fields by position, so a field added or
// moved here shifts the meaning of every column after it unless the table is changed to match.
// Left, top, width and height are the values at 100 %; zooming computes from them and never writes
// back.
struct Row {
    // Also decides, through std::visit, which Configure overload and which zoom branch the row
    // gets. Two rows must not name the same member: the second control would overwrite the pointer
    // to the first.
    ControlRef control;
    // The group's own row has to come earlier in the table, because CreateControls reads this
    // member to find the parent while it creates the child.
    GroupRef parent;               // nullptr: the window
    int left, top, width, height;  // as seen on screen; in a group, from its corner
    // The source text and lookup key for translation, not the text finally shown. It must not be
    // nullptr, since ApplyLayoutCaptions looks at its first character.
    const char* caption;
    const TFont* font;            // nullptr: the parent's
    std::optional<TColor> color;  // none: the parent's
    unsigned flags;
    int group;     // speed-button group index
    // Compared only between rows of the same parent, so 0 can occur in the window, in GroupBox1
    // and in GroupBox4 without conflict. Equal numbers under one parent fall back to table order.
    int tabOrder;  // among the focusable controls and groups of one parent
    // Bound only for paint boxes, buttons, speed buttons and check boxes. A handler given to a
    // label or a group would be dropped silently.
    Handler onClick;
    Handler onPaint;
};

// Short names that keep the table's parent column narrow. W is also the root from which the tab
// order is walked.
constexpr GroupRef W = nullptr;
constexpr GroupRef G1 = &F::GroupBox1;
constexpr GroupRef G2 = &F::GroupBox2;
constexpr GroupRef G3 = &F::GroupBox3;
constexpr GroupRef G4 = &F::GroupBox4;
constexpr const TFont* kInherited = nullptr;
constexpr std::optional<TColor> kParentColor = std::nullopt;
// Lies below the real tab orders, which start at 0. A row with this value is left out of the tab
// chain altogether.
constexpr int kNoTab = -1;

// The credit line of the top right corner.
constexpr const char* kCredit = QT_TRANSLATE_NOOP("Layout", "一次変換 開発班");

// Font sizes at 100 %. The table stores the addresses of these constants, so they must outlive
// every use of kRows, which their place at namespace scope ensures. Zooming works on a scaled
// copy.
constexpr TFont kCreditFont{"HGS行書体", 16, fsBold | fsItalic, clOlive};
constexpr TFont kColumnFont{"ＭＳ Ｐ明朝", 24, 0, clRed};
constexpr TFont kHeadingFont{"ＭＳ Ｐ明朝", 24, 0, clRed};
constexpr TFont kKeypadGroupFont{"ＭＳ Ｐ明朝", 21, 0, clMaroon};
constexpr TFont kGroupFont{"ＭＳ Ｐ明朝", 21, 0, clRed};
constexpr TFont kValueFont{"ＭＳ Ｐ明朝", 21, 0, clRed};
constexpr TFont kQuitFont{"ＭＳ Ｐゴシック", 32, 0, clBlack};
constexpr TFont kFigureGroupFont{"ＭＳ Ｐゴシック", 21, 0, clMaroon};
constexpr TFont kKeyFont{"ＭＳ Ｐゴシック", 27, 0, clWindowText};
constexpr TFont kCommitFont{"ＭＳ 明朝", 19, fsBold, clWindowText};
constexpr TFont kClearFont{"ＭＳ Ｐゴシック", 24, 0, clBlack};
// The maroon here is only the colour at creation. Later zooms keep the colour the control has at
// that moment, so editing this value changes the start and not the state after an entry target has
// been coloured.
constexpr TFont kTargetFont{"Times New Roman", 32, fsItalic, clMaroon};
constexpr TFont kTemplateFont{"Times New Roman", 32, fsItalic, clRed};
constexpr TFont kParenFont{"ＭＳ Ｐ明朝", 100, 0, clBlack};
// Each figure's check box in the figure's colour.
constexpr TFont kTriangleFont{"ＭＳ Ｐゴシック", 19, 0, clAqua};
constexpr TFont kSquareFont{"ＭＳ Ｐゴシック", 19, 0, clOlive};
constexpr TFont kCatFont{"ＭＳ Ｐゴシック", 21, 0, clTeal};
constexpr TFont kCurveFont{"ＭＳ Ｐゴシック", 21, 0, clFuchsia};

// In creation order, parent by parent. A caption in words is marked for
// translation (context "Layout"); the keypad's keys and the letters of the
// notation are the same in every language.
// clang-format off
const Row kRows[] = {
//  control           parent left  top  width height caption             font               colour         flags               grp tab     OnClick               OnPaint
    {&F::PaintBox1,   W,   24,  21, 420, 420, "",                  kInherited,        clWhite,       0,                  0, kNoTab, &F::PaintBoxPaint,    &F::PaintBoxPaint},
    {&F::Label1,      W,  863,   0, 127,  16, kCredit,             &kCreditFont,      kParentColor,  kAutoSize,          0, kNoTab, nullptr,              nullptr},
    {&F::PaintBox2,   W,  576,  21, 420, 420, "",                  kInherited,        clWhite,       0,                  0, kNoTab, nullptr,              &F::PaintBoxPaint},
    {&F::Label12,     W,  448,  24,  25,  97, QT_TRANSLATE_NOOP("Layout", "変換元←"),           &kColumnFont,      kParentColor,  kWordWrap,          0, kNoTab, nullptr,              nullptr},
    {&F::Label13,     W,  544,  24,  25,  97, QT_TRANSLATE_NOOP("Layout", "変換後→"),           &kColumnFont,      kParentColor,  kWordWrap,          0, kNoTab, nullptr,              nullptr},

    {&F::GroupBox1,   W,  353, 451, 273, 242, QT_TRANSLATE_NOOP("Layout", "条件入力ボタン"),     &kKeypadGroupFont, clMoneyGreen,  0,                  0, 0,      nullptr,              nullptr},
    {&F::Btn00,       G1,   8, 176,  49,  49, "０",                &kKeyFont,         kParentColor,  0,                  0, 0,      &F::Btn00Click,       nullptr},
    {&F::BtnKettei,   G1, 216, 136,  49,  89, QT_TRANSLATE_NOOP("Layout", "決定"),              &kCommitFont,      kParentColor,  0,                  0, 1,      &F::BtnKetteiClick,   nullptr},
    {&F::Btn01,       G1,   8, 128,  49,  49, "１",                &kKeyFont,         kParentColor,  0,                  0, 2,      &F::Btn01Click,       nullptr},
    {&F::Btn03,       G1, 104, 128,  49,  49, "３",                &kKeyFont,         kParentColor,  0,                  0, 3,      &F::Btn03Click,       nullptr},
    {&F::Btn02,       G1,  56, 128,  49,  49, "２",                &kKeyFont,         kParentColor,  0,                  0, 4,      &F::Btn02Click,       nullptr},
    {&F::Btn04,       G1,   8,  80,  49,  49, "４",                &kKeyFont,         kParentColor,  0,                  0, 5,      &F::Btn04Click,       nullptr},
    {&F::BtnMinus,    G1,  56, 176,  49,  49, "－",                &kKeyFont,         kParentColor,  0,                  0, 6,      &F::BtnMinusClick,    nullptr},
    {&F::Btn06,       G1, 104,  80,  49,  49, "６",                &kKeyFont,         kParentColor,  0,                  0, 7,      &F::Btn06Click,       nullptr},
    {&F::Btn05,       G1,  56,  80,  49,  49, "５",                &kKeyFont,         kParentColor,  0,                  0, 8,      &F::Btn05Click,       nullptr},
    {&F::Btn07,       G1,   8,  32,  49,  49, "７",                &kKeyFont,         kParentColor,  0,                  0, 9,      &F::Btn07Click,       nullptr},
    {&F::Btn09,       G1, 104,  32,  49,  49, "９",                &kKeyFont,         kParentColor,  0,                  0, 10,     &F::Btn09Click,       nullptr},
    {&F::Btn08,       G1,  56,  32,  49,  49, "８",                &kKeyFont,         kParentColor,  0,                  0, 11,     &F::Btn08Click,       nullptr},
    {&F::BtnSin,      G1, 152,  32,  49,  49, "Sin",               &kKeyFont,         kParentColor,  0,                  0, 12,     &F::BtnSinClick,      nullptr},
    {&F::BtnCos,      G1, 152,  80,  49,  49, "Cos",               &kKeyFont,         kParentColor,  0,                  0, 13,     &F::BtnCosClick,      nullptr},
    {&F::BtnRoot,     G1, 152, 128,  49,  49, "√",                 &kKeyFont,         kParentColor,  0,                  0, 14,     &F::BtnRootClick,     nullptr},
    {&F::BtnWaru,     G1, 104, 176,  49,  49, "／",                &kKeyFont,         kParentColor,  0,                  0, 15,     &F::BtnWaruClick,     nullptr},
    {&F::BtnCLR,      G1, 216,  32,  49,  89, "CLR",               &kClearFont,       kParentColor,  0,                  0, 16,     &F::BtnCLRClick,      nullptr},

    {&F::GroupBox2,   W,   25, 448, 318, 257, QT_TRANSLATE_NOOP("Layout", "曲線の条件"),         &kGroupFont,       clMoneyGreen,  0,                  0, 1,      nullptr,              nullptr},
    {&F::LblSiki,     G2,   8, 207, 297,  34, "",                  &kValueFont,       clInfoBk,      kVCenter,           0, kNoTab, nullptr,              nullptr},
    {&F::SbnKeisuA,   G2,  24,  88,  49,  33, "a=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnKeisuAClick,   nullptr},
    {&F::SbnKeisuB,   G2,  96,  88,  49,  33, "b=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnKeisuBClick,   nullptr},
    {&F::LblKeisuA,   G2,  24, 120,  49,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblKeisuB,   G2,  96, 120,  49,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblKeisuC,   G2, 168, 120,  49,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblKeisuD,   G2, 240, 120,  49,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::SbnKeisuD,   G2, 240,  88,  49,  33, "d=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnKeisuDClick,   nullptr},
    {&F::SbnKeisuC,   G2, 168,  88,  49,  33, "c=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnKeisuCClick,   nullptr},
    {&F::Label2,      G2,  24,  32, 273,  41, "y=ax^3+bx^2+cx+d",  &kTemplateFont,    kParentColor,  0,                  0, kNoTab, nullptr,              nullptr},
    {&F::Label3,      G2,   8, 176, 145,  25, QT_TRANSLATE_NOOP("Layout", "曲線の方程式"),       &kHeadingFont,     kParentColor,  0,                  0, kNoTab, nullptr,              nullptr},

    {&F::BtnSyuryo,   W,  463, 396,  90,  35, QT_TRANSLATE_NOOP("Layout", "終　了"),             &kQuitFont,        kParentColor,  0,                  0, 2,      &F::BtnSyuryoClick,   nullptr},

    {&F::GroupBox3,   W,  633, 448, 360, 257, QT_TRANSLATE_NOOP("Layout", "行列の成分"),         &kGroupFont,       kParentColor,  0,                  0, 3,      nullptr,              nullptr},
    {&F::LblHyoji11,  G3,  48, 151, 113,  34, "",                  &kValueFont,       clInfoBk,      kVCenter,           0, kNoTab, nullptr,              nullptr},
    {&F::SbnSeibun11, G3,   8,  24,  81,  33, "a=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnSeibun11Click, nullptr},
    {&F::SbnSeibun12, G3,  96,  24,  81,  33, "b=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnSeibun12Click, nullptr},
    {&F::LblSeibun11, G3,   8,  56,  81,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblSeibun12, G3,  96,  56,  81,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblSeibun21, G3, 184,  56,  81,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::LblSeibun22, G3, 272,  56,  81,  33, "",                  kInherited,        clInfoBk,      kCenter | kVCenter, 0, kNoTab, nullptr,              nullptr},
    {&F::SbnSeibun22, G3, 272,  24,  81,  33, "d=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnSeibun22Click, nullptr},
    {&F::SbnSeibun21, G3, 184,  24,  81,  33, "c=",                &kTargetFont,      kParentColor,  kAllowAllUp,        1, kNoTab, &F::SbnSeibun21Click, nullptr},
    {&F::LblHyoji12,  G3, 192, 151, 113,  34, "",                  &kValueFont,       clInfoBk,      kVCenter,           0, kNoTab, nullptr,              nullptr},
    {&F::LblHyoji21,  G3,  48, 207, 113,  34, "",                  &kValueFont,       clInfoBk,      kVCenter,           0, kNoTab, nullptr,              nullptr},
    {&F::LblHyoji22,  G3, 192, 207, 113,  34, "",                  &kValueFont,       clInfoBk,      kVCenter,           0, kNoTab, nullptr,              nullptr},
    {&F::LblGyoretsu, G3,   8, 104, 217,  25, QT_TRANSLATE_NOOP("Layout", "一次変換を表す行列"), &kHeadingFont,     kParentColor,  0,                  0, kNoTab, nullptr,              nullptr},
    {&F::LblLkakko,   G3,   8, 144,  30, 100, "(",                 &kParenFont,       kParentColor,  kAutoSize,          0, kNoTab, nullptr,              nullptr},
    {&F::LblRkakko,   G3, 312, 144,  30, 100, ")",                 &kParenFont,       kParentColor,  kAutoSize,          0, kNoTab, nullptr,              nullptr},

    {&F::GroupBox4,   W,  456, 212, 113, 161, QT_TRANSLATE_NOOP("Layout", "部品を置く"),         &kFigureGroupFont, clMoneyGreen,  0,                  0, 4,      nullptr,              nullptr},
    {&F::CBxBuhin1,   G4,   8,  32,  97,  17, QT_TRANSLATE_NOOP("Layout", "正三角形"),           &kTriangleFont,    kParentColor,  0,                  0, 0,      &F::FigureBoxClick,   nullptr},
    {&F::CBxBuhin2,   G4,   8,  64,  97,  17, QT_TRANSLATE_NOOP("Layout", "正方形"),             &kSquareFont,      kParentColor,  0,                  0, 1,      &F::FigureBoxClick,   nullptr},
    {&F::CBxBuhin3,   G4,   8,  96,  73,  17, QT_TRANSLATE_NOOP("Layout", "ミーコ"),             &kCatFont,         kParentColor,  0,                  0, 2,      &F::FigureBoxClick,   nullptr},
    {&F::CBxBuhin4,   G4,   8, 128,  97,  17, QT_TRANSLATE_NOOP("Layout", "曲　線"),             &kCurveFont,       kParentColor,  kChecked,           0, 3,      &F::FigureBoxClick,   nullptr},
};
// clang-format on

template <class T>
struct MemberTarget;
// Takes the control class out of a member pointer, so TLabel* F::* yields TLabel. The general
// template is only declared, so using it with anything but a pointer member of the form fails to
// compile.
template <class T>
struct MemberTarget<T * F::*> {
    using type = T;
};

// The row's caption in the language spoken now.
QString CaptionOf(const Row& row) { return QCoreApplication::translate("Layout", row.caption); }

// The properties of one row that its kind has.
void Configure(TPaintBox& box, const Row& row) {
    box.SetBounds(row.left, row.top, row.width, row.height);
    if (row.color) box.SetColor(*row.color);
}

// The font and caption are in place before auto-sizing is switched on at the end, so the label
// measures its final text in its final font. For such a label the table's width and height are
// therefore not binding.
void Configure(TLabel& label, const Row& row) {
    if (row.font) label.SetFont(*row.font);
    if (row.color) label.SetColor(*row.color);
    // Without the centring flags the label keeps its own default alignment and layout, whereas
    // word wrap and auto-size below are set explicitly either way.
    if (row.flags & kCenter) label.SetAlignment(TAlignment::taCenter);
    if (row.flags & kVCenter) label.SetLayout(TTextLayout::tlCenter);
    label.SetWordWrap((row.flags & kWordWrap) != 0);
    label.SetCaption(CaptionOf(row));
    label.SetBounds(row.left, row.top, row.width, row.height);
    label.SetAutoSize((row.flags & kAutoSize) != 0);
}

// The caption is missing here because Create already passed it to the constructor. The row's
// colour and flags are not read for this kind, so setting them in the table has no effect.
void Configure(TButton& button, const Row& row) {
    button.setGeometry(row.left, row.top, row.width, row.height);
    if (row.font) ApplyFont(&button, *row.font);
}

// Group index and the all-up setting belong together: the index makes the buttons of a group
// exclude each other, and kAllowAllUp lets the pressed one be released so that none is down.
void Configure(TSpeedButton& button, const Row& row) {
    button.setGeometry(row.left, row.top, row.width, row.height);
    if (row.font) button.SetFont(*row.font);
    button.SetGroupIndex(row.group);
    button.SetAllowAllUp((row.flags & kAllowAllUp) != 0);
}

void Configure(TCheckBox& box, const Row& row) {
    box.setGeometry(row.left, row.top, row.width, row.height);
    if (row.font) box.SetFont(*row.font);
    // Before any handler is bound: the initial state runs nothing.
    box.SetChecked((row.flags & kChecked) != 0);
}

// Sets the colour only if the row has one. GroupBox3 has none and so keeps its parent's, while the
// other three groups get clMoneyGreen.
void Configure(TGroupBox& group, const Row& row) {
    group.setGeometry(row.left, row.top, row.width, row.height);
    if (row.font) group.SetFont(*row.font);
    if (row.color) group.SetColor(*row.color);
}

// Paint boxes and labels are constructed from the parent alone, the other kinds from parent and
// caption; if constexpr compiles only the form that the class offers. A label receives its caption
// later, in Configure.
template <class T>
T* Create(QWidget* parent, const Row& row) {
    const QString caption = CaptionOf(row);
    if constexpr (std::is_same_v<T, TPaintBox> || std::is_same_v<T, TLabel>)
        return new T(parent);
    else
        return new T(parent, caption);
}

// Wraps a member function as an event. A null handler gives an empty event, which callers can test
// before calling, as PressKeypad does. The closure keeps a plain pointer to the form, so the form
// must outlive any call of the event.
TNotifyEvent Call(F* form, Handler handler) {
    if (!handler) return {};
    // The sender is passed on because handlers are shared: FigureBoxClick serves four check boxes
    // and PaintBoxPaint both paint boxes.
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

// Windowed controls (buttons, check boxes, groups) stand above the graphic
// ones (paint boxes, labels, speed buttons) drawn on the same parent.
bool Windowed(const ControlRef& control) {
    // Tests which pointer type the variant holds, so no control has to exist yet. A new windowed
    // kind added to ControlRef must be added here too, or it will not be raised above the graphic
    // controls.
    return std::holds_alternative<TButton * F::*>(control) ||
           std::holds_alternative<TCheckBox * F::*>(control) ||
           std::holds_alternative<TGroupBox * F::*>(control);
}

// The row's font at the zoom in the colour the control shows now: the colour
// is state (the current entry target's is red), not layout.
TFont ZoomedKeepingColour(const QWidget* control, const TFont& font, double zoom) {
    TFont f = ZoomedFont(font, zoom);
    // Replaces the table's colour in the scaled font. A target button that is red when the zoom
    // changes stays red, although its row says maroon.
    f.Color = FontColor(control);
    return f;
}

}  // namespace

TFont TVarnok_Form::WindowFont() { return TFont{"ＭＳ Ｐゴシック", 12, 0, clWindowText}; }

// Every row's place, size and font at the zoom. The edges are scaled, not the
// sizes, so controls that meet at 100 % still meet. At 1 the rows' own values.
void TVarnok_Form::PlaceControls(double zoom) {
    // The window's font comes first, so that the fonts of the rows are set after it and are not
    // overridden by it. It too is scaled from the 100 % font at each call, so repeated zooming
    // does not compound.
    ApplyFont(this, ZoomedFont(WindowFont(), zoom));
    for (const Row& row : kRows) {
        // Always computed from the table and not from the control's present place, so rounding
        // does not build up over a series of zooms and returning to 1 restores the original
        // layout.
        const QRect place = ZoomedRect(QRect(row.left, row.top, row.width, row.height), zoom);
        const int left = place.left(), top = place.top();
        const int width = place.width(), height = place.height();
        std::visit(
            [&](auto member) {
                // The pointer must already be set, so CreateControls has to run before this
                // method.
                auto* control = this->*member;
                using T = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<T, TPaintBox>) {
                    // A view keeps its square: its size is scaled, not its
                    // far edges (the same at the steps, where 420 times the
                    // zoom is whole; not at the browser's fit of a page).
                    control->SetZoom(zoom);
                    // At a zoom of 0.777 with edges rounded to the nearest pixel, PaintBox1 would
                    // run from 19 to 345 across and from 16 to 343 down, which is 326 by 327.
                    // Scaling the size itself gives 420 * 0.777 = 326.34 for both sides, so they
                    // stay equal.
                    control->SetBounds(left, top, ZoomedEdge(row.width, zoom), ZoomedEdge(row.height, zoom));
                } else if constexpr (std::is_same_v<T, TLabel>) {
                    // The font first: an AutoSize label takes its text's size.
                    if (row.font) control->SetFont(ZoomedKeepingColour(control, *row.font, zoom));
                    control->SetBounds(left, top, width, height);
                } else {
                    if (row.font) ApplyFont(control, ZoomedKeepingColour(control, *row.font, zoom));
                    if constexpr (std::is_same_v<T, TCheckBox>) control->SetIndicatorScale(zoom);
                    // Coordinates inside a group are scaled by themselves, and the group's corner
                    // carries the rest. At zoom 2, GroupBox1 moves from 353 to 706 and Btn00
                    // inside it from 8 to 16, so the button stands at 722 in the window, twice its
                    // former 361.
                    control->setGeometry(left, top, width, height);
                }
            },
            row.control);
    }
    // These controls have no rows in the table, so they are placed separately, with the same zoom.
    PlaceFactsControls(zoom);
    // Skipped as long as there is no ChainPart. One that appears after this call does not get the
    // zoom from here until the next call.
    if (ChainPart) ChainPart->Place(zoom);
}

// Works in separate passes over the table: create and configure, bind events, stack, then chain
// the tab order. It is meant for one call per form, because a second would create another set of
// controls and overwrite the members that point to the first.
void TVarnok_Form::CreateControls() {
    constexpr std::size_t n = std::size(kRows);
    // Runs parallel to kRows: made[i] is the control of row i as a plain QWidget, so stacking and
    // tab order need no visit to recover its type.
    std::vector<QWidget*> made(n, nullptr);

    for (std::size_t i = 0; i < n; ++i) {
        const Row& row = kRows[i];
        // A child reads its group's member here, which is filled only once the group's row has
        // been processed. Moving a group below its children in the table would hand them a pointer
        // that is not yet set.
        QWidget* parent = row.parent ? static_cast<QWidget*>(this->*row.parent) : Client();
        // The lambda states QWidget* as its return type because std::visit needs the same type
        // from every alternative, while each one creates a different class.
        made[i] = std::visit(
            [&](auto member) -> QWidget* {
                using T = typename MemberTarget<decltype(member)>::type;
                T* control = Create<T>(parent, row);
                this->*member = control;
                Configure(*control, row);
                return control;
            },
            row.control);
    }

    // Events, once every control has its properties.
    for (const Row& row : kRows) {
        std::visit(
            [&](auto member) {
                auto* control = this->*member;
                using T = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_same_v<T, TPaintBox>) {
                    // PaintBox1 has the same handler for click and paint, so clicking it runs
                    // PaintBoxPaint as well. PaintBox2 has no click handler and gets an empty
                    // event.
                    control->OnClick = Call(this, row.onClick);
                    control->OnPaint = Call(this, row.onPaint);
                } else if constexpr (std::is_same_v<T, TButton> ||
                                     std::is_same_v<T, TSpeedButton> ||
                                     std::is_same_v<T, TCheckBox>) {
                    control->OnClick = Call(this, row.onClick);
                }
            },
            row.control);
    }

    // Stacking: on each parent the windowed controls above the graphic ones,
    // each kind in creation order.
    for (std::size_t i = 0; i < n; ++i)
        if (Windowed(kRows[i].control)) made[i]->raise();

    // The tab key visits each parent's controls by their tab order, a group's
    // controls in the group's place.
    std::vector<QWidget*> chain;
    // Walks one parent's rows and descends into its groups. A lambda cannot name itself, so it
    // receives itself as self, and the written return type is needed for the recursive call to
    // compile.
    auto visit = [&](auto&& self, GroupRef parent) -> void {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < n; ++i)
            if (kRows[i].parent == parent && kRows[i].tabOrder != kNoTab) rows.push_back(i);
        // Sorts row indices, not rows, since the table is const and the indices also select from
        // made. The stable sort keeps creation order where tab orders are equal.
        std::stable_sort(rows.begin(), rows.end(), [](std::size_t a, std::size_t b) {
            return kRows[a].tabOrder < kRows[b].tabOrder;
        });
        for (std::size_t i : rows) {
            // The group itself never enters the chain, only its controls do. GroupBox2 and
            // GroupBox3 have no rows with a tab order and so add nothing. The result is the 17
            // keypad buttons from Btn00 to BtnCLR, then BtnSyuryo, then the four check boxes: 22
            // controls.
            if (const auto* group = std::get_if<TGroupBox * F::*>(&kRows[i].control))
                self(self, *group);
            else
                chain.push_back(made[i]);
        }
    };
    visit(visit, W);
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back. Starting at 1 means that an empty chain or a single control makes no call.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

    // No default or cancel button; the first control of the tab order holds
    // the focus when the window is first shown.
    if (!chain.empty()) chain.front()->setFocus();
}

// Looks up every caption again, for use when the language has changed. Place, font, colour and
// checked state are left alone. The controls must exist already.
void TVarnok_Form::ApplyLayoutCaptions() {
    for (const Row& row : kRows) {
        // A row with an empty caption is passed over, so text that its control was given at run
        // time is not wiped out.
        if (!*row.caption) continue;
        std::visit(
            [&](auto member) {
                auto* control = this->*member;
                using T = std::remove_pointer_t<decltype(control)>;
                // A button takes its text through setText and the other captioned kinds through
                // SetCaption; a paint box has no caption and matches neither branch. Captions not
                // marked for translation pass through as well, because translate returns the
                // source text when it finds no translation.
                if constexpr (std::is_same_v<T, TButton>)
                    control->setText(CaptionOf(row));
                else if constexpr (!std::is_same_v<T, TPaintBox>)
                    control->SetCaption(CaptionOf(row));
            },
            row.control);
    }
}
