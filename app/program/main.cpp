// SPDX-License-Identifier: MIT
#include <clocale>
#include <QGuiApplication>
#include "AppInfo.h"
#include "CommandLine.h"
#include "Gamepads.h"
#include "GhostFiles.h"
#include "Language.h"
#include "PlayerSettings.h"
#include "RecordStore.h"
#include "SoundSwitch.h"
#include "U_Tarnwick2.h"
#include "application.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(AppName);     // names the data folder whatever the binary is called
    UseLanguage(ChosenLanguage());
    QString lapFile;
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv, &lapFile))
        return *answered;
    Application->Initialize(argc, argv);
    std::setlocale(LC_NUMERIC, "C");     // the toolkit took the player's locale: numbers are written as the game's texts have them
    InstallLanguage();
    QGuiApplication::setDesktopFileName(AppId);
    const TPlayerFolders home = TPlayerFolders::OfHome();
    TRecordStore records(home.Data);
    TGhostFiles ghosts(home.Data, WarnOnStandardError);
    records.KeepWith(&ghosts);     // the best laps' paths are written, and tidied at start, with the records
    records.Load();
    TPlayerSettings settings(home.Config);
    settings.Load();
    const TSoundSwitch sound(settings);     // before the window: the timer panel clicks as it is made
    Application->CreateForm(Form1);
    Form1->Records = &records;
    Form1->Ghosts = &ghosts;
    Form1->Settings = &settings;
    TGamepads pads;
    Form1->UseGamepads(pads);
    Application->SetEndingWork([&records] { records.SaveUnsaved(); });     // a lap kept from the file gets its last try
    if (!lapFile.isEmpty())
        Form1->OpenFriendLapWhenShown(lapFile);
    Application->Run();
    return Application->End();
}
