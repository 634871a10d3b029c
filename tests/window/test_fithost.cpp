// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QScreen>
#include <QMenu>
#include <QTemporaryDir>
#include "GameMenu.h"
#include "RecordStore.h"
#include "RecordsDialog.h"
#include "fithost.h"
#include "game_support.h"

Q_DECLARE_METATYPE(QSize)

class FitHostTest : public QObject {
    Q_OBJECT
private slots:
    void factor_data();
    void factor();
    void windowShownToFit();
    void firstFocusIsResetBtn();
    void tabThroughTheHost_data();
    void tabThroughTheHost();
    void dialogsAndMenusAreWindowsOfTheirOwn();
    void aUsersScaleMeansNoFit_data();
    void aUsersScaleMeansNoFit();
    void backgroundClickFocusesTheWindow();
    void resizedHostScalesTheCourseInLogicalPixels();
    void framesKeptWhenScaled_data();
    void framesKeptWhenScaled();
};

void FitHostTest::factor_data()
{
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<bool>("userScale");
    QTest::addColumn<double>("expected");
    // The framed window is 1486 x 829 around the 1468 x 784 client area; the factor is the smaller ratio.
    QTest::newRow("1366x768: width limits") << QSize(1366, 768) << false << 1366 / 1486.0;     // 0.91925
    QTest::newRow("1280x720: width limits") << QSize(1280, 720) << false << 1280 / 1486.0;     // 0.86137
    QTest::newRow("1280x800: width limits") << QSize(1280, 800) << false << 1280 / 1486.0;
    QTest::newRow("1600x768: height limits") << QSize(1600, 768) << false << 768 / 829.0;      // 0.92642
    QTest::newRow("1485x829: one pixel short") << QSize(1485, 829) << false << 1485 / 1486.0;
    QTest::newRow("1486x829: holds it") << QSize(1486, 829) << false << 1.0;
    QTest::newRow("1920x1080: holds it") << QSize(1920, 1080) << false << 1.0;
    QTest::newRow("800x480: the floor") << QSize(800, 480) << false << 0.6;                    // 0.538 < 0.6
    QTest::newRow("1366x768, the user's scale") << QSize(1366, 768) << true << 1.0;
}

void FitHostTest::factor()
{
    QFETCH(QSize, workArea);
    QFETCH(bool, userScale);
    QFETCH(double, expected);
    QVERIFY2(qAbs(FitFactor(workArea, QSize(1468, 784), userScale) - expected) < 1e-9,
             qPrintable(QString::number(FitFactor(workArea, QSize(1468, 784), userScale), 'f', 6)));
}

void FitHostTest::windowShownToFit()
{
    // Worked by hand: 1366 / 1486 = 0.919246; 1468 and 784 times that are 1349.45 and 720.69.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const bool small = screen == QSize(1366, 768);
    if (!small && screen != QSize(1920, 1080))
        QSKIP("run on an offscreen screen of 1366 x 768 or 1920 x 1080");
    GameWindow g;
    g.f->Show();
    QCoreApplication::processEvents();
    FitHost* host = FitHost::Of(g.f->Handle());
    QCOMPARE(host != nullptr, small);
    QCOMPARE(g.f->Handle()->size(), QSize(1468, 784));     // the game's own coordinates are unchanged
    QCOMPARE(g.f->ClientWidth(), 1468);
    QCOMPARE(g.f->ClientHeight(), 784);
    if (!small) {
        QVERIFY(g.f->Handle()->isWindow() && g.f->Handle()->windowHandle());
        return;
    }
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCOMPARE(host->size(), QSize(1349, 721));
    QCOMPARE(host->windowTitle(), g.f->Handle()->windowTitle());
    // The context menu opens at the window's point mapped to the screen: (100, 200) is shown at (91.9, 183.8).
    const QPoint menuAt = g.f->Handle()->mapToGlobal(QPoint(100, 200));
    const QPoint expected = host->mapToGlobal(QPoint(92, 184));
    QVERIFY2((menuAt - expected).manhattanLength() <= 1, qPrintable(QString("%1,%2").arg(menuAt.x()).arg(menuAt.y())));
    QCoreApplication::processEvents();
    // Shape1's middle (475, 344) scaled: (436.6, 316.2); its fill is 0x00FF80, RGB(128, 255, 0).
    const QImage shown = host->grab().toImage();
    const QColor post = shown.pixelColor(437, 316);
    QVERIFY2(qAbs(post.red() - 128) <= 24 && post.green() >= 231 && post.blue() <= 24,
             qPrintable(post.name()));
    // Unscaled, that place lies between posts on the window's background: the picture is scaled, not cropped.
    const QColor unscaled = shown.pixelColor(475, 344);
    QVERIFY2(!(unscaled.green() >= 231 && unscaled.blue() <= 24), qPrintable(unscaled.name()));
}

// As in a window of its own: when the window first becomes active, the first control in tab order has the focus.
void FitHostTest::firstFocusIsResetBtn()
{
    GameWindow g;
    g.f->Show();
    QWidget* top = FitHost::Of(g.f->Handle()) ? static_cast<QWidget*>(FitHost::Of(g.f->Handle())) : g.f->Handle();
    QVERIFY(QTest::qWaitForWindowActive(top));
    QCoreApplication::processEvents();
    QWidget* focus = FocusedWidget();
    QVERIFY2(focus == g.f->ResetBtn->Handle(), focus ? focus->metaObject()->className() : "no focus");
    QVERIFY(g.f->ResetBtn->Handle()->hasFocus());
}

void FitHostTest::tabThroughTheHost_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void FitHostTest::tabThroughTheHost()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    GameWindow g;
    g.f->Show();
    FitHost* host = FitHost::Of(g.f->Handle());
    if (!host)
        QSKIP("the window fits this screen: no host");
    QVERIFY(QTest::qWaitForWindowExposed(host));
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    g.f->ResetBtn->SetFocus();
    QCOMPARE(FocusedWidget(), g.f->ResetBtn->Handle());
    // The keys reach the host's window: each moves the focus to the next of the window's controls in the order of
    // a window of its own (Shift+Tab from Reset, the first, to the Bug Size group, the last), and round to Reset.
    const QStringList order{"ResetBtn", "VBar", "AngleBar", "Memo1", "StartBtn", "StaticText1", "BugSizeGrp"};
    QStringList expected = order.mid(1) << order[0];
    if (modifiers)
        expected = QStringList(order.rbegin(), order.rend() - 1) << order[0];
    QStringList stops;
    for (const QString& next : expected) {
        QTest::keyClick(host, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        QWidget* focus = FocusedWidget();
        stops << (focus == g.FocusTarget(next) ? next : QString("not %1 but %2").arg(next, focus ? focus->metaObject()->className() : "none"));
    }
    QCOMPARE(stops, expected);
}


void FitHostTest::dialogsAndMenusAreWindowsOfTheirOwn()
{
    // A top-level child of a widget in the host's scene is drawn inside the scene, frameless and cut at its edges:
    // the best laps and the menu open as windows of their own, owned by the host.
    if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768))
        QSKIP("run on an offscreen screen of 1366 x 768");
    GameWindow g;
    g.f->Show();
    QCoreApplication::processEvents();
    FitHost* host = FitHost::Of(g.f->Handle());
    QVERIFY(host);
    QTemporaryDir dir;
    TRecordStore store(dir.path(), [](const QString&) {});
    store.Load();
    QWidget* dialogParent = nullptr;
    bool dialogEmbedded = true;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogParent = modal->parentWidget();
            dialogEmbedded = modal->graphicsProxyWidget() != nullptr;
            modal->close();
        }
    });
    ShowBestLaps(g.f->Handle(), store);
    QCOMPARE(dialogParent, static_cast<QWidget*>(host));
    QVERIFY(!dialogEmbedded);
    QWidget* menuParent = nullptr;
    bool menuEmbedded = true;
    QTimer::singleShot(0, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menuParent = menu->parentWidget();
            menuEmbedded = menu->graphicsProxyWidget() != nullptr;
            menu->close();
        }
    });
    PopupGameMenu(g.f->Handle(), host->mapToGlobal(QPoint(100, 100)), &store, nullptr, nullptr, false);
    QCOMPARE(menuParent, static_cast<QWidget*>(host));
    QVERIFY(!menuEmbedded);
}

void FitHostTest::aUsersScaleMeansNoFit_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("none") << QByteArray() << QByteArray();
    QTest::newRow("QT_SCALE_FACTOR=1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1");
    QTest::newRow("QT_SCALE_FACTOR=0.9") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.9");
    QTest::newRow("QT_SCREEN_SCALE_FACTORS") << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1");
}

// A scale the user set wins: the window is then never fitted as well, whatever the screen.
void FitHostTest::aUsersScaleMeansNoFit()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    if (QGuiApplication::primaryScreen()->size() != QSize(1366, 768))
        QSKIP("run on an offscreen screen of 1366 x 768");
    if (!variable.isEmpty())
        qputenv(variable.constData(), value);
    const auto unset = qScopeGuard([&] {
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
    });
    const double expected = variable.isEmpty() ? 1366 / 1486.0 : 1.0;
    QVERIFY(qAbs(FitFactor(QGuiApplication::primaryScreen(), QSize(1468, 784)) - expected) < 1e-9);
    GameWindow g;
    g.f->Show();
    QCoreApplication::processEvents();
    QCOMPARE(FitHost::Of(g.f->Handle()) != nullptr, variable.isEmpty());
}

void FitHostTest::backgroundClickFocusesTheWindow()
{
    GameWindow g;
    g.f->Show();
    FitHost* host = FitHost::Of(g.f->Handle());
    if (!host)
        QSKIP("the window fits this screen: no host");
    QVERIFY(QTest::qWaitForWindowExposed(host));
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    g.f->ResetBtn->SetFocus();
    QCOMPARE(FocusedWidget(), g.f->ResetBtn->Handle());
    // The background at (700, 600), between the message and the bottom gate, where the host shows it.
    const QPoint shown(int(std::lround(700 * host->Factor())), int(std::lround(600 * host->Factor())));
    QTest::mouseClick(host->viewport(), Qt::LeftButton, {}, shown);
    QCOMPARE(FocusedWidget(), g.f->Handle());
    QTest::keyPress(host, Qt::Key_Up);     // and from there the arrows steer
    QCOMPARE(g.f->SpeedStep, 1);
    QTest::keyRelease(host, Qt::Key_Up);
    QCOMPARE(g.f->SpeedStep, 0);
}

void FitHostTest::resizedHostScalesTheCourseInLogicalPixels()
{
    // Shown at 0.8, 1174 x 627, then made 1468 x 784: the window inside is 1835 x 980 of its own pixels, 1.25 times
    // its design size each way, and its posts move as in a window of its own (p becomes p + Round(0.25 * p / 2)).
    GameWindow g;
    FitHost host(g.f->Handle(), 0.8, {});
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    QCOMPARE(host.size(), QSize(1174, 627));
    QCOMPARE(g.f->Shape1->Left(), 465);
    host.resize(1468, 784);
    QCoreApplication::processEvents();
    QCOMPARE(g.f->Handle()->size(), QSize(1835, 980));
    QCOMPARE(g.f->Shape1->Left(), 465 + 58);     // 0.25 * 465 / 2 = 58.1
    QCOMPARE(g.f->Shape1->Top(), 335 + 42);      // 0.25 * 335 / 2 = 41.9
    QCOMPARE(host.size(), QSize(1468, 784));
}

void FitHostTest::framesKeptWhenScaled_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1366x768") << 1366 / 1486.0;
    QTest::newRow("1280x720") << 1280 / 1486.0;
    QTest::newRow("the floor") << 0.6;
}

// The memo's frame line, darker than the window and than the memo's own background, shows along each of its
// four edges in the scaled picture: somewhere within a pixel of where its edge is scaled to, all along that edge.
void FitHostTest::framesKeptWhenScaled()
{
    QFETCH(double, factor);
    GameWindow g;
    const QRect memo = g.f->Memo1->Handle()->geometry();
    FitHost host(g.f->Handle(), factor, {});
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    const QImage shown = host.grab().toImage();
    const QColor base = g.f->Memo1->Handle()->palette().color(QPalette::Base);
    const QColor window = g.f->Handle()->palette().color(QPalette::Window);
    auto isLine = [&](int X, int Y) {
        const QColor c = shown.pixelColor(X, Y);
        return c.lightness() < std::min(base.lightness(), window.lightness()) - 12;
    };
    const QRectF scaled(memo.x() * factor, memo.y() * factor, memo.width() * factor, memo.height() * factor);
    const int left = int(scaled.left()), top = int(scaled.top());
    const int right = int(scaled.right()), bottom = int(scaled.bottom());
    auto lineNear = [&](bool Vertical, int At, int From, int To) {
        for (int i = From; i < To; ++i) {
            bool found = false;
            for (int d = -1; d <= 1 && !found; ++d)
                found = Vertical ? isLine(At + d, i) : isLine(i, At + d);
            if (!found)
                return false;
        }
        return true;
    };
    QVERIFY2(lineNear(false, top, left + 3, right - 3), "no top edge");
    QVERIFY2(lineNear(false, bottom, left + 3, right - 3), "no bottom edge");
    QVERIFY2(lineNear(true, left, top + 3, bottom - 3), "no left edge");
    QVERIFY2(lineNear(true, right, top + 3, bottom - 3), "no right edge");
}

QTEST_MAIN(FitHostTest)
#include "test_fithost.moc"
