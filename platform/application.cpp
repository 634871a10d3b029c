#include "application.h"
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include "dispatch.h"
#include <QFileInfo>
#include "form.h"
#include "services.h"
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

bool ownToolkitUp = false;     // from our toolkit object's creation to its deletion at the end of Run

// The toolkit calls exit() when its connection to the display breaks (X11 or Wayland). Static destruction
// would then free the forms over a toolkit without a display: end at once instead, failing as it asked.
void EndAtOnceIfTheToolkitIsUp()
{
    if (!ownToolkitUp)
        return;
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
}

TApplication* const Application = &Instance();

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

namespace {
bool mitShmOffByUs = false;
}

void TApplication::ConfigureToolkit()
{
    // A race repaints a few small rectangles every 10 ms; as plain X requests they arrive without the
    // round trip to the server that shared-memory images wait for on every frame. The user's choice wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
        mitShmOffByUs = true;
    }
}

void TApplication::ToolkitConfigured()
{
    // The display connection has read it; programs started from the game (the browser) keep their own default.
    if (mitShmOffByUs)
        qunsetenv("QT_XCB_NO_MITSHM");
    mitShmOffByUs = false;
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (!qApp) {
        ConfigureToolkit();
        ownQt = new QApplication(argc, argv);
        ToolkitConfigured();
        ownToolkitUp = true;
        std::atexit(EndAtOnceIfTheToolkitIsUp);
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

void ShowEscapedException(const std::exception& E)
{
    Application->ShowException(E);
}
