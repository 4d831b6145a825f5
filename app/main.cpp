#include <QApplication>
#include <QFile>
#include <iostream>
#include <optional>

#include "app/language/language_choice.h"
#include "app/language/window_language.h"
#include "app/start/command_line.h"
#ifdef ICHIJI_ROOM_SERVING
#include "app/serve/web_folder.h"
#endif
#include "app/toolkit/caption_extent.h"
#include "app/window/varnok_form.h"
#include "app/zoom/zoom.h"
#ifdef Q_OS_WASM
#include "app/web/page_address.h"
#include "app/web/page_fit.h"
#include "app/web/page_probe.h"
#endif

TApplication Application;

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    UseParentConsoleForAnswers(line);
    if (const std::optional<int> status = AnswerWithoutWindow(line, std::cout, std::cerr))
        return *status;
    std::optional<DisplayGuard> guard(std::in_place);
    QApplication qt(argc, argv);
    guard.reset();
    Application.Initialize();
    // Before the window is made: it is made in its language. In the page,
    // "?lang=" of its address, else the choice kept, else the browser's
    // languages.
#ifdef Q_OS_WASM
    UseLanguage(StartLanguage(PageLanguageAsked(), BrowserLanguages()));
#else
    UseLanguage(StartLanguage(line.lang));
#endif
    Application.CreateForm(Varnok_Form);
    Varnok_Form->SetZoom(StartZoom(line.zoom));
#ifdef ICHIJI_ROOM_SERVING
    if (!line.webFolder.empty()) SetWebFolderOverride(QFile::decodeName(QByteArray::fromStdString(line.webFolder)));
#endif
    // ichiji-henkan FILE.ichiji: the lesson opens once the window is up.
    if (!line.files.empty())
        Varnok_Form->StartLesson = QFile::decodeName(QByteArray::fromStdString(line.files.front()));
    // ichiji-henkan 'https://…/index.html#v=1&…': that scene, likewise.
    if (!line.links.empty())
        Varnok_Form->StartLink = QString::fromStdString(line.links.front());
    // Tests read where each caption is drawn (a Windows program under Wine
    // shows its controls to nothing else).
    if (qEnvironmentVariableIsSet("ICHIJI_PRINT_CAPTIONS")) PrintCaptionExtentsAfterPaints(*Varnok_Form);
#ifdef Q_OS_WASM
    SetPageHost(Varnok_Form->ForPage());
    FollowPageSize(CurrentPageHost());
    InstallPageProbe(CurrentPageHost());
    OpenPageAddress(CurrentPageHost());
#endif
    const int status = Application.Run();
    Application.DestroyForms();  // while Qt is still up
    return status;
}
