#pragma once

#include <string_view>

#include "app/views/kit/model/ToUnicodeMap.h"

namespace kelvo {

/// The ideographs an installed font draws with the glyphs of its radicals, strokes and rarer
/// ideographs, which a PDF's text layer should name them by (`ToUnicodeMap::SameGlyph`).
namespace FontTwins {

/// What the installed font whose PostScript name is `postScriptName` ("NotoSansCJKsc-Regular")
/// draws with one glyph; an empty function when no installed font has that name. The font and
/// its table of ideographs are read once per thread and kept while it runs.
[[nodiscard]] ToUnicodeMap::SameGlyph of(std::string_view postScriptName);

} // namespace FontTwins

} // namespace kelvo
