// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

// A text of the window's stored layout as its loader translates it: the context is the form's class, TForm1.
struct TLayoutText {
    const char* Source;     // exactly as stored
    const char* Control;    // the control's (or the form's) name, the text's disambiguation
};

const std::vector<TLayoutText>& LayoutTexts();
