// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QObject>
#include <QString>

class QWidget;

// A file dropped on the window (from a file manager, a mail or chat program): its local path goes to Open.
// Only drags that carry one local file are taken.
class TLapDrop : public QObject {
public:
    TLapDrop(QWidget* Window, std::function<void(const QString& Path)> Open);
    bool eventFilter(QObject* Watched, QEvent* Event) override;
private:
    std::function<void(const QString& Path)> open;
};
