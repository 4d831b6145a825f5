/*
 * Converts both ways between TColor and QColor, red in the lowest byte: 0x000000FF is pure red;
 * top byte and alpha are dropped.
 */
#pragma once
#include <QColor>

#include "plane/types.h"

// 0x00BBGGRR to Qt's colour.
inline QColor ToQColor(TColor c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor& q) {
    return static_cast<TColor>(q.red()) | (static_cast<TColor>(q.green()) << 8) |
           (static_cast<TColor>(q.blue()) << 16);
}
