// SPDX-License-Identifier: MIT
#include <QtTest>
#include "WindowAssets.h"
#include "game_support.h"
#include <QDirIterator>
#include <QPlainTextEdit>

// The window on the desktop: its icon, its whole-window paints, its place on the screen.
class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void windowIconAsTheToolkitsOwn_data();
    void windowIconAsTheToolkitsOwn();
    void wholeWindowPaints_data();
    void wholeWindowPaints();
    void centeredOrigin_data();
    void centeredOrigin();
    void centredWithItsFrame();
};

void TestDesktop::windowIconAsTheToolkitsOwn_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("a size of the set") << 16 << QIcon::Normal;
    QTest::newRow("the largest") << 256 << QIcon::Normal;
    QTest::newRow("between two sizes: the larger one scaled down") << 40 << QIcon::Normal;
    QTest::newRow("beyond the set: the largest as it is") << 300 << QIcon::Normal;
    QTest::newRow("active") << 32 << QIcon::Active;
    QTest::newRow("disabled") << 32 << QIcon::Disabled;
    QTest::newRow("selected, scaled") << 20 << QIcon::Selected;
}

void TestDesktop::windowIconAsTheToolkitsOwn()
{
    // The icon decoded on request hands out what the toolkit's own engine makes of the same files.
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const QIcon ours = WindowIcon();
    QIcon toolkits;
    QDirIterator files(":/icons", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        toolkits.addFile(files.next());
    QCOMPARE(ours.availableSizes(), toolkits.availableSizes());
    QCOMPARE(ours.actualSize(QSize(size, size), mode), toolkits.actualSize(QSize(size, size), mode));
    const QImage expected = toolkits.pixmap(size, mode).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(ours.pixmap(size, mode).toImage(), expected);
}

void TestDesktop::wholeWindowPaints_data()
{
    QTest::addColumn<bool>("now");
    QTest::newRow("Repaint") << true;
    QTest::newRow("Invalidate") << false;
}

void TestDesktop::wholeWindowPaints()
{
    // Every part of the window is painted, the memo's opaque text area too: the toolkit then sends the
    // window to the display as one image, without copying it into a buffer that would stay.
    QFETCH(bool, now);
    GameWindow g;
    QVERIFY(g.Show());
    QWidget* text = g.f->Memo1->Widget()->viewport();
    QTRY_VERIFY(!g.f->Handle()->windowIcon().isNull());     // the first paint and what it queued are done
    QCoreApplication::processEvents();
    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } recorder;
    text->installEventFilter(&recorder);
    if (now) {
        g.f->Repaint();
    } else {
        g.f->Invalidate();
        QTRY_VERIFY(!recorder.painted.isEmpty());
    }
    QCOMPARE(recorder.painted, QRegion(text->rect()));
}

void TestDesktop::centeredOrigin_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("large") << QSize(1920, 1080) << QPoint(217, 125);
    QTest::newRow("odd leftover") << QSize(1921, 1082) << QPoint(217, 126);
    QTest::newRow("narrow") << QSize(1024, 1080) << QPoint(0, 125);
    QTest::newRow("low") << QSize(1920, 768) << QPoint(217, 0);
    QTest::newRow("small") << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("exact") << QSize(1486, 829) << QPoint(0, 0);
}

void TestDesktop::centeredOrigin()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, origin);
    const TPoint p = TForm::CenteredOrigin(screen.width(), screen.height(), 1486, 829);
    QCOMPARE(QPoint(p.X, p.Y), origin);
}

void TestDesktop::centredWithItsFrame()
{
    // The frame appears once the window is shown (offscreen frames it by a few pixels, as a window manager
    // does): the framed window is centred, not the client area.
    GameWindow g;
    QVERIFY(g.Show());
    QWidget* w = g.f->Handle();
    QTRY_VERIFY(w->frameGeometry().size() != w->size());
    const QRect screen = w->screen()->geometry();
    const TPoint placed = TForm::CenteredOrigin(screen.width(), screen.height(), g.f->Width(), g.f->Height());
    QTRY_COMPARE(w->frameGeometry().topLeft(), screen.topLeft() + QPoint(placed.X, placed.Y));
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
