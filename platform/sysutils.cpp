/*
 * Converts calendar times, clock fields and day fractions into one another and builds text from
 * values and error codes. A TDateTime here is a count of days whose fraction is the time of day;
 * DateTimeToTDateTime and EncodeTime produce it, and FormatDateTime reads it back through
 * DecodeTime. Format walks its pattern once, taking arguments in order and throwing when one is
 * absent or of the wrong type.
 */
#include "sysutils.h"
#include <cmath>
#include <cstdio>
#include <string>
#include "services.h"

TDateTime Now()
{
    return CurrentServices().Clock->Now();
}

// Takes date and time as they read in Value, without a change of time zone. Day 0 is 30 December
// 1899, so 1 January 1900 at 06:00 gives 2.25.
TDateTime DateTimeToTDateTime(const QDateTime& Value)
{
    static const QDate epoch(1899, 12, 30);
    const QTime t = Value.time();
    return double(epoch.daysTo(Value.date())) + t.msecsSinceStartOfDay() / MSecsPerDay;
}

TDateTime EncodeTime(WORD Hour, WORD Min, WORD Sec, WORD MSec)
{
    // The fields are unsigned, so upper bounds are enough; a leap second written as 60 is refused.
    if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000)
        throw EConvertError("Invalid argument to time encode");
    return (Hour * 3600000.0 + Min * 60000.0 + Sec * 1000.0 + MSec) / MSecsPerDay;
}

void DecodeTime(TDateTime Value, WORD& Hour, WORD& Min, WORD& Sec, WORD& MSec)
{
    // Rounded to the millisecond (ties to even), then the magnitude's time of day.
    const long long ms = std::llabs(std::llrint(Value * MSecsPerDay)) % 86400000LL;
    // Each field is what remains after the larger ones: 23405678 ms gives 6 h, 30 min, 5 s and 678
    // ms.
    Hour = WORD(ms / 3600000);
    Min = WORD(ms / 60000 % 60);
    Sec = WORD(ms / 1000 % 60);
    MSec = WORD(ms % 1000);
}

String FormatDateTime(const String& Format, TDateTime Value)
{
    WORD h, m, s, ms;
    DecodeTime(Value, h, m, s, ms);
    String out;
    for (qsizetype i = 0; i < Format.size(); ++i) {
        const QChar c = Format[i].toLower();
        // Both letters are compared in lower case, so "Hh" is a pair too. Three in a row make a
        // pair and a single: "hhh" at six gives "066".
        const bool pair = i + 1 < Format.size() && Format[i + 1].toLower() == c;
        const int field = c == 'h' ? h : c == 'n' ? m : c == 's' ? s : -1;
        if (field >= 0) {
            out += pair ? QString("%1").arg(field, 2, 10, QChar('0')) : QString::number(field);
            // Skips the second letter of a pair, which would otherwise be printed as a field of
            // its own.
            i += pair ? 1 : 0;
        } else {
            out += Format[i];
        }
    }
    return out;
}

String Format(const char* Pattern, std::initializer_list<TVarRec> Args)
{
    String out;
    auto arg = Args.begin();
    for (const char* p = Pattern; *p; ++p) {
        if (*p != '%') {
            out += QChar(*p);
            continue;
        }
        std::string conversion = "%";
        // The set holds no length modifiers, so "%ld" stops at the 'l' and throws below.
        while (*++p && std::string("-+ 0#.123456789").find(*p) != std::string::npos)
            conversion += *p;
        if (*p == '%' || *p == '\0') {
            out += '%';
            if (*p == '\0')
                break;
            // "%%" leaves before the argument check and the step to the next argument, so it uses
            // none up.
            continue;
        }
        // Too few arguments throw; surplus ones are ignored.
        if (arg == Args.end())
            throw Exception("Format '" + String(Pattern) + "' invalid or incompatible with argument");
        char buffer[128];
        if (*p == 's' && std::holds_alternative<String>(*arg)) {
            out += std::get<String>(*arg);
        } else if (*p == 'd' && std::holds_alternative<long long>(*arg)) {
            // The length modifier goes between the gathered flags and the letter to match long
            // long: "%03d" becomes "%03lld", and 7 prints as "007".
            std::snprintf(buffer, sizeof buffer, (conversion + "lld").c_str(), std::get<long long>(*arg));
            out += buffer;
        } else if (*p == 'f' && std::holds_alternative<long double>(*arg)) {
            // The argument is a long double, so the conversion needs the 'L'.
            std::snprintf(buffer, sizeof buffer, (conversion + "Lf").c_str(), std::get<long double>(*arg));
            out += buffer;
        } else {
            throw Exception("Format '" + String(Pattern) + "' invalid or incompatible with argument");
        }
        ++arg;
    }
    return out;
}

String IntToStr(long long Value)
{
    return QString::number(Value);
}

String SysErrorMessage(DWORD ErrorCode)
{
    switch (ErrorCode) {
    case 0: return "The operation completed successfully.";
    case 6: return "The handle is invalid.";
    case 8: return "Not enough memory resources are available to process this command.";
    case 13: return "The data is invalid.";
    case 87: return "The parameter is incorrect.";
    case 1812: return "The specified image file did not contain a resource section.";
    case 1813: return "The specified resource type cannot be found in the image file.";
    case 1814: return "The specified resource name cannot be found in the image file.";
    // A code outside the table still gives a message, with its number in decimal.
    default: return QString("System error code %1.").arg(ErrorCode);
    }
}
