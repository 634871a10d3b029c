#include "CommandLine.h"
#include <functional>
#include <vector>
#include <QCommandLineParser>
#include <QFileInfo>
#include "AppInfo.h"
#include "RecordsTable.h"

namespace {

// An option that prints something on standard output and ends the program with the status it returns.
struct AnsweringOption {
    QCommandLineOption Option;
    std::function<int(QTextStream& Out)> Answer;
};

int PrintVersion(QTextStream& Out)
{
    Out << AppName << ' ' << AppVersion << '\n';
    return 0;
}

std::vector<AnsweringOption> AnsweringOptions()
{
    return {
        {QCommandLineOption({"v", "version"}, "Show the version and exit."), PrintVersion},
        {QCommandLineOption("records", "Print the best laps and exit."), PrintRecords},
    };
}

// The toolkit's own options: accepted here, hidden from the help, and handled by Qt when the game starts.
void AddToolkitOptions(QCommandLineParser& Parser)
{
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session",
                                     "display", "name", "visual", "style", "stylesheet", "qmljsdebugger"};
    const char* const flags[] = {"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(name, QString(), "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(option);
    }
}

QString ProgramName(const QStringList& Arguments)
{
    return Arguments.isEmpty() ? QString(AppName) : QFileInfo(Arguments.first()).fileName();
}

QString HelpText(const QCommandLineParser& Parser, const QStringList& Arguments)
{
    // Qt's parser names the program from the application object, which does not exist yet: the usage line is ours.
    const QString text = Parser.helpText();
    return "Usage: " + ProgramName(Arguments) + " [options]" + text.mid(text.indexOf('\n')) + "\nQt's own options, such as -platform, -style and -geometry, are passed on to the toolkit.\n";
}

// Without a display the toolkit aborts with advice to reinstall: say what is missing instead.
bool DisplayNamed(const QCommandLineParser& Parser)
{
    return Parser.isSet("platform") || Parser.isSet("display") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& Arguments, QTextStream& Out, QTextStream& Err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Tarnwick: steer a bug through five gates against the clock.");
    // Qt's options are single words after one dash (-platform), so every option is read that way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help", "?"}, "Show this help and exit.");
    parser.addOption(help);
    const std::vector<AnsweringOption> answering = AnsweringOptions();
    for (const AnsweringOption& a : answering)
        parser.addOption(a.Option);
    AddToolkitOptions(parser);

    const QString program = ProgramName(Arguments);
    auto refuse = [&](const QString& Problem) {
        Err << program << ": " << Problem << '\n' << "Try '" << program << " --help' for more information.\n";
        return 2;
    };
    if (!parser.parse(Arguments))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QString("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        Out << HelpText(parser, Arguments);
        return 0;
    }
    for (const AnsweringOption& a : answering)
        if (parser.isSet(a.Option))
            return a.Answer(Out);
    if (!DisplayNamed(parser)) {
        Err << program << ": no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
        return 1;
    }
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return AnswerCommandLine(arguments, out, err);
}
