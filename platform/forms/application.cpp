// SPDX-License-Identifier: MIT
#include "application.h"
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <thread>
#include <fontconfig/fontconfig.h>
#include <langinfo.h>
#include <QApplication>
#include <QMessageBox>
#include <QFileInfo>
#include <mutex>
#include <vector>
#include <xcb/xcb.h>
#include "dispatch.h"
#include "displayprobe.h"
#include "endsignals.h"
#include "form.h"
#include "services.h"
#include "sound.h"
#include "sysutils.h"

namespace {
TApplication& Instance()
{
    static TApplication application;
    return application;
}

// Notes the toolkit's own quit requests, so that a loop running inside a handler can end too.
class QuitWatcher : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == qApp && Event->type() == QEvent::Quit)
            Application->Terminate();
        return false;
    }
};

// Both are read from files before the first picture, and neither needs the toolkit: the font configuration (the
// first text measured waits for it) and the sound configuration (the timer panel clicks as the window is built).
void LoadConfigurations()
{
    FcInit();
    LoadSoundConfiguration();
}

// Starts loading them on a helper, to run while the toolkit connects to the display; without a helper they load
// when first asked for, as they would. The toolkit's start must change nothing the libraries read meanwhile: it
// sets the locale from the environment, which is done here first, switches a locale that is not UTF-8 to one that
// is, and takes a startup notice out of the environment; in those two cases there is no helper.
std::thread LoadConfigurationsAside()
{
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
        return {};
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        return {};
    try {
        return std::thread(LoadConfigurations);
    } catch (const std::system_error&) {
        return {};
    }
}

bool ownToolkitUp = false;     // from our toolkit object's creation to its deletion at the end of Run
std::function<void()> endingWork;

void DoEndingWork()
{
    if (const std::function<void()> work = std::exchange(endingWork, nullptr))
        work();
}

// The toolkit calls exit() when its connection to the display breaks (X11 or Wayland). Static destruction
// would then free the forms over a toolkit without a display: end at once instead, failing as it asked, after
// the ending work, which touches no widget.
void EndAtOnceIfTheToolkitIsUp()
{
    if (!ownToolkitUp)
        return;
    DoEndingWork();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
}

TApplication* const Application = &Instance();

namespace {
// The desktop's error box, which the system services, having no widgets, leave to the application.
class MessageBoxErrors : public IErrorBox {
public:
    void Show(const String& Title, const String& Message) override { QMessageBox::critical(nullptr, Title, Message); }
};
}

TApplication::TApplication() : TComponent(nullptr)
{
    static MessageBoxErrors messageBox;
    CurrentServices().Errors = &messageBox;
    SetEscapedExceptionHandler([this](const std::exception& E) { ShowException(E); });
}

TApplication::~TApplication() = default;

namespace {
// A GTK platform theme runs GTK's dialogs, which need GLib's event loop.
bool GtkThemeAsked()
{
    return qEnvironmentVariable("QT_QPA_PLATFORMTHEME").contains(QLatin1String("gtk"), Qt::CaseInsensitive);
}

// Toolkit settings the game makes for itself unless the user has made them; read once by the toolkit.
struct ToolkitSetting {
    const char* Name;
    bool (*Unwanted)();     // null where the game always wants it
    bool SetByUs;
};
// The X screen's size in device pixels and the largest request its server takes, in bytes; read on the probe's
// connection before the toolkit has its own. RequestBytes 0: not known.
struct XScreenFacts {
    double Pixels = 0, RequestBytes = 0, DotsPerInch = 96;
};
XScreenFacts xScreen;

XScreenFacts ReadXScreen(xcb_connection_t* Connection, int Screen)
{
    XScreenFacts facts;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int i = 0; i < Screen && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    if (!screens.data)
        return facts;
    facts.Pixels = double(screens.data->width_in_pixels) * screens.data->height_in_pixels;
    facts.RequestBytes = 4.0 * xcb_get_maximum_request_length(Connection);
    xcb_get_property_reply_t* resources = xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384),
        nullptr);
    if (resources) {
        const QByteArray text(static_cast<const char*>(xcb_get_property_value(resources)),
                              xcb_get_property_value_length(resources));
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("Xft.dpi:"))
                facts.DotsPerInch = std::max(96.0, line.mid(8).trimmed().toDouble());
        std::free(resources);
    }
    return facts;
}

int XcbScreenNumber(const QByteArray& Display)
{
    char* host = nullptr;
    int display = 0, screen = 0;
    if (xcb_parse_display(Display.isEmpty() ? nullptr : Display.constData(), &host, &display, &screen))
        std::free(host);
    return screen;
}

// The largest device-pixel ratio the toolkit will give a screen: the user's factors and the screen's density.
double ToolkitScale()
{
    double screens = 1;
    for (const QByteArray& entry : qgetenv("QT_SCREEN_SCALE_FACTORS").split(';'))
        screens = std::max(screens, entry.mid(entry.indexOf('=') + 1).toDouble());
    const double user = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
    return std::max(user, 0.1) * screens * xScreen.DotsPerInch / 96;
}

// Plain requests unless a window's picture can outgrow one (16 MiB on a server with big requests): on a large
// screen, at a large scale or both, the toolkit's kept copy for it costs more than shared memory.
bool SharedImagesPayHere()
{
    if (xScreen.RequestBytes <= 0 && KindOfPlatform(qgetenv("QT_QPA_PLATFORM")) == TDisplayKind::X11) {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screen);
        if (!xcb_connection_has_error(connection))
            xScreen = ReadXScreen(connection, screen);
        xcb_disconnect(connection);
    }
    if (xScreen.RequestBytes <= 0)
        return false;
    constexpr double WindowPixels = 1486.0 * 829;     // the framed window at its design size, in logical pixels
    return ::SharedImagesPay(xScreen.Pixels, WindowPixels, ToolkitScale(), xScreen.RequestBytes);
}

ToolkitSetting toolkitSettings[] = {
    // A race repaints a few small rectangles every 10 ms; as plain X requests they arrive without the
    // round trip to the server that shared-memory images wait for on every frame.
    {"QT_XCB_NO_MITSHM", SharedImagesPayHere, false},
    // Qt's own event loop serves a pass's messages with less work than GLib's; nothing in the game needs GLib's.
    {"QT_NO_GLIB", GtkThemeAsked, false},
};
bool platformSetByUs = false;     // where the user chose none and the toolkit's default display cannot be reached
}

void TApplication::ConfigureToolkit()
{
    for (ToolkitSetting& setting : toolkitSettings) {
        if (qEnvironmentVariableIsSet(setting.Name) || (setting.Unwanted && setting.Unwanted()))
            continue;
        qputenv(setting.Name, "1");
        setting.SetByUs = true;
    }
}

void TApplication::ToolkitConfigured()
{
    // The toolkit has read them; programs started from the game (the browser) keep their own defaults.
    for (ToolkitSetting& setting : toolkitSettings) {
        if (setting.SetByUs)
            qunsetenv(setting.Name);
        setting.SetByUs = false;
    }
    if (platformSetByUs)
        qunsetenv("QT_QPA_PLATFORM");
    platformSetByUs = false;
}

namespace {
QByteArray programName;
TDisplayRequest displayRequest;
QByteArray platformGiven;      // what the toolkit starts on: the user's choice or ours; empty: its default

[[noreturn]] void EndWith(const QString& Line)
{
    std::fprintf(stderr, "%s: %s\n", programName.constData(), Line.toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

// While the toolkit starts, its messages wait: a start that fails ends with one line of ours, not its abort with
// advice to reinstall; a start that works passes them on as they came.
struct HeldMessage {
    QtMsgType Type;
    const char* File;
    int Line;
    const char* Function;
    const char* Category;
    QString Text;
};
std::mutex heldLock;
std::vector<HeldMessage> held;

QString LastHeldMessage()
{
    const std::lock_guard guard(heldLock);
    return held.empty() ? QString() : held.back().Text.section('\n', 0, 0);
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    // Its own fatal words, unless they are the advice to reinstall that follows a platform which did not start.
    if (Type == QtFatalMsg)
        EndWith(ToolkitStartFailure(displayRequest, platformGiven,
                                    Text.contains("Reinstalling") ? LastHeldMessage() : Text.section('\n', 0, 0)));
    const std::lock_guard guard(heldLock);
    held.push_back({Type, Context.file, Context.line, Context.function, Context.category, Text});
}

// A toolkit that calls exit() while it starts (a display that broke the connection at once) is said too.
bool toolkitStarting = false;
void SayWhyTheStartEnded()
{
    if (toolkitStarting)
        std::fprintf(stderr, "%s: %s\n", programName.constData(),
                     ToolkitStartFailure(displayRequest, platformGiven, LastHeldMessage()).toLocal8Bit().constData());
}

void PassHeldMessages()
{
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages)
        qt_message_output(m.Type, QMessageLogContext(m.File, m.Line, m.Function, m.Category), m.Text);
}

// The platform the toolkit is to start on, chosen before it starts; a display that cannot be reached ends here.
void ChooseThePlatform(int argc, char** argv)
{
    programName = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName().toLocal8Bit();
    displayRequest = TDisplayRequest::FromCommandLine(argc, argv);
    const TDisplayProbe probe(displayRequest);
    const TDisplayChoice& choice = probe.Choice();
    if (probe.X11())
        xScreen = ReadXScreen(probe.X11(), XcbScreenNumber(displayRequest.X11Display));
    if (!choice.Failure.isEmpty())
        EndWith(choice.Failure);
    platformGiven = choice.SetPlatform.isEmpty() ? displayRequest.Platform : choice.SetPlatform;
    if (!choice.SetPlatform.isEmpty())
        platformSetByUs = qputenv("QT_QPA_PLATFORM", choice.SetPlatform);
}
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (!qApp) {
        ChooseThePlatform(argc, argv);
        ConfigureToolkit();
        // Both libraries guard their configuration: a toolkit that asks for one meanwhile (a desktop theme) loads
        // it a second time, no worse.
        std::thread configurations = LoadConfigurationsAside();
        const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
        toolkitStarting = true;
        std::atexit(SayWhyTheStartEnded);
        ownQt = new QApplication(argc, argv);
        toolkitStarting = false;
        qInstallMessageHandler(previous);
        if (!QGuiApplication::primaryScreen())     // a platform without a screen (linuxfb without a frame buffer)
            EndWith("no screen to show the window on: the toolkit started on the platform \""
                    + QGuiApplication::platformName() + "\" but it has no screen.");
        PassHeldMessages();
        if (configurations.joinable())
            configurations.join();
        ToolkitConfigured();
        ownToolkitUp = true;
        std::atexit(EndAtOnceIfTheToolkitIsUp);
        EndSignals::Install([this](int) {
            if (mainForm)
                mainForm->Close();
            Terminate();
        });
    }
    static QuitWatcher watcher;
    qApp->installEventFilter(&watcher);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [this] { terminated = true; });
}

void TApplication::Run()
{
    if (mainForm && !terminated) {
        mainForm->Show();
        if (!terminated)
            qApp->exec();
    }
    // Everything built on the toolkit goes before the toolkit itself, and both before static destruction.
    DestroyComponents();
    mainForm = nullptr;
    delete ownQt;
    ownQt = nullptr;
    ownToolkitUp = false;
}

void TApplication::SetEndingWork(std::function<void()> Work)
{
    endingWork = std::move(Work);
}

int TApplication::End()
{
    DoEndingWork();
    std::fflush(nullptr);
    EndSignals::RaiseAgain();
    return 0;
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    if (terminated)
        return;
    terminated = true;
    QCoreApplication::quit();
}

String TApplication::Title() const
{
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return QFileInfo(path).fileName().section('.', 0, 0);
}

void TApplication::ShowException(const std::exception& E)
{
    const auto* known = dynamic_cast<const Exception*>(&E);
    CurrentServices().Errors->Show(Title(), known ? known->Message() : QString::fromUtf8(E.what()));
}

