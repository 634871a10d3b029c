// SPDX-License-Identifier: MIT
#include <QtTest>
#include "displayprobe.h"

// Which display the toolkit starts on, and the one line where none can be reached; the displays are faked.
class TestDisplayProbe : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void request_data();
    void request();
    void unknownPlatform();
    void sharedImages_data();
    void sharedImages();
};

using Kind = TDisplayKind;
// Lets the enum travel through the table's QVariant cells, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(TDisplayKind)

void TestDisplayProbe::choice_data()
{
    QTest::addColumn<QByteArray>("platform");     // the user's, from QT_QPA_PLATFORM
    QTest::addColumn<QByteArray>("x11");          // DISPLAY
    QTest::addColumn<QByteArray>("wayland");      // WAYLAND_DISPLAY
    QTest::addColumn<QByteArray>("session");      // XDG_SESSION_TYPE
    QTest::addColumn<QString>("reachable");       // "x11", "wayland", both or neither
    QTest::addColumn<QString>("asked");           // the displays connected to, in order
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("set");          // the platform given to the toolkit
    QTest::addColumn<QString>("failure");         // empty: it starts

    QTest::newRow("WAYLAND_DISPLAY alone") << QByteArray() << QByteArray() << QByteArray("wayland-1") << QByteArray()
        << "wayland" << "wayland:wayland-1" << Kind::Wayland << QByteArray("wayland") << "";
    QTest::newRow("X11 alone") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray()
        << "x11" << "x11::0" << Kind::X11 << QByteArray("xcb") << "";
    // Both could be reached, yet "asked" holds a single entry: the first display that answers ends
    // the search.
    QTest::newRow("both, Wayland first") << QByteArray() << QByteArray(":0") << QByteArray("wayland-1") << QByteArray()
        << "x11 wayland" << "wayland:wayland-1" << Kind::Wayland << QByteArray("wayland") << "";
    // A failed Wayland attempt is no failure of the whole: the search goes on to X11, and the
    // toolkit is given "xcb" to match.
    QTest::newRow("compositor gone, X11 there") << QByteArray() << QByteArray(":0") << QByteArray("nowhere") << QByteArray()
        << "x11" << "wayland:nowhere x11::0" << Kind::X11 << QByteArray("xcb") << "";
    // The session type alone is reason enough to try Wayland, ahead of the X11 display that is
    // set. The name passed on is empty, hence "wayland:" with nothing after the colon.
    QTest::newRow("Wayland session, no WAYLAND_DISPLAY") << QByteArray() << QByteArray(":0") << QByteArray()
        << QByteArray("wayland") << "wayland" << "wayland:" << Kind::Wayland << QByteArray("wayland") << "";
    QTest::newRow("Wayland session, compositor gone") << QByteArray() << QByteArray(":0") << QByteArray("wayland-1")
        << QByteArray("wayland") << "x11" << "wayland:wayland-1 x11::0" << Kind::X11 << QByteArray("xcb") << "";
    // With neither WAYLAND_DISPLAY nor a Wayland session there is no Wayland attempt; the message
    // says the variable is not set, not that a display could not be reached.
    QTest::newRow("DISPLAY to nowhere") << QByteArray() << QByteArray(":99999") << QByteArray() << QByteArray()
        << "" << "x11::99999" << Kind::Other << QByteArray()
        << "no display to show the window on: the X11 display \":99999\" (DISPLAY) cannot be reached; WAYLAND_DISPLAY is not set.";
    QTest::newRow("WAYLAND_DISPLAY to nowhere") << QByteArray() << QByteArray() << QByteArray("nowhere") << QByteArray()
        << "" << "wayland:nowhere" << Kind::Other << QByteArray()
        << "no display to show the window on: the Wayland display \"nowhere\" (WAYLAND_DISPLAY) cannot be reached; "
           "DISPLAY is not set.";
    // The message names the displays in the order in which they were tried, Wayland before X11.
    QTest::newRow("neither reached") << QByteArray() << QByteArray(":99999") << QByteArray("nowhere") << QByteArray()
        << "" << "wayland:nowhere x11::99999" << Kind::Other << QByteArray()
        << "no display to show the window on: the Wayland display \"nowhere\" (WAYLAND_DISPLAY) cannot be reached; "
           "the X11 display \":99999\" (DISPLAY) cannot be reached.";
    // A platform chosen by the user limits the search to its own display. Wayland is there but is
    // not asked, and the message leaves it out and names the choice and where it came from.
    QTest::newRow("xcb chosen, only Wayland there") << QByteArray("xcb") << QByteArray(":99999") << QByteArray("wayland-1")
        << QByteArray() << "wayland" << "x11::99999" << Kind::Other << QByteArray()
        << "no display to show the window on for the platform \"xcb\" (QT_QPA_PLATFORM): the X11 display \":99999\" "
           "(DISPLAY) cannot be reached.";
    // A chosen Wayland platform is tried even with no name to go by. The callback gets the empty
    // name, while the message speaks of the default, wayland-0. X11 could be reached but is no way
    // out here.
    QTest::newRow("wayland chosen, no WAYLAND_DISPLAY") << QByteArray("wayland") << QByteArray(":0") << QByteArray()
        << QByteArray() << "x11" << "wayland:" << Kind::Other << QByteArray()
        << "no display to show the window on for the platform \"wayland\" (QT_QPA_PLATFORM): the Wayland display "
           "wayland-0 (the default) cannot be reached.";
    // The variant "-egl" and the options behind the colon do not hide that this is Wayland. "set"
    // is empty because the user has already named the platform.
    QTest::newRow("wayland-egl with options") << QByteArray("wayland-egl:x=1") << QByteArray() << QByteArray("wayland-1")
        << QByteArray() << "wayland" << "wayland:wayland-1" << Kind::Wayland << QByteArray() << "";
    // The entries between semicolons are tried from left to right: "nowhere" fails, then :0
    // answers. The list itself is left as the user gave it, so "set" stays empty.
    QTest::newRow("a list, the second there") << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("nowhere")
        << QByteArray() << "x11" << "wayland:nowhere x11::0" << Kind::X11 << QByteArray() << "";
    QTest::newRow("offscreen needs no display") << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray()
        << "" << "" << Kind::Other << QByteArray() << "";
    // No display is asked and no failure reported, although X11 is there: refusing the name is
    // left to the toolkit, whose message unknownPlatform() checks.
    QTest::newRow("an unknown platform is the toolkit's") << QByteArray("bogus") << QByteArray(":0") << QByteArray()
        << QByteArray() << "x11" << "" << Kind::Other << QByteArray() << "";
}

void TestDisplayProbe::choice()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, session);
    QFETCH(QString, reachable);
    QFETCH(QString, asked);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, set);
    QFETCH(QString, failure);
    // Filled in by hand, so these rows do not depend on the environment the test runs in;
    // request() covers the reading of it.
    TDisplayRequest request;
    request.Platform = platform;
    request.PlatformFrom = "QT_QPA_PLATFORM";
    request.X11Display = x11;
    request.X11DisplayFrom = "DISPLAY";
    request.WaylandDisplay = wayland;
    request.SessionType = session;
    QStringList calls;
    // Stands in for the real connection: it notes each attempt as "kind:name" and returns an empty
    // string for success or the reason for failure, which ends up in the message. Success depends
    // on the kind alone; a name such as "nowhere" is only there to be recorded.
    const TDisplayChoice choice = ChooseDisplay(request, [&](Kind K, const QByteArray& Name) {
        const QString name = K == Kind::X11 ? "x11" : "wayland";
        calls << name + ":" + QString::fromLatin1(Name);
        return reachable.split(' ').contains(name) ? QString() : QString("cannot be reached");
    });
    QCOMPARE(calls.join(' '), asked);
    QCOMPARE(choice.Failure, failure);
    QCOMPARE(choice.SetPlatform, set);
    // A failing row has no display to speak of, so its Kind::Other is only a filler for the
    // column.
    if (failure.isEmpty())
        QCOMPARE(choice.Kind, kind);
}

void TestDisplayProbe::request_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("platformFrom");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QString>("displayFrom");
    QTest::newRow("the environment") << QStringList{} << QByteArray("minimal") << "QT_QPA_PLATFORM" << QByteArray(":7")
                                     << "DISPLAY";
    // Both variables are set while this row runs, so it shows that an argument replaces the value
    // and also the source named in messages.
    QTest::newRow("the arguments win") << QStringList{"-platform", "xcb", "-display", ":3"} << QByteArray("xcb")
                                       << "-platform" << QByteArray(":3") << "-display";
    // The source is reported with one dash even when two were typed. Only the platform was given,
    // so the display still comes from the environment.
    QTest::newRow("two dashes, the last counts") << QStringList{"--platform", "xcb", "--platform", "wayland"}
                                                 << QByteArray("wayland") << "-platform" << QByteArray(":7") << "DISPLAY";
    // With nothing behind it, -display is passed over and the environment's value stays; reading
    // on would run past the end of argv.
    QTest::newRow("without its value") << QStringList{"-display"} << QByteArray("minimal") << "QT_QPA_PLATFORM"
                                       << QByteArray(":7") << "DISPLAY";
}

void TestDisplayProbe::request()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platform);
    QFETCH(QString, platformFrom);
    QFETCH(QByteArray, display);
    QFETCH(QString, displayFrom);
    const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM"), savedDisplay = qgetenv("DISPLAY");
    // These are the values the rows expect wherever no argument replaces them.
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("DISPLAY", ":7");
    std::vector<QByteArray> storage{"tarnwick"};
    for (const QString& a : arguments)
        storage.push_back(a.toLocal8Bit());
    // The pointers are taken in a second pass, once storage has stopped growing. They point into
    // its byte arrays, so storage must stay unchanged until the request has been read.
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    const TDisplayRequest request = TDisplayRequest::FromCommandLine(int(argv.size()), argv.data());
    // Put back before the first comparison, because a failing QCOMPARE returns from the function
    // at once and would leave the changed values to the tests after it.
    qputenv("QT_QPA_PLATFORM", savedPlatform);
    qputenv("DISPLAY", savedDisplay);
    QCOMPARE(request.Platform, platform);
    QCOMPARE(request.PlatformFrom, platformFrom);
    QCOMPARE(request.X11Display, display);
    QCOMPARE(request.X11DisplayFrom, displayFrom);
}

void TestDisplayProbe::unknownPlatform()
{
    TDisplayRequest request;
    request.Platform = "bogus";
    request.PlatformFrom = "-platform";
    const QString line = ToolkitStartFailure(request, "bogus");
    // Only the start is compared in full; the list that follows depends on the platform plugins
    // installed.
    QVERIFY2(line.startsWith("the toolkit could not start on the platform \"bogus\" (-platform): no such platform \"bogus\"; "
                             "the platforms at hand are "), qPrintable(line));
    QVERIFY2(line.contains("offscreen"), qPrintable(line));
    // The request still says "bogus" here, so it is the second argument that is looked up among
    // the platforms at hand.
    QVERIFY2(!ToolkitStartFailure(request, "offscreen").contains("no such platform"), "offscreen is at hand");
    // A platform at hand that could not start says what the toolkit said of it.
    request.Platform = "offscreen";
    // The line break at the end of the toolkit's text is dropped, so the whole message stays on
    // one line.
    QCOMPARE(ToolkitStartFailure(request, "offscreen", "Could not find DRM device!\n"),
             QString("the toolkit could not start on the platform \"offscreen\" (-platform) (it said: Could not find DRM device!)."));
}

void TestDisplayProbe::sharedImages_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("requestBytes");
    QTest::addColumn<bool>("pays");
    // The limits come to 16,777,212 and 262,140 bytes. The rows with the larger one turn on
    // whether an image of 4-byte pixels can exceed it.
    const double big = 4.0 * 4194303, small = 4.0 * 65535;     // a server's largest request with and without big requests
    // The framed window is 1486 x 829 design pixels: 4.9 MB as 4-byte pixels at 1, 19.7 MB at 2.
    QTest::newRow("1920 x 1080 at 1") << QSize(1920, 1080) << 1.0 << big << false;
    QTest::newRow("2560 x 1440 at 1: 14.7 MB") << QSize(2560, 1440) << 1.0 << big << false;
    // At scale 1 the window takes 4.9 MB, but at twice its width and height it takes 19.7 MB. That
    // is over the limit, and this screen, 20.4 MB in all, has the pixels for it.
    QTest::newRow("3000 x 1700 at 1: a window grown to 2 x") << QSize(3000, 1700) << 1.0 << big << true;
    QTest::newRow("3840 x 2160 at 2") << QSize(3840, 2160) << 2.0 << big << true;
    // The screen is only 8.3 MB, yet the window at scale 2 is 19.7 MB, so the screen's size must
    // not cap the answer.
    QTest::newRow("1920 x 1080 at 2: the window outgrows the screen") << QSize(1920, 1080) << 2.0 << big << true;
    QTest::newRow("1920 x 1080 at 1.5: 11.1 MB") << QSize(1920, 1080) << 1.5 << big << false;
    QTest::newRow("1366 x 768 at 1") << QSize(1366, 768) << 1.0 << big << false;
    // The same screen and scale as a row that pays. The images are far above this small limit too,
    // so being over the limit is not enough by itself.
    QTest::newRow("no big requests: a copy of 256 KiB") << QSize(3840, 2160) << 2.0 << small << false;
}

void TestDisplayProbe::sharedImages()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(double, requestBytes);
    QFETCH(bool, pays);
    // Both areas are in pixels, the screen's and the unscaled window's; the scale counts once for
    // each side, so 1.5 makes 4.9 MB into 11.1 MB.
    QCOMPARE(SharedImagesPay(double(screen.width()) * screen.height(), 1486.0 * 829, scale, requestBytes), pays);
}

QTEST_GUILESS_MAIN(TestDisplayProbe)
#include "test_displayprobe.moc"
