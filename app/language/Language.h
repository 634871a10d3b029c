// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the game speaks besides English, the language of its source texts, as gettext names them: "de", "pt_BR".
QStringList ShippedLanguages();

// Reads one environment variable; empty when it is unset.
using EnvironmentReader = std::function<QString(const char* Name)>;
QString SystemVariable(const char* Name);

// The language of the player's messages, chosen as gettext chooses it: a C or POSIX message locale means
// English whatever LANGUAGE says; otherwise the first of LANGUAGE's list, then LC_ALL, LC_MESSAGES and LANG,
// that is English or shipped. A shipped language's code, or empty for English.
QString ChosenLanguage(const EnvironmentReader& Environment = SystemVariable);

// Loads the game's and the toolkit's translations into Language (empty: English, the source texts) and
// installs them in the application object when there is one. False when a shipped language's file is missing.
bool UseLanguage(const QString& Language);
QString LanguageInUse();    // empty for English
// How the language in use writes numbers, dates and times; C for English, whose texts are as described.
QLocale LocaleInUse();

// Installs the translations loaded, once the application object exists (dialogs' standard buttons need them).
void InstallLanguage();

// One of the game's texts in the language in use, also before the application object exists. lupdate reads
// it as QCoreApplication::translate.
QString GameText(const char* Context, const char* Source, const char* Disambiguation = nullptr);
// The same for a text with a count in it: the language's form for Count; English keeps its one source text.
QString GameText(const char* Context, const char* Source, const char* Disambiguation, int Count);
