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
ToolkitSetting toolkitSettings[] = {
    // A race repaints a few small rectangles every 10 ms; as plain X requests they arrive without the
    // round trip to the server that shared-memory images wait for on every frame.
    {"QT_XCB_NO_MITSHM", nullptr, false},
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

