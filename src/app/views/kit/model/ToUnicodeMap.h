#pragma once

// Plain C++17 with no Qt: the qpdf pass that applies it compiles as C++17 (PDFTextMaps.cpp).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

/// The text a PDF reader takes from a font's glyphs: its ToUnicode CMap. Qt's PDF writer makes
/// it from the font's character map and, where several characters share one glyph, names the
/// glyph by the lowest of them. CJK fonts draw each radical (Kangxi Radicals, the CJK Radicals
/// Supplement) and many strokes with the glyph of its ideograph, and a few symbols with the glyph
/// of a CJK mark, so a PDF painted from 收入, 月 or 页 read as 收⼊, ⽉ and ⻚, and ・ as ‧; and it
/// names the glyph of a joined Arabic letter by its presentation form, which only that glyph has,
/// so Arabic read as ﻣﺮﺣﺒﺎ and ﻻ. These functions name such glyphs by the characters the text
/// meant.
namespace ToUnicodeMap {

/// What the font at hand draws with the glyph of a character: the common unified ideograph
/// (U+4E00 to U+9FFF) it draws with the same glyph, none when there is none or the font is not
/// known. A font draws a radical with the glyph of the ideograph of its own region's form (in
/// Noto Sans CJK SC ⼾ is the glyph of 户, in the JP face of 戸), which no one table can name.
using SameGlyph = std::function<std::optional<char32_t>(char32_t code)>;

/// The character a glyph named `code` reads as: a radical, a stroke, a compatibility ideograph
/// or an ideograph of the extensions the ideograph `sameGlyph` says the font draws with the same
/// glyph, else a radical or a stroke its equivalent unified ideograph, in any font (no document
/// means the radical itself); with `cjkFont`, a symbol that CJK fonts draw with the glyph of a CJK
/// mark (‧ U+2027 and ・, the angle brackets 〈〉 of U+2329/U+232A, the division slash and ／, the em
/// space and the ideographic space) that mark, and an Extension A ideograph they draw as its common
/// twin (㬵 and 胶) the twin. Else `code`.
[[nodiscard]] char32_t readAs(char32_t code, bool cjkFont, const SameGlyph& sameGlyph = {});

/// The characters a glyph named `code` reads as: the letter of an Arabic shaped form (the
/// initial, medial, final or isolated form of Arabic Presentation Forms-B, which Qt names the
/// glyphs of joined letters by), the alef and lam of a lam-alef ligature in the order painted
/// (readers turn them round with their run), and else `readAs`.
[[nodiscard]] std::u32string readsAs(char32_t code, bool cjkFont, const SameGlyph& sameGlyph = {});

/// `cmap`, the text of a ToUnicode CMap of a font that draws as `sameGlyph` tells, with every
/// glyph named as `readsAs` reads it; the font counts as a CJK font when the map names a kana, a
/// unified ideograph or a Hangul syllable. Only the targets of its bfchar and bfrange entries
/// change: a bfrange that counts up from one character and reaches a look-alike is written as the
/// list of its characters. None when nothing changes (every map without look-alikes, so Latin
/// fonts cost only the read).
[[nodiscard]] std::optional<std::string> corrected(std::string_view cmap, const SameGlyph& sameGlyph = {});

} // namespace ToUnicodeMap

} // namespace kelvo
