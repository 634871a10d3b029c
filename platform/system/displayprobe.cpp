// SPDX-License-Identifier: MIT
#include "displayprobe.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace {
// Finds out before the toolkit starts whether a display can be reached, and words the failure if
// none can. FromCommandLine gathers the wishes, ChooseDisplay walks the candidates and asks a
// reach function about them, and TDisplayProbe supplies one that really connects. A successful
// reach leaves its connection open in the probe until the next reach or the destructor. Reasons
// begin as phrases without a subject; Describe puts the display before them and NoDisplay joins
// them into one line. ToolkitStartFailure words the later case of a toolkit that gave up.
QByteArray Env(const char* Name)
{
    return qgetenv(Name);
}

// Cuts the options off before trimming, so " wayland-egl:option" gives "wayland-egl"; an entry
// without a colon is taken whole.
QByteArray PlatformName(const QByteArray& Platform)
{
    const qsizetype options = Platform.indexOf(':');
    return (options < 0 ? Platform : Platform.left(options)).trimmed();
}

QString Quoted(const QByteArray& Text)
{
    return '"' + QString::fromLocal8Bit(Text) + '"';
}

QString Describe(const TDisplayRequest& Request, TDisplayKind Kind, const QString& Why)
{
    if (Kind == TDisplayKind::X11)
        return Request.X11Display.isEmpty()
            ? "DISPLAY is not set"
            : "the X11 display " + Quoted(Request.X11Display) + " (" + Request.X11DisplayFrom + ") " + Why;
    return "the Wayland display "
        + (Request.WaylandDisplay.isEmpty() ? QString("wayland-0 (the default)")
                                            : Quoted(Request.WaylandDisplay) + " (WAYLAND_DISPLAY)")
        + " " + Why;
}

QString NoDisplay(const QString& For, const QStringList& Tried)
{
    return "no display to show the window on" + For + ": " + Tried.join("; ") + ".";
}

QByteArray ToolkitName(TDisplayKind Kind)
{
    return Kind == TDisplayKind::Wayland ? "wayland" : "xcb";
}

QString XcbError(int Error)
{
    switch (Error) {
    case XCB_CONN_CLOSED_PARSE_ERR: return "is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "has no such screen";
    default: return "cannot be reached";
    }
}

QStringList PluginFolders()
{
    // QT_QPA_PLATFORM_PLUGIN_PATH names the folders that hold the platform plugins themselves,
    // while QT_PLUGIN_PATH names their parents: "/a:/b" there gives "/a/platforms" and
    // "/b/platforms".
    QStringList folders;
    for (const char* variable : {"QT_QPA_PLATFORM_PLUGIN_PATH"})
        folders += QString::fromLocal8Bit(Env(variable)).split(':', Qt::SkipEmptyParts);
    for (const QString& path : QString::fromLocal8Bit(Env("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        folders << path + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    return folders;
}
}

TDisplayRequest TDisplayRequest::FromCommandLine(int argc, char** argv)
{
    TDisplayRequest request;
    request.Platform = Env("QT_QPA_PLATFORM");
    request.PlatformFrom = "QT_QPA_PLATFORM";
    request.X11Display = Env("DISPLAY");
    request.X11DisplayFrom = "DISPLAY";
    // As the toolkit reads its own options: one or two dashes, the value in the next argument, the last one counts.
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray arg(argv[i]);
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg == "-platform") {
            // Stepping over the value keeps it from being read as an option itself. An option in
            // the last place has no value, and the loop's bound leaves it out.
            request.Platform = argv[++i];
            request.PlatformFrom = "-platform";
        } else if (arg == "-display") {
            request.X11Display = argv[++i];
            request.X11DisplayFrom = "-display";
        }
    }
    request.WaylandDisplay = Env("WAYLAND_DISPLAY");
    request.WaylandSocket = !Env("WAYLAND_SOCKET").isEmpty();
    request.SessionType = Env("XDG_SESSION_TYPE");
    return request;
}

TDisplayKind KindOfPlatform(const QByteArray& Platform)
{
    const QByteArray name = PlatformName(Platform);
    if (name == "xcb")
        return TDisplayKind::X11;
    if (name.startsWith("wayland"))
        return TDisplayKind::Wayland;
    return TDisplayKind::Other;
}

// Stops at the first display for which Reach gives an empty reason, and collects the other reasons
// for the message. With WAYLAND_DISPLAY=wayland-1 dead and DISPLAY=:0 alive, Wayland is tried
// first and fails, and the result is {X11, "xcb", {}}. Kind Other has two meanings that Failure
// tells apart: empty lets the toolkit go ahead unprobed, filled means that no display was reached.
TDisplayChoice ChooseDisplay(const TDisplayRequest& Request, const TReach& Reach)
{
    auto tryKind = [&](TDisplayKind Kind) -> QString {
        if (Kind == TDisplayKind::Wayland && Request.WaylandSocket)
            return {};     // probing would use up the connection the toolkit is handed
        if (Kind == TDisplayKind::X11 && Request.X11Display.isEmpty())
            return "is not set";
        return Reach(Kind, Kind == TDisplayKind::X11 ? Request.X11Display : Request.WaylandDisplay);
    };
    QStringList tried;
    if (!Request.Platform.isEmpty()) {
        // The user's platform, or each of a list in turn as the toolkit tries them.
        for (const QByteArray& platform : Request.Platform.split(';')) {
            const TDisplayKind kind = KindOfPlatform(platform);
            // A platform that cannot be probed here ends the search without a failure, even after
            // others failed: for "xcb;offscreen" without an X server the toolkit works through the
            // list itself.
            if (kind == TDisplayKind::Other)
                return {};
            const QString why = tryKind(kind);
            if (why.isEmpty())
                return {kind, {}, {}};
            tried << Describe(Request, kind, why);
        }
        return {TDisplayKind::Other, {}, NoDisplay(" for the platform " + Quoted(Request.Platform) + " (" + Request.PlatformFrom + ")", tried)};
    }
    // The toolkit's own order here: Wayland first where the environment names a compositor or session, then X11.
    const bool waylandFirst = !Request.WaylandDisplay.isEmpty() || Request.WaylandSocket || Request.SessionType == "wayland";
    const TDisplayKind first = waylandFirst ? TDisplayKind::Wayland : TDisplayKind::X11;
    const TDisplayKind second = waylandFirst ? TDisplayKind::X11 : TDisplayKind::Wayland;
    // Named for the toolkit, which then starts where the probe connected, whatever its own default order.
    const QString whyFirst = tryKind(first);
    if (whyFirst.isEmpty())
        return {first, ToolkitName(first), {}};
    tried << Describe(Request, first, whyFirst);
    // The second kind is probed only where the request names it; otherwise the message says which
    // variable is unset instead of reporting a failed default.
    const bool secondNamed = second == TDisplayKind::X11 ? !Request.X11Display.isEmpty()
                                                          : !Request.WaylandDisplay.isEmpty() || Request.WaylandSocket;
    if (secondNamed) {
        const QString whySecond = tryKind(second);
        if (whySecond.isEmpty())
            return {second, ToolkitName(second), {}};
        tried << Describe(Request, second, whySecond);
    } else {
        tried << (second == TDisplayKind::X11 ? "DISPLAY is not set" : "WAYLAND_DISPLAY is not set");
    }
    return {TDisplayKind::Other, {}, NoDisplay({}, tried)};
}

// The last successful Reach leaves its connection in x11 or wayland. A Wayland choice made through
// WAYLAND_SOCKET was not probed, so Wayland() is null then too.
TDisplayProbe::TDisplayProbe(const TDisplayRequest& Request)
    : choice(ChooseDisplay(Request, [this](TDisplayKind Kind, const QByteArray& Name) { return Reach(Kind, Name); }))
{
}

TDisplayProbe::~TDisplayProbe()
{
    Disconnect();
}

void TDisplayProbe::Disconnect()
{
    if (x11)
        xcb_disconnect(x11);
    if (wayland)
        wl_display_disconnect(wayland);
    // Reach calls this before each attempt and the destructor calls it once more, so a pointer
    // kept here would be released twice.
    x11 = nullptr;
    wayland = nullptr;
}

QString TDisplayProbe::Reach(TDisplayKind Kind, const QByteArray& Name)
{
    Disconnect();
    if (Kind == TDisplayKind::X11) {
        xcb_connection_t* connection = xcb_connect(Name.constData(), nullptr);
        if (const int error = xcb_connection_has_error(connection)) {
            // xcb_connect returns an object even when it fails, and that has to be released as
            // well. The member is set only past this check, so X11() does not hand out a
            // connection that failed to open.
            xcb_disconnect(connection);
            return XcbError(error);
        }
        x11 = connection;
        return {};
    }
    // libwayland complains on standard error of a missing runtime folder; the toolkit would fail there too.
    const QByteArray name = Name.isEmpty() ? QByteArray("wayland-0") : Name;
    if (!name.startsWith('/') && Env("XDG_RUNTIME_DIR").isEmpty())
        return "cannot be reached (XDG_RUNTIME_DIR is not set)";
    // Cleared so that the error of an earlier call is not reported; where the library fails
    // without setting errno, the text falls back to a refused connection.
    errno = 0;
    wayland = wl_display_connect(name.constData());
    if (!wayland)
        return "cannot be reached (" + QString::fromLocal8Bit(std::strerror(errno ? errno : ECONNREFUSED)) + ")";
    return {};
}

QList<QByteArray> AvailablePlatforms()
{
    QList<QByteArray> names;
    for (const QString& folder : PluginFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({"*.so"}, QDir::Files)) {
            // The metadata is read without loading the plugin, so none of its code runs here. A
            // library that is no Qt plugin gives an empty object and adds no names.
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value("MetaData").toObject();
            for (const QJsonValue& key : meta.value("Keys").toArray())
                names << key.toString().toLower().toLocal8Bit();
        }
    }
    // The same plugin can turn up through several folders, and unique drops only neighbouring
    // duplicates, hence the sort first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QString ToolkitStartFailure(const TDisplayRequest& Request, const QByteArray& Platform, const QString& Said)
{
    if (Platform.isEmpty())
        return "the toolkit could not start on its default platform.";
    const QList<QByteArray> available = AvailablePlatforms();
    QStringList unknown;
    for (const QByteArray& platform : Platform.split(';'))
        if (!available.contains(PlatformName(platform).toLower()))
            unknown << Quoted(PlatformName(platform));
    const QString from = Platform == Request.Platform ? " (" + Request.PlatformFrom + ")" : QString();
    QString line = "the toolkit could not start on the platform " + Quoted(Platform) + from;
    // An unknown platform name takes precedence over the toolkit's own words: Said is used only
    // when every name in the list was found.
    if (!unknown.isEmpty()) {
        QStringList known;
        for (const QByteArray& name : available)
            known << QString::fromLatin1(name);
        line += ": no such platform " + unknown.join(", ") + "; the platforms at hand are " + known.join(", ");
    } else if (!Said.isEmpty()) {
        line += " (it said: " + Said.trimmed() + ")";
    }
    return line + ".";
}

bool SharedImagesPay(double ScreenPixels, double WindowPixels, double Scale, double RequestBytes)
{
    constexpr double SmallestCopyThatMatters = 1 << 20;     // bytes: a server without big requests takes 256 KiB
    // Scale applies to both sides of the window, so it counts squared: 800000 logical pixels at
    // scale 2 are 3200000 real ones, or 12800000 bytes. If that is the larger picture, a limit of
    // 4194304 bytes gives true and one of 16777216 gives false, as the picture fits into one
    // request.
    const double picture = 4 * std::max(ScreenPixels, WindowPixels * Scale * Scale);
    return RequestBytes >= SmallestCopyThatMatters && picture > RequestBytes;
}
