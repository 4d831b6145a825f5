/*
 * Carries out the window's chain actions and turns the chain's state into captions, facts and
 * drawn views. Continue and Stop first settle an entry in progress, then change the chain, and
 * only then refresh captions, facts and painting before recording the step. SetEarlier changes the
 * chain and captions but leaves repainting and recording to its caller. The matrix being entered
 * stays in the form; the chain holds just the earlier steps, and an empty chain means none is in
 * use.
 */
#include "app/chain_controller.h"

#include <cmath>

#include "app/fit_zoom.h"
#include "app/toolkit/label.h"
#include "app/toolkit/paintbox.h"
#include "plane/grid.h"
#include "app/varnok_form.h"

namespace {

// Over each view, in the strip above it; the right one stops short of the
// credit line.
constexpr QRect kSourceCaption{24, 1, 420, 19};
constexpr QRect kTransformedCaption{576, 1, 280, 19};
constexpr TFont kCaptionFont{"ＭＳ Ｐゴシック", 16, 0, clRed};

// Rounds to the nearest integer, halves upward: 1 at zoom 1.5 gives 2.
int Zoomed(int v, double zoom) { return static_cast<int>(std::floor(v * zoom + 0.5)); }
// Scales the edges and takes the size as their difference, so rectangles that share an edge still
// share it after rounding. At zoom 1.5, top 1 and height 19 give edges 2 and 30, hence height 28,
// where scaling 19 alone would give 29. The far edge is left plus width because QRect::right() is
// one less.
QRect Zoomed(const QRect& r, double zoom) {
    const int left = Zoomed(r.left(), zoom), top = Zoomed(r.top(), zoom);
    return QRect(left, top, Zoomed(r.left() + r.width(), zoom) - left,
                 Zoomed(r.top() + r.height(), zoom) - top);
}

// The identity as the keypad types it.
constexpr std::array<const char*, 4> kIdentityTexts = {"1", "0", "0", "1"};
// Must agree with kIdentityTexts entry by entry: Continue stores these numbers in the state and
// shows those texts for them.
constexpr std::array<float, 4> kIdentity = {1, 0, 0, 1};

}  // namespace

ChainController::ChainController(TVarnok_Form& form) : QObject(&form), form_(form) {}

void ChainController::DropEntryInProgress() {
    // The chain takes the committed matrix: an entry in progress gives way,
    // and its target shows its committed text again.
    if (form_.st.InpChu)
        if (const WindowSnapshot* now = form_.History.Current()) form_.RestoreSnapshot(*now, false);
    // Needed outside the condition too: without a current snapshot nothing is restored, yet the
    // entry must still end.
    form_.st.InpChu = false;
}

void ChainController::Continue() {
    if (!chain_.CanContinue()) return;
    DropEntryInProgress();
    ChainStep step;
    // Both the texts and the numbers are taken before the loop below overwrites them with the
    // identity.
    for (std::size_t i = 0; i < 4; ++i) step.Texts[i] = form_.Taisyo[4 + i].Value->Text();
    step.Singles = form_.StateMatrix();
    chain_.Continue(step);
    // The next step starts at the identity, its first entry selected.
    for (std::size_t i = 0; i < 4; ++i) {
        const TVarnok_Form::EntryTarget& t = form_.Taisyo[4 + i];
        form_.st.*(t.Parameter) = kIdentity[i];
        t.Value->SetText(kIdentityTexts[i]);
        t.Mirror->SetText(kIdentityTexts[i]);
    }
    // Counts from 1, so 5 is Taisyo[4], the first matrix entry.
    form_.st.TaisyoNo = 5;
    form_.st.InpSinki = true;
    form_.InpTaisyo();
    form_.InpBtn();
    ShowCaptions();
    form_.ShowFacts();
    form_.PaintBoxPaint(&form_);
    form_.RecordStep(false);
}

void ChainController::Stop() {
    // Without earlier steps nothing changes, so no undo step is recorded either.
    if (chain_.Empty()) return;
    DropEntryInProgress();
    chain_.Clear();
    ShowCaptions();
    form_.ShowFacts();
    form_.PaintBoxPaint(&form_);
    form_.RecordStep(false);
}

bool ChainController::SetEarlier(std::vector<ChainStep> steps) {
    if (!chain_.SetEarlier(std::move(steps))) return false;
    ShowCaptions();
    return true;
}

std::optional<Gyoretsu> ChainController::SourceMatrix() const {
    if (chain_.Empty()) return std::nullopt;
    return chain_.EarlierProduct();
}

// The current matrix is passed in because the chain does not hold it; without earlier steps it
// comes back unchanged.
Gyoretsu ChainController::DrawnMatrix(const Gyoretsu& current) const {
    return chain_.Empty() ? current : chain_.Product(current);
}

ChainFacts ChainController::Facts(const std::array<std::string, 4>& curveTexts,
                                  const std::array<std::string, 4>& currentTexts) const {
    return ComputeChainFacts(curveTexts, chain_.Texts(currentTexts));
}

void ChainController::ShowCaptions() {
    if (chain_.Empty()) {
        if (sourceCaption_) {
            for (TLabel* l : {sourceCaption_, transformedCaption_}) {
                l->hide();
                l->SetText("");
            }
        }
        return;
    }
    // The two labels are made together, so testing one pointer answers for both.
    if (!sourceCaption_) {
        sourceCaption_ = new TLabel(form_.Client());
        transformedCaption_ = new TLabel(form_.Client());
        for (TLabel* l : {sourceCaption_, transformedCaption_}) {
            l->SetAlignment(TAlignment::taCenter);
            form_.AddedControls.push_back(l);
        }
        // Place has stored the zoom even if it ran before the labels existed, so new ones start at
        // the right size.
        Place(zoom_);
    }
    const std::string shown = chain_.EarlierName();
    sourceCaption_->SetText("変換元：" + shown + " で移したあと");
    transformedCaption_->SetText("変換後：" + chain_.ProductName() + " で移したあと（" +
                                 chain_.CurrentName() + " を入力）");
    sourceCaption_->show();
    transformedCaption_->show();
}

void ChainController::Place(double zoom) {
    zoom_ = zoom;
    if (!sourceCaption_) return;
    TFont font = kCaptionFont;
    // Scaled from the constant, not the label's present font, so repeated zooming does not pile up
    // rounding errors.
    font.Height = ZoomedFontHeight(kCaptionFont.Height, zoom);
    sourceCaption_->SetFont(font);
    transformedCaption_->SetFont(font);
    sourceCaption_->setGeometry(Zoomed(kSourceCaption, zoom));
    transformedCaption_->setGeometry(Zoomed(kTransformedCaption, zoom));
}

void ChainController::DrawViews() {
    const VarnokState& st = form_.st;
    const BuhinChecked checked = form_.CheckedFigures();
    const std::span<const InvariantDirection> invariant = form_.ShownInvariantLines();
    // While the motion plays, a paint request shows its current frame.
    DrawChainPass(source_, *form_.PaintBox1, *form_.PaintBox2, st.ZahyoHaba,
                  chain_.EarlierProduct(), form_.ShownMatrix(), st.Buhin, checked, st.KeisuA,
                  st.KeisuB, st.KeisuC, st.KeisuD, invariant);
}
