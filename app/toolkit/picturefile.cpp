/*
 * Saves images, text and PDFs and draws vector shapes through a QPainter. Each writer passes Save
 * a callback that fills an already open QSaveFile; Save alone opens, commits or cancels it and
 * turns the outcome into an empty string or a reason. In the sink, each shape draws between Begin
 * and End, so the painter gets back the state it had before.
 */
#include "app/toolkit/picturefile.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>

#include "app/toolkit/color.h"
#include "app/toolkit/font.h"

TPictureKind PictureKindOf(const QString& path) {
    // Only what follows the last dot counts: "a.svg.PNG" gives "png", and a name without a dot
    // gives an empty suffix and so None.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return TPictureKind::Png;
    if (ext == QLatin1String("svg")) return TPictureKind::Svg;
    if (ext == QLatin1String("pdf")) return TPictureKind::Pdf;
    return TPictureKind::None;
}

namespace {

QString Save(const QString& path, const std::function<bool(QSaveFile&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!write(file)) {
        // Read before cancelWriting, which sets an error text of its own and would hide the real
        // reason.
        const QString why = file.errorString();
        file.cancelWriting();
        return why.isEmpty() ? QCoreApplication::translate("Pictures", "書き込みに失敗しました")
                             : why;
    }
    // Only here does the new content take the place of the old file.
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace

QString WritePngFile(const QString& path, const QImage& image) {
    return Save(path, [&](QSaveFile& f) { return image.save(&f, "PNG"); });
}

QString WriteTextFile(const QString& path, const std::string& utf8) {
    return Save(path, [&](QSaveFile& f) {
        // A short write counts as a failure, so a truncated text never replaces the old file.
        return f.write(utf8.data(), static_cast<qint64>(utf8.size())) ==
               static_cast<qint64>(utf8.size());
    });
}

QString WritePdfFile(const QString& path, int width, int height, const QString& title,
                     const std::function<void(QPainter&)>& draw) {
    return Save(path, [&](QSaveFile& f) {
        QPdfWriter pdf(&f);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("一次変換"));
        // Makes one painter unit 1/96 inch, matching the page size below: 960 × 480 units become
        // 720 × 360 points, a page of 10 × 5 inches.
        pdf.setResolution(96);
        // Points are 1/72 inch; a unit is 1/96.
        pdf.setPageLayout(QPageLayout(
            QPageSize(QSizeF(width * 72.0 / 96, height * 72.0 / 96), QPageSize::Point,
                      QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        draw(painter);
        // Ending the painter completes the document in f, so it must happen before Save commits.
        return painter.end();
    });
}

QString WritePdfPages(const QString& path, const QPageSize& page, const QString& title,
                      const std::function<bool(QPainter&, QPagedPaintDevice&)>& draw) {
    return Save(path, [&](QSaveFile& f) {
        QPdfWriter pdf(&f);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("一次変換"));
        pdf.setResolution(96);
        pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        const bool drawn = draw(painter, pdf);
        // end() stands first because && would skip it after a failed draw; a false from either
        // makes Save drop the file.
        return painter.end() && drawn;
    });
}

// The clip is set before the translation because view_ is in the painter's outer coordinates.
// Afterwards shapes count from the view's corner: with the view at (100, 50), point (10, 5) lands
// on (110, 55).
void TPainterSink::Begin(TColor color, int width, bool pen) {
    painter_.save();
    painter_.setClipRect(view_);
    painter_.translate(view_.topLeft());
    if (pen) {
        QPen p(ToQColor(color));
        p.setWidth(width);
        p.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
        painter_.setPen(p);
    } else {
        painter_.setPen(Qt::NoPen);
    }
    // Shapes start unfilled; Polygon and Disc set their brush after Begin for this reason.
    painter_.setBrush(Qt::NoBrush);
}

void TPainterSink::End() { painter_.restore(); }

void TPainterSink::FillRect(double x, double y, double w, double h, TColor color) {
    Begin(color, 1, false);
    painter_.fillRect(QRectF(x, y, w, h), ToQColor(color));
    End();
}

namespace {
QPolygonF ToPolygon(std::span<const VectorPoint> points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const VectorPoint& p : points) poly << QPointF(p.X, p.Y);
    return poly;
}
}  // namespace

void TPainterSink::Polyline(std::span<const VectorPoint> points, TColor color, int width) {
    Begin(color, width, true);
    painter_.drawPolyline(ToPolygon(points));
    End();
}

// A null fill leaves the outline alone; the last point is joined to the first.
void TPainterSink::Polygon(std::span<const VectorPoint> points, TColor color, int width,
                           const TColor* fill) {
    Begin(color, width, true);
    if (fill) painter_.setBrush(ToQColor(*fill));
    painter_.drawPolygon(ToPolygon(points));
    End();
}

void TPainterSink::Disc(VectorPoint centre, double diameter, TColor color) {
    Begin(color, 1, false);
    painter_.setBrush(ToQColor(color));
    // drawEllipse takes radii, hence the halves: a diameter of 7 gives 3.5.
    painter_.drawEllipse(QPointF(centre.X, centre.Y), diameter / 2, diameter / 2);
    End();
}

void TPainterSink::Text(VectorPoint baseline, std::string_view utf8, const TextStyle& style) {
    Begin(style.Color, 1, true);
    painter_.setFont(ToQFont(style));
    // The length is passed along because a string_view need not end in a null byte.
    painter_.drawText(QPointF(baseline.X, baseline.Y),
                      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    End();
}

void CopyImageToClipboard(const QImage& image) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(image);
}
