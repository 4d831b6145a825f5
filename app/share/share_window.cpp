/*
 * Builds the share window and keeps its note, link and QR code in agreement. ShowScene stores a
 * link maker and TakeAddress stores an address; both then call Refresh, which works everything out
 * anew. The link field holds the state that Link and the copy button rely on, and it is filled
 * only when the QR code could be made as well.
 */
#include "app/share/share_window.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/share/share_link.h"

ShareWindow::ShareWindow(QWidget* owner, std::optional<QString> pageAddress, int zoom)
    : QDialog(owner),
      fixedAddress_(std::move(pageAddress)),
      zoom_(zoom),
      note_(new QLabel(this)),
      link_(new QLineEdit(this)),
      copy_(new QPushButton(QStringLiteral("リンクをコピー"), this)),
      codeLabel_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("この場面を共有"));
    setAccessibleName(QStringLiteral("この場面を共有"));
    setModal(false);
    // Room for an address and a link to be read.
    setMinimumWidth(520 * zoom / 100);
    auto* layout = new QVBoxLayout(this);
    note_->setWordWrap(true);
    note_->setAccessibleName(QStringLiteral("お知らせ"));
    layout->addWidget(note_);
    // With a fixed address these widgets are not made and their pointers stay null. TakeAddress
    // uses address_ without a test, which holds because only signals of these widgets lead to it.
    if (!fixedAddress_) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("ページのアドレス"), this);
        address_ = new QLineEdit(SavedPageAddress(), this);
        address_->setAccessibleName(QStringLiteral("ページのアドレス"));
        address_->setPlaceholderText(QStringLiteral("https://…/index.html"));
        label->setBuddy(address_);
        setAddress_ = new QPushButton(QStringLiteral("設定"), this);
        row->addWidget(label);
        row->addWidget(address_, 1);
        row->addWidget(setAddress_);
        layout->addLayout(row);
        connect(setAddress_, &QPushButton::clicked, this, [this] { TakeAddress(); });
        connect(address_, &QLineEdit::returnPressed, this, [this] { TakeAddress(); });
    }
    auto* linkRow = new QHBoxLayout;
    auto* linkLabel = new QLabel(QStringLiteral("リンク"), this);
    link_->setReadOnly(true);
    link_->setAccessibleName(QStringLiteral("この場面へのリンク"));
    linkLabel->setBuddy(link_);
    linkRow->addWidget(linkLabel);
    linkRow->addWidget(link_, 1);
    linkRow->addWidget(copy_);
    layout->addLayout(linkRow);
    connect(copy_, &QPushButton::clicked, this, [this] {
        if (!Link().isEmpty()) QGuiApplication::clipboard()->setText(Link());
    });
    codeLabel_->setAlignment(Qt::AlignCenter);
    codeLabel_->setAccessibleName(QStringLiteral("QR コード"));
    layout->addWidget(codeLabel_, 1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
}

void ShareWindow::ShowScene(LinkMaker makeLink, int zoom) {
    makeLink_ = std::move(makeLink);
    zoom_ = zoom;
    Refresh();
}

QString ShareWindow::Link() const { return link_->text(); }

void ShareWindow::TakeAddress() {
    // Trimmed first, since PageAddressProblem refuses any space, even one picked up at the end
    // while copying.
    const QString given = address_->text().trimmed();
    const QString problem = PageAddressProblem(given);
    if (!problem.isEmpty()) {
        // What is kept stays; the field shows what was typed, to be mended.
        Refresh();
        // Set after Refresh, which writes a note of its own and would replace this one.
        note_->setText(QStringLiteral("このアドレスは使えません: ") + problem);
        return;
    }
    address_->setText(given);
    address_->setCursorPosition(0);
    // Saved before Refresh, which takes the address from the settings and not from the field.
    SavePageAddress(given);
    Refresh();
}

void ShareWindow::Refresh() {
    const QString address = fixedAddress_ ? *fixedAddress_ : SavedPageAddress();
    // Emptied first, so that the branches below that end without a link leave nothing of the
    // previous scene on show.
    code_ = {};
    link_->clear();
    codeLabel_->clear();
    QString whyNot;
    // The maker is called only when one is set and there is an address; calling an empty
    // std::function would throw.
    const std::optional<QString> link =
        makeLink_ && !address.isEmpty() ? makeLink_(address, &whyNot) : std::nullopt;
    if (address.isEmpty()) {
        note_->setText(QStringLiteral(
            "ページのアドレスがまだありません。学校のサーバーでこのプログラムのページを開いたときの"
            "アドレスを「ページのアドレス」に入れて「設定」を押すと、リンクと QR コードが出ます。"));
    } else if (!link) {
        note_->setText(QStringLiteral("この場面はリンクにできません: ") + whyNot);
    } else {
        // At the screen's own pixels: each module a whole number of them.
        const qreal ratio = devicePixelRatioF();
        // Counted in device pixels: at 150 % zoom and a ratio of 2, 300 becomes 900.
        const int minimum = static_cast<int>(std::ceil(kMinimumCodePixels * zoom_ / 100.0 * ratio));
        code_ = MakeQrPicture(link->toUtf8(), minimum);
        if (code_.image.isNull()) {
            note_->setText(QStringLiteral("リンクが長すぎて QR コードにできません。"));
        } else {
            note_->setText(QStringLiteral("生徒はこの QR コードを読み取るか、リンクを開くと、この場面から始められます。"));
            link_->setText(*link);
            link_->setCursorPosition(0);
            QPixmap pixmap = QPixmap::fromImage(code_.image);
            // Tells Qt that the pixels are the screen's own: a picture 900 across at a ratio of 2
            // takes 450 layout units and is drawn without rescaling, which would blur the modules'
            // edges.
            pixmap.setDevicePixelRatio(ratio);
            codeLabel_->setPixmap(pixmap);
        }
    }
    copy_->setEnabled(!link_->text().isEmpty());
    // What the teacher does next: copy the link, or give the address.
    if (copy_->isEnabled())
        copy_->setFocus();
    else if (address_ && address.isEmpty())
        address_->setFocus();
    // The code's label may have gained or lost its picture, so the window is fitted to its
    // contents again.
    adjustSize();
}
