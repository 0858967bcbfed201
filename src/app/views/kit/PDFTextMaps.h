#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/views/kit/model/ToUnicodeMap.h"

namespace kelvo {

/// The text maps of a PDF's fonts, for readers that copy, search or speak its text.
namespace PDFTextMaps {

/// How each font of a PDF draws: given a font's name as the PDF names it (its PostScript name,
/// "NotoSansCJKsc-Regular"), what it draws with one glyph; an empty function for a font not known.
using FontGlyphs = std::function<ToUnicodeMap::SameGlyph(std::string_view postScriptName)>;

/// `pdf` (the bytes of a PDF as Qt writes it) with each font's ToUnicode map corrected
/// (`ToUnicodeMap::corrected`, with what `fonts` tells of the font), so its text reads as the
/// characters painted; its pages and everything else as they were. `pdf` itself, unchanged,
/// when no map needs a change or the bytes are no PDF qpdf reads.
[[nodiscard]] std::string corrected(std::string pdf, const FontGlyphs& fonts = {});

} // namespace PDFTextMaps

} // namespace kelvo
