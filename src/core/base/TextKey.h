#pragma once

namespace kelvo {

/// Marks an English source text that is shown through the translation tables somewhere other
/// than where it is written: a name kept in a table or an enumeration, a key handed to a
/// control that translates it when shown. Gives the text back unchanged. The translation
/// tables' check and `scripts/update-translations` collect every literal marked so, as they do
/// the literal keys of `tr` and its kin, so no text the program can show is left out of the
/// tables.
[[nodiscard]] constexpr const char* textKey(const char* key) noexcept { return key; }

} // namespace kelvo
