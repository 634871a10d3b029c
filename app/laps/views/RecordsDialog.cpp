#include "RecordsDialog.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>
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

void AddRecordsItems(QMenu& Menu, QWidget* Parent, TRecordStore& Store, TGhostFiles* Ghosts)
{
    QAction* show = Menu.addAction(GameText("RecordsDialog", "Best laps…"));
    show->setShortcut(BestLapsKey);     // shown beside the item; the window's own shortcut serves the key
    show->setShortcutVisibleInContextMenu(true);
    QObject::connect(show, &QAction::triggered, [Parent, &Store] { ShowBestLaps(Parent, Store); });
    Menu.installEventFilter(new BestLapsKeyInMenu(Menu, *show));
    QObject::connect(Menu.addAction(GameText("RecordsDialog", "Forget best laps…")), &QAction::triggered,
                     [Parent, &Store, Ghosts] { ForgetBestLaps(Parent, Store, Ghosts); });
}

void ShowBestLaps(QWidget* Parent, const TRecordStore& Store)
{
    QDialog* dialog = NewBestLapsDialog(TopLevelParent(Parent), Store);
    dialog->exec();
    delete dialog;
}

QDialog* NewBestLapsDialog(QWidget* Parent, const TRecordStore& Store)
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
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(NewLapTabs(dialog, Store.Laps(), Store.Folded()));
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
