// SPDX-License-Identifier: MIT
#include "popupwatchdog.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QtTest>

namespace {
constexpr int CheckMs = 100;

QString Describe(QWidget* W)
{
    if (auto* menu = qobject_cast<QMenu*>(W)) {
        QStringList items;
        for (const QAction* a : menu->actions())
            items << a->text();
        return "a menu (" + items.join(", ") + ")";
    }
    return QString("a %1 \"%2\"").arg(W->metaObject()->className(), W->windowTitle());
}

// The menu or dialog waiting for an answer: a popup, a modal window, or a modal dialog the toolkit does not count as
// a window of its own (one drawn inside a graphics scene, where it would block all the same).
QWidget* Waiting()
{
    if (QWidget* w = QApplication::activePopupWidget())
        return w;
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && (dialog->isModal() || dialog->testAttribute(Qt::WA_ShowModal)))
            return dialog;
    }
    return nullptr;
}
}

PopupWatchdog::PopupWatchdog()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;     // no widgets, nothing that could open
    connect(&timer, &QTimer::timeout, this, [this] { Check(); });
    timer.start(CheckMs);
}

void PopupWatchdog::Check()
{
    QWidget* w = Waiting();
    if (w != open) {
        open = w;
        since.start();
        return;
    }
    if (!w || since.elapsed() < GraceMs)
        return;
    const QString what = Describe(w);
    open = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
    QTest::qFail(qPrintable(what + " opened and waited for an answer; it was closed after "
                            + QString::number(GraceMs / 1000) + " s"),
                 __FILE__, __LINE__);
}
