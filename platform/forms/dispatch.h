#pragma once
#include <exception>
#include <stdexcept>

// Shows an exception that escaped an event handler in an error box titled with the application's title.
void ShowEscapedException(const std::exception& E);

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
