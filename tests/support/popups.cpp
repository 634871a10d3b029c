// SPDX-License-Identifier: MIT
#include "popups.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

QStringList TakePopup(const QString& Choose)
{
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return texts;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
        texts << a->text() + (a->isChecked() ? " (checked)" : "") + (a->isEnabled() ? "" : " (disabled)");
        // When two items share the text, the later one is chosen.
        if (a->text() == Choose)
            chosen = a;
    }
    if (chosen) {
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        menu->close();
    }
    return texts;
}

QStringList RightClickMenu(QWidget* Form, QPoint At, const QString& Choose, const std::function<void()>& While)
{
    QWidget* target = Form->childAt(At) ? Form->childAt(At) : Form;
    QStringList offered;
    // Queued before the event is sent: an open menu holds up sendEvent in its own loop, and the
    // timer fires there.
    QTimer::singleShot(0, [&] {
        if (While)
            While();
        offered = TakePopup(Choose);
    });
    // The event carries the same point twice, in the target's coordinates and the screen's.
    QContextMenuEvent e(QContextMenuEvent::Mouse, target->mapFrom(Form, At), Form->mapToGlobal(At));
    QApplication::sendEvent(target, &e);
    // If no menu opened, the timer is still pending; it runs here, while the locals it refers to
    // exist.
    QCoreApplication::processEvents();
    return offered;
}
