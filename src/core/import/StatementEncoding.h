#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

struct Workspace;

/// The encoding, besides UTF-8 and Windows-1252, in which the banks of some books write their
/// statements: Japanese banks Shift_JIS as Windows writes it (CP932), Chinese ones GB18030, Arab
/// ones Windows-1256. Only books whose banks write one try it, so a European statement is never
/// read in a script its books do not use.
enum class StatementEncoding : std::uint8_t { none, shiftJIS, gb18030, windows1256 };

/// The encoding the banks of `books` write: by the reporting currency where it is one of those
/// countries' (JPY; CNY; the Arab states' currencies), else by the books' language (their
/// documents' language when set, else the interface language: "ja", "zh-Hans", "ar"); none for
/// every other.
[[nodiscard]] StatementEncoding statementEncoding(const Workspace& books);

/// The text of `bytes` read as `encoding`, when they decode in it without one illegal or
/// unassigned sequence and read as that script's words: every character beyond ASCII is a letter
/// of its script (kanji, kana and full- or half-width forms; hanzi; Arabic letters) or a sign or
/// Latin letter any text may carry, two of its letters at least stand together, and at most a
/// quarter of them stand beside a Latin letter or sign. Latin text in another encoding often
/// decodes too (Shift_JIS pairs "ä" with the "h" after it into one kanji, and reads "°" as a
/// kana), but then as single signs inside Latin words or alone. None for `none`, text that reads
/// otherwise, and text of nothing but ASCII.
[[nodiscard]] std::optional<std::string> decodedIn(std::string_view bytes, StatementEncoding encoding);

/// The text of `bytes` decoded by ICU's converter `name` (UTF-8), none at the first illegal or
/// unassigned sequence; sequences that cross the reader's slices are read whole.
[[nodiscard]] std::optional<std::string> strictlyDecoded(std::string_view bytes, const char* name);

} // namespace kelvo
