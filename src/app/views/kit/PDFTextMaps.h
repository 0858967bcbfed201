#pragma once

#include <string>

namespace kelvo {

/// The text maps of a PDF's fonts, for readers that copy, search or speak its text.
namespace PDFTextMaps {

/// `pdf` (the bytes of a PDF as Qt writes it) with each font's ToUnicode map corrected
/// (`ToUnicodeMap::corrected`), so its text reads as the characters painted; its pages and
/// everything else as they were. `pdf` itself, unchanged, when no map needs a change or the
/// bytes are no PDF qpdf reads.
[[nodiscard]] std::string corrected(std::string pdf);

} // namespace PDFTextMaps

} // namespace kelvo
