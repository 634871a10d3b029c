// SPDX-License-Identifier: MIT
#include "RecordsDialog.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include "FriendLap.h"
#include "GameShortcuts.h"
#include "Language.h"
#include "LapKeeper.h"
#include "LapTabs.h"
#include "RecordStore.h"
#include "RecordsTable.h"
#include "fithost.h"

namespace {
// The open menu has the keyboard, so the window's own shortcut cannot serve the key it shows beside the item.
class BestLapsKeyInMenu : public QObject {
public:
    BestLapsKeyInMenu(QMenu& Menu, QAction& Show) : QObject(&Menu), menu(Menu), show(Show) {}
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(Event);
        if (QKeySequence(key->keyCombination()) != BestLapsKey)
            return false;
        if (Event->type() == QEvent::ShortcutOverride) {
            Event->accept();     // a key press for the menu, not a shortcut
            return true;
        }
        menu.close();
        show.trigger();
        return true;
    }
private:
    QMenu& menu;
    QAction& show;
};
}

// The modifier's name beside a menu item, where the toolkit's own word is not the one the keyboard and the home page use
// (its Spanish says Control).
[[maybe_unused]] const char* const ControlKeyName = QT_TRANSLATE_NOOP("QShortcut", "Ctrl");

void AddRecordsItems(QMenu& Menu, QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts, const TBestLapsExtras& Extras)
{
    QAction* show = Menu.addAction(GameText("RecordsDialog", "Best laps…"));
    show->setShortcut(BestLapsKey);     // shown beside the item; the window's own shortcut serves the key
    show->setShortcutVisibleInContextMenu(true);
    QObject::connect(show, &QAction::triggered, [Parent, &Store, Extras] { ShowBestLaps(Parent, Store, Extras); });
    Menu.installEventFilter(new BestLapsKeyInMenu(Menu, *show));
    QObject::connect(Menu.addAction(GameText("RecordsDialog", "Forget best laps…")), &QAction::triggered,
                     [Parent, &Store, Ghosts] { ForgetBestLaps(Parent, Store, Ghosts); });
}

void ShowBestLaps(QWidget* Parent, const TRecordStore& Store, const TBestLapsExtras& Extras)
{
    QDialog* dialog = NewBestLapsDialog(TopLevelParent(Parent), Store, Extras);
    dialog->exec();
    delete dialog;
}

QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store, const TBestLapsExtras& Extras)
{
    auto* dialog = new QDialog(Parent);
    dialog->setWindowTitle(GameText("RecordsDialog", "Best laps"));
    dialog->setObjectName("bestLapsDialog");
    const std::vector<QStringList> rows = RecordRows(Store.Laps(), Store.Folded());
    QTableWidget* table = NewLapTable(dialog, "bestLaps", RecordHeaders(), rows, int(rows.size()), 0);
    // Where the laps are, and why they are not being kept where that is so: no box at start, but here it shows.
    const QString trouble = Store.Trouble();
    const QString kept = GameText("RecordsDialog", "Kept in %1").arg(Store.Path());
    auto* where = new QLabel(trouble.isEmpty() ? kept
                                               : GameText("RecordsDialog", "Laps are not being kept: %1.")
                                                     .arg(trouble),
                             dialog);
    where->setObjectName("lapsKept");
    where->setWordWrap(!trouble.isEmpty());
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QTabWidget* tabs = NewLapTabs(dialog, Store.Laps(), Store.Folded());
    if (Extras.Export) {
        QPushButton* exportLap = buttons->addButton(GameText("RecordsDialog", "Export best lap…"), QDialogButtonBox::ActionRole);
        exportLap->setObjectName("exportBestLap");
        const auto enable = [exportLap, &Store](int Size) { exportLap->setEnabled(!RankedLaps(Store.Laps(), Size, 1).empty()); };
        enable(tabs->currentIndex());
        QObject::connect(tabs, &QTabWidget::currentChanged, exportLap, enable);
        QObject::connect(exportLap, &QPushButton::clicked, dialog,
                         [dialog, tabs, Export = Extras.Export] { Export(dialog, tabs->currentIndex()); });
    }
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(tabs);
    if (Extras.Friend)
        layout->addWidget(NewFriendLapPanel(dialog, *Extras.Friend));
    layout->addWidget(where);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);     // the table's own size: nothing to gain from resizing
    return dialog;
}

void ForgetBestLaps(QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts)
{
    Parent = TopLevelParent(Parent);
    const QString title = GameText("RecordsDialog", "Forget best laps");
    const auto answer = QMessageBox::question(
        Parent, title, GameText("RecordsDialog", "Forget every lap and best lap of every Bug Size? This cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes && !ForgetLaps(Store, Ghosts))
        QMessageBox::warning(Parent, title,
                             GameText("RecordsDialog", "The best laps could not be forgotten on disk: %1 could not be written.")
                                 .arg(Store.Path()));
}
