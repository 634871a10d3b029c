// SPDX-License-Identifier: MIT
#include <QtTest>

#include <QAccessible>
#include <QElapsedTimer>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include "U_Tarnwick2.h"
#include "accessible.h"
#include "game_support.h"

namespace {
// Drives the game's form and reads it through the toolkit's accessibility interfaces, as a screen
// reader would. Listen, installed as the update handler, files the events in heard, and the tests
// search that list afterwards. init turns listening on, opens a new form and then empties the
// list, so a test starts with its own events. Races run through RaceDriver on a fake clock, with
// hooks that set the speed, the heading and the time in chosen passes.
constexpr long double HalfPi = ExtendedPi / 2;
constexpr int FewPerSecond = 4;     // changes of one readout a screen reader is sent at most, a second

// A copy of what the interface said when the event came: the event does not outlive the handler's
// call, and the texts change later.
struct Heard {
    QAccessible::Event Type;
    QAccessible::Role Role;
    QString Name, Description;
};
std::vector<Heard> heard;
// Starts far outside the slider's range, so that a value that was not sent cannot pass for a real
// one.
int lastSpeedValue = -1000;

// A plain function, as the toolkit's handler must be, so what it gathers lives outside the test
// class.
void Listen(QAccessibleEvent* Event)
{
    QAccessibleInterface* iface = Event->accessibleInterface();
    // Heard has no room for a value, so the speed slider's latest one is kept apart for
    // readoutsSendAFewChangesASecond.
    if (Event->type() == QAccessible::ValueChanged && iface && iface->text(QAccessible::Name) == "Speed")
        lastSpeedValue = static_cast<QAccessibleValueChangeEvent*>(Event)->value().toInt();
    if (iface)
        heard.push_back({Event->type(), iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Description)});
}

// As the toolkit's bridge does when a screen reader starts and stops listening.
void SetListening(bool On)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(On);
}

// The form's children of a role, by name.
QMap<QString, QAccessibleInterface*> ChildrenOf(QAccessibleInterface* Parent, QAccessible::Role Role)
{
    // Of two children with the same name the later one stays. A name that is not there gives a
    // null pointer from value(), which the callers check.
    QMap<QString, QAccessibleInterface*> found;
    for (int i = 0; i < Parent->childCount(); ++i)
        if (QAccessibleInterface* c = Parent->child(i); c && c->role() == Role)
            found.insert(c->text(QAccessible::Name), c);
    return found;
}

// The pattern may match anywhere in the name, so callers anchor it with ^ or $ where the whole
// text or one end matters. Other event types with the same name are not counted.
int NamesHeard(const QString& Pattern)
{
    const QRegularExpression pattern(Pattern);
    return int(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
        return h.Type == QAccessible::NameChanged && pattern.match(h.Name).hasMatch();
    }));
}
}

class AccessibleTest : public QObject {
    Q_OBJECT
    ScopedFakes fakes;
    TForm1* f = nullptr;
    QAccessibleInterface* window = nullptr;

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(Listen);
        SetListening(true);
    }
    void init()
    {
        // Set again before each form opens: nothingWatchedWithoutAListener turns it off, and a
        // check failing there returns before it is back on.
        SetListening(true);
        QVERIFY(OpenShownGame(f));
        window = QAccessible::queryAccessibleInterface(f->Handle());
        QVERIFY(window);
        // Last, so that what the form sends while it opens is not counted as a test's own.
        heard.clear();
    }
    void cleanup() { CloseGame(fakes, f); }

    void windowIsAFrameNamedByItsTitle();
    void drawnLabels_data();
    void drawnLabels();
    void sliders_data();
    void sliders();
    void characterPlaces_data();
    void characterPlaces();
    void everyControlNamed();
    void clockValueFollowsTheTime();
    void raceEndIsAnnounced();
    void announcedWhereverTheFocusIs_data();
    void announcedWhereverTheFocusIs();
    void readoutsSendAFewChangesASecond();
    void nothingWatchedWithoutAListener();
};

void AccessibleTest::windowIsAFrameNamedByItsTitle()
{
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Tarnwick  Version 2.0"));
}

void AccessibleTest::drawnLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("Label11") << "Label11" << "Speed" << int(QAccessible::StaticText);
    QTest::newRow("Label1") << "Label1" << "Turn Angle" << int(QAccessible::StaticText);
    QTest::newRow("VLabel") << "VLabel" << "0 pixels/sec" << int(QAccessible::StaticText);
    QTest::newRow("ALabel") << "ALabel" << "0 degrees" << int(QAccessible::StaticText);
    QTest::newRow("StartLbl") << "StartLbl" << "Start" << int(QAccessible::StaticText);
    QTest::newRow("EndLbl") << "EndLbl" << "End" << int(QAccessible::StaticText);
    QTest::newRow("DistanceLbl") << "DistanceLbl" << "0 pixels traveled" << int(QAccessible::StaticText);
    QTest::newRow("MsgLbl, the status") << "MsgLbl" << "" << int(QAccessible::StatusBar);
}

void AccessibleTest::drawnLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    const auto* label = static_cast<TControl*>(f->FindComponent(control));
    // Accessible rectangles are in screen coordinates, so the label's place in the form is mapped
    // to the screen before the two are compared.
    const QRect place(f->Handle()->mapToGlobal(QPoint(label->Left(), label->Top())), QSize(label->Width(), label->Height()));
    QAccessibleInterface* found = nullptr;
    // Found by role and place, not by name, so a wrong name fails as a name below and not as a
    // missing child.
    for (int i = 0; i < window->childCount(); ++i)
        if (QAccessibleInterface* c = window->child(i); c && c->role() == QAccessible::Role(role) && c->rect() == place)
            found = c;
    QVERIFY2(found, "no child of that role where the label is");
    QCOMPARE(found->text(QAccessible::Name), name);
    QCOMPARE(found->parent(), window);
    // Index and child must lead back to each other, since a reader walks the tree by index.
    QCOMPARE(window->child(window->indexOfChild(found)), found);
    QVERIFY(found->textInterface());
    // The text interface must spell out the same words as the name; for the empty status that is
    // no characters at all.
    QCOMPARE(found->textInterface()->text(0, found->textInterface()->characterCount()), name);
}

void AccessibleTest::sliders_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");     // clamped into the slider's range
    // Both rows go one step past an end of the range: 101 must come back as 100, and -91 below as
    // -90.
    QTest::newRow("VBar") << "VBar" << "Speed" << 101 << 100;
    QTest::newRow("AngleBar") << "AngleBar" << "Turn Angle" << -91 << -90;
}

void AccessibleTest::sliders()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, set);
    QFETCH(int, value);
    auto* bar = static_cast<TTrackBar*>(f->FindComponent(control));
    QAccessibleInterface* slider = ChildrenOf(window, QAccessible::Slider).value(name);
    QVERIFY2(slider, "no slider of that name");
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), 0);
    // The interface was fetched before the change and is asked again after it, so it has to read
    // the slider's present position and not one stored earlier.
    bar->SetPosition(set);
    QCOMPARE(slider->valueInterface()->currentValue().toInt(), value);
}

void AccessibleTest::characterPlaces_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The clock goes by a fixed name and holds its digits as text; the distance below is named by
    // its text, so there the two columns agree.
    QTest::newRow("the clock") << int(QAccessible::StaticText) << "Time" << "00:00";
    QTest::newRow("the distance") << int(QAccessible::StaticText) << "0 pixels traveled" << "0 pixels traveled";
    QTest::newRow("a caption") << int(QAccessible::StaticText) << "Turn Angle" << "Turn Angle";
}

// A reader's flat review places the characters on the screen: each inside its control, left to right, found again
// at its own place.
void AccessibleTest::characterPlaces()
{
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QAccessibleInterface* found = ChildrenOf(window, QAccessible::Role(role)).value(name);
    QVERIFY2(found, "no such child");
    QAccessibleTextInterface* chars = found->textInterface();
    // Only this comparison trims. The loop below asks for the place of every character, with any
    // padding spaces among them.
    QCOMPARE(chars->text(0, chars->characterCount()).trimmed(), text);
    // Null until the first character has been placed, which lets that one skip the left to right
    // check.
    QRect before;
    for (int i = 0; i < chars->characterCount(); ++i) {
        const QRect place = chars->characterRect(i);
        QVERIFY2(!place.isEmpty(), qPrintable(QString("character %1 has no place").arg(i)));
        QVERIFY2(found->rect().contains(place.center()), qPrintable(QString("character %1 outside its control").arg(i)));
        QVERIFY2(before.isNull() || place.left() >= before.left(), "left to right");
        // The way back: the middle of a character's rectangle must give that character's index.
        QCOMPARE(chars->offsetAtPoint(place.center()), i);
        before = place;
    }
    // The index one past the last character has no place, and the answer must be a null rectangle.
    QCOMPARE(chars->characterRect(chars->characterCount()), QRect());
}

void AccessibleTest::everyControlNamed()
{
    int named = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* c = window->child(i);
        QVERIFY(c);
        QVERIFY2(c->role() != QAccessible::NoRole && c->role() != QAccessible::Client,
                 qPrintable("a child without a role: " + c->text(QAccessible::Name)));
        // The status is let off because its name is the message, which is empty until there is
        // something to say.
        if (c->role() != QAccessible::StatusBar) {
            QVERIFY2(!c->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(QString("an unnamed child of role %1").arg(c->role())));
            ++named;
        }
    }
    // The 28 controls less the placeholder panel, the ten posts, the bug's two shapes and the message; plus the clock.
    QCOMPARE(named, 28 - 1 - 12 - 1 + 1);
}

void AccessibleTest::clockValueFollowsTheTime()
{
    QAccessibleInterface* clock = ChildrenOf(window, QAccessible::StaticText).value("Time");
    QVERIFY2(clock, "no text named Time");
    QCOMPARE(clock->text(QAccessible::Value), QString("00:00"));
    f->RaceClock->SetTimeHMS(0, 2, 7);
    QCOMPARE(clock->text(QAccessible::Value), QString("02:07"));
    QCOMPARE(clock->textInterface()->text(0, 5), QString("02:07"));
    // Waits for the event, which may come after SetTimeHMS has returned; the two readings above
    // must be right at once.
    QTRY_COMPARE(std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.Type == QAccessible::TextUpdated && h.Name == "Time"; }), 1);
}

void AccessibleTest::raceEndIsAnnounced()
{
    // Tail first over the End line in the first pass: 25 pixels, a penalty of ten minutes on the clock.
    QWidget* const focus = QApplication::focusWidget();
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int n) {
        if (n == 1) {
            // The speed is 100 pixels a second backwards. The 0.24 s added here and the 0.01 s a
            // pass takes make 0.25 s, and so the 25 pixels.
            f->Heading = HalfPi;
            f->VBar->SetPosition(-100);
            f->AngleBar->SetPosition(0);
            fakes.Clock.Advance(0.24);
        }
    };
    driver.Run();
    QCOMPARE(f->MsgLbl->Caption(), QString("Missed a gate, 10 minute penalty"));
    QTRY_COMPARE(NamesHeard("^Missed a gate, 10 minute penalty$"), 1);
    // Listen stores the name that holds when an event arrives, so the first status event with a
    // name may be of any type. It must be the description's, and it must already carry the final
    // time and distance.
    const auto said = std::find_if(heard.begin(), heard.end(), [](const Heard& h) { return h.Role == QAccessible::StatusBar && !h.Name.isEmpty(); });
    QVERIFY(said != heard.end());
    QCOMPARE(said->Type, QAccessible::DescriptionChanged);     // the description first, so it is there with the name
    QCOMPARE(said->Description, QString("10:00, 25 pixels traveled"));
    QCOMPARE(QApplication::focusWidget(), focus);     // heard where the player is
}

void AccessibleTest::announcedWhereverTheFocusIs_data()
{
    QTest::addColumn<bool>("penalty");     // tail first over the End line in the first pass, 25 pixels
    QTest::addColumn<int>("pauses");       // P pressed in passes 1, 2, ...
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // With no pause and no penalty the first pass stops the race, so what is left to hear is its
    // start.
    QTest::newRow("the race's start") << false << 0 << "Race started" << "";
    QTest::newRow("a pause, with the time and the distance") << false << 1 << "Paused" << "00:00, 0 pixels traveled";
    QTest::newRow("the pause's end") << false << 2 << "Race resumed" << "";
    QTest::newRow("a penalty lap's end") << true << 0 << "Missed a gate, 10 minute penalty" << "10:00, 25 pixels traveled";
}

void AccessibleTest::announcedWhereverTheFocusIs()
{
    QFETCH(bool, penalty);
    QFETCH(int, pauses);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget* const focus = QApplication::focusWidget();
    RaceDriver driver(fakes.Clock, f);
    driver.OnPass = [&](int n) {
        // With pauses at 2, pass 1 presses P to pause, pass 2 presses it again to go on, and pass
        // 3 stops the driver. With 1, the stop comes in pass 2 while the race is still paused.
        if (n <= pauses) {
            WORD p = 'P';
            f->FormKeyDown(f, p, {});
        } else if (penalty && n == 1) {
            f->Heading = HalfPi;
            f->VBar->SetPosition(-100);
            fakes.Clock.Advance(0.24);
        } else {
            driver.Stop();
        }
    };
    driver.Run();
    // Counts the notifications shown, so the status label changing to the same words does not add
    // to it.
    const auto shown = [&] {
        return std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.Type == QAccessible::ObjectShow && h.Role == QAccessible::Notification && h.Name == name;
        });
    };
    QTRY_COMPARE(shown(), 1);
    // One more gap after the first is heard: a second one held back would go out in this time and
    // raise the count.
    QTest::qWait(AccessibleChangeGapMs);
    QCOMPARE(shown(), 1);     // once
    const auto said = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.Name == name && h.Role == QAccessible::Notification; });
    QCOMPARE(said->Description, description);
    QCOMPARE(QApplication::focusWidget(), focus);
}

void AccessibleTest::readoutsSendAFewChangesASecond()
{
    RaceDriver driver(fakes.Clock, f);
    constexpr int Passes = 300;
    driver.OnPass = [&](int n) {
        // Moves the slider in every pass, up to 99 and round to 0 again, so there is far more to
        // tell than may be sent. Pass 300 leaves it at 0.
        f->VBar->SetPosition(n % 100);
        if (n == Passes)
            driver.Stop();
    };
    TDateTime started = 0;     // the first pass, after the start flash
    driver.OnFlash = [&](int Pause) {
        // Taken at the flash's last pause, so that the flash's own time does not count as race
        // time and raise the allowance.
        if (Pause == FlashPauses)
            started = fakes.Clock.Time;
    };
    driver.Run();
    // The game's clock counts in days, and a day has 86400000 ms. The 300 passes of 10 ms must
    // come to 3000.
    const qint64 raced = std::llround((fakes.Clock.Time - started) * 86400000.0);     // ms of the game's clock
    QCOMPARE(raced, Passes * 10);
    // Real time, not the game's: the event loop runs here, and the held back changes need it.
    QTest::qWait(1000);     // the last changes, held back, go out
    // For 3000 ms this allows 1 + 3000 * 4 / 1000 = 13 changes, against the 300 made.
    const int allowed = 1 + int(raced * FewPerSecond / 1000);     // the first at once, then one each 250 ms     // the first, every 250 ms, the last held back
    const int speeds = NamesHeard("^Speed="), distances = NamesHeard("pixels traveled$");
    const int values = int(std::count_if(heard.begin(), heard.end(), [](const Heard& h) {
        return h.Type == QAccessible::ValueChanged && h.Name == "Speed";
    }));
    // The lower bound matters as much as the upper: a readout that sent nothing would keep within
    // any limit.
    QVERIFY2(values >= 1 && values <= allowed, qPrintable(QString("%1 speed slider values in %2 ms of the race, %3 allowed").arg(values).arg(raced).arg(allowed)));
    QVERIFY2(speeds >= 1 && speeds <= allowed, qPrintable(QString("%1 speed changes in %2 ms of the race, %3 allowed").arg(speeds).arg(raced).arg(allowed)));
    QVERIFY2(distances >= 1 && distances <= allowed, qPrintable(QString("%1 distance changes in %2 ms of the race, %3 allowed").arg(distances).arg(raced).arg(allowed)));
    // Holding changes back must not lose the final one, so the caption the label ends with must be
    // among the names heard.
    QVERIFY(std::any_of(heard.begin(), heard.end(), [&](const Heard& h) { return h.Name == f->VLabel->Caption(); }));
    QCOMPARE(lastSpeedValue, f->VBar->Position());     // the slider's last value goes out too
}

// CaptionWatch belongs to TControl and not to one form. It must be empty as soon as listening
// stops and set as soon as it starts again, with no event loop run in between.
void AccessibleTest::nothingWatchedWithoutAListener()
{
    SetListening(false);
    QVERIFY(!TControl::CaptionWatch);
    SetListening(true);
    QVERIFY(TControl::CaptionWatch);
}

QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
