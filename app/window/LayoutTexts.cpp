// SPDX-License-Identifier: MIT
#include "LayoutTexts.h"
#include <QtGlobal>

// Kept by hand beside resources/layout.json, which a test compares it with: lupdate reads the texts here.
const std::vector<TLayoutText>& LayoutTexts()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP3 leaves its second and third arguments in
    // braces, so each row fills Source and then Control; the context is only seen by lupdate, and
    // nothing is translated here. Source and Control together identify a text: "Start" stands
    // twice, for StartLbl and StartBtn, so the two can be translated differently. The rows of
    // Memo1 are separate texts, as are the caption and choices under BugSizeGrp. Spelling, double
    // spaces and spaces at the end are part of the key, so a row tidied here alone would no longer
    // match the stored text or its translation.
    static const std::vector<TLayoutText> texts{
        QT_TRANSLATE_NOOP3("TForm1", "Tarnwick  Version 2.0", "Form1"),
        QT_TRANSLATE_NOOP3("TForm1", "Speed", "Label11"),
        QT_TRANSLATE_NOOP3("TForm1", "Turn Angle", "Label1"),
        QT_TRANSLATE_NOOP3("TForm1", "0 pixels/sec", "VLabel"),
        QT_TRANSLATE_NOOP3("TForm1", "0 degrees", "ALabel"),
        QT_TRANSLATE_NOOP3("TForm1", "Start", "StartLbl"),
        QT_TRANSLATE_NOOP3("TForm1", "End", "EndLbl"),
        QT_TRANSLATE_NOOP3("TForm1", "0 Pixels", "DistanceLbl"),
        QT_TRANSLATE_NOOP3("TForm1", "Msg", "MsgLbl"),
        QT_TRANSLATE_NOOP3("TForm1", "Reset", "ResetBtn"),
        QT_TRANSLATE_NOOP3("TForm1", "Use arrow keys or drag sliders above to ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "control speed and direction of the \"bug\".   ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "If the arrows keys on the numeric keypad ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "are used, the \"5\" key can be used to ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "returnthe  turn angle to zero.  The \"Z\" ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "also resets the turn angle to zero.", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "To \"race\", pass through the Start gate ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "and the other 3 gates (without touching ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "them!) in a clockwise direction and back ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "to the End line in the shortest possible ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "time and/or distance.   (My record is 19  ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "seconds and 1370 pixels traveled on a ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "1024 x 768 screen.).", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "Version 2 add the  \"Bug Size\" group ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "below which sets difficulty level by ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "controling bug clearance thorugh the ", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "gates.", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "Click the \"Start\" button below to begin.", "Memo1"),
        QT_TRANSLATE_NOOP3("TForm1", "Start", "StartBtn"),
        QT_TRANSLATE_NOOP3("TForm1", "Panel1", "Panel1"),
        QT_TRANSLATE_NOOP3("TForm1", "Bug Size", "BugSizeGrp"),
        QT_TRANSLATE_NOOP3("TForm1", "Easy", "BugSizeGrp"),
        QT_TRANSLATE_NOOP3("TForm1", "Harder", "BugSizeGrp"),
        QT_TRANSLATE_NOOP3("TForm1", "Expert", "BugSizeGrp"),
    };
    // The vector is static and its pointers lead to string literals, so the reference and the
    // texts stay valid after the call; callers get a const view and own nothing.
    return texts;
}
