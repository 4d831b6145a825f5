#pragma once
// Where the program finds the page's folder (scripts/build-web's build/web,
// with its licences) to hand to the room's tablets.
#include <QString>
#include <QStringList>

// Given on the command line (--web-folder DIR): looked at first.
void SetWebFolderOverride(const QString& folder);

// The places looked at, in order: the folder given on the command line;
// "web" beside the exe (the Windows zip); ../share/ichiji-henkan/web from
// the exe's folder (/usr/share/ichiji-henkan/web of the Debian package, or
// any other prefix it is installed under); in a build tree of the sources,
// the page that scripts/build-web made there.
QStringList WebFolderPlaces();

// The first of them that holds the page (its index.html); empty when none does.
QString FindWebFolder();
