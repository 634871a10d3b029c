#pragma once
#include <optional>
#include <vector>
#include <QRawFont>

// For each of Glyphs (a font's glyphs, 0 for none), whether shaping a line of Latin text made only of them may
// substitute, place or space it otherwise than by adding a kerning to its advance that depends on the next glyph
// alone. Empty when the font's layout tables cannot be read or hold what this reading does not vouch for.
std::optional<std::vector<bool>> ShapedBeyondKerning(const QRawFont& Font, const std::vector<quint32>& Glyphs);
