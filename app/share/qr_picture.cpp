/*
 * Encodes a text as a QR code and paints it, module by module, into an image of whole-pixel
 * squares.
 */
#include "app/share/qr_picture.h"

#include <QPainter>
#include <qrcodegen/qrcodegen.hpp>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

QrPicture MakeQrPicture(const QByteArray& text, int minimumPixels) {
    QrPicture out;
    std::optional<qrcodegen::QrCode> code;
    try {
        code = qrcodegen::QrCode::encodeText(std::string(text.constData(), text.size()).c_str(),
                                             qrcodegen::QrCode::Ecc::MEDIUM);
    } catch (const qrcodegen::data_too_long&) {
        return out;
    }
    const int size = code->getSize();
    out.modules = size + 2 * kQrQuietZone;
    // Rounded up, so the picture never falls short: 25 modules plus the quiet zone make 33, and a
    // minimum of 300 gives (300 + 32) / 33 = 10 pixels each, 330 across. A module keeps at least
    // one pixel even for a minimum of 0.
    out.moduleSize = std::max(1, (minimumPixels + out.modules - 1) / out.modules);
    const int pixels = out.modules * out.moduleSize;
    out.image = QImage(pixels, pixels, QImage::Format_RGB32);
    out.image.fill(Qt::white);
    QPainter p(&out.image);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (code->getModule(x, y))
                p.fillRect((x + kQrQuietZone) * out.moduleSize, (y + kQrQuietZone) * out.moduleSize,
                           out.moduleSize, out.moduleSize, Qt::black);
    return out;
}
