// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "label.h"
#include "lineshaper.h"
#include "sysutils.h"

namespace {

// Builds the font through TFont, as a label does, so that the shaper is tried with fonts made the
// same way. The size in pixels goes in as a negative height.
QFont FontOf(const QString& Face, int Pixels, bool Bold)
{
    TFont font;
    font.SetName(Face);
    font.SetHeight(-Pixels);
    font.SetStyle(Bold ? TFontStyles(fsBold) : TFontStyles(0));
    return font.ToQFont();
}

// The captions a race shows, as the game formats them.
QStringList RaceCaptions(const QString& Family)
{
    // A family other than the three named falls to the fixed messages at the end.
    QStringList captions;
    if (Family == "speed") {
        for (int speed = -100; speed <= 100; ++speed)
            captions << "Speed=" + IntToStr(speed);
    } else if (Family == "direction") {
        // The field of five pads with blanks in front, so the captions hold runs of blanks as well
        // as digits: -90 comes out as two blanks and -90.
        auto caption = [](int Turn, double Direction) {
            return "Turn angle=" + IntToStr(Turn) + ", Direction=" + Format("%5.0f", {(long double)Direction});
        };
        // 91 turns by 361 directions, and one more caption for each turn, make 32942.
        for (int turn = -45; turn <= 45; ++turn) {
            for (int direction = -180; direction <= 180; ++direction)
                captions << caption(turn, direction);
            // -0.3 rounds to zero but keeps its sign and gives -0, a pair of characters that no
            // whole direction makes.
            captions << caption(turn, -0.3);
        }
        for (int direction = 181; direction < 360; ++direction)
            captions << caption(45, direction);
    } else if (Family == "distance") {
        // Every number below 1000 holds every pair of digits; the rest spread over all six places.
        for (int distance = 0; distance < 1000; ++distance)
            captions << Format("%6.0f pixels traveled", {(long double)distance});
        // 7919 shares no factor with 1000000, so these 999 numbers all differ; k = 127 gives
        // 1005713, which wraps to 5713.
        for (int k = 1; k < 1000; ++k)
            captions << Format("%6.0f pixels traveled", {(long double)(k * 7919 % 1000000)});
        // 999999.4 rounds to 999999, the largest that fits six places; 1234567 is wider than the
        // field and lengthens the caption.
        captions << Format("%6.0f pixels traveled", {999999.4L}) << Format("%6.0f pixels traveled", {1234567.0L});
    } else {
        captions << "Finished!" << "Missed a gate, 10 minute penalty" << "" << "0 pixels traveled" << "Msg";
    }
    return captions;
}

// One line as QPainter::drawText sets it in a rectangle, left-aligned from the top left.
struct Laid {
    QTextLayout Layout;
    QList<QGlyphRun> Runs;
    Laid(const QString& Text, const QFont& Font) : Layout(Text, Font)
    {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        Layout.setTextOption(option);
        Layout.beginLayout();
        QTextLine line = Layout.createLine();
        // With wrapping off and a line far wider than a caption, the text stays on one line, and
        // left alignment starts it at 0.
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
        Layout.endLayout();
        // Taken after endLayout(), since a layout has no glyph runs to give before its lines are
        // set.
        Runs = Layout.glyphRuns();
    }
};

}

// A label is as large as its caption in its font and shows it as the toolkit draws one line of text.
class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void measuresAndDrawsAsTheFont_data();
    void measuresAndDrawsAsTheFont();
    void setsCaptionsAsTheLayout_data();
    void setsCaptionsAsTheLayout();
    void leavesLigaturesToTheLayout();
    void leavesRightToLeftToTheLayout();
    void drawsNothingBeyondItsReach_data();
    void drawsNothingBeyondItsReach();
};

void LabelTest::measuresAndDrawsAsTheFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("cached");       // set from the glyph cache the second time
    // Without glyphs there is nothing to set from the cache, so this caption is expected to be
    // left to the layout both times.
    QTest::newRow("empty") << "MS Sans Serif" << 14 << false << "" << 1.0 << false;
    QTest::newRow("speed") << "MS Sans Serif" << 14 << false << "Speed=-100" << 1.0 << true;
    QTest::newRow("direction") << "MS Sans Serif" << 14 << false << "Turn angle=45, Direction=  -90" << 1.0 << true;
    QTest::newRow("direction, negative zero") << "MS Sans Serif" << 14 << false << "Turn angle=-45, Direction=   -0" << 1.0 << true;
    QTest::newRow("distance, large") << "MS Sans Serif" << 27 << false << "  1234 pixels traveled" << 1.0 << true;
    QTest::newRow("distance, six places") << "MS Sans Serif" << 27 << false << "987106 pixels traveled" << 1.0 << true;
    QTest::newRow("blanks at both ends") << "MS Sans Serif" << 15 << true << "  End  " << 1.0 << true;
    QTest::newRow("kerning and ligatures") << "MS Sans Serif" << 17 << true << "AVAST ffi To" << 1.0 << true;
    QTest::newRow("message") << "Comic Sans MS" << 20 << true << "Missed a gate, 10 minute penalty" << 1.0 << true;
    QTest::newRow("message, kerned") << "Comic Sans MS" << 20 << true << "Too Late: 1077" << 1.0 << true;
    QTest::newRow("outside plain ASCII") << "MS Sans Serif" << 14 << false << "Größe 10 µm" << 1.0 << false;
    // 120 dpi over the usual 96 is 1.25. The label measures in unscaled pixels while the painter
    // is scaled, so glyphs can land on fractions of a pixel.
    QTest::newRow("screen of 120 dpi") << "MS Sans Serif" << 14 << false << "Turn angle=7, Direction=  171" << 1.25 << true;
    QTest::newRow("screen of 120 dpi, large") << "MS Sans Serif" << 27 << false << " 41170 pixels traveled" << 1.25 << true;
}

void LabelTest::measuresAndDrawsAsTheFont()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    QFETCH(qreal, scale);
    QFETCH(bool, cached);
    TLabel label(nullptr);
    label.Font()->SetName(face);
    label.Font()->SetHeight(-pixels);
    label.Font()->SetStyle(bold ? TFontStyles(fsBold) : TFontStyles(0));
    const QFont font = label.Font()->ToQFont();
    const QFontMetrics metrics(font);
    // The first time laid out, the second time set from what the font's glyph cache kept of the first.
    for (int time = 1; time <= 2; ++time) {
        // A different caption in between makes the second SetCaption a real change, so the text is
        // set anew and not carried over from the first time.
        label.SetCaption("a caption before");
        label.SetCaption(caption);
        // Width and height have to be right as soon as the caption is set, before the label is
        // painted.
        QCOMPARE(label.Width(), metrics.horizontalAdvance(caption));
        QCOMPARE(label.Height(), metrics.height());

        // Leaves room for the shift by 5, 3 and a white rim on the far sides; rounded up because a
        // scale of 1.25 can give a fraction of a pixel.
        const QSize size(std::ceil((label.Width() + 20) * scale), std::ceil((label.Height() + 10) * scale));
        QImage drawn(size, QImage::Format_RGB32), expected(size, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        expected.fill(Qt::white);
        {
            QPainter p(&drawn);
            p.scale(scale, scale);
            p.translate(5, 3);
            // Set after the shift, so 0, 0 is the label's own corner. It matches drawText below,
            // which keeps text inside its rectangle unless told otherwise.
            p.setClipRect(0, 0, label.Width(), label.Height());
            label.Paint(p);
        }
        {
            QPainter p(&expected);
            p.scale(scale, scale);
            const QRect box(5, 3, label.Width(), label.Height());
            p.fillRect(box, ToQColor(label.Color()));
            p.setFont(font);
            p.setPen(ToQColor(label.Font()->Color()));
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
        }
        // Both painters have ended with their blocks by now, so the pictures are complete.
        QCOMPARE(drawn, expected);
    }
    // Equal pictures do not show how they were made, so the cache is asked directly whether it can
    // set this caption.
    ShapedLine line;
    QCOMPARE(LineShaper::For(font)->Shape(caption, line), cached);
}

// Unclipped, a label changes no pixel outside what it reports as its reach: the window spares its clip on that.
void LabelTest::drawsNothingBeyondItsReach_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("speed") << "MS Sans Serif" << 14 << 0 << "Speed=-100" << 1.0;
    QTest::newRow("distance") << "MS Sans Serif" << 27 << 0 << "987106 pixels traveled" << 1.0;
    QTest::newRow("message") << "Comic Sans MS" << 20 << int(fsBold) << "Missed a gate, 10 minute penalty" << 1.0;
    // Slanted letters such as f can lean out of their own advance, which puts ink outside the
    // label's width.
    QTest::newRow("italic overhang") << "DejaVu Serif" << 30 << int(fsItalic) << "fjord Wf" << 1.0;
    QTest::newRow("bold italic, descenders") << "DejaVu Sans" << 25 << int(fsBold | fsItalic) << "gjpqy f" << 1.0;
    QTest::newRow("laid out, outside plain ASCII") << "MS Sans Serif" << 14 << int(fsItalic) << "Größe ƒ" << 1.0;
    QTest::newRow("screen of 120 dpi") << "MS Sans Serif" << 14 << 0 << "Turn angle=7, Direction=  171" << 1.25;
}

void LabelTest::drawsNothingBeyondItsReach()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(qreal, scale);
    TLabel label(nullptr);
    label.Font()->SetName(face);
    label.Font()->SetHeight(-pixels);
    label.Font()->SetStyle(TFontStyles(style));
    for (int time = 1; time <= 2; ++time) {     // laid out, then from the glyph cache where it can
        label.SetCaption("a caption before");
        label.SetCaption(caption);
        const QRect reach = label.Reach();
        // The reach may go past the label's box for overhanging ink but has to hold the whole box.
        QVERIFY(reach.contains(QRect(0, 0, label.Width(), label.Height())));
        // Two font sizes on each side leave room for stray ink to land on the picture, where it
        // can be seen.
        const int margin = 2 * pixels;
        QImage drawn(std::ceil((label.Width() + 2 * margin) * scale), std::ceil((label.Height() + 2 * margin) * scale),
                     QImage::Format_RGB32);
        // Pixels that still have this unusual colour afterwards count as untouched.
        const QRgb outside = qRgb(1, 2, 3);
        drawn.fill(outside);
        {
            QPainter p(&drawn);
            p.scale(scale, scale);
            p.translate(margin, margin);
            label.Paint(p);
        }
        // The reach is shifted and scaled like the painter, then widened to whole pixels: an edge
        // at 33 falls at 41.25 for a scale of 1.25, so pixel 41 is partly covered and has to be
        // allowed.
        const QRect allowed = QRectF(QRectF(reach.translated(margin, margin)).topLeft() * scale,
                                     QRectF(reach.translated(margin, margin)).size() * scale).toAlignedRect();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != outside && !allowed.contains(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2 drawn outside the reach %3,%4 %5x%6")
                                         .arg(x).arg(y).arg(allowed.x()).arg(allowed.y()).arg(allowed.width())
                                         .arg(allowed.height())));
    }
}

// The glyph cache sets each caption from pairs kept from other captions: the same glyphs at the same positions
// and the same advance as the layout, for every caption a race shows, in the window's fonts.
void LabelTest::setsCaptionsAsTheLayout_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("speed, labels") << "MS Sans Serif" << 14 << false << "speed";
    QTest::newRow("direction, labels") << "MS Sans Serif" << 14 << false << "direction";
    QTest::newRow("distance") << "MS Sans Serif" << 27 << false << "distance";
    QTest::newRow("distance, labels") << "MS Sans Serif" << 14 << false << "distance";
    QTest::newRow("speed, bold titles") << "MS Sans Serif" << 17 << true << "speed";
    QTest::newRow("distance, bold") << "MS Sans Serif" << 15 << true << "distance";
    QTest::newRow("messages") << "Comic Sans MS" << 20 << true << "messages";
    QTest::newRow("messages, labels") << "MS Sans Serif" << 14 << false << "messages";
    QTest::newRow("distance, message font") << "Comic Sans MS" << 20 << true << "distance";
}

void LabelTest::setsCaptionsAsTheLayout()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    const QFont font = FontOf(face, pixels, bold);
    const std::shared_ptr<LineShaper> shaper = LineShaper::For(font);
    QVERIFY(shaper);
    const QStringList captions = RaceCaptions(family);
    // Captions the cache turned down and was then taught, kept for the second round.
    QStringList learnt;
    // Counts both rounds, so a small family can reach the limit at the end: of the five messages,
    // two have to come from the cache.
    qsizetype fromCache = 0;
    // Tries the cache first and teaches it what it could not set, so later captions are put
    // together from pairs seen in different earlier ones. What the cache does set is compared with
    // a fresh layout of the same text.
    auto check = [&](const QString& Caption) {
        const Laid laid(Caption, font);
        ShapedLine line;
        if (!shaper->Shape(Caption, line)) {
            shaper->Learn(Caption, laid.Layout, laid.Runs);
            learnt << Caption;
            return;
        }
        ++fromCache;
        // The cache gives one font's glyphs for a line, so a layout that split the text into
        // several runs could not be matched.
        QCOMPARE(laid.Runs.size(), 1);
        const QGlyphRun& run = laid.Runs[0];
        // Glyph indexes mean nothing apart from their font, so the raw fonts have to agree before
        // the indexes are compared.
        QVERIFY(run.rawFont() == shaper->Font());
        QCOMPARE(QList<quint32>(line.Indexes.begin(), line.Indexes.end()), run.glyphIndexes());
        QCOMPARE(QList<QPointF>(line.Positions.begin(), line.Positions.end()), run.positions());
        // The cache gives a whole number of pixels, so the layout's advance is rounded before
        // comparing.
        QCOMPARE(line.Advance, qRound(laid.Layout.lineAt(0).horizontalAdvance()));
    };
    // The empty list marks the second round, which walks a copy of learnt: check appends to that
    // list, and growing a list while walking it would invalidate the loop.
    for (const QStringList& round : {captions, QStringList()}) {
        // The second round: what taught the cache, set from it now that it knows it.
        for (const QString& caption : round.isEmpty() ? QStringList(learnt) : round) {
            // A failed QCOMPARE leaves the lambda but not this loop, so the failure is looked up
            // after the call to stop at the first bad caption and name it.
            check(caption);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable("set apart from the layout: \"" + caption + '"'));
        }
    }
    // Most captions come from the cache: the comparisons above are not left to a few.
    QVERIFY2(fromCache >= captions.size() / 2,
             qPrintable(QString("%1 of %2 from the cache").arg(fromCache).arg(captions.size())));
}

// A font that joins letters leaves the captions holding them to the layout, however often it has set them;
// the other letters of the font still come from the cache.
void LabelTest::leavesLigaturesToTheLayout()
{
    // 14 is a size in points here, unlike the pixel sizes in the other tests.
    const QFont font("DejaVu Sans", 14);
    // Qt silently puts another font in place of a missing one, and that font might join no
    // letters.
    if (QFontInfo(font).family() != "DejaVu Sans")
        QSKIP("DejaVu Sans is not installed");
    const std::shared_ptr<LineShaper> shaper = LineShaper::For(font);
    QVERIFY(shaper);
    // The first pass teaches both captions and expects neither from the cache, so the shaper must
    // not have learnt the pairs of Speed=10 in this font before. In the second pass that caption
    // is set from the cache, while the joined letters keep the other with the layout.
    for (int time = 1; time <= 2; ++time) {
        for (const QString caption : {"official fifty", "Speed=10"}) {
            const Laid laid(caption, font);
            ShapedLine line;
            const bool fromCache = shaper->Shape(caption, line);
            QCOMPARE(fromCache, time == 2 && caption == "Speed=10");
            if (!fromCache)
                shaper->Learn(caption, laid.Layout, laid.Runs);
            else
                QCOMPARE(QList<QPointF>(line.Positions.begin(), line.Positions.end()), laid.Runs[0].positions());
        }
    }
}

// Where the application runs right to left, blanks at the ends of a caption change sides: only the layout knows.
void LabelTest::leavesRightToLeftToTheLayout()
{
    // The blanks in front matter: read right to left, they belong at the other end.
    const QString caption = "    12 pixels traveled";
    TLabel label(nullptr);
    label.SetCaption(caption);
    // Setting the caption, another, and the caption again teaches the cache before the direction
    // changes, which the Shape check below confirms. Were it unknown to the cache, the layout
    // would be used anyway and the test would show nothing.
    label.SetCaption("a caption before");
    label.SetCaption(caption);
    ShapedLine line;
    const QFont font = label.Font()->ToQFont();
    QVERIFY(LineShaper::For(font)->Shape(caption, line));
    // The direction belongs to the whole application. The caption has to be set again afterwards,
    // as it was measured left to right.
    qApp->setLayoutDirection(Qt::RightToLeft);
    label.SetCaption("a caption before");
    label.SetCaption(caption);
    // Laid out after the switch, so that the reference runs right to left as well.
    const Laid laid(caption, font);
    QImage drawn(label.Width(), label.Height(), QImage::Format_RGB32), expected(drawn.size(), QImage::Format_RGB32);
    {
        QPainter p(&drawn);
        label.Paint(p);
    }
    {
        QPainter p(&expected);
        p.fillRect(expected.rect(), ToQColor(label.Color()));
        // The layout brings its own font but draws in the painter's pen, so the colour has to be
        // set here.
        p.setPen(ToQColor(label.Font()->Color()));
        laid.Layout.draw(&p, QPointF(0, 0));
    }
    // Put back before the comparisons: a failing one returns at once and would leave later tests
    // running right to left.
    qApp->setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(label.Width(), qRound(laid.Layout.lineAt(0).horizontalAdvance()));
    QCOMPARE(drawn, expected);
}

// Creates the application object before the tests run; qApp and the fonts used above depend on it.
QTEST_MAIN(LabelTest)
#include "test_label.moc"
