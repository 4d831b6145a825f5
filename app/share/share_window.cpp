/*
 * Builds the share dialog and keeps its note, link field and QR code in step. User actions and the
 * setters store their part of the state, and Refresh rebuilds the three together from the page
 * address, the serving state and the LinkMaker. SetExercises and SetLesson do not call Refresh, so
 * they belong before ShowScene, which does. When room serving is compiled in and no page address
 * is fixed, a RoomServer child hands out the page, and its ServingChanged signal leads through
 * ShowServing to Refresh.
 */
#include "app/share/share_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#ifdef ICHIJI_ROOM_SERVING
#include "app/serve/room_server.h"
#include "app/serve/web_folder.h"
#endif
#include "app/share/completion_code_field.h"
#include "app/share/share_link.h"

// The note, link, copy button and code label are made in the initializer list because the body
// already reaches Refresh, through ShowServing, before their rows are laid out.
ShareWindow::ShareWindow(QWidget* owner, std::optional<QString> pageAddress, int zoom)
    : QDialog(owner),
      fixedAddress_(std::move(pageAddress)),
      zoom_(zoom),
      note_(new QLabel(this)),
      link_(new QLineEdit(this)),
      copy_(new QPushButton(QCoreApplication::translate("Share", "リンクをコピー"), this)),
      codeLabel_(new QLabel(this)),
      codeField_(new CompletionCodeField(this)) {
    setWindowTitle(QCoreApplication::translate("Share", "この場面を共有"));
    setAccessibleName(QCoreApplication::translate("Share", "この場面を共有"));
    setModal(false);
    // Room for an address and a link to be read.
    setMinimumWidth(520 * zoom / 100);
    auto* layout = new QVBoxLayout(this);
    note_->setWordWrap(true);
    // It quotes outside text (an address, a reason): shown as it is.
    note_->setTextFormat(Qt::PlainText);
    // No fixed name: a label without one is read by its text, and a screen
    // reader hears of each new text; what it is comes as the description.
    note_->setAccessibleDescription(QCoreApplication::translate("Share", "お知らせ"));
    layout->addWidget(note_);
    // With a fixed address none of these widgets is made: address_, room_ and the others stay
    // null, which is why later code tests address_, room_ and withLesson_ before using them.
    if (!fixedAddress_) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QCoreApplication::translate("Share", "ページのアドレス"), this);
        address_ = new QLineEdit(SavedPageAddress(), this);
        address_->setAccessibleName(QCoreApplication::translate("Share", "ページのアドレス"));
        address_->setPlaceholderText(QStringLiteral("https://…/index.html"));
        label->setBuddy(address_);
        setAddress_ = new QPushButton(QCoreApplication::translate("Share", "設定"), this);
        row->addWidget(label);
        row->addWidget(address_, 1);
        row->addWidget(setAddress_);
        layout->addLayout(row);
        connect(setAddress_, &QPushButton::clicked, this, [this] { TakeAddress(); });
        connect(address_, &QLineEdit::returnPressed, this, [this] { TakeAddress(); });

#ifdef ICHIJI_ROOM_SERVING
        // 「この PC から配る」: a choice of this PC's addresses, the port, the
        // button and its 「停止」. (The page in the browser has no sockets.)
        room_ = new RoomServer(this);
        auto* serveRow = new QHBoxLayout;
        serve_ = new QPushButton(QCoreApplication::translate("Share", "この PC から配る"), this);
        serve_->setAccessibleName(QCoreApplication::translate("Share", "この PC から配る"));
        serveAddress_ = new QComboBox(this);
        serveAddress_->setAccessibleName(
            QCoreApplication::translate("Share", "この PC のアドレス"));
        auto* portLabel = new QLabel(QCoreApplication::translate("Share", "ポート"), this);
        port_ = new QSpinBox(this);
        // A spin box shows its special text at the minimum value, so the range has to begin at 0
        // for 「自動」 to stand for port 0.
        port_->setRange(0, 65535);
        // 0: a free port the system picks.
        port_->setSpecialValueText(QCoreApplication::translate("Share", "自動"));
        port_->setValue(0);
        port_->setAccessibleName(QCoreApplication::translate("Share", "ポート"));
        portLabel->setBuddy(port_);
        stop_ = new QPushButton(QCoreApplication::translate("Share", "停止"), this);
        stop_->setAccessibleName(QCoreApplication::translate("Share", "配信を停止"));
        serveRow->addWidget(serve_);
        serveRow->addWidget(serveAddress_, 1);
        serveRow->addWidget(portLabel);
        serveRow->addWidget(port_);
        serveRow->addWidget(stop_);
        layout->addLayout(serveRow);
        serveNote_ = new QLabel(this);
        serveNote_->setWordWrap(true);
        // Selectable, so that the address and port in the text can be copied.
        serveNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        serveNote_->setTextFormat(Qt::PlainText);
        // As the note above: read by its text.
        serveNote_->setAccessibleDescription(QCoreApplication::translate("Share", "配信のようす"));
        layout->addWidget(serveNote_);
        withLesson_ =
            new QCheckBox(QCoreApplication::translate("Share", "授業ファイルも配る"), this);
        withLesson_->setAccessibleName(QCoreApplication::translate("Share", "授業ファイルも配る"));
        layout->addWidget(withLesson_);
        connect(serve_, &QPushButton::clicked, this, [this] { StartServing(); });
        // ShowServing writes serveNote_ only while serving, so this text stays whether
        // ServingChanged arrives during Stop() or later.
        connect(stop_, &QPushButton::clicked, this, [this] {
            room_->Stop();
            serveNote_->setText(QCoreApplication::translate("Share", "配信を停止しました。"));
        });
        connect(room_, &RoomServer::ServingChanged, this, [this] { ShowServing(); });
        // Ticking the box swaps the scene's own link for the lesson's, so link and code have to be
        // made again.
        connect(withLesson_, &QCheckBox::toggled, this, [this] { Refresh(); });
        // The address choice is filled first; ShowServing then sets which controls are enabled and
        // ends in Refresh. No LinkMaker has been given yet, a case Refresh allows for.
        ListAddresses();
        ShowServing();
#endif
    }
    auto* linkRow = new QHBoxLayout;
    auto* linkLabel = new QLabel(QCoreApplication::translate("Share", "リンク"), this);
    link_->setReadOnly(true);
    link_->setAccessibleName(QCoreApplication::translate("Share", "この場面へのリンク"));
    linkLabel->setBuddy(link_);
    linkRow->addWidget(linkLabel);
    linkRow->addWidget(link_, 1);
    linkRow->addWidget(copy_);
    layout->addLayout(linkRow);
    // With no link shown the clipboard keeps what it had.
    connect(copy_, &QPushButton::clicked, this, [this] {
        if (!Link().isEmpty()) QGuiApplication::clipboard()->setText(Link());
    });
    codeLabel_->setAlignment(Qt::AlignCenter);
    codeLabel_->setAccessibleName(QCoreApplication::translate("Share", "QR コード"));
    layout->addWidget(codeLabel_, 1);
    layout->addWidget(codeField_);
    auto* close = new QPushButton(QCoreApplication::translate("Share", "閉じる"), this);
    // Closing is not tied to room_->Stop(): a page being served goes on being served while the
    // window is hidden.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
}

// The zoom given here changes the size of the code alone; the window's minimum width stays as the
// constructor set it.
void ShareWindow::ShowScene(LinkMaker makeLink, int zoom) {
    makeLink_ = std::move(makeLink);
    zoom_ = zoom;
    Refresh();
}

// The read-only field is the one place the shown link is kept; the copy button and its enabled
// state both go by it.
QString ShareWindow::Link() const { return link_->text(); }

// linkSet_ affects only the note's text, at the next Refresh. The set for the codes goes straight
// to the code field and may differ from it.
void ShareWindow::SetExercises(std::optional<exercise::ExerciseSet> inLink,
                               std::optional<exercise::ExerciseSet> ofCodes) {
    linkSet_ = std::move(inLink);
    codeField_->SetSet(std::move(ofCodes));
}

void ShareWindow::TakeAddress() {
    const QString given = address_->text().trimmed();
    const QString problem = PageAddressProblem(given);
    if (!problem.isEmpty()) {
        // What is kept stays; the field shows what was typed, to be mended.
        Refresh();
        // Has to follow Refresh, which writes note_ itself and would replace this reason.
        note_->setText(QCoreApplication::translate("Share", "このアドレスは使えません: ") +
                       problem);
        return;
    }
    // The trimmed text goes back into the field, and the cursor to its start, so that a long
    // address shows its beginning. Saving comes before Refresh because Refresh reads the address
    // from the settings, not from the field.
    address_->setText(given);
    address_->setCursorPosition(0);
    SavePageAddress(given);
    Refresh();
}

#ifdef ICHIJI_ROOM_SERVING
// Rebuilds the list and keeps the teacher's choice by address, not by position. Each entry shows
// the address with its interface name but carries the bare address as data, which is what findData
// compares and StartServing passes on. If the kept address is gone, findData gives -1 and the box
// stays on its first entry.
void ShareWindow::ListAddresses() {
    if (!room_) return;
    const QString kept = serveAddress_->currentData().toString();
    serveAddress_->clear();
    for (const serve::InterfaceAddress& a : room_->RoomAddresses()) {
        const QString address = QString::fromStdString(a.address);
        serveAddress_->addItem(QCoreApplication::translate("Share", "%1（%2）")
                                   .arg(address, QString::fromStdString(a.name)),
                               address);
    }
    const int again = serveAddress_->findData(kept);
    if (again >= 0) serveAddress_->setCurrentIndex(again);
}

// Lists the addresses again first, since the network may have changed since the window opened. The
// chosen address can therefore move to the first entry if the old one has gone.
void ShareWindow::StartServing() {
    ListAddresses();
    if (serveAddress_->count() == 0) {
        serveNote_->setText(QCoreApplication::translate(
            "Share",
            "この PC に教室のネットワークのアドレス（192.168.… や 10.… など）が見つかりません。"
            "LAN ケーブルか Wi-Fi で教室のネットワークにつないでから、もう一度押してください。"));
        return;
    }
    // The server is told of the lesson before it starts, so the file is known from the first
    // request.
    room_->SetLesson(lessonPath_);
    const QString problem =
        room_->Start(FindWebFolder(), serveAddress_->currentData().toString(), port_->value());
    // Start answers with an error text, and an empty one means success. After a failure the
    // controls stay as they were, ready for another try.
    if (!problem.isEmpty()) {
        serveNote_->setText(QCoreApplication::translate("Share", "配信できません: ") + problem);
        return;
    }
    // Refresh and the note come with ServingChanged.
}

// Sets the controls for the two states: while serving, address, port and start are locked and only
// 「停止」 is open, and the other way round when not. It writes the note only while serving, which
// leaves the stop message alone.
void ShareWindow::ShowServing() {
    const bool serving = room_->Serving();
    serve_->setEnabled(!serving);
    serveAddress_->setEnabled(!serving);
    port_->setEnabled(!serving);
    stop_->setEnabled(serving);
    // While serving, Refresh uses the server's address in place of the saved one, so editing the
    // saved one would change nothing on show.
    address_->setEnabled(!serving);
    setAddress_->setEnabled(!serving);
    withLesson_->setVisible(!lessonPath_.isEmpty());
    withLesson_->setEnabled(serving);
    if (serving) {
        if (port_->value() == 0) {
            // What the system picked stays shown, and is asked for again next time.
            const QSignalBlocker quiet(port_);
            port_->setValue(room_->Port());
        }
        serveNote_->setText(
            QCoreApplication::translate(
                "Share",
                "配信中: アドレス %1、ポート %2（http://%1:%2/）。生徒のタブレットをこの PC "
                "と同じネットワークに"
                "つないでください。「停止」かプログラムの終了で止まります。")
                .arg(room_->Address())
                .arg(room_->Port()));
    }
    Refresh();
}

// Path and scene number are kept even without a server. With one, lessonName_ takes the name the
// server returns, which may be empty; LessonLink then gives no link.
void ShareWindow::SetLesson(const QString& path, int sceneNumber) {
    lessonPath_ = path;
    sceneNumber_ = sceneNumber;
    if (!room_) return;
    lessonName_ = room_->SetLesson(path);
    withLesson_->setVisible(!path.isEmpty());
    withLesson_->setText(
        path.isEmpty()
            ? QCoreApplication::translate("Share", "授業ファイルも配る")
            : QCoreApplication::translate("Share", "授業ファイル「%1」も配る（%2 番目の場面から）")
                  .arg(QFileInfo(path).fileName())
                  .arg(sceneNumber));
}

// For a served name "a b.ichiji" and scene 3 the link ends in "?lesson=a%20b.ichiji#scene=3". The
// query has to stand before the '#', as all after it is the fragment. Percent-encoded text is
// plain ASCII, so fromLatin1 loses nothing, and arg() is applied to the "#scene=" part alone, so
// the name's percent codes are not taken for markers.
std::optional<QString> ShareWindow::LessonLink(const QString& pageAddress) const {
    if (lessonName_.isEmpty()) return std::nullopt;
    return pageAddress + QStringLiteral("?lesson=") + QString::fromLatin1(QUrl::toPercentEncoding(lessonName_)) +
           QStringLiteral("#scene=%1").arg(sceneNumber_);
}

#else
// The header declares these members in every build, so they need bodies here too; room_ stays null
// and there is nothing to do.
void ShareWindow::ListAddresses() {}
void ShareWindow::StartServing() {}
void ShareWindow::ShowServing() {}
void ShareWindow::SetLesson(const QString& path, int sceneNumber) {
    lessonPath_ = path;
    sceneNumber_ = sceneNumber;
}
// Not reached from Refresh in this build, where serving is constantly false.
std::optional<QString> ShareWindow::LessonLink(const QString&) const { return std::nullopt; }
#endif

// Clears link and code, then tries to make both. The failing branches write only the note, so an
// old link or code cannot stay beside a message that says there is none.
void ShareWindow::Refresh() {
#ifdef ICHIJI_ROOM_SERVING
    const bool serving = room_ && room_->Serving();
    const QString served = serving ? room_->PageAddress() : QString();
#else
    const bool serving = false;
    const QString served;
#endif
    // The order decides: a fixed address wins, then the server's while it runs, then the one in
    // the settings.
    const QString address = fixedAddress_ ? *fixedAddress_ : serving ? served : SavedPageAddress();
    const bool lessonLink = serving && withLesson_ && withLesson_->isChecked() && !lessonName_.isEmpty();
    code_ = {};
    link_->clear();
    codeLabel_->clear();
    QString whyNot;
    // makeLink_ is tested because calling an empty std::function throws, and Refresh runs from the
    // constructor before ShowScene has set one.
    const std::optional<QString> link = lessonLink ? LessonLink(address)
                                        : makeLink_ && !address.isEmpty() ? makeLink_(address, &whyNot)
                                                                          : std::nullopt;
    // Tested before the missing link, since without an address there is usually no link either,
    // and the address is what the teacher can supply.
    if (address.isEmpty()) {
        note_->setText(QCoreApplication::translate(
            "Share",
            "ページのアドレスがまだありません。学校のサーバーでこのプログラムのページを開いたときの"
            "アドレスを「ページのアドレス」に入れて「設定」を押すと、リンクと QR コードが出ます。"
            "学校のサーバーがなければ、「この PC から配る」でこの PC からページを配れます。"));
    } else if (!link) {
        note_->setText(QCoreApplication::translate("Share", "この場面はリンクにできません: ") +
                       whyNot);
    } else {
        // At the screen's own pixels: each module a whole number of them.
        const qreal ratio = devicePixelRatioF();
        // The minimum is in device pixels: zoom 150 on a screen of ratio 2 gives 300 * 1.5 * 2 =
        // 900, which is 450 in layout units. ceil keeps a fractional result from falling under the
        // minimum.
        const int minimum = static_cast<int>(std::ceil(kMinimumCodePixels * zoom_ / 100.0 * ratio));
        code_ = MakeQrPicture(link->toUtf8(), minimum);
        // A link without a code is not shown at all: the field is filled only in the other branch,
        // so copying is off here too.
        if (code_.image.isNull()) {
            note_->setText(
                QCoreApplication::translate("Share", "リンクが長すぎて QR コードにできません。"));
        } else {
            note_->setText(
                lessonLink ? QCoreApplication::translate("Share",
                                                         "生徒はこの QR "
                                                         "コードを読み取るか、リンクを開くと、この"
                                                         "授業ファイルのこの場面から始められます。")
                           : QCoreApplication::translate(
                                 "Share",
                                 "生徒はこの QR "
                                 "コードを読み取るか、リンクを開くと、この場面から始められます。"));
            // The exercises travel in the scene's own link, not in the lesson link, so the line is
            // left out there. The set is built to give the number it really holds.
            if (!lessonLink && linkSet_)
                note_->setText(note_->text() + QStringLiteral("\n") +
                               QCoreApplication::translate(
                                   "Share",
                                   "リンクには演習（%1 つ、種 %2）も入っています。どのタブレットでも同じ"
                                   "演習が出て、終わると完了コードが出ます。")
                                   .arg(exercise::MakeSet(*linkSet_).exercises.size())
                                   .arg(linkSet_->seed));
            link_->setText(*link);
            link_->setCursorPosition(0);
            QPixmap pixmap = QPixmap::fromImage(code_.image);
            // Without the ratio the label would take device pixels for layout units, and the code
            // would be drawn too large and rescaled on a dense screen.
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
    // The note's length and the code's size have changed, so the window is fitted again.
    adjustSize();
}
