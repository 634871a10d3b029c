// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include <functional>
#include <vector>
#include <QCommandLineParser>
#include <QFileInfo>
#include "AppInfo.h"
#include "Language.h"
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
        {QCommandLineOption({"v", "version"}, GameText("CommandLine", "Show the version and exit.")), PrintVersion},
        {QCommandLineOption("records", GameText("CommandLine", "Print the best laps and exit.")), PrintRecords},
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
    // Its headings are the toolkit's texts, translated here by hand: the toolkit's translations need the object too.
    QString text = Parser.helpText();
    text.replace("\nOptions:\n", "\n" + GameText("QCommandLineParser", "Options:") + "\n");
    text.replace("\nArguments:\n", "\n" + GameText("QCommandLineParser", "Arguments:") + "\n");
    return GameText("CommandLine", "Usage: %1 [options]").arg(ProgramName(Arguments)) + text.mid(text.indexOf('\n')) + "\n"
        + GameText("CommandLine", "Qt's own options, such as -platform, -style and -geometry, are passed on to the toolkit.")
        + "\n";
}

// Without a display the toolkit aborts with advice to reinstall: say what is missing instead.
bool DisplayNamed(const QCommandLineParser& Parser)
{
    return Parser.isSet("platform") || Parser.isSet("display") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The parser's own message, with the toolkit's words for unknown options (its translation needs the object).
QString ParseError(const QCommandLineParser& Parser)
{
    const QStringList unknown = Parser.unknownOptionNames();
    if (unknown.size() == 1)
        return GameText("QCommandLineParser", "Unknown option '%1'.").arg(unknown.first());
    if (unknown.size() > 1)
        return GameText("QCommandLineParser", "Unknown options: %1.").arg(unknown.join(", "));
    // Its other messages, worded in English as the toolkit words them, read back for the option they name.
    const QString text = Parser.errorText();
    for (const char* source : {QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
                               QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")}) {
        const QString english = QString::fromUtf8(source);
        const qsizetype at = english.indexOf("%1");
        if (text.startsWith(english.left(at)) && text.endsWith(english.mid(at + 2)) && text.size() > english.size() - 2)
            return GameText("QCommandLineParser", source).arg(text.mid(at, text.size() - (english.size() - 2)));
    }
    return text;
}

} // namespace

std::optional<int> AnswerCommandLine(const QStringList& Arguments, QTextStream& Out, QTextStream& Err, QString* LapFile)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(GameText("CommandLine", "Tarnwick: steer a bug through five gates against the clock."));
    // Qt's options are single words after one dash (-platform), so every option is read that way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help", "?"}, GameText("CommandLine", "Show this help and exit."));
    parser.addOption(help);
    const std::vector<AnsweringOption> answering = AnsweringOptions();
    for (const AnsweringOption& a : answering)
        parser.addOption(a.Option);
    AddToolkitOptions(parser);
    parser.addPositionalArgument("file", GameText("CommandLine", "A friend's lap to race (a .tarnwick-lap file)."), "[file]");

    const QString program = ProgramName(Arguments);
    auto refuse = [&](const QString& Problem) {
        Err << program << ": " << Problem << '\n'
            << GameText("CommandLine", "Try '%1 --help' for more information.").arg(program) << '\n';
        return 2;
    };
    if (!parser.parse(Arguments))
        return refuse(ParseError(parser));
    if (parser.positionalArguments().size() > 1)
        return refuse(GameText("CommandLine", "unexpected argument '%1'.").arg(parser.positionalArguments().at(1)));
    if (LapFile)
        *LapFile = parser.positionalArguments().value(0);
    if (parser.isSet(help)) {
        Out << HelpText(parser, Arguments);
        return 0;
    }
    for (const AnsweringOption& a : answering)
        if (parser.isSet(a.Option))
            return a.Answer(Out);
    if (!DisplayNamed(parser)) {
        Err << program << ": "
            << GameText("CommandLine", "no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.") << '\n';
        return 1;
    }
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv, QString* LapFile)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return AnswerCommandLine(arguments, out, err, LapFile);
}
