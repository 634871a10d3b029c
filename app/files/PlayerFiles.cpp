#include "PlayerFiles.h"
#include <QDir>
#include <QFileInfo>
#include "AppInfo.h"
#include "Language.h"

TPlayerFolders TPlayerFolders::OfHome()
{
    TPlayerFolders folders;
    QString dataWhy, configWhy;
    const QString data = XdgBaseFolder(TXdgFolder::Data, dataWhy), config = XdgBaseFolder(TXdgFolder::Config, configWhy);
    if (!data.isEmpty())
        folders.Data = data + "/" + AppName;
    if (!config.isEmpty())
        folders.Config = config + "/" + AppName;
    folders.Why = dataWhy.isEmpty() ? configWhy : dataWhy;
    return folders;
}

TPlayerFile::TPlayerFile(const QString& Folder, const QString& Name, const QString& What)
    : folder(Folder), name(Name), what(What)
{
}

QString TPlayerFile::Named(const QString& Why) const
{
    return GameText("PlayerFiles", "%1 %2 %3").arg(GameText("PlayerFiles", what.toUtf8().constData()), Path(), Why);
}

QString TPlayerFile::Path() const
{
    return Kept() ? QDir(folder).filePath(name) : name;
}

TReadFile TPlayerFile::Read(qint64 Limit) const
{
    return Kept() ? ReadRegularFile(Path(), Limit) : TReadFile{};
}

TAside TPlayerFile::MoveAside(const TFileId& Seen, const QString& Why, const QString& Then, const TWarning& Warn,
                              QString& Trouble) const
{
    if (!Kept())
        return TAside::AlreadyGone;
    QString aside, reason;
    const TAside moved = ::MoveAside(Path(), Seen, AsideStem(Path()), aside, reason);
    if (moved == TAside::Moved)
        Warn(GameText("PlayerFiles", "%1; it was kept as %2 and %3").arg(Named(Why), aside, Then));
    else if (moved == TAside::Failed)
        Trouble = LeftInTheWay(Why, reason);
    return moved;
}

QString TPlayerFile::LeftInTheWay(const QString& Why, const QString& Reason) const
{
    return GameText("PlayerFiles", "%1 and cannot be moved aside (%2); it is left as it is").arg(Named(Why), Reason);
}

bool TPlayerFile::MakeFolder(QString& Why) const
{
    if (!Kept()) {
        Why = "there is no home folder to keep it in";
        return false;
    }
    return MakeFolders(folder, Why);
}

bool TPlayerFile::Writable(QString& Why) const
{
    return Kept() && FolderWritable(folder, Why);
}

bool TPlayerFile::Write(const QByteArray& Data, QString& Why) const
{
    if (!Kept()) {
        Why = "cannot be written (there is no home folder to keep it in)";
        return false;
    }
    return WriteFileAtomically(Path(), Data, Why);
}

int TPlayerFile::RemoveLeftovers() const
{
    return Kept() ? RemoveLeftoverTemporaries(Path()) : 0;
}

bool TPlayerFile::Remove() const
{
    if (!Kept() || !QFileInfo(Path()).isFile())
        return true;
    return QFile::remove(Path());
}
