// SPDX-License-Identifier: MIT
#include "Language.h"
#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Installed tells whether the translators are in the application object now. They can be loaded
// without it, when a language is chosen before that object exists.
struct LoadedLanguage {
    QString Code;
    std::unique_ptr<QTranslator> Game;      // the game's own texts, compiled in
    std::unique_ptr<QTranslator> Toolkit;   // Qt's, for standard buttons and the toolkit's own messages
    bool Installed = false;
};

LoadedLanguage& Loaded()
{
    // Built on first use, so a text can be asked for at any point of the start-up.
    static LoadedLanguage loaded;
    return loaded;
}

// The catalogues a locale name asks for, as gettext looks for them: "pt_BR" then "pt" of "pt_BR.UTF-8@euro".
QStringList CataloguesOf(const QString& Locale)
{
    // For pt_BR.UTF-8@euro the letters end at 2 and the territory at 5; whatever follows is
    // ignored. Case is evened out, so PT_br also gives pt_BR and then pt.
    qsizetype end = 0;
    while (end < Locale.size() && Locale[end].isLetter())
        ++end;
    const QString language = Locale.left(end).toLower();
    if (end < Locale.size() && Locale[end] == '_') {
        qsizetype territory = end + 1;
        while (territory < Locale.size() && Locale[territory].isLetter())
            ++territory;
        // An underscore without letters after it, as in de_, leaves the language alone.
        if (territory > end + 1)
            return {language + "_" + Locale.mid(end + 1, territory - end - 1).toUpper(), language};
    }
    return {language};
}

void Uninstall(LoadedLanguage& L)
{
    if (!L.Installed || !QCoreApplication::instance())
        return;
    // The translators must still exist here, so UseLanguage calls this before it resets them.
    for (QTranslator* t : {L.Game.get(), L.Toolkit.get()})
        if (t)
            QCoreApplication::removeTranslator(t);
    L.Installed = false;
}

} // namespace

QStringList ShippedLanguages()
{
    return QString(TARNWICK_LANGUAGES).split(' ', Qt::SkipEmptyParts);
}

QString SystemVariable(const char* Name)
{
    return qEnvironmentVariable(Name);
}

QString ChosenLanguage(const EnvironmentReader& Environment)
{
    // The first variable with a value wins; one set to an empty text counts as unset.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Environment(name); !locale.isEmpty())
            break;
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return {};
    QStringList wanted = Environment("LANGUAGE").split(':', Qt::SkipEmptyParts);
    // The locale goes last, as the fallback behind each entry of LANGUAGE.
    wanted << locale;
    const QStringList shipped = ShippedLanguages();
    for (const QString& w : wanted)
        for (const QString& catalogue : CataloguesOf(w)) {
            // English has no catalogue to find, so it must end the search itself: en:de means
            // English even where de is shipped.
            if (catalogue == "en")
                return {};
            if (shipped.contains(catalogue))
                return catalogue;
        }
    return {};
}

bool UseLanguage(const QString& Language)
{
    LoadedLanguage& l = Loaded();
    // The old language goes entirely before the new one is tried, so a failed load leaves the game
    // in English and not in a mixture.
    Uninstall(l);
    l.Game.reset();
    l.Toolkit.reset();
    l.Code.clear();
    if (Language.isEmpty())
        return true;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(":/i18n/tarnwick_" + Language + ".qm"))
        return false;
    l.Code = Language;
    l.Game = std::move(game);
    // Only beside a language of the game's own: an unshipped one gets English buttons with English texts.
    auto toolkit = std::make_unique<QTranslator>();
    // Qt's own catalogue may be absent without failing the call; its standard texts then stay in
    // English.
    if (toolkit->load("qtbase_" + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        l.Toolkit = std::move(toolkit);
    // Does nothing before the application object exists; a later call completes the installation.
    InstallLanguage();
    return true;
}

QString LanguageInUse()
{
    return Loaded().Code;
}

QLocale LocaleInUse()
{
    const QString& code = Loaded().Code;
    return code.isEmpty() ? QLocale::c() : QLocale(code);
}

void InstallLanguage()
{
    // A repeated call changes nothing, so no translator is installed twice.
    LoadedLanguage& l = Loaded();
    if (l.Installed || !QCoreApplication::instance())
        return;
    for (QTranslator* t : {l.Toolkit.get(), l.Game.get()})    // the last installed is asked first
        if (t)
            QCoreApplication::installTranslator(t);
    l.Installed = true;
}

QString GameText(const char* Context, const char* Source, const char* Disambiguation)
{
    // -1 is QTranslator's value for a text without a count.
    return GameText(Context, Source, Disambiguation, -1);
}

QString GameText(const char* Context, const char* Source, const char* Disambiguation, int Count)
{
    const LoadedLanguage& l = Loaded();
    // The translators are asked directly, not through the application object, and in the order Qt
    // would ask them once installed. A null answer means the text is unknown to that one; if both
    // fail, the source text itself is shown.
    for (const QTranslator* t : {l.Game.get(), l.Toolkit.get()})
        if (t)
            if (QString text = t->translate(Context, Source, Disambiguation, Count); !text.isNull())
                return text;
    return QString::fromUtf8(Source);
}
