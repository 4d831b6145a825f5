/*
 * Lists the folders that may hold the page and picks the first with an index.html, searching
 * afresh at each call.
 */
#include "app/serve/web_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
}  // namespace

void SetWebFolderOverride(const QString& folder) { Override() = folder; }

QStringList WebFolderPlaces() {
    QStringList places;
    if (!Override().isEmpty()) places << QDir(Override()).absolutePath();
    const QDir exe(QCoreApplication::applicationDirPath());
    places << exe.filePath(QStringLiteral("web"));
    // From /usr/bin this gives /usr/share/ichiji-henkan/web, with the ".." resolved in the text
    // alone.
    places << QDir::cleanPath(exe.filePath(QStringLiteral("../share/ichiji-henkan/web")));
#if defined(ICHIJI_BUILD_TREE) && defined(ICHIJI_SOURCE_TREE)
    // Only for a program run from its build tree, never an installed one.
    if (QDir::cleanPath(exe.absolutePath()).startsWith(QStringLiteral(ICHIJI_BUILD_TREE)))
        places << QStringLiteral(ICHIJI_SOURCE_TREE "/build/web");
#endif
    return places;
}

QString FindWebFolder() {
    // An override without the page is passed over silently, and the next place is tried.
    for (const QString& place : WebFolderPlaces())
        if (QFileInfo(QDir(place).filePath(QStringLiteral("index.html"))).isFile()) return place;
    return {};
}
