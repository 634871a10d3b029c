// SPDX-License-Identifier: MIT
#pragma once
#include <exception>
#include <functional>
#include <stdexcept>

// Where an exception that escaped an event handler is shown; the application hands in its error box.
using TEscapedExceptionHandler = std::function<void(const std::exception& E)>;
void SetEscapedExceptionHandler(TEscapedExceptionHandler Handler);
void ShowEscapedException(const std::exception& E);     // through the handler; on standard error without one

// Runs an event handler; an exception that escapes it is shown and the loop goes on.
template <class F> void Dispatch(F&& Handler)
{
    try {
        Handler();
    } catch (const std::exception& e) {
        ShowEscapedException(e);
    } catch (...) {
        ShowEscapedException(std::runtime_error("Unknown exception"));
    }
}
