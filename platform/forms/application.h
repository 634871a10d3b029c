// SPDX-License-Identifier: MIT
#pragma once
#include <exception>
#include <functional>
#include "component.h"

class QApplication;
class TForm;

// The program's application object: owns the forms, runs the message loop, reports escaped exceptions.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;
    void Initialize(int& argc, char** argv);
    static void ConfigureToolkit();     // before the toolkit's application object exists; Initialize calls it
    static void ToolkitConfigured();    // right after it exists
    template <class T> void CreateForm(T*& Reference)
    {
        Reference = new T(this);
        if (!mainForm) {
            mainForm = Reference;
            Reference->SetCloseEnds([this] { Terminate(); });
        }
    }
    void Run();
    // Work done once however the program ends: by End after Run, or from the toolkit's own exit when its
    // display went away, where it touches no widget.
    void SetEndingWork(std::function<void()> Work);
    int End();     // the ending work, then the exit status; a signal that ended the loop is raised again here
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return terminated; }
    void ClearTerminated() { terminated = false; }   // for hosts that run several forms in turn, such as tests
    TForm* MainForm() const { return mainForm; }
    String Title() const;
    void ShowException(const std::exception& E);
private:
    QApplication* ownQt = nullptr;
    TForm* mainForm = nullptr;
    bool terminated = false;
};

extern TApplication* const Application;
