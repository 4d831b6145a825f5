#include "app/worksheet/worksheet.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#ifdef ICHIJI_HAVE_PRINTER
#include <QPrintDialog>
#include <QPrinter>
#endif

#include "algebra/working.h"
#include "app/toolkit/canvas.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/language/window_language.h"
#include "app/toolkit/picturefile.h"
#include "app/window/board_host.h"
#include "plane/axis_names.h"
#include "plane/math_layout.h"
#include "plane/vector_canvas.h"

namespace {

// Units of 1/96 inch, as the PDF writer and the views' pictures use them.
constexpr double kMargin = 48;  // half an inch all round
// The white between the two views, in a view's own units, as the pictures
// have it.
constexpr int kViewGap = 20;
// The faces' sizes: the heading, the views' captions, the matrix, the
// working. A line of the working is set a little smaller than the matrix
// so that a long one still fits the page's width.
constexpr int kHeadingSize = 22;
constexpr int kCaptionSize = 14;
constexpr int kMatrixSize = 18;
constexpr int kWorkingSize = 15;
// The axes' numbers, in a view's own units (the view is drawn at about 0.8
// of them), every second unit: every unit would crowd them at 21 units
// apart.
constexpr int kScaleSize = 13;
constexpr int kScaleStep = 2;

// A laid-out node drawn with its baseline's left end at `origin`, scaled
// down by `scale`, through the vector canvas as the views' pictures are.
void DrawLayout(QPainter& p, const math::Layout& l, QPointF origin, double scale = 1) {
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    const int w = l.Extent.Width + 4, h = l.Extent.Height() + 4;
    TPainterSink sink(p, QRect(-2, -l.Extent.Ascent - 2, w, h));
    VectorPaintBox box(sink, w, h);
    l.Draw(box.Canvas(), {2, double(l.Extent.Ascent + 2)});
    box.Flush();
    p.restore();
}

math::Layout Words(const std::string& text, int size, const ITextMeasure& measure) {
    return math::LayOut(math::Text(text), measure, size);
}

}  // namespace

Worksheet::Worksheet(const BoardHost& host, WorksheetViews& views, WorkingLines working)
    : host_(host), views_(views), working_(std::move(working)) {}

Worksheet::Places Worksheet::PagePlaces() {
    Places at;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * 96;
    at.Page = QRectF(QPointF(0, 0), a4);
    const double across = 2 * WorksheetViews::kViewSize + kViewGap;
    at.ViewScale = (a4.width() - 2 * kMargin) / across;
    const double side = WorksheetViews::kViewSize * at.ViewScale;
    // Under the heading and the captions.
    const double top = kMargin + kHeadingSize * 1.6 + kCaptionSize * 1.6;
    at.Source = QRectF(kMargin, top, side, side);
    at.Transformed =
        QRectF(kMargin + (WorksheetViews::kViewSize + kViewGap) * at.ViewScale, top, side, side);
    return at;
}

bool Worksheet::Paint(QPainter& p, QPagedPaintDevice& device) {
    const Places at = PagePlaces();
    TTextMeasure measure;
    p.fillRect(at.Page, Qt::white);

    // The heading, and room for the student's name at the right.
    const math::Layout heading = Words(
        QCoreApplication::translate("Worksheet", "一次変換").toStdString(), kHeadingSize, measure);
    const double headingBase = kMargin + heading.Extent.Ascent;
    DrawLayout(p, heading, {kMargin, headingBase});
    const math::Layout name =
        Words(QCoreApplication::translate("Worksheet", "年　　組　　番　名前").toStdString(),
              kCaptionSize, measure);
    const double nameLeft = at.Page.width() / 2;
    DrawLayout(p, name, {nameLeft, headingBase});
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(nameLeft + name.Extent.Width + 4, headingBase + 3),
               QPointF(at.Page.width() - kMargin, headingBase + 3));

    // The captions over the views, the views themselves in the print
    // palette, their axes named and numbered, and a frame round each.
    const double captionBase = at.Source.top() - kCaptionSize * 0.5;
    DrawLayout(p,
               Words(QCoreApplication::translate("Worksheet", "変換元").toStdString(), kCaptionSize,
                     measure),
               {at.Source.left(), captionBase});
    DrawLayout(p,
               Words(QCoreApplication::translate("Worksheet", "変換後").toStdString(), kCaptionSize,
                     measure),
               {at.Transformed.left(), captionBase});
    {
        const int side = WorksheetViews::kViewSize;
        p.save();
        p.translate(at.Source.topLeft());
        p.scale(at.ViewScale, at.ViewScale);
        TPainterSink first(p, QRect(0, 0, side, side));
        TPainterSink second(p, QRect(side + kViewGap, 0, side, side));
        views_.DrawViews(first, second, kPrintPalette);
        for (IVectorSink* sink : {static_cast<IVectorSink*>(&first), static_cast<IVectorSink*>(&second)}) {
            VectorPaintBox box(*sink, side, side);
            DrawAxisNames(box, views_.ViewScale(), kScaleStep, kScaleSize, clBlack, measure);
            box.Flush();
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
        p.drawRect(QRectF(side + kViewGap + 0.5, 0.5, side - 1, side - 1));
        p.restore();
    }

    // The matrix under the views, then the working, line under line; a
    // line wider than the page is set smaller to fit it, and lines that do
    // not fit the page go on to the next.
    const board::Board& b = host_.Board();
    std::vector<math::Node> lines{MatrixLine(b.Chain.Texts(b.CommittedMatrixTexts()), CurrentLanguage())};
    std::vector<int> sizes{kMatrixSize};
    for (math::Node& line : working_ ? working_() : std::vector<math::Node>{}) {
        lines.push_back(std::move(line));
        sizes.push_back(kWorkingSize);
    }
    const double width = at.Page.width() - 2 * kMargin;
    const double bottom = at.Page.height() - kMargin;
    double y = at.Source.bottom() + kMatrixSize;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const math::Layout l = math::LayOut(lines[i], measure, sizes[i]);
        const double scale = std::min(1.0, width / std::max(1, l.Extent.Width));
        const double gap = sizes[i] * 0.6;
        if (y + l.Extent.Height() * scale > bottom && i > 0) {
            if (!device.newPage()) return false;
            p.fillRect(at.Page, Qt::white);
            y = kMargin;
        }
        DrawLayout(p, l, {kMargin, y + l.Extent.Ascent * scale}, scale);
        y += l.Extent.Height() * scale + gap;
    }
    return true;
}

QString Worksheet::SavePdf(const QString& path, QWidget* parent) {
    const QString error = WritePdfPages(
        path, QPageSize(QPageSize::A4), QCoreApplication::translate("Worksheet", "一次変換"),
        [this](QPainter& p, QPagedPaintDevice& d) { return Paint(p, d); });
    if (error.isEmpty()) return {};
    const QString message =
        QCoreApplication::translate("Worksheet", "プリントを保存できませんでした（%1）。")
            .arg(error);
    ShowMessage(parent, message);
    return message;
}

void Worksheet::SaveDialog(QWidget* parent) {
    // In the browser the dialog gives a path in the program's memory, and
    // the PDF written there is downloaded, as pictures are.
    const QString path =
        SaveFileDialog(parent, QCoreApplication::translate("Worksheet", "プリント"),
                       QCoreApplication::translate("Worksheet", "PDF 文書 (*.pdf)"));
    if (path.isEmpty()) return;
    if (SavePdf(path, parent).isEmpty()) OfferSavedFile(path);
}

bool Worksheet::CanPrint() {
#ifdef ICHIJI_HAVE_PRINTER
    return true;
#else
    return false;
#endif
}

void Worksheet::PrintDialog(QWidget* parent) {
#ifdef ICHIJI_HAVE_PRINTER
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page's own corner is the painter's origin: the sheet keeps its
    // margins itself, as in the PDF.
    printer.setFullPage(true);
    printer.setDocName(QCoreApplication::translate("Worksheet", "一次変換"));
#ifdef Q_OS_WIN
    // With no printer installed Qt falls back to its PDF writer, which
    // Windows' print dialog cannot show: it would open nothing at all.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        ShowMessage(parent, QCoreApplication::translate("Worksheet", "プリンターが見つかりません。Windows の設定でプリンターを"
                                                                     "追加するか、PDF に保存して印刷してください。"));
        return;
    }
#endif
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Worksheet", "プリントを印刷"));
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter p;
    if (!p.begin(&printer)) {
        ShowMessage(parent,
                    QCoreApplication::translate("Worksheet", "プリンターに送れませんでした。"));
        return;
    }
    const double unit = printer.resolution() / 96.0;
    p.scale(unit, unit);
    const bool drawn = Paint(p, printer);
    if (!p.end() || !drawn)
        ShowMessage(parent,
                    QCoreApplication::translate("Worksheet", "プリンターに送れませんでした。"));
#else
    ShowMessage(parent,
                QCoreApplication::translate(
                    "Worksheet", "この版では印刷できません。PDF に保存して印刷してください。"));
#endif
}
