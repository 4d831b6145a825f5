#include "app/toolkit/application.h"

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>

#include "app/toolkit/button_label_style.h"
#include "app/toolkit/font.h"

TApplication::~TApplication() { DestroyForms(); }

void TApplication::DestroyForms() {
    delete mainForm_;
    mainForm_ = nullptr;
}

void RegisterFontSubstitutions() {
    // The layout names Windows faces; map each to an installed face of the
    // same kind, with a CJK face behind the Latin ones.
    struct Face {
        const char* name;
        QStringList substitutes;
    };
    const Face faces[] = {
        {"ＭＳ Ｐゴシック", {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")}},
        // The fixed-pitch Mincho differs from the proportional one only in the
        // widths of Latin letters and kana; the one caption in this face is two
        // kanji, drawn the same by both, so the face already loaded serves and
        // the program maps one font file less.
        {"ＭＳ 明朝", {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")}},
        {"ＭＳ Ｐ明朝", {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("IPAPMincho")}},
        {"HGS行書体", {QStringLiteral("AoyagiKouzanFontT"), QStringLiteral("IPAPMincho")}},
    };
    for (const Face& face : faces) {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
        // A Japanese Windows has the named faces: use them. Elsewhere (and
        // always in the browser) the program's own copies stand in, never
        // whatever face comes first.
        if (!UseCarriedFaceFor(face.name)) continue;
#endif
        QFont::insertSubstitutions(QString::fromUtf8(face.name), face.substitutes);
    }
}

void TApplication::Initialize() {
#ifdef Q_OS_WIN
    // Push buttons' labels at a display scaling: see ButtonLabelStyle.
    QApplication::setStyle(new ButtonLabelStyle);
#endif
    RegisterFontSubstitutions();
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // Qt's default face on Windows is the dialog face at 8 points, which
    // under Wine drew the captions of controls without a font of their own
    // in tiny glyphs, and in the browser it is a Latin face without kana:
    // give the application the window's own face and size.
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    QApplication::setFont(font);
#endif
}

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    return QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }
