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
    QWidget* w = QApplication::activePopupWidget();
    if (!w)
        w = QApplication::activeModalWidget();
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
