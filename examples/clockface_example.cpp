// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include "UCountDownTimer.h"
#include "application.h"
#include "form.h"

// Shows a count-down timer panel with its analog clock face and digit strip.
// Usage: clockface_example [--quit-after-ms N]
int main(int argc, char* argv[])
{
    // Comes first because it creates the toolkit's application object when there is none, and the
    // arguments and widgets below depend on it.
    Application->Initialize(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype quitAt = args.indexOf("--quit-after-ms");
    // A missing, unreadable or zero value gives 0, which leaves the window open until it is closed
    // by hand.
    const int quitAfterMs = quitAt >= 0 && quitAt + 1 < args.size() ? args[quitAt + 1].toInt() : 0;

    TForm* window = nullptr;
    Application->CreateForm(window);
    window->SetCaption("Clock face example");
    window->SetPosition(poScreenCenter);
    window->SetClientSize(240, 300);

    auto* placeholder = new TPanel(window);
    placeholder->SetParent(window);
    placeholder->SetBounds(20, 20, 200, 260);
    // Set before CreateOnPanel, because the placeholder is deleted straight after that call and
    // only the returned clock is used from then on.
    placeholder->OnExit = [window](TObject*) { window->SetCaption("Clock face example: time is up"); };
    TCountDown* clock = TCountDown::CreateOnPanel(placeholder);
    delete placeholder;
    clock->setRunmode(CountDown);
    clock->setAnalogClock(true);
    clock->SetTimeHMS(0, 2, 30);
    clock->Start();

    if (quitAfterMs > 0)
        QTimer::singleShot(quitAfterMs, [window] { window->Close(); });
    Application->Run();
    return 0;
}
