// SPDX-License-Identifier: MIT
#include <QtTest>

#include <map>
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>

#include "CommandLine.h"
#include "Language.h"
#include "LocalTimes.h"
#include "LayoutTexts.h"
#include "RecordStore.h"
#include "RecordsDialog.h"
#include "RecordsTable.h"
#include "U_Tarnwick2.h"
#include "game_support.h"
#include "popups.h"

namespace {
using Environment = std::map<QString, QString>;

// An unset variable comes back as a null QString and one set to nothing as an empty one, so a row
// can state either case.
EnvironmentReader Reader(const Environment& E)
{
    // The map is captured by value, so the reader keeps its own copy and may outlive the
    // Environment it was made from. Nothing touches the process's real environment, so rows can't
    // disturb each other or depend on the machine they run on.
    return [E](const char* Name) {
        const auto found = E.find(Name);
        return found == E.end() ? QString() : found->second;
    };
}

// The memo as the description gives it, byte for byte.
const QStringList EnglishMemo{
    "Use arrow keys or drag sliders above to ",
    "control speed and direction of the \"bug\".   ",
    "If the arrows keys on the numeric keypad ",
    "are used, the \"5\" key can be used to ",
    "returnthe  turn angle to zero.  The \"Z\" ",
    "also resets the turn angle to zero.",
    "",
    "To \"race\", pass through the Start gate ",
    "and the other 3 gates (without touching ",
    "them!) in a clockwise direction and back ",
    "to the End line in the shortest possible ",
    "time and/or distance.   (My record is 19  ",
    "seconds and 1370 pixels traveled on a ",
    "1024 x 768 screen.).",
    "",
    "Version 2 add the  \"Bug Size\" group ",
    "below which sets difficulty level by ",
    "controling bug clearance thorugh the ",
    "gates.",
    "",
    "Click the \"Start\" button below to begin.",
};

// Where the Start label reaches beyond what the English one covers: over the largest bug at home (where the English
// one is not over it too) or, grown to the left, into the instructions box. Empty where it is clear.
QString StartLabelFault(TForm1* Form)
{
    // Returns a description for the failure message, or an empty string when the label is clear.
    // Say Shape1 is at 200, "Start" is 28 wide and the bug is at 210: the right limit is max(210,
    // 228) = 228. A label from 180 to 210 passes that, but is still reported if the instructions
    // box ends at 185, since 180 is left of both 200 and 185.
    TLabel* l = Form->StartLbl;
    const int right = l->Left() + l->Width();
    // Measured in the label's own font at its present size, so the allowance follows the font when
    // the window is resized, instead of being a fixed width.
    const int englishRight = Form->Shape1->Left() + QFontMetrics(l->Font()->ToQFont()).horizontalAdvance("Start");
    const QString at = l->Caption() + " from " + QString::number(l->Left()) + " to " + QString::number(right);
    // Ending exactly at the limit is allowed. The larger of the two bounds is used because at some
    // sizes the English word itself reaches over the bug, and a translation is held only to what
    // English does there.
    if (right > std::max(Form->Body->Left(), englishRight))
        return at + ", over the bug at " + QString::number(Form->Body->Left());
    // The first condition limits this to labels grown to the left of Shape1. One that starts at
    // Shape1 or right of it is not reported, wherever the box ends.
    if (l->Left() < Form->Shape1->Left() && l->Left() < Form->Memo1->Left() + Form->Memo1->Width())
        return at + ", over the instructions";
    return {};
}

// Removes every ampersand, so it suits short button captions, not texts that contain a real one.
// Text is taken by value, which leaves the caller's string as it was.
QString Plain(QString Text)
{
    return Text.remove('&');     // a standard button's mnemonic
}

} // namespace

// The player's language, chosen from the environment as gettext does, and every text of the window, its menu
// and dialogs in it.
class LanguageTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    // Works on the fake clock, so a race takes as much time as the test advances and no real
    // waiting.
    RaceDriver driver{fakes.Clock, form};
    // Stays null in tests that open no window, which is why cleanup looks at it before closing
    // anything.
    TForm1* form = nullptr;
    // One directory for the whole run, since a single test object serves every row. What one row
    // stores here, a later one finds unless it is removed.
    QTemporaryDir dir;

    // Needs an open window: form is dereferenced at once.
    QStringList rightClickMenu() { return RightClickMenu(form->Handle(), Background); }

private slots:
    // Qt Test calls this after every data row, also after a failed one, so a row may return early
    // from a QVERIFY without closing its window. The window goes first and the language is reset
    // to English afterwards, so the next row starts from the same state.
    void cleanup()
    {
        if (form)
            CloseGame(fakes, form);
        QVERIFY(UseLanguage({}));
    }

    // Qt Test pairs each slot with the one of the same name ending in _data and runs the slots in
    // the order declared here. A test and its data slot must therefore be renamed together, or the
    // test runs without its rows and QFETCH finds nothing. layoutTextsListed has no data slot and
    // runs once.
    void chosen_data();
    void chosen();
    void layoutTextsListed();
    void window_data();
    void window();
    void fits_data();
    void fits();
    void grownLabels_data();
    void grownLabels();
    void shortcutNames_data();
    void shortcutNames();
    void plurals_data();
    void plurals();
    void localTimes_data();
    void localTimes();
    void faces_data();
    void faces();
    void commandLine_data();
    void commandLine();
    void brokenRecords_data();
    void brokenRecords();
};

// An empty expected language stands for English, the language of the source texts. The rows fix
// this order: LC_ALL, then LC_MESSAGES, then LANG gives the locale, and the LANGUAGE list is
// preferred to it unless that locale is unset, C or POSIX.
void LanguageTest::chosen_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << Environment{} << "";
    QTest::newRow("C") << Environment{{"LANG", "C"}} << "";
    QTest::newRow("POSIX") << Environment{{"LC_ALL", "POSIX"}} << "";
    QTest::newRow("en_GB") << Environment{{"LANG", "en_GB.UTF-8"}} << "";
    QTest::newRow("de_DE") << Environment{{"LANG", "de_DE.UTF-8"}} << "de";
    QTest::newRow("fr_FR") << Environment{{"LANG", "fr_FR.UTF-8"}} << "fr";
    QTest::newRow("es_ES") << Environment{{"LANG", "es_ES.UTF-8"}} << "es";
    // Codeset, modifier and country are ignored for a language shipped without a country:
    // de_AT.UTF-8@euro comes down to de.
    QTest::newRow("de_AT with a modifier") << Environment{{"LANG", "de_AT.UTF-8@euro"}} << "de";
    QTest::newRow("an unshipped language") << Environment{{"LANG", "sv_SE.UTF-8"}} << "";
    QTest::newRow("it_CH") << Environment{{"LANG", "it_CH.UTF-8"}} << "it";
    QTest::newRow("pl_PL") << Environment{{"LANG", "pl_PL.UTF-8"}} << "pl";
    QTest::newRow("nl_BE") << Environment{{"LANG", "nl_BE.UTF-8"}} << "nl";
    QTest::newRow("pt_BR") << Environment{{"LANG", "pt_BR.UTF-8"}} << "pt_BR";
    // The match ignores case and what follows the country, yet the answer is spelled as shipped,
    // pt_BR, because that name is handed to UseLanguage.
    QTest::newRow("pt_BR with a modifier, lower case") << Environment{{"LANG", "pt_br.utf8@x"}} << "pt_BR";
    QTest::newRow("pt_PT, which Brazilian does not serve") << Environment{{"LANG", "pt_PT.UTF-8"}} << "";
    // Brazilian is reached by its full name only. Plain pt matches nothing shipped, so the
    // LANGUAGE list is used up and LANG decides: de.
    QTest::newRow("pt alone") << Environment{{"LANGUAGE", "pt"}, {"LANG", "de_DE.UTF-8"}} << "de";
    QTest::newRow("LANGUAGE's pt_BR") << Environment{{"LANGUAGE", "pt_BR:de"}, {"LANG", "de_DE.UTF-8"}} << "pt_BR";
    QTest::newRow("LANGUAGE under LC_ALL=C") << Environment{{"LANGUAGE", "de"}, {"LC_ALL", "C"}} << "";
    QTest::newRow("LANGUAGE under LC_MESSAGES=POSIX")
        << Environment{{"LANGUAGE", "fr"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE.UTF-8"}} << "";
    // With no locale variable set the locale counts as C, and that switches LANGUAGE off just as
    // an explicit LC_ALL=C does.
    QTest::newRow("LANGUAGE with no locale at all") << Environment{{"LANGUAGE", "de"}} << "";
    QTest::newRow("LANGUAGE over LANG") << Environment{{"LANGUAGE", "es"}, {"LANG", "de_DE.UTF-8"}} << "es";
    QTest::newRow("LANGUAGE under C.UTF-8, which is no C") << Environment{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}} << "de";
    // The list is tried from the left: sv and pt_PT are not shipped, fr_CA is served by fr, and de
    // is not reached.
    QTest::newRow("LANGUAGE's first shipped") << Environment{{"LANGUAGE", "sv:pt_PT:fr_CA:de"}, {"LANG", "sv_SE.UTF-8"}} << "fr";
    // English is a match like any other although it has no translation to load. The search has to
    // stop at en_US; skipping it as unshipped would wrongly give de.
    QTest::newRow("LANGUAGE's English first") << Environment{{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}} << "";
    // A list without a usable entry is not the same as a wish for English: the choice falls back
    // to the locale, here fr.
    QTest::newRow("LANGUAGE of unshipped ones only") << Environment{{"LANGUAGE", "sv:ja"}, {"LANG", "fr_FR.UTF-8"}} << "fr";
    // A variable set to nothing counts as unset, for LANGUAGE here and for LC_ALL in the last row,
    // so the next one in order is asked.
    QTest::newRow("LANGUAGE empty") << Environment{{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}} << "fr";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << Environment{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "fr";
    QTest::newRow("LC_MESSAGES over LANG") << Environment{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "es";
    QTest::newRow("LC_ALL=C over LANG") << Environment{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}} << "";
    QTest::newRow("empty LC_ALL") << Environment{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}} << "es";
}

void LanguageTest::chosen()
{
    // QFETCH is a macro, so the type has to be given by its alias: the comma in the map's template
    // arguments would split it into two macro arguments.
    QFETCH(Environment, environment);
    QFETCH(QString, language);
    QCOMPARE(ChosenLanguage(Reader(environment)), language);
}

// Every text of the stored layout is listed for lupdate, in its place, and nothing else is.
void LanguageTest::layoutTextsListed()
{
    // Builds one list from the layout resource and one from LayoutTexts, each entry as "text
    // @control", and compares them in order. A text that is missing, surplus, changed or out of
    // place in either one fails.
    QFile file(":/layout/TForm1.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QStringList stored;
    // The control's name is part of each entry because a text may occur twice: "Start" is the
    // caption of both StartLbl and StartBtn, and each needs its own entry. The form's caption
    // comes first in the list.
    stored << root["form"]["caption"].toString() + " @" + root["form"]["name"].toString();
    for (const QJsonValue& v : root["controls"].toArray()) {
        const QJsonObject c = v.toObject();
        const QString at = " @" + c["name"].toString();
        // Empty captions, and below empty lines and items, hold nothing to translate and must not
        // be listed. The memo's three blank lines are such a case.
        if (!c["caption"].toString().isEmpty())
            stored << c["caption"].toString() + at;
        // The order counts: for each control its caption, then its lines, then its items. A
        // control without one of these keys yields an empty array and adds nothing.
        for (const char* list : {"lines", "items"})
            for (const QJsonValue& t : c[list].toArray())
                if (!t.toString().isEmpty())
                    stored << t.toString() + at;
    }
    QStringList listed;
    for (const TLayoutText& t : LayoutTexts())
        listed << QString::fromUtf8(t.Source) + " @" + t.Control;
    QCOMPARE(listed, stored);
}

void LanguageTest::window_data()
{
    // The lists in the columns are compared by position, so their order has to match the one in
    // which window() collects the texts from the screen.
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");     // Label11, Label1, StartLbl, EndLbl, ResetBtn, StartBtn, BugSizeGrp
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("memoFirst");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QStringList>("race");         // after a race backwards over the End line: VLabel, MsgLbl, distance's words
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("dialog");       // title, first header, the button, Easy's row name
    QTest::addColumn<QStringList>("question");     // the Forget box: its title and its two buttons

    const QString credit = "Tarnwick, a race against the clock. Click here to visit the Tarnwick home page.";
    const QStringList englishCaptions{"Speed", "Turn Angle", "Start", "End", "Reset", "Start", "Bug Size"};
    const QStringList englishItems{"Easy", "Harder", "Expert"};
    const QStringList englishRace{"Speed=-100", "Missed a gate, 10 minute penalty", " pixels traveled"};
    // Texts with characters outside ASCII, such as the single ellipsis character here, are
    // compared exactly. Three full stops in a menu text would fail.
    const QStringList englishMenu{QString::fromUtf8("Best laps…"), QString::fromUtf8("Forget best laps…"),
                                  QString::fromUtf8("Export best lap…"), QString::fromUtf8("Race a friend's lap…")};
    const QStringList englishDialog{"Best laps", "Bug Size", "Close", "Easy"};
    const QStringList englishQuestion{"Forget best laps", "Yes", "No"};
    // Four environments share the English expectations, each for a reason of its own: C asks for
    // no language, en_GB is served by the source texts, LC_ALL=C overrules LANGUAGE=de, and sv_SE
    // has no translation to load.
    for (const auto& [row, env] : std::vector<std::pair<const char*, Environment>>{
             {"C", {{"LANG", "C"}}},
             {"en_GB", {{"LANG", "en_GB.UTF-8"}}},
             {"LANGUAGE=de with LC_ALL=C", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}},
             {"sv_SE, unshipped", {{"LANG", "sv_SE.UTF-8"}}}})
        QTest::newRow(row) << env << "Tarnwick  Version 2.0" << englishCaptions << englishItems << EnglishMemo[0] << credit
                           << englishRace << englishMenu << englishDialog << englishQuestion;
    // Only the memo's first line is spelled out in a translated row. For the other lines window()
    // checks that they differ from the English ones.
    QTest::newRow("de_DE") << Environment{{"LANG", "de_DE.UTF-8"}} << "Tarnwick Version 2.0"
                           << QStringList{"Tempo", "Lenkwinkel", "Start", "Ziel", QString::fromUtf8("Zurücksetzen"), "Start", QString::fromUtf8("Käfergröße")}
                           << QStringList{"Leicht", "Mittel", "Experte"} << "Mit den Pfeiltasten oder den Reglern"
                           << "Tarnwick, ein Rennen gegen die Uhr. Hier klicken, um die Tarnwick-Startseite zu besuchen."
                           << QStringList{"Tempo=-100", "Tor verpasst, 10 Minuten Strafe", " Pixel gefahren"}
                           << QStringList{QString::fromUtf8("Beste Runden…"), QString::fromUtf8("Beste Runden löschen…"),
                                          QString::fromUtf8("Beste Runde exportieren…"),
                                          QString::fromUtf8("Gegen die Runde eines Freundes fahren…")}
                           << QStringList{"Beste Runden", QString::fromUtf8("Käfergröße"), QString::fromUtf8("Schließen"), "Leicht"}
                           << QStringList{"Beste Runden löschen", "Ja", "Nein"};
    // The French texts use the typographic apostrophe and, before the colon of the penalty
    // message, a non-breaking space (U+00A0). A plain apostrophe or space in the translation fails
    // the comparison.
    QTest::newRow("fr_FR") << Environment{{"LANG", "fr_FR.UTF-8"}} << "Tarnwick version 2.0"
                           << QStringList{"Vitesse", "Virage", QString::fromUtf8("Départ"), QString::fromUtf8("Arrivée"), QString::fromUtf8("Réinitialiser"),
                                          QString::fromUtf8("Démarrer"), QString::fromUtf8("Taille de l’insecte")}
                           << QStringList{"Facile", "Difficile", "Expert"} << QString::fromUtf8("Utilisez les flèches ou les curseurs")
                           << QString::fromUtf8("Tarnwick, une course contre la montre. Cliquez ici pour visiter la page d’accueil de Tarnwick.")
                           << QStringList{"Vitesse=-100", QString::fromUtf8("Porte manquée\u00a0: 10 minutes de pénalité"), " pixels parcourus"}
                           << QStringList{QString::fromUtf8("Meilleurs tours…"), QString::fromUtf8("Effacer les meilleurs tours…"),
                                          QString::fromUtf8("Exporter le meilleur tour…"),
                                          QString::fromUtf8("Affronter le tour d’un ami…")}
                           << QStringList{"Meilleurs tours", QString::fromUtf8("Taille de l’insecte"), "Fermer", "Facile"}
                           << QStringList{"Effacer les meilleurs tours", "Oui", "Non"};
    QTest::newRow("es_ES") << Environment{{"LANG", "es_ES.UTF-8"}} << QString::fromUtf8("Tarnwick versión 2.0")
                           << QStringList{"Velocidad", "Giro", "Salida", "Meta", "Reiniciar", "Iniciar", QString::fromUtf8("Tamaño del bicho")}
                           << QStringList{QString::fromUtf8("Fácil"), QString::fromUtf8("Difícil"), "Experto"}
                           << "Use las flechas o arrastre los controles"
                           << QString::fromUtf8("Tarnwick, una carrera contra el reloj. Haga clic aquí para visitar la página de Tarnwick.")
                           << QStringList{"Velocidad=-100", QString::fromUtf8("Se ha saltado una puerta: 10 minutos de penalización"), QString::fromUtf8(" píxeles recorridos")}
                           << QStringList{QString::fromUtf8("Mejores vueltas…"), QString::fromUtf8("Borrar las mejores vueltas…"),
                                          QString::fromUtf8("Exportar la mejor vuelta…"),
                                          QString::fromUtf8("Correr contra la vuelta de un amigo…")}
                           << QStringList{"Mejores vueltas", QString::fromUtf8("Tamaño del bicho"), "Cerrar", QString::fromUtf8("Fácil")}
                           << QStringList{"Borrar las mejores vueltas", QString::fromUtf8("Sí"), "No"};
}

void LanguageTest::window()
{
    QFETCH(Environment, environment);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, items);
    QFETCH(QString, memoFirst);
    QFETCH(QString, credit);
    QFETCH(QStringList, race);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, dialog);
    QFETCH(QStringList, question);

    // The language is put in place before the window is opened, so that the captions checked below
    // are made in it. The other tests that open a window keep the same order.
    QVERIFY(UseLanguage(ChosenLanguage(Reader(environment))));
    QVERIFY(OpenShownGame(form));
    QCOMPARE(form->Handle()->windowTitle(), title);
    // The extra parentheses are needed: QCOMPARE is a macro, and braces alone don't keep the
    // commas of the list from splitting its arguments.
    QCOMPARE((QStringList{form->Label11->Caption(), form->Label1->Caption(), form->StartLbl->Caption(), form->EndLbl->Caption(),
                          form->ResetBtn->Caption(), form->StartBtn->Caption(), form->BugSizeGrp->Caption()}),
             captions);
    QCOMPARE(form->BugSizeGrp->Items(), items);
    const QStringList memo = form->Memo1->Lines();
    // The sizes are compared first because the checks below index both lists by the same number. A
    // translation must keep the 21 lines and the blank ones at 6, 14 and 19.
    QCOMPARE(memo.size(), EnglishMemo.size());
    QCOMPARE(memo[0], memoFirst);
    for (int empty : {6, 14, 19})
        QCOMPARE(memo[empty], QString());
    // English must match in full, odd spellings included. In a translation each line that isn't
    // empty must differ from the English line at its place, so one untranslated line is enough to
    // fail, and the message names it.
    if (memoFirst == EnglishMemo[0])
        QCOMPARE(memo, EnglishMemo);
    else
        for (int i = 0; i < memo.size(); ++i)
            QVERIFY2(memo[i] != EnglishMemo[i] || memo[i].isEmpty(), qPrintable(memo[i]));
    QCOMPARE(form->StaticText1->Caption(), credit);

    // Steers the shortest race that ends: on the first pass the bug is turned and set moving
    // backwards, and the clock is advanced so that it covers ground. Crossing the End line without
    // the gates brings up the penalty message, so one run yields the speed, message and distance
    // texts together.
    driver.OnPass = [&](int n) {
        if (n == 1) {
            form->Heading = ExtendedPi / 2;
            form->VBar->SetPosition(-100);     // tail first over the End line at once
            fakes.Clock.Advance(0.24);
        }
    };
    driver.Run();
    QCOMPARE(form->VLabel->Caption(), race[0]);
    QCOMPARE(form->MsgLbl->Caption(), race[1]);
    // Only the ending is compared, as the row doesn't state the number of pixels. The expected
    // words start with a space, so they also fix the gap after the number, and they are in the
    // plural form.
    QVERIFY2(form->DistanceLbl->Caption().endsWith(race[2]), qPrintable(form->DistanceLbl->Caption()));
    // The angle label's words are not part of the row. What is checked is the piece that is the
    // same in each language: a turn angle of 0, followed by a comma.
    QVERIFY2(form->ALabel->Caption().contains("=0, "), qPrintable(form->ALabel->Caption()));

    TRecordStore store(dir.path());
    store.Load();
    // The menu is read with a store attached to the window, since its entries deal with the best
    // laps.
    form->Records = &store;
    QCOMPARE(rightClickMenu(), menu);

    // Declared after the store, so it is destroyed before it and the dialog doesn't outlive the
    // laps it was built on. Both are gone before cleanup closes the window.
    std::unique_ptr<QDialog> laps(NewBestLapsDialog(form->Handle(), store));
    const auto* table = laps->findChild<QTableWidget*>();
    QVERIFY(table);
    const auto* close = laps->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QCOMPARE((QStringList{laps->windowTitle(), table->horizontalHeaderItem(0)->text(), Plain(close->text()), table->item(0, 0)->text()}),
             dialog);

    QStringList asked;
    // Has to be queued before ForgetBestLaps is called, because that call doesn't return until its
    // question is answered. The timer fires in the box's own event loop, where the box is the
    // active modal widget. If no box comes up, asked stays empty and the comparison below fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << box->windowTitle() << Plain(box->button(QMessageBox::Yes)->text()) << Plain(box->button(QMessageBox::No)->text());
            // Answers No, so the box closes and nothing is forgotten. Without a click the test
            // would hang in the box.
            box->button(QMessageBox::No)->click();
        }
    });
    ForgetBestLaps(form->Handle(), store, nullptr);
    QCOMPARE(asked, question);
    // The store is local to this test while the window lives on until cleanup, so the window's
    // pointer to it is cleared before the store goes.
    form->Records = nullptr;
}

void LanguageTest::fits_data()
{
    // The rows come from ShippedLanguages, so a language added there is covered here, and in
    // faces, without a change to the tests.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "";
    for (const QString& l : ShippedLanguages())
        QTest::newRow(qPrintable(l)) << l;
}

// What does not size itself to its text holds the translations: the buttons, the memo without scroll bars, the
// Bug Size columns; and the slider labels end before their sliders, which would hide them.
void LanguageTest::fits()
{
    QFETCH(QString, language);
    QVERIFY(UseLanguage(language));
    QVERIFY(OpenShownGame(form));
    // The buttons keep their size of 119 by 31 whatever their caption. The width is checked
    // against the size hint, which includes the button's own margins, and the height against the
    // bounds of the text alone.
    for (TButton* b : {form->StartBtn, form->ResetBtn}) {
        auto* button = qobject_cast<QPushButton*>(b->Handle());
        QCOMPARE(button->size(), QSize(119, 31));
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(b->Caption()));
        QVERIFY2(button->fontMetrics().boundingRect(b->Caption()).height() <= button->height(), qPrintable(b->Caption()));
    }
    auto* memo = qobject_cast<QPlainTextEdit*>(form->Memo1->Handle());
    QStringList wrapped;
    // Each block is one line of the memo, and a line too long for the box is laid out as two or
    // more. Testing for exactly 1 also reports a block that has not been laid out at all, with a
    // count of 0.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() != 1)
            wrapped << block.text();
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(" | ")));
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);     // every line is in view, unscrolled
    for (int i = 0; i < form->BugSizeGrp->Items().size(); ++i) {
        const QRadioButton* item = form->BugSizeGrp->ItemButton(i);
        QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(item->text()));
    }
    const auto* group = form->BugSizeGrp->Widget();
    // The title may take less than half of the group's width, a stricter limit than merely fitting
    // in.
    QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width() / 2, qPrintable(group->title()));
    QVERIFY2(form->Label11->Left() + form->Label11->Width() <= form->VBar->Left(), qPrintable(form->Label11->Caption()));
    QVERIFY2(form->Label1->Left() + form->Label1->Width() <= form->AngleBar->Left(), qPrintable(form->Label1->Caption()));
    // The opaque Start label, drawn over the bug, leaves the largest bug at home in view, at the design size and
    // after resizes, and stays clear of the instructions box.
    form->BugSizeGrp->SetItemIndex(2);
    // The handler is called directly after the index is set, so the test doesn't rely on setting
    // the index to apply the new bug size. Index 2 is the last item, Expert.
    form->BugSizeGrpClick(form->BugSizeGrp);
    // Taken once, before the loop, so each factor applies to the design size. Multiplying the
    // current size instead would compound them: 1.5 followed by 0.75 would give 1.125.
    const int width = form->Width(), height = form->Height();
    for (double factor : {1.0, 1.5, 0.75}) {
        QVERIFY(ResizeOuter(form, int(std::lround(width * factor)), int(std::lround(height * factor))));
        const QString fault = StartLabelFault(form);
        QVERIFY2(fault.isEmpty(), qPrintable("a = " + QString::number(factor) + ": " + fault));
    }
}

void LanguageTest::grownLabels_data()
{
    // The start column holds the caption expected at that factor, not just the translation: French
    // shows "Départ" at 1.0 and 1.5 but the short "Dép." at 0.5.
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("speed");
    QTest::newRow("English") << "" << 1.0 << "Start" << "Speed";
    QTest::newRow("French") << "fr" << 1.0 << QString::fromUtf8("Départ") << "Vitesse";
    QTest::newRow("French, a = 1.5") << "fr" << 1.5 << QString::fromUtf8("Départ") << "Vitesse";
    QTest::newRow("French, a = 0.5: no room left of the post") << "fr" << 0.5 << QString::fromUtf8("Dép.") << "Vitesse";
    QTest::newRow("Spanish") << "es" << 1.0 << "Salida" << "Velocidad";
    QTest::newRow("Spanish, a = 0.75") << "es" << 0.75 << "Salida" << "Velocidad";
    QTest::newRow("Italian") << "it" << 1.0 << "Partenza" << QString::fromUtf8("Velocità");
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << 1.0 << "Largada" << "Velocidade";
    QTest::newRow("Polish") << "pl" << 1.0 << "Start" << QString::fromUtf8("Prędkość");
    QTest::newRow("Dutch") << "nl" << 1.0 << "Start" << "Snelheid";
}

// A caption wider than its English box grows the label to the left: Start clear of the largest bug at home and of
// the instructions box, Speed before its slider and inside the window.
void LanguageTest::grownLabels()
{
    QFETCH(QString, language);
    QFETCH(double, factor);
    QFETCH(QString, start);
    QFETCH(QString, speed);
    QVERIFY(UseLanguage(language));
    QVERIFY(OpenShownGame(form));
    form->BugSizeGrp->SetItemIndex(2);
    form->BugSizeGrpClick(form->BugSizeGrp);
    // The bug size is chosen before the resize, so the label is judged against the largest bug at
    // the new scale. lround rounds to the nearest pixel where a plain cast would cut off: 801 *
    // 0.5 = 400.5 becomes 401.
    QVERIFY(ResizeOuter(form, int(std::lround(form->Width() * factor)), int(std::lround(form->Height() * factor))));
    QCOMPARE(form->StartLbl->Caption(), start);
    const QString fault = StartLabelFault(form);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Stricter than StartLabelFault, which lets a label reach as far as the English one even where
    // that covers the bug. At the design size the label must end at or before the bug.
    if (factor == 1.0)
        QVERIFY(form->StartLbl->Left() + form->StartLbl->Width() <= form->Body->Left());
    QCOMPARE(form->Label11->Caption(), speed);
    QVERIFY(form->Label11->Left() >= 0);
    QVERIFY(form->Label11->Left() + form->Label11->Width() <= form->VBar->Left());
    // The same 20 is expected in the rows resized to 0.5, 0.75 and 1.5, so Top must not change
    // with the window's size.
    QCOMPARE(form->Label11->Top(), 20);     // moved along its row only
}

void LanguageTest::shortcutNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << "" << "Ctrl+H";
    QTest::newRow("German") << "de" << "Strg+H";
    QTest::newRow("French") << "fr" << "Ctrl+H";
    QTest::newRow("Spanish, as its keyboards and the home page say") << "es" << "Ctrl+H";
    for (const char* l : {"it", "pt_BR", "pl", "nl"})
        QTest::newRow(l) << l << "Ctrl+H";
}

// The best laps' key as the menu shows it beside the item.
void LanguageTest::shortcutNames()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QVERIFY(UseLanguage(language));
    // NativeText is what makes this depend on the language: it uses the toolkit's translated key
    // names, while PortableText would give "Ctrl+H" everywhere. No window is needed, only the
    // installed language.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_H).toString(QKeySequence::NativeText), shown);
}

void LanguageTest::plurals_data()
{
    // The counts are picked to tell plural rules apart. 0 is singular in French and Brazilian
    // Portuguese and plural in German. 2 and 5 differ in Polish. 21 and 22 show whether a rule
    // goes by the last digit: in Polish 22 takes the form of 2, but 21 does not take that of 1.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("distance");    // for 0, 1, 2, 5, 21 and 22 pixels
    QTest::addColumn<QStringList>("penalty");     // for as many laps with penalty
    auto u = [](const char* Text) { return QString::fromUtf8(Text); };
    QTest::newRow("English, as described") << ""
        << QStringList{"0 pixels traveled", "1 pixels traveled", "2 pixels traveled", "5 pixels traveled", "21 pixels traveled", "22 pixels traveled"}
        << QStringList{"Laps with penalty: 0", "Laps with penalty: 1", "Laps with penalty: 2", "Laps with penalty: 5", "Laps with penalty: 21", "Laps with penalty: 22"};
    QTest::newRow("German") << "de"
        << QStringList{"0 Pixel gefahren", "1 Pixel gefahren", "2 Pixel gefahren", "5 Pixel gefahren", "21 Pixel gefahren", "22 Pixel gefahren"}
        << QStringList{"0 Runden mit Strafe", "1 Runde mit Strafe", "2 Runden mit Strafe", "5 Runden mit Strafe", "21 Runden mit Strafe", "22 Runden mit Strafe"};
    QTest::newRow("French: 0 and 1 are singular") << "fr"
        << QStringList{"0 pixel parcouru", "1 pixel parcouru", "2 pixels parcourus", "5 pixels parcourus", "21 pixels parcourus", "22 pixels parcourus"}
        << QStringList{u("0 tour avec pénalité"), u("1 tour avec pénalité"), u("2 tours avec pénalité"), u("5 tours avec pénalité"), u("21 tours avec pénalité"), u("22 tours avec pénalité")};
    QTest::newRow("Spanish") << "es"
        << QStringList{u("0 píxeles recorridos"), u("1 píxel recorrido"), u("2 píxeles recorridos"), u("5 píxeles recorridos"), u("21 píxeles recorridos"), u("22 píxeles recorridos")}
        << QStringList{u("0 vueltas con penalización"), u("1 vuelta con penalización"), u("2 vueltas con penalización"), u("5 vueltas con penalización"), u("21 vueltas con penalización"), u("22 vueltas con penalización")};
    QTest::newRow("Italian") << "it"
        << QStringList{"0 pixel percorsi", "1 pixel percorso", "2 pixel percorsi", "5 pixel percorsi", "21 pixel percorsi", "22 pixel percorsi"}
        << QStringList{u("0 giri con penalità"), u("1 giro con penalità"), u("2 giri con penalità"), u("5 giri con penalità"), u("21 giri con penalità"), u("22 giri con penalità")};
    QTest::newRow("Brazilian Portuguese: 0 and 1 are singular") << "pt_BR"
        << QStringList{"0 pixel percorrido", "1 pixel percorrido", "2 pixels percorridos", "5 pixels percorridos", "21 pixels percorridos", "22 pixels percorridos"}
        << QStringList{"0 volta com penalidade", "1 volta com penalidade", "2 voltas com penalidade", "5 voltas com penalidade", "21 voltas com penalidade", "22 voltas com penalidade"};
    // Worked through for the distance: 1 gives "piksel", 2 and 22 end in 2 and give "piksele", and
    // 0, 5 and 21 give "pikseli".
    QTest::newRow("Polish: 2 to 4 but 12 to 14, and the rest") << "pl"
        << QStringList{u("0 przejechanych pikseli"), u("1 przejechany piksel"), u("2 przejechane piksele"), u("5 przejechanych pikseli"), u("21 przejechanych pikseli"), u("22 przejechane piksele")}
        << QStringList{u("0 okrążeń z karą"), u("1 okrążenie z karą"), u("2 okrążenia z karą"), u("5 okrążeń z karą"), u("21 okrążeń z karą"), u("22 okrążenia z karą")};
    QTest::newRow("Dutch") << "nl"
        << QStringList{"0 pixels afgelegd", "1 pixel afgelegd", "2 pixels afgelegd", "5 pixels afgelegd", "21 pixels afgelegd", "22 pixels afgelegd"}
        << QStringList{"0 rondes met straf", "1 ronde met straf", "2 rondes met straf", "5 rondes met straf", "21 rondes met straf", "22 rondes met straf"};
}

// A count is shown in the form its language gives it; English keeps its one described text.
void LanguageTest::plurals()
{
    QFETCH(QString, language);
    QFETCH(QStringList, distance);
    QFETCH(QStringList, penalty);
    QVERIFY(UseLanguage(language));
    QStringList distances, penalties;
    for (int n : {0, 1, 2, 5, 21, 22}) {
        // The count is used twice: passed to GameText it selects the plural form, and arg then
        // puts it in place of the %1 that the chosen text still contains. English has a single
        // form, hence "1 pixels traveled".
        distances << GameText("TForm1", "%1 pixels traveled", nullptr, n).arg(n);
        penalties << GameText("RecordsDialog", "Laps with penalty: %1", nullptr, n).arg(n);
    }
    QCOMPARE(distances, distance);
    QCOMPARE(penalties, penalty);
}

void LanguageTest::localTimes_data()
{
    // One lap and one axis value are written in each language. 26001 ms is 26 whole seconds and 1
    // ms, padded to three digits: 00:26.001 in English, with a decimal comma in the others. The
    // dates differ in order, separator, leading zeros and in two or four digits for the year.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("time");     // a lap of 26.001 s
    QTest::addColumn<QString>("date");     // run at 2027-01-01T18:04:50
    QTest::addColumn<QString>("tick");     // the chart's time axis at 25.5 s
    QTest::newRow("English, as stored") << "" << "00:26.001" << "2027-01-01 18:04:50" << "00:25.5";
    QTest::newRow("German") << "de" << "00:26,001" << "01.01.27 18:04:50" << "00:25,5";
    QTest::newRow("French") << "fr" << "00:26,001" << "01/01/2027 18:04:50" << "00:25,5";
    QTest::newRow("Spanish") << "es" << "00:26,001" << "1/1/27 18:04:50" << "00:25,5";
    QTest::newRow("Italian") << "it" << "00:26,001" << "01/01/27 18:04:50" << "00:25,5";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "00:26,001" << "01/01/2027 18:04:50" << "00:25,5";
    QTest::newRow("Polish") << "pl" << "00:26,001" << "1.01.2027 18:04:50" << "00:25,5";
    QTest::newRow("Dutch") << "nl" << "00:26,001" << "01-01-2027 18:04:50" << "00:25,5";
}

// The best laps' times and dates as the player's language writes them; the race's own clock stays as described.
void LanguageTest::localTimes()
{
    QFETCH(QString, language);
    QFETCH(QString, time);
    QFETCH(QString, date);
    QFETCH(QString, tick);
    QVERIFY(UseLanguage(language));
    QVERIFY(OpenShownGame(form));
    TRecordStore store(dir.path());
    store.Load();
    // The second value, 0, files the lap under the first bug size, so it is looked for on tab 0
    // below. The third is the lap's time in milliseconds.
    store.Add({"2027-01-01T18:04:50", 0, 26001, 1370, false});
    std::unique_ptr<QDialog> laps(NewBestLapsDialog(form->Handle(), store));
    const auto* tabs = laps->findChild<QTabWidget*>("lapTabs");
    QVERIFY(tabs);
    const auto* table = tabs->widget(0)->findChild<QTableWidget*>("rankedLaps");     // Easy's
    // item() returns null for a cell that was not filled. Checking the table and both cells here
    // turns a missing lap into a failed test instead of a crash on the next lines.
    QVERIFY(table && table->item(0, 1) && table->item(0, 3));
    QCOMPARE(table->item(0, 1)->text(), time);
    QCOMPARE(table->item(0, 3)->text(), date);
    QCOMPARE(LocalAxisTime(25500), tick);
    // A whole second is written without a decimal part, so the result is the same in each
    // language.
    QCOMPARE(LocalAxisTime(26000), QString("00:26"));
    // The directory is shared by all rows, so the lap is removed again. Otherwise a later store
    // opened on it could start out with a lap of this row.
    QVERIFY(store.Forget());
}

void LanguageTest::faces_data()
{
    // Takes over the rows of fits: English and each shipped language.
    fits_data();
}

// The faces the window draws its texts in, the twins of the stored ones, hold every letter of each language
// (Polish ą ę ł ń ó ś ź ż among them): no text falls back to another face.
void LanguageTest::faces()
{
    QFETCH(QString, language);
    QVERIFY(UseLanguage(language));
    QVERIFY(OpenShownGame(form));
    // Collects each text with the font it is drawn in, so that one loop can check them all. Texts
    // that are not on the screen at this moment are looked up with GameText and paired with their
    // label's font.
    std::vector<std::pair<QFont, QString>> drawn;
    for (TLabel* l : {form->Label11, form->Label1, form->VLabel, form->ALabel, form->StartLbl, form->EndLbl, form->DistanceLbl})
        drawn.push_back({l->Font()->ToQFont(), l->Caption()});
    const QFont message = form->MsgLbl->Font()->ToQFont();
    for (const char* text : {"Missed a gate, 10 minute penalty", "Finished!", "Paused", "New best!"})
        drawn.push_back({message, GameText("TForm1", text)});
    // The %1 is left in place, as only the letters matter here. 22 selects the plural form, which
    // in Polish is one of its own.
    drawn.push_back({form->DistanceLbl->Font()->ToQFont(), GameText("TForm1", "%1 pixels traveled", nullptr, 22)});
    // The third argument tells this short caption from the ordinary "Start" of the label, so its
    // letters are checked too although the window has room for the long one.
    drawn.push_back({form->StartLbl->Font()->ToQFont(), GameText("TForm1", "Start", "StartLbl, where there is no room")});
    // The element type is written out so that the pointers convert to the common base class,
    // whichever class each control has.
    for (TWinControl* c : std::initializer_list<TWinControl*>{form->StartBtn, form->ResetBtn, form->StaticText1})
        drawn.push_back({c->Handle()->font(), c->Caption()});
    drawn.push_back({form->Memo1->Handle()->font(), form->Memo1->Lines().join("")});
    drawn.push_back({form->BugSizeGrp->Widget()->font(), form->BugSizeGrp->Caption() + form->BugSizeGrp->Items().join("")});
    for (const auto& [font, text] : drawn) {
        // QFontInfo names the family really in use, whereas the QFont would only repeat the one
        // asked for. A missing font file therefore shows up here as some other family.
        const QString family = QFontInfo(font).family();
        QVERIFY2(family == "Liberation Sans" || family == "Comic Neue", qPrintable(text + " in " + family));
        const QRawFont face = QRawFont::fromFont(font);     // the face itself, without its fallbacks
        // White space is left out, the non-breaking space included, since it draws nothing that
        // could come from another face.
        for (const QChar c : text)
            QVERIFY2(c.isSpace() || face.supportsCharacter(c), qPrintable(QString(c) + " of " + text + " missing in " + family));
    }
}

void LanguageTest::commandLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    // The out column lists pieces that must occur somewhere in the output, while err is compared
    // as a whole, so rows that expect normal output also require an empty error text.
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help, English") << "" << QStringList{"--help"}
                                   << QStringList{"Usage: tarnwick [options]", "\nOptions:\n", "Show this help and exit."} << "";
    QTest::newRow("help, German") << "de" << QStringList{"--help"}
                                  << QStringList{"Aufruf: tarnwick [Optionen]", "\nOptionen:\n", "Diese Hilfe zeigen und beenden."} << "";
    QTest::newRow("records, French") << "fr" << QStringList{"--records"}
                                     << QStringList{QString::fromUtf8("Taille de l’insecte"), "Meilleur temps", "\nFacile ",
                                                    QString::fromUtf8("Enregistrés dans ")}
                                     << "";
    QTest::newRow("unknown option, Spanish") << "es" << QStringList{"--fast"} << QStringList{}
                                             << QString::fromUtf8("tarnwick: Opción desconocida «fast».\nPruebe «tarnwick --help» para más información.\n");
    QTest::newRow("a value for an option without one, German") << "de" << QStringList{"--records=all"} << QStringList{}
        << QString::fromUtf8("tarnwick: Unerwarteter Wert nach „--records“.\nMehr dazu mit „tarnwick --help“.\n");
    QTest::newRow("a value missing, Polish") << "pl" << QStringList{"-platform"} << QStringList{}
        << QString::fromUtf8("tarnwick: Brak wartości po „-platform”.\nWięcej informacji: „tarnwick --help”.\n");
    QTest::newRow("a value for an option without one, English") << "" << QStringList{"--records=all"} << QStringList{}
        << "tarnwick: Unexpected value after '--records'.\nTry 'tarnwick --help' for more information.\n";
    // An unknown option is named without its dashes, 'fast', while the row above expects
    // '--records' with them.
    QTest::newRow("unknown option, English") << "" << QStringList{"--fast"} << QStringList{}
                                             << "tarnwick: Unknown option 'fast'.\nTry 'tarnwick --help' for more information.\n";
}

// The command line answers in the player's language too, before the toolkit's application object would exist.
void LanguageTest::commandLine()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    // Points the records lookup at the test's own directory, so --records doesn't read the laps of
    // whoever runs the tests.
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QVERIFY(UseLanguage(language));
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    // The first argument is a full path, yet the expected messages begin with the bare name
    // "tarnwick".
    AnswerCommandLine(QStringList{"/usr/games/tarnwick"} + arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    for (const QString& line : out)
        QVERIFY2(outText.contains(line), qPrintable(outText));
    QCOMPARE(errText, err);
}

void LanguageTest::brokenRecords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("said");     // --records' last line, %1 the file's path
    // Laps are counted from 1 in the message: the broken entry is element 0 of the array and is
    // reported as lap 1.
    QTest::newRow("English, as it was") << "" << QByteArray(R"({"version":1,"laps":[{"when":"x"}]})")
        << "The best laps file %1 cannot be understood (lap 1 is not understood); it is left as it is.";
    QTest::newRow("German, a lap not understood") << "de" << QByteArray(R"({"version":1,"laps":[{"when":"x"}]})")
        << QString::fromUtf8("Die Datei der besten Runden %1 ist nicht lesbar (Runde 1 ist unverständlich); sie bleibt, wie sie ist.");
    QTest::newRow("German, a newer version's") << "de" << QByteArray(R"({"version":7,"laps":[]})")
        << QString::fromUtf8("Die Datei der besten Runden %1 wurde von einer neueren Version des Spiels geschrieben (Format 7); sie bleibt, wie sie ist.");
    // The reason inside the brackets is the toolkit's JSON error text, so this row also needs the
    // toolkit's own translation to be loaded, not just the game's.
    QTest::newRow("French, not JSON: the toolkit's own words") << "fr" << QByteArray("{{{")
        << QString::fromUtf8("Le fichier des meilleurs tours %1 est illisible (l'objet n'est pas terminé à l’octet 2)\u00a0; il est laissé tel quel.");
    // The format number is right but the laps key is missing, which is a different reason from an
    // entry that can't be read.
    QTest::newRow("Polish") << "pl" << QByteArray(R"({"version":1})")
        << QString::fromUtf8("Plik najlepszych okrążeń %1 jest nieczytelny (brak listy okrążeń); pozostaje bez zmian.");
}

// A broken records file is told in the player's language on the command line and in the best laps' window: no
// English sentence is left in a translated screen.
void LanguageTest::brokenRecords()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    // A directory of its own for each row instead of the shared one: the broken file is left in
    // place by design and would otherwise be found by later tests.
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath("tarnwick"));
    const QString path = data.filePath("tarnwick/records.json");
    QFile records(path);
    // The write is attempted only if the file could be opened, and a short write fails the test
    // too. Closing the file afterwards puts the buffered bytes on disk before the game reads them.
    QVERIFY(records.open(QIODevice::WriteOnly) && records.write(file) == file.size());
    records.close();
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QVERIFY(UseLanguage(language));
    QString outText, errText;
    QTextStream outStream(&outText), errStream(&errText);
    AnswerCommandLine({"/usr/games/tarnwick", "--records"}, outStream, errStream);
    outStream.flush();
    // trimmed() drops the final line break, without which split would return an empty last
    // element. The path is filled into the expected sentence exactly as it was composed above.
    QCOMPARE(outText.trimmed().split('\n').last(), said.arg(path));

    QVERIFY(OpenShownGame(form));
    // The store takes the folder that holds records.json, not the file. The second argument
    // receives messages as text, and the empty function discards them, since only the dialog's
    // wording is of interest here.
    TRecordStore store(data.path() + "/tarnwick", [](const QString&) {});
    // LeaveBroken keeps the unreadable file where it is, which is what the sentence shown to the
    // player says.
    store.Load(TRecordStore::LeaveBroken);
    std::unique_ptr<QDialog> laps(NewBestLapsDialog(form->Handle(), store));
    const auto* kept = laps->findChild<QLabel*>("lapsKept");
    QVERIFY(kept);
    // Looks for pieces of the English sentences instead of comparing whole texts, and skips
    // English, where they belong. The space in "lap " keeps longer words that merely contain these
    // letters from counting.
    if (!language.isEmpty())
        for (const char* english : {"file", "cannot", "left as it is", "written", "lap "})
            QVERIFY2(!kept->text().contains(english), qPrintable(kept->text()));
}

// Creates the application object and a single LanguageTest for the whole run, so the fakes, the
// window pointer and the directory carry over from row to row. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LanguageTest)
#include "test_language.moc"
