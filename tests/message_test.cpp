// The boxes that tell the user of a refusal quote outside text (a link, a
// lesson file's title, a file's name). Qt's boxes guess rich text from a "<":
// a link holding a tag would shout in large red letters, an image tag would
// leave a placeholder, and the text around it would be lost. These open the
// real boxes and read what they show.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "app/toolkit/event.h"
#include "app/toolkit/message.h"

namespace {

struct Seen {
    bool found = false;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QString shown;  // what the box's label draws, tags and all
};

// Runs `open`, which shows a modal box, and reads the box while it is up.
Seen WhileOpen(const std::function<void()>& open) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.found = true;
        seen.format = box->textFormat();
        seen.text = box->text();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            seen.shown = label->textFormat() == Qt::PlainText ? label->text() : QString();
        box->done(QMessageBox::Ok);
    });
    open();
    return seen;
}

const QString kMarkup = QStringLiteral(
    "授業ファイル「<font size=7 color=red>大きな赤</font><br><img src=x>.ichiji」を読み込めません。\n"
    "サーバーにつながりません。");

}  // namespace

TEST(Message, AQuotedTagIsShownAsItsCharactersWithTheReasonAfterIt) {
    SetMessageReporterForTesting(nullptr);
    const Seen seen = WhileOpen([] { ShowMessage(nullptr, kMarkup); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, kMarkup);
    EXPECT_EQ(seen.shown, kMarkup);
}

TEST(Message, AnErrorThatQuotesATagIsShownAsItsCharactersToo) {
    SetErrorReporterForTesting(nullptr);
    const Seen seen = WhileOpen([] {
        RunGuarded([](TObject*) { throw std::runtime_error(kMarkup.toStdString()); }, nullptr);
    });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_TRUE(seen.text.contains(kMarkup)) << seen.text.toStdString();
}
