#include <QGuiApplication>
#include "AppInfo.h"
#include "U_Tarnwick2.h"
#include "application.h"

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    QGuiApplication::setDesktopFileName(AppId);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
