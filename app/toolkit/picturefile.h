#pragma once
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "plane/vector_canvas.h"

class QPageSize;
class QPagedPaintDevice;
class QPainter;

// The kinds of picture file, told by the file name's extension (any case).
enum class TPictureKind { None, Png, Svg, Pdf };
TPictureKind PictureKindOf(const QString& path);

// Writing goes through a save file: the old file stays whole until the new
// one is complete. Each returns an empty string, or the reason it failed.
QString WritePngFile(const QString& path, const QImage& image);
QString WriteTextFile(const QString& path, const std::string& utf8);
// A one-page PDF of width × height units (pixels of a plain screen, 96 to the
// inch) with only the given title and the program as its creator; draw
// paints the page.
QString WritePdfFile(const QString& path, int width, int height, const QString& title,
                     const std::function<void(QPainter&)>& draw);

// A PDF of pages of `page` size (A4 for a worksheet), with only the given
// title and the program as its creator. The painter's unit is 1/96 inch
// (a pixel of a plain screen); draw paints the pages, starting each after
// the first with the device's newPage, and returns false when it failed.
QString WritePdfPages(const QString& path, const QPageSize& page, const QString& title,
                      const std::function<bool(QPainter&, QPagedPaintDevice&)>& draw);

// Vector shapes onto a painter, clipped to one view placed at view's corner.
class TPainterSink final : public IVectorSink {
public:
    TPainterSink(QPainter& painter, QRect view) : painter_(painter), view_(view) {}

    void FillRect(double x, double y, double w, double h, TColor color) override;
    void Polyline(std::span<const VectorPoint> points, TColor color, int width) override;
    void Polygon(std::span<const VectorPoint> points, TColor color, int width,
                 const TColor* fill) override;
    void Disc(VectorPoint centre, double diameter, TColor color) override;
    void Text(VectorPoint baseline, std::string_view utf8, const TextStyle& style) override;

private:
    void Begin(TColor color, int width, bool pen);
    void End();

    QPainter& painter_;
    QRect view_;
};

// The image on the system's clipboard.
void CopyImageToClipboard(const QImage& image);
