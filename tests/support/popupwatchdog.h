// SPDX-License-Identifier: MIT
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Closes a menu or dialog that stays open longer than any test waits to answer one, and fails the running test
// with what it was: a test that opens one it does not expect fails within seconds instead of waiting forever.
class PopupWatchdog : public QObject {
public:
    static constexpr int GraceMs = 3000;
    PopupWatchdog();
private:
    void Check();
    QTimer timer;
    QPointer<QWidget> open;     // the popup or modal widget seen open at the last check
    QElapsedTimer since;
};
