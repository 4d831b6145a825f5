#pragma once
// The window's chain of transformations: 「この変換のあとに続ける」 makes the
// committed matrix an earlier step and starts the next one at the identity;
// 「続けるのをやめる」 drops the earlier steps and keeps the matrix being
// entered. Each is one undo step. While a chain is in use the source view
// shows the plane as the earlier steps leave it, the transformed view the
// plane after all steps, and a caption over each view says which.
#include <QObject>
#include <optional>
#include <span>
#include <vector>

#include "app/window/board_host.h"
#include "app/chain/chain_source_view.h"

class TLabel;
class QWidget;

class ChainController final : public QObject {
    Q_OBJECT
public:
    // The captions are made on `parent` (the window's client area) and
    // listed in `added`, the controls added beside the layout.
    ChainController(BoardHost& host, QWidget& parent, std::vector<QWidget*>& added);

    const TransformChain& Chain() const { return host_.Board().Chain; }
    bool InUse() const { return !Chain().Empty(); }
    bool CanContinue() const { return Chain().CanContinue(); }

    // The actions.
    void Continue();
    void Stop();

    // The product of the earlier steps, for the source view; none without
    // a chain (the source view is then the plane as it is).
    std::optional<Gyoretsu> SourceMatrix() const;

    // Both views of the repaint pass while a chain is in use: the grid, the
    // source view as the earlier steps leave the plane (kept while they and
    // what it shows stay the same), the transformed view with `shown` (the
    // product of all steps, or the motion's frame).
    void DrawViews(TPaintBox& source, TPaintBox& transformed, int ZahyoHaba, const Gyoretsu& shown,
                   const FigureTables& figures, std::span<const InvariantDirection> invariant);

    // The captions over the views say which plane each shows; the host
    // calls it whenever the chain changed.
    void ShowCaptions();
    // The captions over the views, at the window's zoom.
    void Place(double zoom);
    TLabel* SourceCaption() const { return sourceCaption_; }
    TLabel* TransformedCaption() const { return transformedCaption_; }

private:
    BoardHost& host_;
    QWidget& parent_;
    std::vector<QWidget*>& added_;
    ChainSourceView source_;
    // Made on the chain's first use, so that without it the window holds
    // exactly the controls it always held.
    TLabel* sourceCaption_ = nullptr;
    TLabel* transformedCaption_ = nullptr;
    double zoom_ = 1;
};
