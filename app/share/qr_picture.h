#pragma once
#include <QImage>
#include <QString>

// The QR code of a text as a picture for a screen: dark modules on white,
// each a square of whole pixels, with the quiet zone of four modules the
// standard asks for on every side. The code itself comes from Nayuki's
// generator (Debian's libqrcodegencpp), at error correction level M, which
// survives a projector's glare and a phone held at an angle.
struct QrPicture {
    QImage image;       // null when the text does not fit in a QR code
    int modules = 0;    // modules across, quiet zone included
    int moduleSize = 0; // pixels per module
};

inline constexpr int kQrQuietZone = 4;

// The smallest whole module size at which the picture, quiet zone included,
// is at least minimumPixels across.
QrPicture MakeQrPicture(const QByteArray& text, int minimumPixels);
