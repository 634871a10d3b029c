// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <vector>
#include <QRawFont>

// For each of Chars and its glyph in Font (0 for none), whether shaping a line of Latin text made only of them may
// substitute, place or space it otherwise than by adding a kerning to its advance that depends on the next
// character alone. Empty where the font is shaped by what HarfBuzz does not let us look into: Apple's layout
// tables, a variable font, or the old 'kern' table where the OpenType kerning does not replace it. The answer
// for a face is kept: every size of it asks the same question.
std::optional<std::vector<bool>> ShapedBeyondKerning(const QRawFont& Font, const std::vector<char32_t>& Chars,
                                                     const std::vector<quint32>& Glyphs);
