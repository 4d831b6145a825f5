// The transformation's facts beside the layout: the facts line in the strip
// under the three groups, the details window, and the check box that draws
// the invariant lines on both views.
#include <QCoreApplication>
#include <cmath>

#include "algebra/chain_facts.h"
#include "algebra/point_images.h"
#include "algebra/transform_facts.h"
#include "app/chain/chain_controller.h"
#include "app/language/window_language.h"
#include "app/exercise/exercise_part.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/button.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/elidedlabel.h"
#include "app/toolkit/label.h"
#include "app/toolkit/textwindow.h"
#include "app/window/varnok_form.h"
#include "app/working/working_part.h"
#include "app/zoom/zoomed_layout.h"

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

}  // namespace

void TVarnok_Form::CreateFactsControls() {
    LblFacts = new TElidedLabel(Client());
    LblFacts->SetColor(clInfoBk);
    // The views come first in the window's first frame; the line a moment later.
    LblFacts->HoldFirstTextUntilPainted(PaintBox2);

    BtnDetails = new TButton(Client(), QCoreApplication::translate("Facts", "詳しく…"));
    BtnDetails->OnClick = [this](TObject* s) { BtnDetailsClick(s); };

    CBxInvariant = new TCheckBox(Client(), QCoreApplication::translate("Facts", "不変直線"));
    CBxInvariant->SetChecked(false);
    CBxInvariant->OnClick = [this](TObject* s) {
        board_.Invariant = CBxInvariant->Checked();
        PaintBoxPaint(s);
    };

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
    LblFacts->SetFont(ZoomedFont(kFactsFont, zoom));
    LblFacts->setGeometry(ZoomedRect(kFactsLine, zoom));
    ApplyFont(BtnDetails, ZoomedFont(kDetailsFont, zoom));
    BtnDetails->setGeometry(ZoomedRect(kDetailsButton, zoom));
    CBxInvariant->SetFont(ZoomedFont(kInvariantFont, zoom));
    CBxInvariant->SetIndicatorScale(zoom);
    CBxInvariant->setGeometry(ZoomedRect(kInvariantBox, zoom));
    // An open details window follows the zoom, as a projected lesson needs.
    if (FactsWindow) FactsWindow->SetFont(ZoomedFont(kDetailsTextFont, zoom));
    if (Working) Working->SetZoom(zoom);
}

void TVarnok_Form::ShowFacts() {
    // In the 「演習」 mode the question stands in the facts' place.
    if (Exercises && Exercises->Active()) {
        LblFacts->SetText(Exercises->QuestionLine());
        FactsText = Exercises->QuestionLine();
        InvariantLines.clear();
        return;
    }
    // Of the stored values: a key typed is not yet part of the matrix.
    const std::array<std::string, 4> curve = board_.CommittedCurveTexts();
    const std::array<std::string, 4> matrix = board_.CommittedMatrixTexts();
    // In the window's language: a switch shows them again through here.
    const algebra::Language lang = CurrentLanguage();
    // With a chain: its steps, their product and the product's facts.
    TransformFacts facts;
    std::string line;
    if (!board_.Chain.Empty()) {
        ChainFacts chain = ComputeChainFacts(curve, board_.Chain.Texts(matrix), lang);
        line = chain.SummaryLine();
        FactsText = chain.Details();
        facts = std::move(chain.Facts);
    } else {
        facts = ComputeTransformFacts(curve, matrix, lang);
        line = facts.SummaryLine();
        FactsText = facts.Details();
    }
    // The points put down and their images by the matrix being entered,
    // after the matrix's own facts: the line shows them as far as its room
    // allows.
    if (!board_.Points.empty()) {
        const std::vector<std::array<std::string, 2>> points = board_.PointTexts();
        std::string list;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string text = PointImageText(PlacedPointName(i), points[i], matrix);
            list += (i ? "　" : "") + text;
            FactsText += QCoreApplication::translate("Facts", "点　").toStdString() + text + "\n";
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
        FactsWindow = new TTextWindow(this, QCoreApplication::translate("Facts", "一次変換の性質"));
        // Large enough to read from the front of the class when projected,
        // and larger with the window's zoom.
        FactsWindow->SetFont(ZoomedFont(kDetailsTextFont, ShownZoom() / 100.0));
        // From the facts to how they are worked out.
        FactsWindow->AddButton(QCoreApplication::translate("Facts", "途中式…"),
                               [this] { Working->Show(ShownZoom() / 100.0); });
    }
    FactsWindow->SetText(FactsText);
    FactsWindow->ShowBeside(this);
}

std::span<const InvariantDirection> TVarnok_Form::ShownInvariantLines() const {
    if (!board_.Invariant) return {};
    return InvariantLines;
}
