// SPDX-License-Identifier: MIT
#include "LapSharing.h"
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include "GhostFiles.h"
#include "Language.h"
#include "LapFile.h"
#include "PlayerSettings.h"
#include "RecordStore.h"
#include "fithost.h"

namespace {
QString ExportTitle() { return GameText("LapSharing", "Export best lap"); }

QString Filter()
{
    return GameText("LapSharing", "Tarnwick laps (*.%1)").arg(LapFileSuffix);
}

// The system may name a documents folder that doesn't exist; the home folder stands in for it.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

TLapDialogs QtDialogs()
{
    TLapDialogs d;
    d.SavePath = [](QWidget* Parent, const QString& Suggested) {
        QFileDialog dialog(TopLevelParent(Parent), ExportTitle(), QDir(StartFolder()).filePath(Suggested), Filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(LapFileSuffix);     // before the question whether to replace a file of that name
        // Cancelling and an empty selection both come back as the empty path that callers take for
        // cancelled.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
    };
    d.OpenPath = [](QWidget* Parent) {
        return QFileDialog::getOpenFileName(TopLevelParent(Parent), RaceFriendTitle(), StartFolder(),
                                            Filter() + ";;" + GameText("LapSharing", "All files (*)"));
    };
    d.AskName = [](QWidget* Parent) -> std::optional<QString> {
        QInputDialog dialog(TopLevelParent(Parent));
        dialog.setWindowTitle(ExportTitle());
        dialog.setLabelText(GameText("LapSharing", "Your name, shown to the friends who race your laps (it may stay empty):"));
        dialog.setInputMode(QInputDialog::TextInput);
        // QInputDialog gives no access to its line edit, so it is looked up among the children.
        // This only limits the typing; ExportBestLap cuts the name itself as well, since another
        // AskName may not.
        if (auto* edit = dialog.findChild<QLineEdit*>())
            edit->setMaxLength(TLapFiles::MostNameLength);
        // Cancelled must differ from an empty text, which is a valid answer and gets stored.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    };
    d.Warn = [](QWidget* Parent, const QString& Title, const QString& Message) {
        QMessageBox box(QMessageBox::Warning, Title, Message, QMessageBox::Ok, TopLevelParent(Parent));
        box.setTextFormat(Qt::PlainText);     // a file's name is never markup
        box.exec();
    };
    return d;
}
}

TLapDialogs& LapDialogs()
{
    // Built at the first call and handed out by reference, so a dialog replaced by a caller stays
    // replaced for later calls.
    static TLapDialogs dialogs = QtDialogs();
    return dialogs;
}

QString RaceFriendTitle()
{
    return GameText("LapSharing", "Race a friend's lap");
}

// What can rule the export out is checked first, the lap and then its path, so the player isn't
// asked for a name or a file in vain. BugSize indexes BugSizeNames unchecked and must be one of
// its sizes.
bool ExportBestLap(QWidget* Parent, const TRecordStore& Records, TGhostFiles* Ghosts, TPlayerSettings* Settings, int BugSize)
{
    const QString size = GameText("TForm1", BugSizeNames[size_t(BugSize)], "BugSizeGrp");
    const std::vector<TLap> best = RankedLaps(Records.Laps(), BugSize, 1);
    if (best.empty()) {
        LapDialogs().Warn(Parent, ExportTitle(), GameText("LapSharing", "There is no best lap of %1 to export yet.").arg(size));
        return false;
    }
    std::optional<TGhostPath> path = Ghosts ? Ghosts->Load(best[0]) : std::nullopt;
    // No ghost store, a path that could not be loaded and an empty path all end in the same
    // message.
    if (!path || path->Empty()) {
        LapDialogs().Warn(Parent, ExportTitle(),
                          GameText("LapSharing", "The best lap of %1 has no ghost's path to export: it was run before "
                                                 "paths were kept, or its path was lost. Your next best lap of %1 will have one.")
                              .arg(size));
        return false;
    }
    // None means never asked; a stored empty name is an answer and brings up no question.
    std::optional<QString> name = Settings ? Settings->PlayerName() : std::nullopt;
    if (!name) {
        name = LapDialogs().AskName(Parent);
        if (!name)
            return false;
        name = TLapFiles::ShownName(name->left(TLapFiles::MostNameLength));
        // Kept before the file is chosen, so a player who cancels the next dialog isn't asked
        // again at the next export.
        if (Settings)
            Settings->SetPlayerName(*name);
    }
    const QString file = LapDialogs().SavePath(Parent, TLapFiles::SuggestedFileName(best[0]));
    if (file.isEmpty())
        return false;
    QString message;
    // The path is moved into the lap file, so it must not be used after this call; Write gives the
    // reason for a failure in message.
    if (!TLapFiles::Write(file, {best[0], *name, std::move(*path)}, message)) {
        LapDialogs().Warn(Parent, ExportTitle(), message);
        return false;
    }
    return true;
}
