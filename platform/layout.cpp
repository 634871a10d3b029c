/*
 * Builds a form from a JSON layout in the program's resources. LoadFromResource sets up the form
 * itself first, then creates the listed controls one by one, each parented to the form, filled
 * from its object and bound to its click handler. Tab order and the form's own handlers follow,
 * and OnCreate runs last, when the controls it may use are in place. An unknown control class, a
 * missing resource or a handler that cannot be matched throws and ends the load.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "application.h"
#include "form.h"
#include "sysutils.h"

namespace {

// A string is looked up as a colour name and a number is taken as the colour value itself; an
// absent value counts as 0.
TColor ColorOf(const QJsonValue& v)
{
    return v.isString() ? ColorFromName(v.toString()) : TColor(v.toInteger());
}

// Name, height and colour keep their current, possibly inherited, values when absent. The style is
// always replaced, so a font object without one clears an inherited bold.
void ReadFont(TFont& font, const QJsonObject& o)
{
    if (o.contains("name"))
        font.SetName(o["name"].toString());
    if (o.contains("height"))
        font.SetHeight(-o["height"].toInt());
    TFontStyles style = 0;
    for (const QJsonValue& s : o["style"].toArray()) {
        const QString n = s.toString();
        style |= n == "fsBold" ? fsBold : n == "fsItalic" ? fsItalic : n == "fsUnderline" ? fsUnderline : n == "fsStrikeOut" ? fsStrikeOut : 0u;
    }
    font.SetStyle(style);
    if (o.contains("color"))
        font.SetColor(ColorOf(o["color"]));
}

TControl* MakeControl(const QString& kind, TComponent* owner)
{
    if (kind == "TShape") return new TShape(owner);
    if (kind == "TLabel") return new TLabel(owner);
    if (kind == "TButton") return new TButton(owner);
    if (kind == "TTrackBar") return new TTrackBar(owner);
    if (kind == "TMemo") return new TMemo(owner);
    if (kind == "TPanel") return new TPanel(owner);
    if (kind == "TStaticText") return new TStaticText(owner);
    if (kind == "TRadioGroup") return new TRadioGroup(owner);
    if (kind == "TImage") return new TImage(owner);
    throw Exception("Class " + kind + " not found");
}

// Leaves the target alone when the layout does not name the event. The method found must hold
// exactly the target's event type; one of another type throws here instead of being attached.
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
    TControl* c = MakeControl(o["kind"].toString(), &form);
    c->SetName(o["name"].toString());
    c->SetBounds(o["left"].toInt(), o["top"].toInt(), o["width"].toInt(), o["height"].toInt());
    c->BeginLoad();     // the inherited font, then the stored one: each control sets up only its last
    c->SetParent(&form);
    if (o.contains("font"))
        ReadFont(*c->Font(), o["font"].toObject());
    if (o.contains("color"))
        c->SetColor(ColorOf(o["color"]));
    if (o.contains("caption"))
        c->SetCaption(o["caption"].toString());
    c->Loaded();
    if (auto* w = dynamic_cast<TWinControl*>(c); w && o.contains("tabOrder"))
        w->SetTabOrder(o["tabOrder"].toInt());
    if (auto* shape = dynamic_cast<TShape*>(c)) {
        shape->SetShape(o["shape"].toString() == "stCircle" ? stCircle : stRectangle);
        if (o.contains("brushColor"))
            shape->Brush()->Color = ColorOf(o["brushColor"]);
        if (o.contains("penColor"))
            shape->Pen()->Color = ColorOf(o["penColor"]);
    } else if (auto* bar = dynamic_cast<TTrackBar*>(c)) {
        // The range goes first because SetPosition clamps: within the initial 0..10, a stored
        // position of 50 would end as 10.
        bar->SetRange(o["min"].toInt(), o["max"].toInt());
        bar->SetPosition(o["position"].toInt());
    } else if (auto* memo = dynamic_cast<TMemo*>(c)) {
        QStringList lines;
        for (const QJsonValue& l : o["lines"].toArray())
            lines << l.toString();
        memo->SetLines(lines);
        memo->SetReadOnly(o["readOnly"].toBool());
        memo->SetWordWrap(o["wordWrap"].toBool(true));
        memo->SetScrollBars(o["scrollBars"].toString("ssNone") != "ssNone");
    } else if (auto* text = dynamic_cast<TStaticText*>(c)) {
        const QString a = o["alignment"].toString();
        text->SetAlignment(a == "taCenter" ? taCenter : a == "taRightJustify" ? taRightJustify : taLeftJustify);
        text->SetCursor(o["cursor"].toString() == "crHandPoint" ? crHandPoint : crDefault);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
        QStringList items;
        for (const QJsonValue& i : o["items"].toArray())
            items << i.toString();
        group->SetItems(items, o["columns"].toInt(1));
        group->SetItemIndex(o["itemIndex"].toInt(-1));
    }
    const QString align = o["align"].toString();
    // Aligning makes the form lay out the controls read so far: at a height of 200, a bottom
    // control 30 high goes to row 170 and a client control gets the 170 rows above it. A bottom
    // control read later stacks on top of the first and shrinks the client control again.
    if (align == "alBottom") c->SetAlign(alBottom);
    else if (align == "alClient") c->SetAlign(alClient);
    const QJsonObject events = o["events"].toObject();
    Bind(form, events, "OnClick", c->OnClick);
    form.AssignField(c->Name(), c);
}

} // namespace

void TForm::LoadFromResource(const String& ClassName)
{
    QFile file(":/layout/" + ClassName + ".json");
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Resource " + ClassName + " not found");
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject f = root["form"].toObject();
    SetName(f["name"].toString());
    BeginLoad();
    // The form's font must be set before the controls are read, since they inherit it when they
    // are parented.
    ReadFont(font, f["font"].toObject());
    Loaded();
    SetColor(ColorOf(f["color"]));
    SetCaption(f["caption"].toString());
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
    // The sort is stable, so controls with equal tabOrder keep the layout's sequence; those
    // without one stay at -1 and are left out above.
    std::stable_sort(tabbed.begin(), tabbed.end(), [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1]->Handle(), tabbed[i]->Handle());
    if (!tabbed.empty())
        tabbed.front()->Handle()->setFocus(Qt::OtherFocusReason);

    const QJsonObject events = f["events"].toObject();
    // Bound only now, so a form handler named in the layout cannot run while the sizing and
    // control creation above are under way.
    Bind(*this, events, "OnResize", OnResize);
    Bind(*this, events, "OnPaint", OnPaint);
    Bind(*this, events, "OnKeyDown", OnKeyDown);
    Bind(*this, events, "OnKeyUp", OnKeyUp);
    Bind(*this, events, "OnCloseQuery", OnCloseQuery);
    Bind(*this, events, "OnCreate", OnCreate);
    if (OnCreate)
        Dispatch([&] { OnCreate(this); });
}
