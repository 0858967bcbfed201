#pragma once

#include <QStringList>

#include <string_view>

namespace kelvo {

/// The faces that write each language's own letters, for the window's fonts and the printed
/// pages' alike.
namespace ScriptFaces {

/// The face of `language`'s own letters (a language code: "ja", "zh-Hans", "ar"): Noto Sans
/// Arabic for Arabic, Noto Sans CJK JP for Japanese and Noto Sans CJK SC for Chinese, whose
/// kanji and hanzi take different shapes; empty for a language written in Latin letters.
[[nodiscard]] QString of(std::string_view language);

/// The families of a font in `language`: `faces` (the font's own, the same in every language:
/// its text's, its figures'), then the language's face, then the faces of the scripts any text
/// may hold (a customer's name, an address), each once. Latin letters and figures come from
/// `faces` where they write them: a CJK face swaps its figures for forms its character map does
/// not name, which a PDF's text layer then cannot read back.
[[nodiscard]] QStringList families(std::string_view language, QStringList faces);

} // namespace ScriptFaces

} // namespace kelvo
