#pragma once
// Where the page is served, for the links that carry a scene to the class
// (the address with the scene in its fragment). On the desktop the teacher
// gives it once and it is kept in the settings, beside the zoom.
#include <QString>

// The kept address of the page, or empty when none is kept.
QString SavedPageAddress();
void SavePageAddress(const QString& address);

// Why an address cannot be the page's (empty when it can): an http or https
// address of a server, without "?" or "#" (the link adds the fragment, and a
// query would ask the page for something else), at most kMaxPageAddress
// characters.
inline constexpr int kMaxPageAddress = 1000;
QString PageAddressProblem(const QString& address);
