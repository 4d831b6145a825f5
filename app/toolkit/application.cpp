#include "app/toolkit/application.h"

#include <QFont>

TApplication::~TApplication() { DestroyForms(); }

void TApplication::DestroyForms() {
    delete mainForm_;
    mainForm_ = nullptr;
}

void RegisterFontSubstitutions() {
    // The layout names Windows faces; map each to an installed face of the
    // same kind, with a CJK face behind the Latin ones.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    // The fixed-pitch Mincho differs from the proportional one only in the
    // widths of Latin letters and kana; the one caption in this face is two
    // kanji, drawn the same by both, so the face already loaded serves and
    // the program maps one font file less.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("IPAPMincho")});
    QFont::insertSubstitutions(QStringLiteral("HGS行書体"),
                               {QStringLiteral("AoyagiKouzanFontT"), QStringLiteral("IPAPMincho")});
}

void TApplication::Initialize() { RegisterFontSubstitutions(); }

int TApplication::Run() {
    if (mainForm_) mainForm_->show();
    return QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }
