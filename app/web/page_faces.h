#pragma once
// The page carries its faces cut to the characters the program itself shows
// (app/web/shown_characters.txt), a small part of the whole faces. The whole
// faces (17 MB, about 10 MB compressed) are fetched only when a text that
// comes from outside (a lesson's title, a scene's name, a file's name)
// needs a character the cut faces lack: forty tablets of a room that show
// only the program's own texts never fetch them. Until they arrive, or
// without a network, such a character shows as the cut face's box, never as
// nothing.
#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>

class QWidget;

// Whether the cut faces hold every character of `text`; line breaks and
// other control characters are drawn as nothing and need no glyph.
bool CutFacesHold(QStringView text);

// Watches the texts the program's windows show (captions, titles, fields,
// menus) as they are drawn, and calls `need` once, with the first text that
// needs a character the cut faces lack.
class WholeFacesWatch final : public QObject {
  public:
    explicit WholeFacesWatch(std::function<void(const QString& text)> need,
                             QObject* parent = nullptr);
    ~WholeFacesWatch() override;
    bool Asked() const { return asked_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Look(const QWidget& widget);

    std::function<void(const QString&)> need_;
    bool asked_ = false;
};
