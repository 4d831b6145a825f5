// A lesson file dropped on the page. Qt 6.4's own drop handling in the
// browser gives the program only the file's bytes as mime data, without its
// name, and no local file to open; the page (index.html) catches the drop
// first and hands the name and the bytes here. They are kept as a file of the
// program's memory file system and opened as a drop on the desktop window is.
#include <emscripten.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "app/toolkit/event.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/web/page_host.h"
#include "lesson/lesson.h"

namespace {
// One byte more than a lesson may have is enough to know it is too big; the
// page copies no more than this.
constexpr int kDropLimit = static_cast<int>(lesson::kMaxBytes) + 1;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int ichiji_drop_limit() { return kDropLimit; }

// name and data come from ichiji_alloc and are given over to the program.
extern "C" EMSCRIPTEN_KEEPALIVE void ichiji_dropped_file(char* name, int nameSize, char* data,
                                                         int size) {
    const QString fileName = QString::fromUtf8(name, std::max(nameSize, 0));
    const QByteArray content(data, std::clamp(size, 0, kDropLimit));
    std::free(name);
    std::free(data);
    // While a message box is open the window takes no drop, as on the desktop.
    const PageHost& host = CurrentPageHost();
    if (!host.window || QApplication::activeModalWidget()) return;
    RunGuarded(
        [&](TObject*) {
            QString why;
            const QString path = KeepUploadedFile(fileName, content, &why);
            if (path.isEmpty()) {
                ShowMessage(host.window, QCoreApplication::translate(
                                             "Page", "「%1」は授業ファイルとして開けません。\n%2")
                                             .arg(fileName, why));
                return;
            }
            host.dropFiles(QStringList{path});
        },
        host.window);
}
