// SPDX-License-Identifier: MIT
#include <QtTest>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include "label.h"
#include "lineshaper.h"

// Tiny fonts made for these tests (tests/support/make_test_fonts.py), each with one feature of its own, in this folder.
#ifndef TEST_FONTS
#error "TEST_FONTS names the folder of the test fonts"
#endif

namespace {

constexpr int Pixels = 20;
// Glyphs that no font below shapes but for its kerning of T before o.
const QString Plain = "Top speed 10";
const QString Before = "Speed=0";

QFont FontOf(const QString& Fixture, int Size = Pixels)
{
    TFont font;
    font.SetName("Tarnwick Test " + Fixture);
    font.SetHeight(-Size);
    return font.ToQFont();
}

bool FromCache(const QFont& Font, const QString& Text)
{
    ShapedLine line;
    return LineShaper::For(Font)->Shape(Text, line);
}

// Whether the layout puts Text otherwise than glyph after glyph by their own advances.
bool ShapedByLayout(const QString& Text, const QFont& Font)
{
    const auto layout = LayOutLine(Text, Font);
    const QList<QGlyphRun> runs = layout->glyphRuns();
    if (runs.size() != 1)
        return true;
    const QRawFont raw = runs[0].rawFont();
    const QList<quint32> plain = raw.glyphIndexesForString(Text);
    if (runs[0].glyphIndexes() != plain)
        return true;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(plain);
    QPointF pen(0, runs[0].positions().value(0).y());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (runs[0].positions()[i] != pen)
            return true;
        pen += advances[i];
    }
    return false;
}

// The label's picture against the toolkit's own layout of the same caption in the same font, set as one line.
void DrawsAsTheLayout(TLabel& Label, const QString& Text)
{
    const QFont font = Label.Font()->ToQFont();
    QCOMPARE(Label.Width(), QFontMetrics(font).horizontalAdvance(Text));
    const QSize size(Label.Width() + 20, Label.Height() + 10);
    QImage drawn(size, QImage::Format_RGB32), expected(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    expected.fill(Qt::white);
    {
        QPainter p(&drawn);
        p.translate(5, 3);
        Label.Paint(p);
    }
    {
        QPainter p(&expected);
        const QRect box(5, 3, Label.Width(), Label.Height());
        p.fillRect(box, ToQColor(Label.Color()));
        p.setPen(ToQColor(Label.Font()->Color()));
        QTextLayout layout(Text, font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        layout.draw(&p, box.topLeft());
    }
    QVERIFY2(drawn == expected, qPrintable("\"" + Text + "\" drawn apart from the layout"));
}

}

// A label's glyph cache sets a caption itself only where the font's tables show that shaping does nothing to its
// characters but kern each before the next; any other feature leaves those characters, or the font, to the layout.
class GlyphCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leavesShapedTextToTheLayout_data();
    void leavesShapedTextToTheLayout();
    void givesTheFontBackOnADisagreeingLayout_data();
    void givesTheFontBackOnADisagreeingLayout();
    void setsEveryCharacterOfTheGameFaces_data();
    void setsEveryCharacterOfTheGameFaces();
};

void GlyphCacheTest::initTestCase()
{
    const QDir folder(TEST_FONTS);
    const QStringList files = folder.entryList({"*.ttf"});
    QVERIFY2(files.size() >= 11, qPrintable("test fonts missing in " + folder.path()));
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        QVERIFY2(id >= 0, qPrintable("cannot load " + file));
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), "Tarnwick Test " + QFileInfo(file).baseName());
    }
}

void GlyphCacheTest::leavesShapedTextToTheLayout_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("text");          // holds the characters the fixture's feature acts on
    QTest::addColumn<bool>("shaped");           // the layout sets it otherwise than by plain advances
    QTest::addColumn<bool>("cached");           // the cache sets it itself once it has seen it
    QTest::addColumn<bool>("wholeFont");        // every caption of the font is left to the layout
    QTest::newRow("kerning of the first glyph") << "Kern" << "To To" << true << true << false;
    QTest::newRow("pair raising its first glyph") << "PairPlacement" << "AVA" << true << false << false;
    QTest::newRow("pair moving its second glyph") << "PairSecond" << "AVA" << true << false << false;
    QTest::newRow("single adjustment") << "SinglePosition" << "AVA" << true << false << false;
    QTest::newRow("letter in the mark class") << "MarkClass" << "Tip" << true << false << false;
    QTest::newRow("ligature on by default") << "Ligature" << "fit" << true << false << false;
    QTest::newRow("ligature only on request") << "RequestedLigature" << "fit" << false << true << false;
    QTest::newRow("ligature required by the script") << "RequiredLigature" << "fit" << true << false << false;
    QTest::newRow("contextual alternate") << "Contextual" << "AVA" << true << false << false;
    QTest::newRow("old kern table") << "OldKern" << "AVA" << true << false << true;
    QTest::newRow("old kern table beside positioning without kerning") << "OldKernBesideGpos" << "AVA" << true << false << true;
    QTest::newRow("pair changing its second glyph's advance") << "PairSecondAdvance" << "AVA" << true << false << false;
    QTest::newRow("Apple's tracking table") << "AppleTracking" << "AVA" << true << false << true;
}

void GlyphCacheTest::leavesShapedTextToTheLayout()
{
    QFETCH(QString, fixture);
    QFETCH(QString, text);
    QFETCH(bool, shaped);
    QFETCH(bool, cached);
    QFETCH(bool, wholeFont);
    const QFont font = FontOf(fixture);
    QCOMPARE(QFontInfo(font).family(), "Tarnwick Test " + fixture);
    QVERIFY(LineShaper::For(font));
    QVERIFY2(ShapedByLayout(text, font) == shaped, shaped ? "the fixture's feature does not act" : "the fixture shapes");
    QVERIFY2(ShapedByLayout("To", font), "the fixture does not kern T before o");
    TLabel label(nullptr);
    label.Font()->SetName(font.family());
    label.Font()->SetHeight(-Pixels);
    // Each caption twice: laid out and learnt from the first time, set from the cache the second where it may.
    for (const QString& caption : {Plain, text, Plain}) {
        for (int time = 1; time <= 2; ++time) {
            label.SetCaption(Before);
            label.SetCaption(caption);
            DrawsAsTheLayout(label, caption);
            if (QTest::currentTestFailed())
                return;
        }
        const bool expected = caption == Plain ? !wholeFont : cached;
        QVERIFY2(FromCache(font, caption) == expected,
                 qPrintable(QString("\"%1\" in %2: %3").arg(caption, fixture,
                                                            expected ? "left to the layout, although only kerned"
                                                                     : "set from the glyph cache, although shaped")));
    }
}

// A layout that sets a line otherwise than the cache learnt or can set it leaves the font to the layout from then on.
void GlyphCacheTest::givesTheFontBackOnADisagreeingLayout_data()
{
    QTest::addColumn<int>("size");          // a font of its own per row: its cache starts empty
    QTest::addColumn<QPointF>("shift");     // added to the second line's glyphs
    QTest::addColumn<int>("from");          // the first glyph shifted
    QTest::newRow("T one pixel further from o than learnt") << 31 << QPointF(1, 0) << 1;
    QTest::newRow("the line's first glyph off its start") << 32 << QPointF(1, 0) << 0;
    QTest::newRow("a glyph off the baseline") << 33 << QPointF(0, 1) << 2;
}

void GlyphCacheTest::givesTheFontBackOnADisagreeingLayout()
{
    QFETCH(int, size);
    QFETCH(QPointF, shift);
    QFETCH(int, from);
    const QFont font = FontOf("Kern", size);
    const std::shared_ptr<LineShaper> shaper = LineShaper::For(font);
    const auto first = LayOutLine("To To", font);
    shaper->Learn("To To", *first, first->glyphRuns());
    QVERIFY2(FromCache(font, "To To"), "a kerned line is not kept");
    const auto second = LayOutLine("Tot", font);
    QList<QGlyphRun> runs = second->glyphRuns();
    QList<QPointF> positions = runs[0].positions();
    for (qsizetype i = from; i < positions.size(); ++i)
        positions[i] += shift;
    runs[0].setPositions(positions);
    shaper->Learn("Tot", *second, runs);
    QVERIFY2(!FromCache(font, "To To"), "the cache kept the font after a layout disagreed with it");
    TLabel label(nullptr);
    label.Font()->SetName(font.family());
    label.Font()->SetHeight(-size);
    for (const QString& caption : {QString("To To"), Before, QString("To To")}) {
        label.SetCaption(caption);
        DrawsAsTheLayout(label, caption);
    }
}

void GlyphCacheTest::setsEveryCharacterOfTheGameFaces_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // The window's label and panel faces: their twins only kern, with no default ligature or mark among the
    // printable ASCII characters.
    QTest::newRow("labels") << "MS Sans Serif" << 14 << false;
    QTest::newRow("titles") << "MS Sans Serif" << 17 << true;
    QTest::newRow("distance") << "MS Sans Serif" << 27 << false;
    QTest::newRow("messages") << "Comic Sans MS" << 20 << true;
}

// A caption of every printable character is set from the cache once the label has seen it.
void GlyphCacheTest::setsEveryCharacterOfTheGameFaces()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QString all;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        all += QChar(c);
    TLabel label(nullptr);
    label.Font()->SetName(face);
    label.Font()->SetHeight(-pixels);
    if (bold)
        label.Font()->SetStyle(fsBold);
    const QFont font = label.Font()->ToQFont();
    for (const QString& caption : {all, Before, all}) {
        label.SetCaption(caption);
        DrawsAsTheLayout(label, caption);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(FromCache(font, all), qPrintable(QFontInfo(font).family() + " leaves printable characters to the layout"));
}

QTEST_MAIN(GlyphCacheTest)
#include "test_glyphcache.moc"
