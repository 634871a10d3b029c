// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "dispatch.h"
#include "form.h"
#include "sysutils.h"

namespace {

// The layout's texts are translated as they are read, in the class of the form being loaded as context and
// with the control's name to tell a label's "Start" from a button's; a memo's empty lines stay as they are.
QByteArray textContext;

// The stored text is itself the lookup key and Owner the disambiguation; where no translation
// matches, Qt hands the same text back.
String Translated(const QJsonValue& Stored, const QString& Owner)
{
    const QString text = Stored.toString();
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate(textContext.constData(), text.toUtf8().constData(), Owner.toUtf8().constData());
}

// A string is looked up as a colour name, anything else is read as a number; a missing value
// therefore gives 0.
TColor ColorOf(const QJsonValue& v)
{
    return v.isString() ? ColorFromName(v.toString()) : TColor(v.toInteger());
}

// Name, height and colour keep what the font already has when they are absent, such as values
// inherited from the parent. The style is set every time, so a font stored without one loses any
// it inherited.
void ReadFont(TFont& font, const QJsonObject& o)
{
    if (o.contains("name"))
        font.SetName(o["name"].toString());
    // Stored positive and set negative: a stored 13 becomes SetHeight(-13).
    if (o.contains("height"))
        font.SetHeight(-o["height"].toInt());
    TFontStyles style = 0;
    for (const QJsonValue& s : o["style"].toArray()) {
        const QString n = s.toString();
        // An unknown style name adds no bit, so it is passed over without an error.
        style |= n == "fsBold" ? fsBold : n == "fsItalic" ? fsItalic : n == "fsUnderline" ? fsUnderline : n == "fsStrikeOut" ? fsStrikeOut : 0u;
    }
    font.SetStyle(style);
    if (o.contains("color"))
        font.SetColor(ColorOf(o["color"]));
}

void ReadShape(TShape& shape, const QJsonObject& o)
{
    // Any value but "stCircle", a missing one included, makes a rectangle.
    shape.SetShape(o["shape"].toString() == "stCircle" ? stCircle : stRectangle);
    if (o.contains("brushColor"))
        shape.Brush()->Color = ColorOf(o["brushColor"]);
    if (o.contains("penColor"))
        shape.Pen()->Color = ColorOf(o["penColor"]);
}

void ReadTrackBar(TTrackBar& bar, const QJsonObject& o)
{
    bar.SetRange(o["min"].toInt(), o["max"].toInt());
    bar.SetPosition(o["position"].toInt());
}

void ReadMemo(TMemo& memo, const QJsonObject& o)
{
    QStringList lines;
    for (const QJsonValue& l : o["lines"].toArray())
        lines << Translated(l, memo.Name());
    memo.SetLines(lines);
    memo.SetReadOnly(o["readOnly"].toBool());
    // Wrapping is on unless the layout turns it off, unlike read-only, which is off unless stored.
    memo.SetWordWrap(o["wordWrap"].toBool(true));
    // The stored value is reduced to yes or no: anything but "ssNone" allows both scroll bars.
    memo.SetScrollBars(o["scrollBars"].toString("ssNone") != "ssNone");
}

void ReadStaticText(TStaticText& text, const QJsonObject& o)
{
    const QString a = o["alignment"].toString();
    text.SetAlignment(a == "taCenter" ? taCenter : a == "taRightJustify" ? taRightJustify : taLeftJustify);
    text.SetCursor(o["cursor"].toString() == "crHandPoint" ? crHandPoint : crDefault);
}

void ReadRadioGroup(TRadioGroup& group, const QJsonObject& o)
{
    QStringList items;
    for (const QJsonValue& i : o["items"].toArray())
        items << Translated(i, group.Name());
    group.SetItems(items, o["columns"].toInt(1));
    // Must follow SetItems: SetItemIndex checks the index against the current items, so a stored 2
    // would become -1 while the group is still empty.
    group.SetItemIndex(o["itemIndex"].toInt(-1));
}

// Fills the Read slot of kinds without properties of their own, so that ReadControl can call it
// without a null check.
template <class T> void ReadNothing(T&, const QJsonObject&) {}

// A kind of control the layout may hold: how to make one, and what it reads beyond the common properties.
struct ControlKind {
    const char* Name;
    TControl* (*Make)(TComponent* Owner);
    void (*Read)(TControl& Control, const QJsonObject& Stored);
};

// Both lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. The static_cast holds only if Read is given a control that the same entry's Make
// created.
template <class T, void (*ReadAs)(T&, const QJsonObject&)> constexpr ControlKind Kind(const char* Name)
{
    return {Name, [](TComponent* Owner) -> TControl* { return new T(Owner); },
            [](TControl& C, const QJsonObject& O) { ReadAs(static_cast<T&>(C), O); }};
}

constexpr ControlKind Kinds[] = {
    Kind<TShape, ReadShape>("TShape"),
    Kind<TLabel, ReadNothing<TLabel>>("TLabel"),
    Kind<TButton, ReadNothing<TButton>>("TButton"),
    Kind<TTrackBar, ReadTrackBar>("TTrackBar"),
    Kind<TMemo, ReadMemo>("TMemo"),
    Kind<TPanel, ReadNothing<TPanel>>("TPanel"),
    Kind<TStaticText, ReadStaticText>("TStaticText"),
    Kind<TRadioGroup, ReadRadioGroup>("TRadioGroup"),
    Kind<TImage, ReadNothing<TImage>>("TImage"),
};

// The reference points into the static table and stays valid; an unknown kind throws, which ends
// the loading of the form.
const ControlKind& KindNamed(const QString& Name)
{
    for (const ControlKind& k : Kinds)
        if (Name == QLatin1String(k.Name))
            return k;
    throw Exception("Class " + Name + " not found");
}

// The type of the target selects the alternative of TMethod that is accepted, so a method with
// another signature throws just as an unknown one does. An event the layout does not mention
// leaves the target as it was.
template <class Event> void Bind(const TForm& form, const QJsonObject& events, const char* name, Event& target)
{
    if (!events.contains(name))
        return;
    const QString method = events[name].toString();
    const TMethod* found = form.FindMethod(method);
    if (!found || !std::holds_alternative<Event>(*found))
        throw Exception("Method '" + method + "' not found or of the wrong kind");
    target = std::get<Event>(*found);
}

void ReadControl(TForm& form, const QJsonObject& o)
{
    const ControlKind& kind = KindNamed(o["kind"].toString());
    TControl* c = kind.Make(&form);
    // The name comes first because the caption, memo lines and radio items are translated with it.
    c->SetName(o["name"].toString());
    c->SetBounds(o["left"].toInt(), o["top"].toInt(), o["width"].toInt(), o["height"].toInt());
    c->BeginLoad();     // the inherited font, then the stored one: each control sets up only its last
    c->SetParent(&form);
    if (o.contains("font"))
        ReadFont(*c->Font(), o["font"].toObject());
    if (o.contains("color"))
        c->SetColor(ColorOf(o["color"]));
    if (o.contains("caption"))
        c->SetCaption(Translated(o["caption"], c->Name()));
    // Ends what BeginLoad began, once font and caption are both final: a label, for one, puts off
    // measuring itself until this call.
    c->Loaded();
    if (auto* w = dynamic_cast<TWinControl*>(c); w && o.contains("tabOrder"))
        w->SetTabOrder(o["tabOrder"].toInt());
    // The kind's own properties come after the common ones, on a control that already has its
    // parent, font and name.
    kind.Read(*c, o);
    const QString align = o["align"].toString();
    if (align == "alBottom") c->SetAlign(alBottom);
    else if (align == "alClient") c->SetAlign(alClient);
    const QJsonObject events = o["events"].toObject();
    // Bound after the properties, so no setter above can run the form's handler on a half-read
    // control.
    Bind(form, events, "OnClick", c->OnClick);
    form.AssignField(c->Name(), c);
}

} // namespace

// Builds the form from its JSON resource: its own properties first, then the controls in stored
// order, then the tab order, and the events last. A missing resource, an unknown kind or an event
// that cannot be bound throws and leaves the remaining steps undone.
void TForm::LoadFromResource(const String& ClassName)
{
    QFile file(":/layout/" + ClassName + ".json");
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Resource " + ClassName + " not found");
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject f = root["form"].toObject();
    // Needed before the first call of Translated, which looks up the form's caption and its
    // controls' texts in this context.
    textContext = ClassName.toUtf8();
    SetName(f["name"].toString());
    // The form's font is set between BeginLoad and Loaded, before any control exists, so that
    // controls inherit the final one.
    BeginLoad();
    ReadFont(font, f["font"].toObject());
    Loaded();
    SetColor(ColorOf(f["color"]));
    SetCaption(Translated(f["caption"], Name()));
    SetKeyPreview(f["keyPreview"].toBool());
    SetPosition(f["position"].toString() == "poScreenCenter" ? poScreenCenter : poDesigned);
    Handle()->move(f["left"].toInt(), f["top"].toInt());
    SetClientSize(f["clientWidth"].toInt(), f["clientHeight"].toInt());
    for (const QJsonValue& c : root["controls"].toArray())
        ReadControl(*this, c.toObject());

    std::vector<TWinControl*> tabbed;
    for (TControl* c : Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->TabOrder() >= 0)
            tabbed.push_back(w);
    // Stable, so controls sharing a tab order keep their order in Controls(): A with 1, B with 0
    // and C with 0 come out as B, C, A.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    // Qt takes the chain in pairs, each call putting the second widget after the first; going from
    // front to back links B to C, then C to A.
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1]->Handle(), tabbed[i]->Handle());
    if (!tabbed.empty())
        tabbed.front()->Handle()->setFocus(Qt::OtherFocusReason);

    const QJsonObject events = f["events"].toObject();
    // The form's events are bound when all controls have been read.
    Bind(*this, events, "OnResize", OnResize);
    Bind(*this, events, "OnPaint", OnPaint);
    Bind(*this, events, "OnKeyDown", OnKeyDown);
    Bind(*this, events, "OnKeyUp", OnKeyUp);
    Bind(*this, events, "OnCloseQuery", OnCloseQuery);
    Bind(*this, events, "OnCreate", OnCreate);
    // Runs last, so the handler finds the controls, the tab order and the other events in place.
    if (OnCreate)
        Dispatch([&] { OnCreate(this); });
}
