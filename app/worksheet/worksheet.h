#pragma once
// A worksheet for the class: one A4 page (more when the working is long)
// with the two views in the print palette (plane/palette.h), their axes
// named and numbered, the matrix under them and the working chosen in the
// 「途中式」 window under that. Written as a PDF, or, where Qt's print
// support is built, sent to a printer through the system's print dialog.
// It is given the board and a narrow way to draw the views, never the
// window.
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "algebra/math_text.h"
#include "plane/palette.h"

class BoardHost;
class IVectorSink;
class QPagedPaintDevice;
class QPainter;
class QWidget;

// The views as the window's repaint pass draws them.
class WorksheetViews {
public:
    // The side of each view as DrawViews draws it, in its sinks' units.
    static constexpr int kViewSize = 420;
    // Both views in `palette`, each to its own sink.
    virtual void DrawViews(IVectorSink& source, IVectorSink& transformed,
                           const ViewPalette& palette) = 0;
    // The plane units across a view's scale (the views show ±half of it).
    virtual int ViewScale() const = 0;

protected:
    ~WorksheetViews() = default;
};

class Worksheet {
public:
    // The lines of the working chosen in the 「途中式」 window, as they stand.
    using WorkingLines = std::function<std::vector<math::Node>()>;

    Worksheet(const BoardHost& host, WorksheetViews& views, WorkingLines working);

    // Where the page's parts stand, in units of 1/96 inch from the page's
    // top left corner.
    struct Places {
        QRectF Page;         // A4
        QRectF Source;       // the views, side by side
        QRectF Transformed;
        double ViewScale;    // page units to a view's own units
    };
    static Places PagePlaces();

    // Paints the pages onto a paged device (a PDF writer, a printer) whose
    // painter is in units of 1/96 inch. False when a page could not start.
    bool Paint(QPainter& painter, QPagedPaintDevice& device);

    // Writes the PDF. Returns the message shown (with `parent` over it), or
    // an empty string; the file is replaced only once it is whole.
    QString SavePdf(const QString& path, QWidget* parent);
    // Asks where to save the PDF (in the browser: a download) and saves it.
    void SaveDialog(QWidget* parent);

    // Whether this build can print (Qt's print support is built in).
    static bool CanPrint();
    // The system's print dialog, then the pages to the printer chosen.
    void PrintDialog(QWidget* parent);

private:
    const BoardHost& host_;
    WorksheetViews& views_;
    WorkingLines working_;
};
