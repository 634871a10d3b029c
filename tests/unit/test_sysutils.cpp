// SPDX-License-Identifier: MIT
#include <QtTest>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "sysutils.h"

// Compares Format with the C library's own printing by running one value through both and
// comparing the text. The data function lists the values, the first test crosses them with a set
// of patterns, and Printed makes the expected side. The last test covers mixed arguments and a
// changed rounding mode. The metatype declaration lets long double travel through QTest's columns
// to QFETCH.
Q_DECLARE_METATYPE(long double)

// Format's numbers as the C library prints them.
class TestSysUtils : public QObject {
    Q_OBJECT
private slots:
    void wholeNumbersPrintAsTheCLibraryDoes_data();
    void wholeNumbersPrintAsTheCLibraryDoes();
    void otherConversionsStayTheCLibrarys();
};

namespace {
QString Printed(const char* Conversion, long double Value)
{
    // The widest row, 1e30, prints as 31 digits, well within the buffer.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, Conversion, Value);
    return QString::fromLatin1(buffer);
}
}

void TestSysUtils::wholeNumbersPrintAsTheCLibraryDoes_data()
{
    QTest::addColumn<long double>("value");
    // The nearest values either side of a half: the upper one must round to 1 and the lower to 0,
    // while 0.5 itself goes to the even 0.
    const long double nextAfterHalf = std::nextafterl(0.5L, 1.0L), justBelowHalf = std::nextafterl(0.5L, 0.0L);
    const struct { const char* name; long double value; } rows[] = {
        {"zero", 0.0L}, {"negative zero", -0.0L}, {"small negative rounding to zero", -0.3L},
        {"half to even zero", 0.5L}, {"one and a half to two", 1.5L}, {"two and a half to two", 2.5L},
        {"negative half", -0.5L}, {"negative two and a half", -2.5L}, {"just above a half", nextAfterHalf},
        {"just below a half", justBelowHalf}, {"a distance", 1234.4999L}, {"a direction", 359.5L},
        {"wider than the field", 12345678.0L}, {"largest handled", 0x1p62L - 1}, {"past the fast range", 0x1p62L},
        {"huge", 1e30L}, {"infinity", std::numeric_limits<long double>::infinity()},
        {"negative infinity", -std::numeric_limits<long double>::infinity()},
        {"not a number", std::numeric_limits<long double>::quiet_NaN()},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.value;
}

void TestSysUtils::wholeNumbersPrintAsTheCLibraryDoes()
{
    QFETCH(long double, value);
    for (const char* pattern : {"%5.0f", "%6.0f pixels traveled", "%.0f", "%1.0f", "%-5.0f", "%05.0f", "%+6.0f"}) {
        // "%6.0f pixels traveled" is cut to "%6.0f" and becomes "%6.0Lf", since snprintf needs the
        // L to read a long double; the text after the f is put back below.
        QString conversion = QString::fromLatin1(pattern).section(' ', 0, 0);
        conversion.replace("f", "Lf");
        const QString expected = Printed(conversion.toLatin1().constData(), value)
                                 + QString::fromLatin1(pattern).mid(QString::fromLatin1(pattern).indexOf('f') + 1);
        QCOMPARE(Format(pattern, {value}), expected);
    }
}

void TestSysUtils::otherConversionsStayTheCLibrarys()
{
    QCOMPARE(Format("%.2f|%8.3f|%d|%s", {3.14159L, -2.25L, 42LL, String("x")}), QString("3.14|  -2.250|42|x"));
    // Another rounding mode reaches the C library, which follows it.
    std::fesetround(FE_UPWARD);
    // Both sides print under the upward mode, which is put back before the checks: a failing
    // QCOMPARE returns at once and would leave it set for later tests.
    const QString formatted = Format("%5.0f", {2.1L}), printed = Printed("%5.0Lf", 2.1L);
    std::fesetround(FE_TONEAREST);
    QCOMPARE(formatted, printed);
    // To nearest, 2.1 would give 2, so the 3 shows that the mode was followed and that the two
    // sides do not merely agree.
    QCOMPARE(formatted, QString("    3"));
}

QTEST_APPLESS_MAIN(TestSysUtils)
#include "test_sysutils.moc"
