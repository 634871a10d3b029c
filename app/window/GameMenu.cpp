// SPDX-License-Identifier: MIT
#include "GameMenu.h"
#include <QAccessible>
#include <QMenu>
#include <QTimer>
#include "Language.h"
#include "PlayerSettings.h"
#include "RacePause.h"
#include "RecordsDialog.h"
#include "accessible.h"
#include "fithost.h"

namespace {
// A screen reader hears the menu open on its first item and, once it closes, where the focus is again; unheard,
// the menu opens as it always did, with no item chosen.
void Run(QMenu& Menu, const QPoint& At)
{
    // The zero-delay shot fires from the event loop that exec runs, so the first item is chosen
    // once the menu is already up; chosen before exec, it would come ahead of the opening. With
    // Menu as its context, the shot is dropped if the menu goes first. value(0) yields null for a
    // menu without items instead of reading past the list.
    if (QAccessible::isActive())
        QTimer::singleShot(0, &Menu, [&Menu] { Menu.setActiveAction(Menu.actions().value(0)); });
    Menu.exec(At);
    AnnounceFocus();
}

// Both menus add their switches here, so they look and act alike. Null Settings adds nothing at
// all; a false Vibration leaves after Sound, so Sound does not depend on a controller.
void AddSwitches(QMenu& Menu, TPlayerSettings* Settings, bool Vibration)
{
    if (!Settings)
        return;
    QAction* sound = Menu.addAction(GameText("GameMenu", "Sound"));
    sound->setObjectName("sound");
    sound->setCheckable(true);
    sound->setChecked(Settings->Sound());
    // Connected only after setChecked: a new action starts unchecked, so with the sound on,
    // setChecked(true) emits toggled, and connected earlier it would write the setting back each
    // time the menu opens.
    QObject::connect(sound, &QAction::toggled, [Settings](bool On) { Settings->SetSound(On); });
    if (!Vibration)
        return;
    QAction* vibration = Menu.addAction(GameText("GameMenu", "Vibration"));
    vibration->setObjectName("vibration");
    vibration->setCheckable(true);
    vibration->setChecked(Settings->Vibration());
    QObject::connect(vibration, &QAction::toggled, [Settings](bool On) { Settings->SetVibration(On); });
}
}

void PopupRaceMenu(QWidget* Parent, const QPoint& GlobalPos, TRacePause& Pause, TPlayerSettings* Settings, bool Vibration)
{
    QMenu menu(TopLevelParent(Parent));
    QAction* pause = menu.addAction(GameText("GameMenu", "Pause"));
    pause->setObjectName("pause");
    pause->setCheckable(true);
    pause->setChecked(Pause.Paused());
    pause->setShortcut(QKeySequence(Qt::Key_P));     // shown beside the item; the window's key handler serves P
    pause->setShortcutVisibleInContextMenu(true);
    // triggered comes from the player's choice and not from setChecked above, so showing the state
    // can't toggle the race. Pause may be held by reference because exec blocks and the menu, with
    // this connection, ends with this function.
    QObject::connect(pause, &QAction::triggered, [&Pause] { Pause.Toggle(); });
    AddSwitches(menu, Settings, Vibration);
    Run(menu, GlobalPos);
}

void PopupGameMenu(QWidget* Parent, const QPoint& GlobalPos, TRecordStore* Records, TGhostFiles* Ghosts,
                   TPlayerSettings* Settings, bool Vibration, const TLapItems& Laps)
{
    QMenu menu(TopLevelParent(Parent));
    if (Records)
        AddRecordsItems(menu, Parent, *Records, Ghosts, Laps.BestLaps);
    // An empty std::function tests false, which is how a caller leaves an item out.
    if (Laps.ExportBestLap) {
        QAction* exportLap = menu.addAction(GameText("GameMenu", "Export best lap…"));
        exportLap->setObjectName("exportBestLap");
        QObject::connect(exportLap, &QAction::triggered, Laps.ExportBestLap);
    }
    if (Laps.RaceFriendLap) {
        QAction* friendLap = menu.addAction(GameText("GameMenu", "Race a friend's lap…"));
        friendLap->setObjectName("raceFriendLap");
        QObject::connect(friendLap, &QAction::triggered, Laps.RaceFriendLap);
    }
    AddSwitches(menu, Settings, Vibration);
    if (Settings) {     // between races only: a race already under way keeps the ghost it started with
        QAction* ghost = menu.addAction(GameText("GameMenu", "Race against your best lap"));
        ghost->setObjectName("ghost");
        ghost->setCheckable(true);
        // Set before the connection below, for the same reason as in AddSwitches: showing the
        // stored value must not count as a change.
        ghost->setChecked(Settings->Ghost());
        QObject::connect(ghost, &QAction::toggled, [Settings](bool On) { Settings->SetGhost(On); });
    }
    Run(menu, GlobalPos);
}
