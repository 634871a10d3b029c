// SPDX-License-Identifier: MIT
#pragma once
#include <initializer_list>
#include <stdexcept>
#include <variant>
#include "datetime.h"

class Exception : public std::exception {
public:
    explicit Exception(const String& Message) : message(Message), utf8(Message.toUtf8()) {}
    const String& Message() const { return message; }
    const char* what() const noexcept override { return utf8.constData(); }
private:
    String message;
    QByteArray utf8;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

TDateTime Now();                                   // through the clock service
TDateTime EncodeTime(WORD Hour, WORD Min, WORD Sec, WORD MSec);   // EConvertError out of range
void DecodeTime(TDateTime Value, WORD& Hour, WORD& Min, WORD& Sec, WORD& MSec);
String FormatDateTime(const String& Format, TDateTime Value);     // "hh", "nn", "ss", ':' and literals

using TVarRec = std::variant<long long, long double, String>;
String Format(const char* Pattern, std::initializer_list<TVarRec> Args);   // %d, %s, %f with width and precision
String IntToStr(long long Value);
String SysErrorMessage(DWORD ErrorCode);
