#pragma once
#include <QDialog>
#include <functional>
#include <optional>

#include "app/share/qr_picture.h"
#include "exercise/exercise_set.h"

class CompletionCodeField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class RoomServer;

// The window 「この場面を共有」: the link to a scene as text that can be
// selected, a button that copies it, and its QR code, large enough to be
// scanned from the back of a classroom off the projected screen. It does not
// block the main window.
//
// Where the page is served: in the browser the page's own address, fixed;
// on the desktop the address the teacher gives once in the window
// (「ページのアドレス」), kept in the settings. Until there is one the window
// says so and shows neither link nor code.
//
// On the desktop the program can also hand the page out itself
// (「この PC から配る」, app/serve/room_server.h): then the link is to this
// PC's address on the room's network, and to the open lesson too when the
// teacher asks (「授業ファイルも配る」), until 「停止」 or the program's end.
class ShareWindow final : public QDialog {
    Q_OBJECT
public:
    // pageAddress: the page's own address (the browser), or none (ask).
    // zoom: the main window's zoom in per cent; the code is at least
    // kMinimumCodePixels across at 100 %.
    ShareWindow(QWidget* owner, std::optional<QString> pageAddress, int zoom);

    static constexpr int kMinimumCodePixels = 300;

    // Makes the link to the scene shown for a page's address, or says why
    // there is none.
    using LinkMaker = std::function<std::optional<QString>(const QString& pageAddress, QString* whyNot)>;
    // Shows the link to a scene and its code; zoom as for the constructor.
    void ShowScene(LinkMaker makeLink, int zoom);

    // The link shown; empty when none is.
    QString Link() const;
    // The code as drawn (null when none is shown).
    const QrPicture& Code() const { return code_; }

    QLineEdit* LinkField() const { return link_; }
    QPushButton* CopyButton() const { return copy_; }
    QLineEdit* AddressField() const { return address_; }  // none in the browser
    QPushButton* AddressButton() const { return setAddress_; }
    QLabel* Note() const { return note_; }
    QLabel* CodeLabel() const { return codeLabel_; }

    // The exercise set the link carries (the note says so; the link itself
    // is the LinkMaker's), and the set whose completion codes the window
    // reads in its 「完了コード」 field (none hides the field).
    void SetExercises(std::optional<exercise::ExerciseSet> inLink,
                      std::optional<exercise::ExerciseSet> ofCodes);
    CompletionCodeField* CodeField() const { return codeField_; }

    // The open lesson's file (empty: none) and the scene on the screen (1-based).
    void SetLesson(const QString& path, int sceneNumber);

    // 「この PC から配る」 and its parts; none in the browser.
    RoomServer* Room() const { return room_; }
    QPushButton* ServeButton() const { return serve_; }
    QPushButton* StopButton() const { return stop_; }
    QComboBox* AddressChoice() const { return serveAddress_; }
    QSpinBox* PortField() const { return port_; }
    QLabel* ServeNote() const { return serveNote_; }
    QCheckBox* LessonBox() const { return withLesson_; }
    // Fills the address choice again (the PC's interfaces may have changed).
    void ListAddresses();

private:
    void Refresh();
    void TakeAddress();
    void StartServing();
    void ShowServing();
    std::optional<QString> LessonLink(const QString& pageAddress) const;

    std::optional<QString> fixedAddress_;
    int zoom_;
    LinkMaker makeLink_;
    QrPicture code_;
    QLabel* note_;
    QLineEdit* address_ = nullptr;
    QPushButton* setAddress_ = nullptr;
    QLineEdit* link_;
    QPushButton* copy_;
    QLabel* codeLabel_;
    CompletionCodeField* codeField_;
    std::optional<exercise::ExerciseSet> linkSet_;
    RoomServer* room_ = nullptr;
    QPushButton* serve_ = nullptr;
    QPushButton* stop_ = nullptr;
    QComboBox* serveAddress_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLabel* serveNote_ = nullptr;
    QCheckBox* withLesson_ = nullptr;
    QString lessonPath_;
    QString lessonName_;  // as served
    int sceneNumber_ = 1;
};
