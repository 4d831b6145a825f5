/*
 * Turns the two views into pictures, for the clipboard or a file. SavePictureAs chooses the format
 * from the path's ending: PNG takes copies of the paint boxes' images, while SVG and PDF have
 * DrawPictureViews draw the board's state again into vector sinks. Both ways can give the pair of
 * views or the transformed one alone. Errors travel back as text, where an empty string means
 * success, and SavePictureAs is the place that shows them.
 */
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "app/chain/chain_controller.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/label.h"
#include "app/toolkit/message.h"
#include "app/toolkit/picturefile.h"
#include "app/window/varnok_form.h"
#include "plane/chain_product.h"
#include "plane/grid.h"
#include "plane/placed_points.h"
#include "plane/repaint.h"
#include "plane/svg_writer.h"
#include "plane/vector_canvas.h"

// Pictures of the views for worksheets: the views' pixels (clipboard, PNG)
// or the same repaint pass drawn as vectors (SVG, PDF).

namespace {

// Vector pictures are drawn at the views' size at 100 % on a plain screen,
// one unit a pixel; being vectors, they print sharp at any size.
constexpr int kPictureView = 420;
// The white space between the two views, at that size.
constexpr int kPictureGap = 20;

// Takes drawing calls and drops them. The drawing functions want a source box even when only the
// transformed view is wanted, and this gives that box somewhere to draw.
class NoSink final : public IVectorSink {
public:
    void FillRect(double, double, double, double, TColor) override {}
    void Polyline(std::span<const VectorPoint>, TColor, int) override {}
    void Polygon(std::span<const VectorPoint>, TColor, int, const TColor*) override {}
    void Disc(VectorPoint, double, TColor) override {}
    void Text(VectorPoint, std::string_view, const TextStyle&) override {}
};

}  // namespace

BuhinChecked TVarnok_Form::CheckedFigures() const {
    return {board_.Figures[0], board_.Figures[1], board_.Figures[2], board_.Figures[3]};
}

// Gives the pixels at the size the views have on screen. The deep copies keep a later repaint from
// changing the picture.
QImage TVarnok_Form::PictureImage(bool transformedOnly) {
    const QImage second = PaintBox2->Image().copy();
    if (transformedOnly) return second;
    const QImage first = PaintBox1->Image().copy();
    // Scales the gap with the view's width; adding half the divisor rounds to the nearest pixel. A
    // view 500 wide gives (10000 + 210) / 420 = 24.
    const int gap = (first.width() * kPictureGap + kPictureView / 2) / kPictureView;
    QImage both(first.width() + gap + second.width(), std::max(first.height(), second.height()),
                QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the gap, and the space under a shorter view,
    // must be filled.
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, first);
    p.drawImage(first.width() + gap, 0, second);
    return both;
}

// Draws the same content as the repaint pass, but at the fixed picture size and into the sinks
// given. With transformedOnly set, nothing reaches the first sink.
void TVarnok_Form::DrawPictureViews(IVectorSink& first, IVectorSink& second,
                                    bool transformedOnly, const ViewPalette& palette) {
    // Declared before the boxes, so it outlives the one that draws into it.
    NoSink none;
    VectorPaintBox v1(transformedOnly ? none : first, kPictureView, kPictureView);
    VectorPaintBox v2(second, kPictureView, kPictureView);
    // The matrix of the state, not ShownMatrix, so the figures are not drawn at a passing frame of
    // a motion.
    const Gyoretsu m = DrawnMatrix();
    // The grid comes first, so that the figures lie over it, as in DrawTransformedView.
    if (transformedOnly) {
        ::DrawGrid(v2, v1, st.ZahyoHaba, palette);
        ::DrawTransformedHalf(v1, v2, st.ZahyoHaba, m, st.Buhin, CheckedFigures(), board_.KeisuA,
                              board_.KeisuB, board_.KeisuC, board_.KeisuD, ShownInvariantLines(),
                              palette);
    } else {
        ::ZahyoHeimen_Draw(v1, v2, st.ZahyoHaba, palette);
        // A value here means that a chain's earlier steps have already moved the source plane, so
        // the source view needs a matrix of its own. Without one, the plain pass draws the source
        // as it is.
        if (const std::optional<Gyoretsu> before = ChainPart->SourceMatrix())
            ::DrawChainViews(v1, v2, st.ZahyoHaba, *before, m, st.Buhin, CheckedFigures(),
                             board_.KeisuA, board_.KeisuB, board_.KeisuC, board_.KeisuD,
                             ShownInvariantLines(), palette);
        else
            ::Kyokusen_Dsp(v1, v2, st.ZahyoHaba, m, st.Buhin, CheckedFigures(), board_.KeisuA,
                           board_.KeisuB, board_.KeisuC, board_.KeisuD, ShownInvariantLines(),
                           palette);
    }
    // Drawn last, to lie over the figures in both views.
    if (Pointer && !board_.Points.empty()) {
        const std::vector<PlacedPoint> points = Pointer->ShownPoints();
        // The null matrix leaves the points where they were put down; the transformed view below
        // gets their images.
        if (!transformedOnly) ::DrawPlacedPoints(v1, v1, st.ZahyoHaba, nullptr, points, palette);
        const Gyoretsu image = PointImageMatrix();
        ::DrawPlacedPoints(v2, v1, st.ZahyoHaba, &image, points, palette);
    }
    v1.Flush();
    v2.Flush();
}

void TVarnok_Form::DrawViews(IVectorSink& source, IVectorSink& transformed,
                             const ViewPalette& palette) {
    DrawPictureViews(source, transformed, false, palette);
}

std::string TVarnok_Form::PictureSvg(bool transformedOnly) {
    // The transformed view's left edge. For the pair it is 420 + 20 = 440, making the page 860
    // wide; alone it is 0, and the page is 420 wide.
    const int second = transformedOnly ? 0 : kPictureView + kPictureGap;
    SvgView v1(0, 0, kPictureView, kPictureView), v2(second, 0, kPictureView, kPictureView);
    DrawPictureViews(v1, v2, transformedOnly);
    std::vector<const SvgView*> views;
    // For the transformed view alone, v1 has received no drawing and would lie at the same place
    // as v2, so it is left out.
    if (!transformedOnly) views.push_back(&v1);
    views.push_back(&v2);
    return SvgDocument(second + kPictureView, kPictureView,
                       QCoreApplication::translate("Pictures", "一次変換").toStdString(),
                       PictureDescription(transformedOnly).toStdString(), views);
}

// Describes the picture in words for the SVG document. A chain reads in the order its steps are
// applied, so the step being entered comes last.
QString TVarnok_Form::PictureDescription(bool transformedOnly) const {
    // The matrix as the teacher entered it (not a key typed since), after
    // the earlier steps of a chain.
    QString matrix;
    for (const ChainStep& step : board_.Chain.Earlier())
        matrix +=
            QCoreApplication::translate("Pictures", "行列 (%1, %2; %3, %4) のあとに")
                .arg(QString::fromStdString(step.Texts[0]), QString::fromStdString(step.Texts[1]),
                     QString::fromStdString(step.Texts[2]), QString::fromStdString(step.Texts[3]));
    // All four texts go into one arg call, so a text put in is not itself searched for place
    // markers.
    const std::array<std::string, 4> texts = board_.CommittedMatrixTexts();
    matrix += QCoreApplication::translate("Pictures", "行列 (%1, %2; %3, %4)")
                  .arg(QString::fromStdString(texts[0]), QString::fromStdString(texts[1]),
                       QString::fromStdString(texts[2]), QString::fromStdString(texts[3]));
    return (transformedOnly
                ? QCoreApplication::translate("Pictures", "変換後の平面。")
                : QCoreApplication::translate("Pictures", "変換元（左）と変換後（右）の平面。")) +
           matrix;
}

// Returns an empty string on success, otherwise the message, which the user has already seen.
// Callers need only test for empty and must not show it again.
QString TVarnok_Form::SavePictureAs(const QString& path, bool transformedOnly) {
    QString error;
    switch (PictureKindOf(path)) {
        case TPictureKind::Png:
            error = WritePngFile(path, PictureImage(transformedOnly));
            break;
        case TPictureKind::Svg:
            error = WriteTextFile(path, PictureSvg(transformedOnly));
            break;
        case TPictureKind::Pdf: {
            const int second = transformedOnly ? 0 : kPictureView + kPictureGap;
            error = WritePdfFile(
                path, second + kPictureView, kPictureView,
                QCoreApplication::translate("Pictures", "一次変換"), [&](QPainter& p) {
                    // The gap belongs to neither sink's rectangle, so the whole page is made white
                    // before the views are drawn.
                    p.fillRect(QRect(0, 0, second + kPictureView, kPictureView), Qt::white);
                    TPainterSink s1(p, QRect(0, 0, kPictureView, kPictureView));
                    TPainterSink s2(p, QRect(second, 0, kPictureView, kPictureView));
                    DrawPictureViews(s1, s2, transformedOnly);
                });
            break;
        }
        // Returns at once: nothing was written, and this message should not be wrapped in the
        // general one below.
        case TPictureKind::None: {
            const QString message = QCoreApplication::translate(
                "Pictures",
                "図は PNG、SVG、PDF のどれかで保存します。"
                "ファイル名の終わりを .png、.svg、.pdf のどれかにしてください。");
            ShowMessage(this, message);
            return message;
        }
    }
    if (!error.isEmpty()) {
        const QString message =
            QCoreApplication::translate("Pictures", "図を保存できませんでした（%1）。").arg(error);
        ShowMessage(this, message);
        return message;
    }
    return {};
}

void TVarnok_Form::SavePictureClick(bool transformedOnly) {
    const QString caption = transformedOnly
                                ? QCoreApplication::translate("Pictures", "変換後だけ保存")
                                : QCoreApplication::translate("Pictures", "図を保存");
    const QString filter = QCoreApplication::translate(
        "Pictures", "PNG 画像 (*.png);;SVG 図 (*.svg);;PDF 文書 (*.pdf)");
#ifdef Q_OS_WASM
    // The page has no save dialog to pick the type with: a small menu offers
    // the same types, and the picture is downloaded.
    ChooseSaveTypeThen(this, caption, filter, [this, transformedOnly](const QString& path) {
        // This may run after the click has returned, so transformedOnly is captured by value. The
        // file is offered only once it has been written without error.
        if (SavePictureAs(path, transformedOnly).isEmpty()) OfferSavedFile(path);
    });
#else
    const QString path = SaveFileDialog(this, caption, filter);
    // An empty path means the dialog was cancelled, so it ends without a message.
    if (path.isEmpty()) return;
    if (SavePictureAs(path, transformedOnly).isEmpty()) OfferSavedFile(path);
#endif
}

// Copies both views; the transformed view alone can be had only by saving.
void TVarnok_Form::CopyPictureClick() { CopyImageToClipboard(PictureImage(false)); }
