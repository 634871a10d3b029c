/*
 * Starts the game window on the player's records, unless an argument is exactly --records: then it
 * prints them and returns that call's status before any window exists.
 */
#include <cstring>
#include <QGuiApplication>
#include "AppInfo.h"
#include "RecordStore.h"
#include "RecordsTable.h"
#include "U_Tarnwick2.h"
#include "application.h"

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(AppName);     // names the data folder whatever the binary is called
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--records") == 0)
            return PrintRecords();
    Application->Initialize(argc, argv);
    QGuiApplication::setDesktopFileName(AppId);
    TRecordStore records(TRecordStore::DefaultFolder());
    records.Load();
    Application->CreateForm(Form1);
    // Form1 gets a pointer only; records lives until main returns, after Run.
    Form1->Records = &records;
    Application->Run();
    return 0;
}
