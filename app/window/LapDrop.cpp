// SPDX-License-Identifier: MIT
#include "LapDrop.h"
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
QString DroppedFile(const QMimeData* Data)
{
    // The count is tested before first(), which must not be called on an empty list. Two files
    // dropped together give an empty path, as a web link does.
    if (!Data || !Data->hasUrls() || Data->urls().size() != 1 || !Data->urls().first().isLocalFile())
        return {};
    return Data->urls().first().toLocalFile();
}
}

TLapDrop::TLapDrop(QWidget* Window, std::function<void(const QString& Path)> Open) : QObject(Window), open(std::move(Open))
{
    Window->setAcceptDrops(true);
    Window->installEventFilter(this);
}

bool TLapDrop::eventFilter(QObject*, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (DroppedFile(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        // Taken out as a string now and copied into the queued call, because the event and its
        // data don't outlast the drop. A drop without a usable path is left to the window's own
        // handling.
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop: the dragging program waits for its end, never for a dialog the lap may bring up.
        QMetaObject::invokeMethod(this, [this, path] { open(path); }, Qt::QueuedConnection);
        return true;
    }
    default: return false;
    }
}
