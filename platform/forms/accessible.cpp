// SPDX-License-Identifier: MIT
#include "accessible.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include "services.h"
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include "fithost.h"
#include "form.h"
#include "label.h"
#include "panel.h"
#include "trackbar.h"

namespace {
// Shows forms, their drawn labels, panels and announcements to assistive technology through Qt's
// accessibility interfaces, and limits how often changes go out. FormsFactory wraps a widget in an
// interface that takes its texts from the control when asked. Caption and slider changes go
// through HoldBack, which starts the control's timer, to SendChange, which reads the state as the
// timer fires. Announcements wait in a queue that SendAnnouncements empties from the event loop.
// Table() keeps the state per control, keyed by address, so ForgetAccessible must run before a
// control is freed. InstallFormAccessibility hooks all this into Qt and TControl.
void CaptionChangedWhileListening(TControl* Control);

// Caption changes are watched only while an assistive technology listens.
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool Active) override
    {
        TControl::CaptionWatch = Active ? CaptionChangedWhileListening : nullptr;
    }
};

// What is kept for one control. An id of 0 means that no such interface has been registered yet;
// the ids that are set belong to interfaces ForgetAccessible has to delete.
struct Accessibility {
    // NoRole stands for no choice made: RoleOf then gives the default its caller names.
    QAccessible::Role Role = QAccessible::NoRole;
    // Called each time a description is wanted, so the text is the one that holds at that moment.
    // Empty: no description.
    std::function<String()> Describe;
    QAccessible::Id Drawn = 0;     // a graphic control's interface, once asked for
    QAccessible::Id Notice = 0;    // a form's last notification
    QTimer Pending;                // sends the last caption change
    std::optional<TDateTime> Sent;     // on the game's clock, which times a race's passes
    // A panel's caption as it last went out, the old text of the next text update; empty before
    // the first.
    QString SentText;
    QAccessible::Id Announcement = 0;     // a form's news, once it has had some
    QString Announced;
};

// The keys are bare addresses. An entry left behind by a freed control would pass its role,
// description and timer on to a new control at the same address.
std::unordered_map<const TControl*, std::unique_ptr<Accessibility>>& Table()
{
    static std::unordered_map<const TControl*, std::unique_ptr<Accessibility>> table;
    return table;
}

void SendChange(TControl* Control);

// Gets the control's entry and makes it on first use. The entry is on the heap because a QTimer
// cannot be moved, and so a reference from here stays good when later entries make the table grow.
Accessibility& Of(TControl* Control)
{
    std::unique_ptr<Accessibility>& a = Table()[Control];
    if (!a) {
        a = std::make_unique<Accessibility>();
        a->Pending.setSingleShot(true);
        // The lambda keeps the bare pointer. The timer belongs to the entry, so erasing the entry
        // also ends a send that is still pending.
        QObject::connect(&a->Pending, &QTimer::timeout, [Control] { SendChange(Control); });
    }
    return *a;
}

// Looks without making an entry, so that a reader's questions do not fill the table with controls
// that have nothing set.
const Accessibility* Find(const TControl* Control)
{
    const auto found = Table().find(Control);
    return found == Table().end() ? nullptr : found->second.get();
}

QAccessible::Role RoleOf(const TControl* Control, QAccessible::Role Default)
{
    const Accessibility* a = Find(Control);
    return a && a->Role != QAccessible::NoRole ? a->Role : Default;
}

QString DescriptionOf(const TControl* Control)
{
    const Accessibility* a = Find(Control);
    return a && a->Describe ? a->Describe() : QString();
}

// The caption as read-only text, for readers that read a text's characters rather than its name, with each
// character's place on the screen, as the control draws its caption in its font.
class CaptionText : public QAccessibleTextInterface {
public:
    virtual QString Caption() const = 0;
    virtual TControl* Drawer() const = 0;
    virtual QRect Area() const = 0;        // the control on the screen
    virtual bool Centred() const = 0;      // the caption in the middle of the area, else at its left
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // End is exclusive: for the caption "Start", text(1, 3) is mid(1, 2), which gives "ta".
    QString text(int Start, int End) const override { return Caption().mid(Start, End - Start); }
    int characterCount() const override { return int(Caption().size()); }
    // Works the place out from font metrics. With an area from x 100, 200 wide, and a centred
    // caption 80 wide, the text starts at 100 + (200 - 80) / 2 = 160, and a character after a 25
    // wide beginning is at 185. An offset outside the caption gives an empty rectangle.
    QRect characterRect(int Offset) const override
    {
        const QString caption = Caption();
        if (Offset < 0 || Offset >= caption.size())
            return {};
        const QFontMetrics metrics(Drawer()->Font()->ToQFont());
        const QRect area = Area();
        const int left = area.left() + (Centred() ? (area.width() - metrics.horizontalAdvance(caption)) / 2 : 0);
        const int top = area.top() + (area.height() - metrics.height()) / 2;
        // The left edge is the width of all the text before the character, not a sum of single
        // widths, so it follows kerning. The width is at least 1, or a character without an
        // advance would have an empty rectangle that no point could hit.
        return {left + metrics.horizontalAdvance(caption.left(Offset)), top,
                std::max(1, metrics.horizontalAdvance(caption.mid(Offset, 1))), metrics.height()};
    }
    // Tries the characters from the left and takes the first whose rectangle holds the point, so
    // the answer agrees with characterRect. A point beside the text gives -1.
    int offsetAtPoint(const QPoint& Point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(Point))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // The whole caption is one run without attributes, so a reader that goes from run to run
    // reaches the end in one step.
    QString attributes(int, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        return {};
    }
};

// A label the form draws: no widget of its own, so its interface is made here and named by its caption.
class DrawnAccessible : public QAccessibleInterface, public CaptionText {
public:
    explicit DrawnAccessible(TControl* Control) : control(Control) {}
    // The other methods reach the form's widget through Host(), which follows both pointers
    // unchecked. This tests them one by one and so does not go through Host().
    bool isValid() const override { return control->Parent() && control->Parent()->Handle(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ShownWindowHandle(Host()); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Host()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return control->Caption();
        return Kind == QAccessible::Description ? DescriptionOf(control) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The label's position is relative to the widget it is drawn on, and Qt wants screen
    // coordinates.
    QRect rect() const override
    {
        return {Host()->mapToGlobal(QPoint(control->Left(), control->Top())), QSize(control->Width(), control->Height())};
    }
    QAccessible::Role role() const override { return RoleOf(control, QAccessible::StaticText); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !control->Visible();
        return s;
    }
    // The cast matters because the result is a void pointer: the text interface is a second base
    // at another address than this, and a reader given plain this would call through the wrong
    // table.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    QString Caption() const override { return control->Caption(); }
    TControl* Drawer() const override { return control; }
    QRect Area() const override { return rect(); }
    bool Centred() const override { return false; }
private:
    QWidget* Host() const { return control->Parent()->Handle(); }
    TControl* control;
};

// What a form announces: a notification, no control of its own, outside the form's children, that is shown anew
// with each announcement, so that a screen reader says it wherever its focus is.
class NoticeAccessible : public QAccessibleInterface {
public:
    explicit NoticeAccessible(TForm* Form) : form(Form) {}
    bool isValid() const override { return form->Handle(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ShownWindowHandle(form->Handle()); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form->Handle()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Name, Description and At are set once by SendAnnouncements and not read from the control
    // again, so the notice keeps saying what it said when it was shown.
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return Name;
        return Kind == QAccessible::Description ? Description : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return At; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    QString Name, Description;
    QRect At;     // the announcing control's place
private:
    TForm* form;
};

// Makes the label's interface on first request and returns the same one afterwards. Qt's registry
// owns it from then on. FormAccessible::indexOfChild depends on the object staying the same, since
// it compares pointers.
QAccessibleInterface* DrawnInterface(TControl* Control)
{
    Accessibility& a = Of(Control);
    if (!a.Drawn)
        a.Drawn = QAccessible::registerAccessibleInterface(new DrawnAccessible(Control));
    return QAccessible::accessibleInterface(a.Drawn);
}

// A form's last news: a status with no place on the screen, named by what it says.
class AnnouncementAccessible : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(TForm* Form) : form(Form) {}
    bool isValid() const override { return form->Handle() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ShownWindowHandle(form->Handle()); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form->Handle()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Reads the form's entry at each call, so one object serves all the form's news:
    // AnnounceAccessible changes the text and sends a name change.
    QString text(QAccessible::Text Kind) const override
    {
        const Accessibility* a = Find(form);
        return Kind == QAccessible::Name && a ? a->Announced : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
private:
    TForm* form;
};

// Null until the form's first news, and until then the form counts no child for it.
QAccessibleInterface* AnnouncementOf(const TForm* Form)
{
    const Accessibility* a = Find(Form);
    return a && a->Announcement ? QAccessible::accessibleInterface(a->Announcement) : nullptr;
}

// Hidden labels are listed too and marked invisible by their state, so hiding one does not shift
// the indexes of those after it.
std::vector<TControl*> DrawnLabels(const TForm* Form)
{
    std::vector<TControl*> labels;
    for (TControl* c : Form->Controls())
        if (dynamic_cast<TLabel*>(c))
            labels.push_back(c);
    return labels;
}

// The window: a frame named by its title, whose children are its widgets and then the labels it draws.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(QWidget* Widget, TForm* Form) : QAccessibleWidget(Widget, QAccessible::Window), form(Form) {}
    // This count, child() and indexOfChild() must keep to one order: widgets, drawn labels, then
    // the news. With 3 widgets, 2 labels and some news the count is 6: widgets at 0 to 2, labels
    // at 3 and 4, the news at 5.
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(DrawnLabels(form).size()) + (AnnouncementOf(form) ? 1 : 0);
    }
    QAccessibleInterface* child(int Index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (Index < widgets)
            return QAccessibleWidget::child(Index);
        const std::vector<TControl*> labels = DrawnLabels(form);
        if (Index - widgets < int(labels.size()))
            return DrawnInterface(labels[Index - widgets]);
        // The index just past the labels is the news, or null if there has been none; anything
        // beyond is null.
        return Index - widgets == int(labels.size()) ? AnnouncementOf(form) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const std::vector<TControl*> labels = DrawnLabels(form);
        if (Child && Child == AnnouncementOf(form))
            return QAccessibleWidget::childCount() + int(labels.size());
        // A label whose interface was never asked for cannot be the child in question, so it is
        // passed over instead of having one made for the comparison.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (const Accessibility* a = Find(labels[i]); a && a->Drawn && QAccessible::accessibleInterface(a->Drawn) == Child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(Child);
    }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(Kind);
    }
private:
    TForm* form;
};

// A panel: text named by its accessible name (else its caption) whose value is its caption.
class PanelAccessible : public QAccessibleWidget, public CaptionText {
public:
    // The role is handed to Qt's base class here and stays. A role set with SetAccessibleRole has
    // to be there before a reader first asks for the panel, while a drawn label's role is looked
    // up at each question.
    PanelAccessible(QWidget* Widget, TPanel* Panel)
        : QAccessibleWidget(Widget, RoleOf(Panel, QAccessible::StaticText)), panel(Panel) {}
    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Name: return widget()->accessibleName().isEmpty() ? panel->Caption() : widget()->accessibleName();
        case QAccessible::Value: return panel->Caption();
        case QAccessible::Description: return DescriptionOf(panel);
        default: return QAccessibleWidget::text(Kind);
        }
    }
    // As in DrawnAccessible, the cast gives the address of the text base. Other kinds go to Qt's
    // widget interface, which may have them.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(Type);
    }
    QString Caption() const override { return panel->Caption(); }
    TControl* Drawer() const override { return panel; }
    QRect Area() const override { return rect(); }
    bool Centred() const override { return true; }
private:
    TPanel* panel;
};

// Called by Qt when a widget's interface is first wanted. Null leaves the widget to the other
// factories and at last to Qt's own interfaces, as for buttons and sliders.
QAccessibleInterface* FormsFactory(const QString&, QObject* Object)
{
    auto* widget = qobject_cast<QWidget*>(Object);
    TWinControl* control = widget ? TWinControl::FromHandle(widget) : nullptr;
    // A widget that leads to a control without being its own handle is not taken for the control.
    if (!control || control->Handle() != widget)
        return nullptr;
    if (auto* form = dynamic_cast<TForm*>(control); form && widget->isWindow())
        return new FormAccessible(widget, form);
    if (auto* panel = dynamic_cast<TPanel*>(control))
        return new PanelAccessible(widget, panel);
    return nullptr;
}

QAccessible::UpdateHandler passOn = nullptr;     // the update handler before ours; none: the platform's bridge

// Sends an event on without going through OnUpdate. An installed handler replaces Qt's own
// delivery, so with no earlier handler the platform has to be told here.
void PassOn(QAccessibleEvent* Event)
{
    if (passOn)
        passOn(Event);
    else if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->notifyAccessibilityUpdate(Event);
}

void HoldBack(TControl* Control);

// A slider that the race moves every pass would send a hundred values a second: they go out as the captions do.
void OnUpdate(QAccessibleEvent* Event)
{
    if (Event->type() == QAccessible::ValueChanged && QAccessible::isActive())
        if (auto* slider = qobject_cast<QAbstractSlider*>(Event->object()))
            if (auto* bar = dynamic_cast<TTrackBar*>(TWinControl::FromHandle(slider)); bar && bar->Handle() == slider) {
                // The event is dropped, not stored: SendChange reads the slider's position when
                // the timer fires. Ten moves within one gap go out as one event with the last
                // position.
                HoldBack(bar);
                return;
            }
    PassOn(Event);
}

// Runs when the control's timer fires. HoldBack starts that timer for sliders, graphic controls
// and panels, and these are the three cases below.
void SendChange(TControl* Control)
{
    Accessibility& a = Of(Control);
    // Noted before anything is sent, so the gap also counts from a turn in which no interface was
    // found.
    a.Sent = CurrentServices().Clock->Now();
    if (auto* bar = dynamic_cast<TTrackBar*>(Control)) {
        QAccessibleValueChangeEvent value(bar->Handle(), bar->Position());
        // Must be PassOn: updateAccessibility would lead back to OnUpdate, which would hold the
        // value back again, and it would never go out.
        PassOn(&value);
        return;
    }
    if (dynamic_cast<TGraphicControl*>(Control)) {
        QAccessibleInterface* drawn = DrawnInterface(Control);
        // The description may have changed along with the caption and nothing else reports it, so
        // it goes out ahead of the name.
        if (a.Describe) {
            QAccessibleEvent described(drawn, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
        QAccessibleEvent named(drawn, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        return;
    }
    // Sliders and graphic controls have returned above, so what is left is a panel and the
    // unchecked cast holds.
    auto* widget = static_cast<TWinControl*>(Control)->Handle();
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (!iface)
        return;
    // A panel with an accessible name of its own keeps that name when its caption changes; without
    // one the caption is its name too.
    if (widget->accessibleName().isEmpty()) {
        QAccessibleEvent named(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    // Reported as a replacement from position 0. After "Lap 1" has been sent, a change to "Lap 2"
    // sends "Lap 1" as the old text and leaves "Lap 2" in SentText for the next time.
    QAccessibleTextUpdateEvent text(iface, 0, std::exchange(a.SentText, Control->Caption()), Control->Caption());
    QAccessible::updateAccessibility(&text);
}

// Text left empty means the control's caption at the time of sending. The pointer is bare, so
// ForgetAccessible takes a control's entries out of the queue.
struct Waiting {
    TControl* Control;
    String Text;
};
std::vector<Waiting>& Announcements()
{
    static std::vector<Waiting> waiting;
    return waiting;
}

// Starts at the control itself, so a form is its own answer. Null where no form is among the
// parents.
TForm* FormOf(TControl* Control)
{
    for (TControl* c = Control; c; c = c->Parent())
        if (auto* form = dynamic_cast<TForm*>(c))
            return form;
    return nullptr;
}

void SendAnnouncements()
{
    // The queue is emptied before the first is sent. An Announce made meanwhile, say from a
    // Describe function, then finds it empty and queues a new call, and it does not grow the list
    // being walked.
    for (const Waiting& a : std::exchange(Announcements(), {})) {
        TForm* form = FormOf(a.Control);
        // Dropped, not kept for later: news without a window or a listener would be out of date by
        // the time there was one.
        if (!form || !form->Handle() || !QAccessible::isActive())
            continue;
        // A new object each time: a reader that keeps an object's texts reads this one's afresh. The one before
        // goes now, the last stays for the reader to read.
        auto* notice = new NoticeAccessible(form);
        notice->Name = a.Text.isEmpty() ? a.Control->Caption() : a.Text;
        notice->Description = DescriptionOf(a.Control);
        // A form gives its own area on the screen; any other control's position is relative to its
        // parent's widget and is mapped through that.
        notice->At = a.Control == form ? QRect(form->Handle()->mapToGlobal(QPoint(0, 0)), form->Handle()->size())
                                       : QRect(a.Control->Parent()->Handle()->mapToGlobal(QPoint(a.Control->Left(), a.Control->Top())),
                                               QSize(a.Control->Width(), a.Control->Height()));
        Accessibility& of = Of(form);
        // One notice is kept per form. Of three announcements sent in one turn, the first two are
        // deleted again and the third stays.
        if (of.Notice)
            QAccessible::deleteAccessibleInterface(of.Notice);
        of.Notice = QAccessible::registerAccessibleInterface(notice);
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        PassOn(&shown);
    }
}

// Removes whatever still points to Control: its waiting announcements, its registered interfaces
// and its timer. A control that never had an entry is done after the first step.
void ForgetAccessible(TControl* Control)
{
    std::erase_if(Announcements(), [Control](const Waiting& a) { return a.Control == Control; });
    const auto found = Table().find(Control);
    if (found == Table().end())
        return;
    if (found->second->Drawn)
        QAccessible::deleteAccessibleInterface(found->second->Drawn);
    if (found->second->Notice)
        QAccessible::deleteAccessibleInterface(found->second->Notice);
    if (found->second->Announcement)
        QAccessible::deleteAccessibleInterface(found->second->Announcement);
    // Last, because the ids of the interfaces to delete are in the entry.
    Table().erase(found);
}

void CaptionChangedWhileListening(TControl* Control)
{
    // Only what the toolkit knows nothing of: the drawn labels and the panels; its own widgets say it themselves.
    if (dynamic_cast<TGraphicControl*>(Control) || dynamic_cast<TPanel*>(Control))
        HoldBack(Control);
}

void HoldBack(TControl* Control)
{
    Accessibility& a = Of(Control);
    // Sent from the event loop, once the handler that changed it has made its other changes too; a change pending
    // sends the caption as it is then, sooner where the game's clock has moved on faster than the timer's.
    const qint64 since =
        a.Sent ? std::llround((CurrentServices().Clock->Now() - *a.Sent) * 86400000.0) : qint64(AccessibleChangeGapMs);
    // The rest of the gap. Sent 100 ms ago gives 250 - 100 = 150; sent 400 ms ago gives -150,
    // clamped to 0, which still waits for the event loop. Never sent counts as a full gap, so 0 as
    // well. A clock set back gives more than 250 and is clamped to 250.
    const int wait = int(std::clamp<qint64>(AccessibleChangeGapMs - since, 0, AccessibleChangeGapMs));
    // A running timer is only ever brought forward. Restarting it at each change would let a
    // steady stream of changes put the sending off.
    if (!a.Pending.isActive() || a.Pending.remainingTime() > wait)
        a.Pending.start(wait);
}
}

void InstallFormAccessibility()
{
    static bool installed = false;
    // A second round would get OnUpdate back as the handler before ours, and PassOn and OnUpdate
    // would then call each other without end.
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory(FormsFactory);
    passOn = QAccessible::installUpdateHandler(OnUpdate);
    // Static because Qt keeps the pointer to the observer.
    static ActivationWatch watch;
    QAccessible::installActivationObserver(&watch);
    // Qt reports only changes, so a listener that was there before the observer is picked up by
    // this call.
    watch.accessibilityActiveChanged(QAccessible::isActive());
    TControl::EndWatch = ForgetAccessible;
}

void SetAccessibleRole(TControl* Control, QAccessible::Role Role)
{
    Of(Control).Role = Role;
}

// The name is kept by the widget and nowhere else: a call for a drawn label, or before the handle
// exists, has no effect.
void SetAccessibleName(TControl* Control, const String& Name)
{
    if (auto* windowed = dynamic_cast<TWinControl*>(Control); windowed && windowed->Handle())
        windowed->Handle()->setAccessibleName(Name);
}

// The function is kept until it is replaced or the control is forgotten, so whatever it captures
// must live as long. An empty function takes the description away.
void SetAccessibleDescription(TControl* Control, std::function<String()> Describe)
{
    Of(Control).Describe = std::move(Describe);
}

void Announce(TControl* Control, const String& Text)
{
    if (!QAccessible::isActive())
        return;
    // Tested before the new entry goes in, so one call is queued per batch: three announcements
    // from one handler make one SendAnnouncements, which sends them in order.
    if (Announcements().empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), SendAnnouncements, Qt::QueuedConnection);
    Announcements().push_back({Control, Text});
}

void AnnounceAccessible(TForm* Form, const String& Text)
{
    Accessibility& a = Of(Form);
    // Kept even when nobody listens, so that a reader started later finds the last news among the
    // form's children.
    a.Announced = Text;
    if (!a.Announcement)
        a.Announcement = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(Form));
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(QAccessible::accessibleInterface(a.Announcement), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    Announce(Form, Text);     // a reader that speaks only the focus's changes hears the notification
}

void AnnounceFocus()
{
    // Null while no widget of this program has the keyboard focus, and then there is nothing to
    // repeat.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !QAccessible::isActive())
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
