/*
 * Keeps the page's address in the user's settings and decides which addresses are acceptable.
 * Saving and loading both go through PageAddressProblem(), so an unacceptable address is neither
 * stored nor returned.
 */
#include "app/share/share_link.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace {

QSettings Settings() {
    // The settings the zoom is kept in (app/zoom/zoom.cpp).
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ichiji-henkan"),
                     QStringLiteral("ichiji-henkan"));
}

const QString kAddressKey = QStringLiteral("share/page-address");

}  // namespace

QString SavedPageAddress() {
    const QString kept = Settings().value(kAddressKey).toString();
    // Checked again because the settings can be changed outside the program; a bad value counts as
    // none kept.
    return PageAddressProblem(kept).isEmpty() ? kept : QString();
}

void SavePageAddress(const QString& address) {
    // A refused address is dropped without a word and the one kept before stays, so a caller that
    // wants the reason asks PageAddressProblem() itself.
    if (PageAddressProblem(address).isEmpty()) Settings().setValue(kAddressKey, address);
}

QString PageAddressProblem(const QString& address) {
    if (address.isEmpty()) return QCoreApplication::translate("Share", "アドレスが空です");
    // Exactly 1000 characters still pass; 1001 do not.
    if (address.size() > kMaxPageAddress)
        return QCoreApplication::translate("Share", "アドレスが長すぎます（%1 文字まで）")
            .arg(kMaxPageAddress);
    for (const QChar c : address)
        if (c.isSpace() || c.unicode() < 0x21 || c.unicode() > 0x7e)
            return QCoreApplication::translate(
                "Share",
                "空白や全角の文字は使えません（ブラウザのアドレス欄からコピーしてください）");
    if (address.contains(u'?') || address.contains(u'#'))
        return QCoreApplication::translate(
            "Share",
            "「?」や「#」のついたアドレスは使えません（ページそのもののアドレスにしてください）");
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != u"https" && scheme != u"http") || url.host().isEmpty())
        return QCoreApplication::translate(
            "Share", "https:// か http:// で始まるサーバーのアドレスではありません");
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate("Share",
                                           "利用者名やパスワードの入ったアドレスは使えません");
    return {};
}
