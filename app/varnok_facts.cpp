// The transformation's facts beside the layout: the facts line in the strip
// under the three groups, the details window, and the check box that draws
// the invariant lines on both views.
#include <cmath>

#include "app/fit_zoom.h"
#include "app/toolkit/button.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/label.h"
#include "app/toolkit/textwindow.h"
#include "app/varnok_form.h"
#include "algebra/transform_facts.h"
#include "app/chain_controller.h"
#include "algebra/point_images.h"
#include "app/view_pointer.h"

namespace {

// The strip under the groups: they end at 705, and at 1024 x 768 a framed
// window's client area still reaches past 727.
constexpr QRect kFactsLine{25, 708, 875, 18};
constexpr QRect kDetailsButton{904, 707, 89, 20};
// Just under the figure boxes, above the quit button.
constexpr QRect kInvariantBox{464, 377, 101, 17};

constexpr TFont kFactsFont{"ＭＳ Ｐゴシック", 14, 0, clBlack};
constexpr TFont kDetailsFont{"ＭＳ Ｐゴシック", 13, 0, clWindowText};
constexpr TFont kDetailsTextFont{"ＭＳ Ｐゴシック", 18, 0, clWindowText};
// The caption in the lines' colour, as each figure box shows its figure's.
constexpr TFont kInvariantFont{"ＭＳ Ｐゴシック", 19, 0, clInvariantLine};

// At a zoom, as the layout's rows: the edges scaled, halves away from zero.
int Zoomed(int v, double zoom) { return static_cast<int>(std::floor(v * zoom + 0.5)); }
QRect Zoomed(const QRect& r, double zoom) {
    const int left = Zoomed(r.left(), zoom), top = Zoomed(r.top(), zoom);
    return QRect(left, top, Zoomed(r.left() + r.width(), zoom) - left,
                 Zoomed(r.top() + r.height(), zoom) - top);
}
TFont Zoomed(const TFont& font, double zoom) {
    TFont f = font;
    f.Height = ZoomedFontHeight(font.Height, zoom);
    return f;
}

}  // namespace

void TVarnok_Form::CreateFactsControls() {
    LblFacts = new TElidedLabel(Client());
    LblFacts->SetColor(clInfoBk);
    // The views come first in the window's first frame; the line a moment later.
    LblFacts->HoldFirstTextUntilPainted(PaintBox2);

    BtnDetails = new TButton(Client(), QStringLiteral("詳しく…"));
    BtnDetails->OnClick = [this](TObject* s) { BtnDetailsClick(s); };

    CBxInvariant = new TCheckBox(Client(), QStringLiteral("不変直線"));
    CBxInvariant->SetChecked(false);
    CBxInvariant->OnClick = [this](TObject* s) { PaintBoxPaint(s); };

    // The details window is made on the first 「詳しく…」: building its text
    // view at start would cost the start-up more than a millisecond.

    // The tab key reaches the new controls after the figure boxes.
    QWidget::setTabOrder(CBxBuhin4, CBxInvariant);
    QWidget::setTabOrder(CBxInvariant, BtnDetails);
    for (QWidget* w : std::initializer_list<QWidget*>{LblFacts, CBxInvariant, BtnDetails})
        AddedControls.push_back(w);
    PlaceFactsControls(1);
}

void TVarnok_Form::PlaceFactsControls(double zoom) {
    if (!LblFacts) return;  // the layout is placed before these exist
    LblFacts->SetFont(Zoomed(kFactsFont, zoom));
    LblFacts->setGeometry(Zoomed(kFactsLine, zoom));
    ApplyFont(BtnDetails, Zoomed(kDetailsFont, zoom));
    BtnDetails->setGeometry(Zoomed(kDetailsButton, zoom));
    CBxInvariant->SetFont(Zoomed(kInvariantFont, zoom));
    CBxInvariant->SetIndicatorScale(zoom);
    CBxInvariant->setGeometry(Zoomed(kInvariantBox, zoom));
    // An open details window follows the zoom, as a projected lesson needs.
    if (FactsWindow) FactsWindow->SetFont(Zoomed(kDetailsTextFont, zoom));
}

void TVarnok_Form::ShowFacts() {
    const std::array<std::string, 4> curve = {LblKeisuA->Text(), LblKeisuB->Text(),
                                              LblKeisuC->Text(), LblKeisuD->Text()};
    const std::array<std::string, 4> matrix = {LblSeibun11->Text(), LblSeibun12->Text(),
                                               LblSeibun21->Text(), LblSeibun22->Text()};
    // With a chain: its steps, their product and the product's facts.
    TransformFacts facts;
    std::string line;
    if (ChainPart && ChainPart->InUse()) {
        ChainFacts chain = ChainPart->Facts(curve, matrix);
        line = chain.SummaryLine();
        FactsText = chain.Details();
        facts = std::move(chain.Facts);
    } else {
        facts = ComputeTransformFacts(curve, matrix);
        line = facts.SummaryLine();
        FactsText = facts.Details();
    }
    // The points put down and their images by the matrix being entered,
    // after the matrix's own facts: the line shows them as far as its room
    // allows.
    if (Pointer && Pointer->HasPoints()) {
        const std::vector<std::array<std::string, 2>> points = Pointer->PointTexts();
        std::string list;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string text = PointImageText(PlacedPointName(i), points[i], matrix);
            list += (i ? "　" : "") + text;
            FactsText += "点　" + text + "\n";
        }
        line += "　" + list;
    }
    LblFacts->SetText(line);
    if (FactsWindow && FactsWindow->isVisible()) FactsWindow->SetText(FactsText);
    InvariantLines.clear();
    for (const InvariantLine& line : facts.Lines) InvariantLines.push_back({line.dx, line.dy});
}

void TVarnok_Form::BtnDetailsClick(TObject*) {
    if (!FactsWindow) {
        FactsWindow = new TTextWindow(this, QStringLiteral("一次変換の性質"));
        // Large enough to read from the front of the class when projected,
        // and larger with the window's zoom.
        FactsWindow->SetFont(Zoomed(kDetailsTextFont, ShownZoom() / 100.0));
    }
    FactsWindow->SetText(FactsText);
    FactsWindow->ShowBeside(this);
}

std::span<const InvariantDirection> TVarnok_Form::ShownInvariantLines() const {
    if (!CBxInvariant || !CBxInvariant->Checked()) return {};
    return InvariantLines;
}
