// SPDX-License-Identifier: MIT
#include "dispatch.h"
#include <cstdio>

namespace {
TEscapedExceptionHandler& Current()
{
    // Built on first use, so it is ready even for a call during static initialization.
    static TEscapedExceptionHandler handler;
    return handler;
}
}

void SetEscapedExceptionHandler(TEscapedExceptionHandler Handler)
{
    // An empty Handler brings back standard error.
    Current() = std::move(Handler);
}

void ShowEscapedException(const std::exception& E)
{
    if (const TEscapedExceptionHandler& handler = Current())
        handler(E);
    else
        std::fprintf(stderr, "%s\n", E.what());
}
