#pragma once
// The link that carries a scene to the class: the address where the page is
// served, with the scene in its fragment. On the desktop the teacher gives
// that address once and it is kept in the settings, beside the zoom.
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

// The page's address with the fragment after "#".
QString ShareLink(const QString& pageAddress, const QString& fragment);
