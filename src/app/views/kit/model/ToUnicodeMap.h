#pragma once

// Plain C++17 with no Qt: the qpdf pass that applies it compiles as C++17 (PDFTextMaps.cpp).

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

/// The character a glyph named `code` reads as: a radical or a stroke its equivalent unified
/// ideograph, in any font (no document means the radical itself); with `cjkFont`, a symbol that
/// CJK fonts draw with the glyph of a CJK mark (‧ U+2027 and ・, the angle brackets 〈〉 of
/// U+2329/U+232A, the division slash and ／, the em space and the ideographic space) that mark,
/// and an Extension A ideograph they draw as its common twin (㬵 and 胶) the twin. Else `code`.
[[nodiscard]] char32_t readAs(char32_t code, bool cjkFont);

/// The characters a glyph named `code` reads as: the letter of an Arabic shaped form (the
/// initial, medial, final or isolated form of Arabic Presentation Forms-B, which Qt names the
/// glyphs of joined letters by), the alef and lam of a lam-alef ligature in the order painted
/// (readers turn them round with their run), and else `readAs`.
[[nodiscard]] std::u32string readsAs(char32_t code, bool cjkFont);

/// `cmap`, the text of a ToUnicode CMap, with every glyph named as `readsAs` reads it; the font
/// counts as a CJK font when the map names a kana, a unified ideograph or a Hangul syllable.
/// Only the targets of its bfchar and bfrange entries change: a bfrange that counts up from one
/// character and reaches a look-alike is written as the list of its characters. None when
/// nothing changes (every map without look-alikes, so Latin fonts cost only the read).
[[nodiscard]] std::optional<std::string> corrected(std::string_view cmap);

} // namespace ToUnicodeMap

} // namespace kelvo
