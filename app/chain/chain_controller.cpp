/*
 * Extends or ends the chain of matrices and shows it in the two views and their captions. The
 * chain is read from the host's board each time, so no second copy can fall out of step with it.
 * Continue and Stop change a copy of the board and hand it back to the host. The captions are made
 * on first use and afterwards hidden rather than deleted; the zoom is remembered for them until
 * then.
 */
#include "app/chain/chain_controller.h"

#include <QCoreApplication>
#include <cmath>

#include "app/toolkit/label.h"
#include "app/toolkit/paintbox.h"
#include "app/zoom/zoomed_layout.h"
#include "plane/grid.h"

namespace {

// Over each view, in the strip above it; the right one stops short of the
// credit line.
constexpr QRect kSourceCaption{24, 1, 420, 19};
constexpr QRect kTransformedCaption{576, 1, 280, 19};
constexpr TFont kCaptionFont{"ＭＳ Ｐゴシック", 16, 0, clRed};

}  // namespace

ChainController::ChainController(BoardHost& host, QWidget& parent, std::vector<QWidget*>& added)
    : QObject(&parent), host_(host), parent_(parent), added_(added) {}

void ChainController::Continue() {
    // The chain takes the committed matrix: an entry in progress gives way
    // (board::Board::ContinueChain).
    board::Board next = host_.Board();
    // When the chain cannot be continued, the copy is dropped and the host's board stays as it
    // was, without a new undo step.
    if (next.ContinueChain()) host_.Apply(std::move(next), BoardHost::Step::Commit);
}

void ChainController::Stop() {
    board::Board next = host_.Board();
    if (next.StopChain()) host_.Apply(std::move(next), BoardHost::Step::Commit);
}

std::optional<Gyoretsu> ChainController::SourceMatrix() const {
    if (Chain().Empty()) return std::nullopt;
    return Chain().EarlierProduct();
}

void ChainController::ShowCaptions() {
    const TransformChain& chain = Chain();
    if (chain.Empty()) {
        // Before the first chain there are no captions, and nothing is made just to be hidden.
        if (sourceCaption_) {
            for (TLabel* l : {sourceCaption_, transformedCaption_}) {
                l->hide();
                l->SetText("");
            }
        }
        return;
    }
    // Both captions are made together, so testing one pointer stands for both.
    if (!sourceCaption_) {
        sourceCaption_ = new TLabel(&parent_);
        transformedCaption_ = new TLabel(&parent_);
        for (TLabel* l : {sourceCaption_, transformedCaption_}) {
            l->SetAlignment(TAlignment::taCenter);
            added_.push_back(l);
        }
        // Earlier calls of Place could only store the zoom, so it is applied to the new labels
        // here.
        Place(zoom_);
    }
    const std::string shown = chain.EarlierName();
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    sourceCaption_->SetText(QCoreApplication::translate("Chain", "変換元：%1 で移したあと")
                                .arg(q(shown))
                                .toStdString());
    // One arg call with both names fills the places in a single pass, so a "%" in the first name
    // cannot be taken for a place.
    transformedCaption_->SetText(
        QCoreApplication::translate("Chain", "変換後：%1 で移したあと（%2 を入力）")
            .arg(q(chain.ProductName()), q(chain.CurrentName()))
            .toStdString());
    sourceCaption_->show();
    transformedCaption_->show();
}

void ChainController::Place(double zoom) {
    zoom_ = zoom;
    if (!sourceCaption_) return;
    // Font and rectangles are computed from the unzoomed constants each time, so rounding does not
    // add up over repeated zooms.
    const TFont font = ZoomedFont(kCaptionFont, zoom);
    sourceCaption_->SetFont(font);
    transformedCaption_->SetFont(font);
    sourceCaption_->setGeometry(ZoomedRect(kSourceCaption, zoom));
    transformedCaption_->setGeometry(ZoomedRect(kTransformedCaption, zoom));
}

void ChainController::DrawViews(TPaintBox& source, TPaintBox& transformed, int ZahyoHaba,
                                const Gyoretsu& shown, const FigureTables& figures,
                                std::span<const InvariantDirection> invariant) {
    const board::Board& b = host_.Board();
    const BuhinChecked checked{b.Figures[0], b.Figures[1], b.Figures[2], b.Figures[3]};
    // Needs a chain in use. The source view gets the earlier product, the other view `shown`.
    DrawChainPass(source_, source, transformed, ZahyoHaba, b.Chain.EarlierProduct(), shown, figures,
                  checked, b.KeisuA, b.KeisuB, b.KeisuC, b.KeisuD, invariant);
}
