// SPDX-License-Identifier: MIT
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

// The fair floor of the game's figures: a plain Qt Widgets window built from the same stored layout, with the
// same kinds and number of controls, bounds, texts and faces (the installed twins the game draws them in), its
// shapes painted by the window. "window" shows it (start-up and memory); "race PASSES" also does the visible
// work of a race pass every 10 ms: both circles moved, three captions changed, the clock's caption once a second.
namespace {

using SteadyClock = std::chrono::steady_clock;

// A number holds red in its low byte, then green, then blue: 16711680 is 0xFF0000 and gives
// QColor(0, 0, 255), pure blue. A name other than the three below, or a missing value, falls back
// to the palette's window colour.
QColor ColourOf(const QJsonValue& V)
{
    if (V.isDouble()) {
        const auto c = unsigned(V.toDouble());
        return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    }
    const QString name = V.toString();
    if (name == "clRed") return Qt::red;
    if (name == "clBlue") return Qt::blue;
    if (name == "clBlack") return Qt::black;
    return QApplication::palette().color(QPalette::Window);
}

// A control without a font object keeps Default, which is how Build hands the form's font down.
// The stored height becomes the pixel size, and Qt accepts only sizes above zero there.
QFont FontOf(const QJsonObject& Font, const QFont& Default)
{
    if (Font.isEmpty())
        return Default;
    QString name = Font["name"].toString();
    if (name == "MS Sans Serif" || name == "Arial")
        name = "Liberation Sans";
    else if (name == "Comic Sans MS")
        name = "Comic Neue";
    QFont font(name);
    font.setPixelSize(Font["height"].toInt());
    for (const QJsonValue& style : Font["style"].toArray()) {
        // Each flag is or-ed with its earlier state, since otherwise the last style in the list
        // would undo the ones before it: fsBold followed by fsUnderline has to give both.
        font.setBold(font.bold() || style == "fsBold");
        font.setUnderline(font.underline() || style == "fsUnderline");
    }
    return font;
}

struct Shape {
    QRect Box;
    bool Circle;
    QColor Brush, Pen;
};

// Build fills the shapes, the label pointers and the two indexes, and Race then uses them
// unchecked, so the layout must hold the controls they stand for. The labels belong to the window
// through Qt's parent links.
class Window : public QWidget {
public:
    std::vector<Shape> Shapes;
    QLabel *Speed = nullptr, *Direction = nullptr, *Distance = nullptr, *Clock = nullptr;
    int Body = -1, Head = -1;

    void Move(int Index, QPoint TopLeft)
    {
        // The old place is invalidated as well as the new one, or the circle would leave its
        // former picture behind. update() only queues the areas; they are painted when Race next
        // processes events.
        update(Shapes[Index].Box.adjusted(-1, -1, 1, 1));
        Shapes[Index].Box.moveTopLeft(TopLeft);
        update(Shapes[Index].Box.adjusted(-1, -1, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter p(this);
        p.fillRect(Event->rect(), palette().window());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(485, 423, 583, 423);                // the End line between its posts; the oval shows only in the flash
        // Shapes are drawn in layout order, so a later one covers an earlier one where they
        // overlap.
        for (const Shape& s : Shapes) {
            p.setPen(s.Pen);
            p.setBrush(s.Brush);
            if (s.Circle)
                p.drawEllipse(s.Box.adjusted(0, 0, -1, -1));
            else
                p.drawRect(s.Box.adjusted(0, 0, -1, -1));
        }
    }
};

// Must run before the window is shown, because children added to a visible widget stay hidden
// until shown themselves. Shapes become entries for paintEvent, not widgets; a kind not listed
// here is skipped.
void Build(Window& W, const QJsonObject& Layout)
{
    const QJsonObject form = Layout["form"].toObject();
    W.setWindowTitle(form["caption"].toString());
    W.resize(form["clientWidth"].toInt(), form["clientHeight"].toInt());
    const QFont base = FontOf(form["font"].toObject(), W.font());
    W.setFont(base);
    for (const QJsonValue& v : Layout["controls"].toArray()) {
        const QJsonObject c = v.toObject();
        const QString kind = c["kind"].toString(), name = c["name"].toString();
        const QRect box(c["left"].toInt(), c["top"].toInt(), c["width"].toInt(), c["height"].toInt());
        const QFont font = FontOf(c["font"].toObject(), base);
        QWidget* widget = nullptr;
        if (kind == "TShape") {
            W.Shapes.push_back({box, c["shape"] == "stCircle", ColourOf(c["brushColor"]), ColourOf(c["penColor"])});
            // The index is taken right after the push, so it names the shape just added.
            if (name == "Body") W.Body = int(W.Shapes.size()) - 1;
            if (name == "Head") W.Head = int(W.Shapes.size()) - 1;
            continue;
        }
        if (kind == "TLabel" || kind == "TStaticText") {
            auto* label = new QLabel(c["caption"].toString(), &W);
            // The label fills its own rectangle, so what the window paints underneath does not
            // show through the text.
            label->setAutoFillBackground(true);
            if (kind == "TStaticText")
                label->setAlignment(Qt::AlignHCenter);
            if (name == "VLabel") W.Speed = label;
            if (name == "ALabel") W.Direction = label;
            if (name == "DistanceLbl") W.Distance = label;
            widget = label;
        } else if (kind == "TButton") {
            widget = new QPushButton(c["caption"].toString(), &W);
        } else if (kind == "TTrackBar") {
            auto* slider = new QSlider(Qt::Horizontal, &W);
            slider->setRange(c["min"].toInt(), c["max"].toInt());
            slider->setTickPosition(QSlider::TicksBelow);
            widget = slider;
        } else if (kind == "TMemo") {
            auto* memo = new QPlainTextEdit(&W);
            QStringList lines;
            for (const QJsonValue& line : c["lines"].toArray())
                lines << line.toString();
            memo->setPlainText(lines.join('\n'));
            memo->setReadOnly(true);
            QPalette palette = memo->palette();
            palette.setColor(QPalette::Base, ColourOf(c["color"]));
            memo->setPalette(palette);
            widget = memo;
        } else if (kind == "TPanel") {
            auto* panel = new QFrame(&W);
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            auto* layout = new QHBoxLayout(panel);
            W.Clock = new QLabel("00:00", panel);
            W.Clock->setAlignment(Qt::AlignCenter);
            QFont clock = font;
            // Multiplying before dividing keeps the integer result useful: a box 40 high gives 30
            // pixels. This explicit size survives the panel's own font being set at the end of the
            // loop.
            clock.setPixelSize(box.height() * 3 / 4);
            W.Clock->setFont(clock);
            layout->addWidget(W.Clock);
            widget = panel;
        } else if (kind == "TRadioGroup") {
            auto* group = new QGroupBox(c["caption"].toString(), &W);
            auto* layout = new QHBoxLayout(group);
            auto* buttons = new QButtonGroup(group);
            for (const QJsonValue& item : c["items"].toArray()) {
                auto* radio = new QRadioButton(item.toString(), group);
                buttons->addButton(radio);
                layout->addWidget(radio);
            }
            // buttons() keeps the order of adding, so itemIndex counts the items as the layout
            // lists them; it has to name an existing one.
            buttons->buttons().value(c["itemIndex"].toInt())->setChecked(true);
            widget = group;
        }
        if (widget) {
            widget->setFont(font);
            widget->setGeometry(box);
        }
    }
}

// The kernel gives the figure in kB, so a line reading 102400 kB returns 100. The result is 0 when
// the file or the line is not there.
double ResidentMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// User and system time of the whole process, all threads together: 1.25 s and 0.5 s return 1.75.
double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A race's visible work: the bug circles at 45 degrees a second, the captions as the game writes them. With
// BENCH_NO_WAIT the passes follow each other without the 10 ms sleep (the memory of a long race, in seconds).
int Race(Window& W, int Passes)
{
    // Until the window is exposed there is nothing to paint, and the first passes would be
    // measured without their drawing.
    while (!W.windowHandle() || !W.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Each pass adds its shift to these starting places, not to the last position, so rounding
    // errors do not build up.
    const QPoint body = W.Shapes[W.Body].Box.topLeft(), head = W.Shapes[W.Head].Box.topLeft();
    std::vector<double> work;
    const double cpu0 = CpuSeconds();
    const auto wall0 = SteadyClock::now();
    double distance = 0, residentAtFirst = 0, residentAtSecond = 0;
    const bool wait = std::getenv("BENCH_NO_WAIT") == nullptr;
    for (int i = 0; i < Passes; ++i) {
        if (wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (i == 0)
            residentAtFirst = ResidentMiB();
        if (i == 100)
            residentAtSecond = ResidentMiB();
        // Timing starts after the sleep and the memory readings, so neither counts as work.
        const auto start = SteadyClock::now();
        // The step is 0.45 degrees in radians: 100 passes turn 45 degrees and 800 close the
        // circle. Speed runs from 40 to 99 and starts over.
        const double angle = i * 0.0078539816, speed = 40 + i % 60;
        // The shift is (0, 0) at pass 0 and (-60, 60) at pass 200, a quarter turn: the circle's
        // centre lies 60 pixels left of the start, and y grows downwards.
        const QPoint shift(int(std::lround(60 * std::cos(angle) - 60)), int(std::lround(60 * std::sin(angle))));
        W.Move(W.Body, body + shift);
        W.Move(W.Head, head + shift);
        // A pass stands for 10 ms, so a speed of 40 pixels a second adds 0.4.
        distance += speed / 100;
        W.Speed->setText(QString("Speed=%1").arg(int(speed)));
        // The reduced angle stays from -180 to just under 180: pass 0 shows -90, pass 200 shows 0.
        W.Direction->setText(QString::asprintf("Turn angle=45, Direction=%5.0f", std::fmod(90 + i * 0.45, 360) - 180));
        W.Distance->setText(QString::asprintf("%6.0f pixels traveled", distance));
        if (i % 100 == 99)
            W.Clock->setText(QString::asprintf("00:%02d", (i + 1) / 100));
        // The queued repaints happen here, inside the timed span.
        QCoreApplication::processEvents();
        // Without the sleep only the first pass is recorded, which still gives the figures below
        // an entry to read.
        if (wait || work.empty())     // a time a pass would be most of the memory measured
            work.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    }
    const double wall = std::chrono::duration<double>(SteadyClock::now() - wall0).count();
    std::sort(work.begin(), work.end());
    // The 99th percentile is the nearest rank: of 1000 sorted times it reads index 989, and of a
    // single one index 0. At least one pass must have run.
    std::printf("work per pass (no sleep)   median %.3f ms  p99 %.3f ms\n", work[work.size() / 2],
                work[std::min(work.size() - 1, size_t(std::ceil(0.99 * work.size())) - 1)]);
    std::printf("CPU during the race        %.2f %% of one core over %.1f s\n", 100 * (CpuSeconds() - cpu0) / wall, wall);
    const double residentAtLast = ResidentMiB();
    std::printf("resident memory (VmRSS)    %.2f MiB at the first pass, %.2f MiB at the last: %+.2f MiB\n",
                residentAtFirst, residentAtLast, residentAtLast - residentAtFirst);
    std::printf("  after the first second   %+.2f MiB\n", residentAtLast - residentAtSecond);
    return 0;
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "window";
    QFile file(TARNWICK_LAYOUT);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_floor: cannot read %s\n", TARNWICK_LAYOUT);
        return 1;
    }
    // Declared after the application object, so it is destroyed before it, as Qt requires of
    // widgets.
    Window window;
    Build(window, QJsonDocument::fromJson(file.readAll()).object());
    window.show();
    // Race processes events itself and ends the program when its passes are done, about 10 s for
    // the default 1000; the other mode stays until the window is closed.
    if (mode == "race")
        return Race(window, argc > 2 ? std::atoi(argv[2]) : 1000);
    return app.exec();
}
