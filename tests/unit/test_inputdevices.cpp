// SPDX-License-Identifier: MIT
#include <QtTest>

#include "InputDevices.h"

// The kernel's key capabilities of real devices, one hexadecimal long (64 bits) a word, the most significant first.
class InputDevicesTest : public QObject {
    Q_OBJECT
private slots:
    void joystickButtons_data();
    void joystickButtons();
    void eventDevicesOfAFolder();
};

void InputDevicesTest::joystickButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("joystick");
    // Word 4 (bits 256..319) holds BTN_JOYSTICK 0x120 .. BTN_THUMBR 0x13e: its bits 32..62.
    QTest::newRow("a gamepad: BTN_SOUTH .. BTN_THUMBR") << "7fdb000000000000 0 0 0 0" << true;
    // 100000000 is bit 32 of word 4: 256 + 32 = 288, which is 0x120, the lowest code that counts.
    QTest::newRow("a joystick: BTN_TRIGGER alone") << "100000000 0 0 0 0" << true;
    // Words count from the right, so two more in front leave word 4 in place; bit 48 there is 304,
    // or 0x130.
    QTest::newRow("BTN_GAMEPAD, with D-pad buttons above") << "f 0 1000000000000 0 0 0 0" << true;
    // Bits 16 to 18 of word 4 are 0x110 to 0x112, below the range.
    QTest::newRow("a mouse: BTN_LEFT, BTN_RIGHT, BTN_MIDDLE") << "70000 0 0 0 0" << false;
    QTest::newRow("a keyboard's keys, none at 0x120") << "fffffffffffffffe" << false;
    // Bit 0 of word 5 is 320, one past the end of word 4.
    QTest::newRow("BTN_DIGI 0x140, a tablet's, just above") << "1 0 0 0 0 0" << false;
    QTest::newRow("nothing") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not hexadecimal") << "7fdbzz000000000 0 0 0 0" << false;
    // Seventeen digits need more than 64 bits; dropping the first would leave the gamepad's word.
    QTest::newRow("a word wider than a long") << "17fdb000000000000 0 0 0 0" << false;
}

void InputDevicesTest::joystickButtons()
{
    QFETCH(QString, key);
    QFETCH(bool, joystick);
    QCOMPARE(HasJoystickButton(key + "\n"), joystick);
}

void InputDevicesTest::eventDevicesOfAFolder()
{
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    // The file closes as the lambda returns, so its contents are written before the next look. A
    // failing QVERIFY in here leaves the lambda, not the test.
    const auto device = [&](const QString& Name, const QByteArray& Key) {
        QVERIFY(QDir(sys.path()).mkpath(Name + "/device/capabilities"));
        QFile key(sys.path() + "/" + Name + "/device/capabilities/key");
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write(Key + "\n");
    };
    QVERIFY(!JoystickPresent(sys.path()));
    device("event0", "70000 0 0 0 0");
    device("mouse0", "7fdb000000000000 0 0 0 0");     // only event devices count
    QVERIFY(!JoystickPresent(sys.path()));
    device("event7", "7fdb000000000000 0 0 0 0");
    QVERIFY(JoystickPresent(sys.path()));
    // A folder that does not exist counts as no joystick.
    QVERIFY(!JoystickPresent(sys.path() + "/none"));
}

QTEST_MAIN(InputDevicesTest)
#include "test_inputdevices.moc"
