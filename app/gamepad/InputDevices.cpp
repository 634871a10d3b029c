// SPDX-License-Identifier: MIT
#include "InputDevices.h"
#include <QDir>
#include <QFile>
#include <QStringList>

namespace {
constexpr int FirstJoystickButton = 0x120;     // BTN_JOYSTICK, BTN_TRIGGER
constexpr int LastGamepadButton = 0x13f;       // the gamepad's buttons (BTN_SOUTH 0x130 ..) end below 0x140
constexpr qint64 MaxCapabilityBytes = 4096;
constexpr int WordBits = int(sizeof(long)) * 8;     // the kernel writes its longs, as wide as ours
}

bool HasJoystickButton(const QString& KeyCapabilities)
{
    const QStringList words = KeyCapabilities.simplified().split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {     // i counts from the least significant word
        const QString& text = words[words.size() - 1 - i];
        bool ok = false;
        const quint64 word = text.toULongLong(&ok, 16);
        if (!ok || text.size() > WordBits / 4)
            return false;
        for (int bit = 0; bit < WordBits; ++bit)
            if ((word >> bit & 1) && i * WordBits + bit >= FirstJoystickButton && i * WordBits + bit <= LastGamepadButton)
                return true;
    }
    return false;
}

bool JoystickPresent(const QString& SysInput)
{
    const QStringList devices = QDir(SysInput).entryList({"event*"}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& device : devices) {
        QFile key(SysInput + "/" + device + "/device/capabilities/key");
        if (key.open(QIODevice::ReadOnly) && HasJoystickButton(QString::fromLatin1(key.read(MaxCapabilityBytes))))
            return true;
    }
    return false;
}
