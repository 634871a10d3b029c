// SPDX-License-Identifier: MIT
#include "sysutils.h"
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <string>
#include "services.h"

// Converts and formats times of day held as fractions of a day, and builds message text from
// patterns and typed arguments. The current time comes from whichever clock the shared services
// hold. Formatting a time first splits it into fields, then fills the pattern from them. The
// general formatter walks its pattern and arguments side by side, renders whole-number floats
// itself and leaves its other numeric conversions to snprintf.
TDateTime Now()
{
    return CurrentServices().Clock->Now();
}

TDateTime EncodeTime(WORD Hour, WORD Min, WORD Sec, WORD MSec)
{
    if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000)
        throw EConvertError("Invalid argument to time encode");
    // Six o'clock is 21600000 ms, a quarter of a day, hence 0.25.
    return (Hour * 3600000.0 + Min * 60000.0 + Sec * 1000.0 + MSec) / MSecsPerDay;
}

void DecodeTime(TDateTime Value, WORD& Hour, WORD& Min, WORD& Sec, WORD& MSec)
{
    // Rounded to the millisecond (ties to even), then the magnitude's time of day.
    const long long ms = std::llabs(std::llrint(Value * MSecsPerDay)) % 86400000LL;
    // A value of -1.25 is 108000000 ms in magnitude, which leaves 21600000 once whole days are
    // dropped, or 6:00. A time that rounds up to midnight comes out as 0:00, not 24:00.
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
        const bool pair = i + 1 < Format.size() && Format[i + 1].toLower() == c;
        // Minutes are 'n'; an 'm' is copied as a literal. At 9:05:07 "h:nn" gives 9:05 and "hh"
        // gives 09. Milliseconds are dropped, so 59.999 seconds show as 59.
        const int field = c == 'h' ? h : c == 'n' ? m : c == 's' ? s : -1;
        if (field >= 0) {
            out += pair ? QString("%1").arg(field, 2, 10, QChar('0')) : QString::number(field);
            i += pair ? 1 : 0;
        } else {
            out += Format[i];
        }
    }
    return out;
}

namespace {
// "%W.0f" without the C library's multi-precision conversion, which a race pays twice a pass: printf rounds
// the exact value to the nearest whole number, ties to even, as rintl does in the default rounding mode.
// False for any other conversion or value, which then goes to snprintf.
bool WholeNumber(const std::string& Conversion, long double Value, String& Out)
{
    int width = 0;
    size_t i = 1;
    for (; i < Conversion.size() && Conversion[i] >= '0' && Conversion[i] <= '9'; ++i) {
        if (Conversion[i] == '0' && width == 0)
            return false;     // zero padding
        width = width * 10 + (Conversion[i] - '0');
    }
    // A flag such as '-' or '+' ends the digit loop at once and fails this comparison. Below 2^62
    // the magnitude fits the integer used next, and its 19 digits and a sign fit the buffer.
    if (Conversion.compare(i, std::string::npos, ".0") != 0 || width > 64 || !std::isfinite(Value)
        || std::fabs(Value) >= 0x1p62L || std::fegetround() != FE_TONEAREST)
        return false;
    const long double whole = std::rintl(Value);
    char digits[24];
    char* end = digits + sizeof digits;
    char* first = end;
    // The test on first makes the loop run once for zero, which would otherwise print no digit.
    for (unsigned long long n = static_cast<unsigned long long>(std::fabs(whole)); first == end || n != 0; n /= 10)
        *--first = char('0' + n % 10);
    if (std::signbit(whole))
        *--first = '-';     // printf keeps the sign of a negative value that rounds to zero
    // The sign already counts towards the length: -0.3 under "%4.0f" becomes two spaces and -0.
    for (int pad = width - int(end - first); pad > 0; --pad)
        Out += QChar(' ');
    Out += QLatin1String(first, end - first);
    return true;
}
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
        while (*++p && std::string("-+ 0#.123456789").find(*p) != std::string::npos)
            conversion += *p;
        // Both "%%" and a lone '%' at the end print one '%' and use up no argument. The break
        // keeps the loop's own step from running past the terminator.
        if (*p == '%' || *p == '\0') {
            out += '%';
            if (*p == '\0')
                break;
            continue;
        }
        // Too few arguments throw, whereas surplus ones are ignored.
        if (arg == Args.end())
            throw Exception("Format '" + String(Pattern) + "' invalid or incompatible with argument");
        char buffer[128];
        if (*p == 's' && std::holds_alternative<String>(*arg)) {
            out += std::get<String>(*arg);
        } else if (*p == 'd' && std::holds_alternative<long long>(*arg)) {
            std::snprintf(buffer, sizeof buffer, (conversion + "lld").c_str(), std::get<long long>(*arg));
            out += buffer;
        } else if (*p == 'f' && std::holds_alternative<long double>(*arg)) {
            // The letter must match the type held: an integer given to %f throws below instead of
            // being converted.
            if (!WholeNumber(conversion, std::get<long double>(*arg), out)) {
                std::snprintf(buffer, sizeof buffer, (conversion + "Lf").c_str(), std::get<long double>(*arg));
                out += buffer;
            }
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
    // A code without a text of its own still shows its number: 5 gives "System error code 5."
    default: return QString("System error code %1.").arg(ErrorCode);
    }
}
