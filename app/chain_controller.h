#pragma once
// The window's chain of transformations: 「この変換のあとに続ける」 makes the
// committed matrix an earlier step and starts the next one at the identity;
// 「続けるのをやめる」 drops the earlier steps and keeps the matrix being
// entered. Each is one undo step. While a chain is in use the source view
// shows the plane as the earlier steps leave it, the transformed view the
// plane after all steps, and a caption over each view says which.
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "algebra/chain_facts.h"
#include "app/chain_source_view.h"
#include "app/transform_chain.h"

class TVarnok_Form;
class TLabel;

class ChainController final : public QObject {
    Q_OBJECT
public:
    explicit ChainController(TVarnok_Form& form);

    const TransformChain& Chain() const { return chain_; }
    bool InUse() const { return !chain_.Empty(); }
    bool CanContinue() const { return chain_.CanContinue(); }

    // The actions.
    void Continue();
    void Stop();

    // Puts earlier steps back (undo, a lesson scene) without a step of its
    // own; the caller repaints. False, changing nothing, when too many.
    bool SetEarlier(std::vector<ChainStep> steps);

    // The product of the earlier steps, for the source view; none without
    // a chain (the source view is then the plane as it is).
    std::optional<Gyoretsu> SourceMatrix() const;
    // The matrix the transformed view draws: the product of all steps.
    Gyoretsu DrawnMatrix(const Gyoretsu& current) const;
    // The facts of all steps, the current matrix texts last.
    ChainFacts Facts(const std::array<std::string, 4>& curveTexts,
                     const std::array<std::string, 4>& currentTexts) const;

    // Both views of the repaint pass while a chain is in use: the grid, the
    // source view as the earlier steps leave the plane (kept while they and
    // what it shows stay the same), the transformed view after all steps.
    void DrawViews();

    // The captions over the views, at the window's zoom.
    void Place(double zoom);
    TLabel* SourceCaption() const { return sourceCaption_; }
    TLabel* TransformedCaption() const { return transformedCaption_; }

private:
    void DropEntryInProgress();
    void ShowCaptions();

    TVarnok_Form& form_;
    TransformChain chain_;
    ChainSourceView source_;
    // Made on the chain's first use, so that without it the window holds
    // exactly the controls it always held.
    TLabel* sourceCaption_ = nullptr;
    TLabel* transformedCaption_ = nullptr;
    double zoom_ = 1;
};
