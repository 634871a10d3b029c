/*
 * Checks a label's size and pixels against Qt's own font metrics and text drawing. Each row of the
 * data function gives a font and a caption, and the test runs once per row. It compares the size
 * first, since both images and the clip are built from the label's measured width and height.
 */
#include <QtTest>
#include <QFontMetrics>
#include <QPainter>

#include "label.h"

// A label is as large as its caption in its font and shows it as the toolkit draws one line of text.
class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void measuresAndDrawsAsTheFont_data();
    void measuresAndDrawsAsTheFont();
};

void LabelTest::measuresAndDrawsAsTheFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("caption");
    // An empty caption must give width 0 but still a full line's height.
    QTest::newRow("empty") << "MS Sans Serif" << 14 << false << "";
    QTest::newRow("speed") << "MS Sans Serif" << 14 << false << "Speed=-100";
    QTest::newRow("direction") << "MS Sans Serif" << 14 << false << "Turn angle=45, Direction=  -90";
    QTest::newRow("distance, large") << "MS Sans Serif" << 27 << false << "  1234 pixels traveled";
    QTest::newRow("blanks at both ends") << "MS Sans Serif" << 15 << true << "  End  ";
    QTest::newRow("kerning and ligatures") << "MS Sans Serif" << 17 << true << "AVAST ffi To";
    QTest::newRow("message") << "Comic Sans MS" << 20 << true << "Missed a gate, 10 minute penalty";
}

void LabelTest::measuresAndDrawsAsTheFont()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, caption);
    TLabel label(nullptr);
    label.Font()->SetName(face);
    label.Font()->SetHeight(-pixels);
    label.Font()->SetStyle(bold ? TFontStyles(fsBold) : TFontStyles(0));
    // Gives the label another size first, so the checks depend on the second caption replacing it.
    label.SetCaption("a caption before");
    label.SetCaption(caption);
    const QFont font = label.Font()->ToQFont();
    const QFontMetrics metrics(font);
    QCOMPARE(label.Width(), metrics.horizontalAdvance(caption));
    QCOMPARE(label.Height(), metrics.height());

    const QSize size(label.Width() + 20, label.Height() + 10);
    QImage drawn(size, QImage::Format_RGB32), expected(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so both need the same fill before they can be
    // compared.
    drawn.fill(Qt::white);
    expected.fill(Qt::white);
    {
        // The block ends the painter before the image is compared.
        QPainter p(&drawn);
        // The offset matches the corner of box below, (5, 3), and leaves a white margin on each
        // side.
        p.translate(5, 3);
        p.setClipRect(0, 0, label.Width(), label.Height());
        label.Paint(p);
    }
    {
        QPainter p(&expected);
        const QRect box(5, 3, label.Width(), label.Height());
        // The expected image takes the label's own colours, so the comparison tests how they are
        // painted, not which they are.
        p.fillRect(box, ToQColor(label.Color()));
        p.setFont(font);
        p.setPen(ToQColor(label.Font()->Color()));
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    }
    QCOMPARE(drawn, expected);
}

QTEST_MAIN(LabelTest)
#include "test_label.moc"
