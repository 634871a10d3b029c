// SPDX-License-Identifier: MIT
#include "WindowAssets.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>
#include "Language.h"
#include "iconfiles.h"

String CreditUrl()
{
    // The home page is installed as share/tarnwick/index.html beside bin/ (or Debian's games/); the build tree
    // mirrors that share/.
    QString page = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + HomePage);
    // The page of the player's language is index.de.html beside it, where there is one.
    if (const QString language = LanguageInUse(); !language.isEmpty())
        if (const QString translated = page.chopped(5) + "." + language + ".html"; QFileInfo::exists(translated))
            page = translated;
    return QString::fromLatin1(QUrl::fromLocalFile(page).toEncoded());
}

QIcon WindowIcon()
{
    // Picked by suffix by hand: a name filter would compile a regular expression for the one walk.
    QStringList files;
    QDirIterator sizes(":/icons", QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        if (const QString file = sizes.next(); file.endsWith(".png"))
            files.append(file);
    return IconFromFiles(files);
}
