#pragma once
// What the page's own address asks for, in the browser: a scene in its
// fragment ("#v=1&…"), or a lesson file beside the page ("?lesson=NAME",
// with "#scene=N"). Opened once the window is up, and again whenever the
// fragment changes (a second link opened in the same tab). An address that
// asks for nothing changes nothing; one that cannot be opened gets a message
// saying what is wrong, and the window stays as it was.

#include <QStringList>
#include <string>

#include "app/web/page_host.h"

void OpenPageAddress(const PageHost& host);

// The language the address asks for ("?lang=en", "?lang=ja"; empty when
// none), and the browser's languages in the user's order
// (navigator.languages), for the window's start (app/language/).
std::string PageLanguageAsked();
QStringList BrowserLanguages();
