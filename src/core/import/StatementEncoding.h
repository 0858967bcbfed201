#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

struct Account;
struct Workspace;

/// An encoding, besides UTF-8 and Windows-1252, in which banks write their statements: Japanese
/// banks Shift_JIS as Windows writes it (CP932), Chinese ones GB18030, Arab ones Windows-1256,
/// Russian, Ukrainian, Bulgarian and Serbian ones Windows-1251. A statement is read in one only
/// when its bytes read there as that script's words (`decodedIn`), so a European statement is
/// never read in a script it does not use.
enum class StatementEncoding : std::uint8_t { none, shiftJIS, gb18030, windows1256, windows1251 };

/// The encoding that wins where a statement's bytes read equally well in several (`decodedIn`
/// gives each, and ICU's charset detection cannot tell them apart, as in a short file): that of
/// the bank account's currency where it is one of those countries' (JPY; CNY; the Arab states'
/// currencies; RUB, UAH, BYN, BGN, RSD, MKD, KZT, KGS), else that of the books' reporting
/// currency, else that of the books' language (their documents' language when set, else the
/// interface language: "ja", "zh", "ar", "ru", "uk", "bg", "sr", "mk", "be"); none for every
/// other. It never makes a file read in an encoding its bytes do not read in.
[[nodiscard]] StatementEncoding statementEncoding(const Workspace& books, const Account* account = nullptr);

/// The text of `bytes` read as `encoding`, when they decode in it without one illegal or
/// unassigned sequence and read as that script's words: every character beyond ASCII is a letter
/// of its script (kanji, kana and full- or half-width forms; hanzi; Arabic letters; Cyrillic
/// letters) or a sign or Latin letter any text may carry, two of its letters at least stand
/// together, and at most a quarter of them stand beside a Latin letter or sign. Latin text in
/// another encoding often decodes too (Shift_JIS pairs "ä" with the "h" after it into one kanji,
/// Windows-1251 reads "ü" as "ь"), but then as single signs inside Latin words or alone. None
/// for `none`, text that reads otherwise, and text of nothing but ASCII.
[[nodiscard]] std::optional<std::string> decodedIn(std::string_view bytes, StatementEncoding encoding);

/// The encoding the bytes of a statement that is no UTF-8 are written in, decided by the file:
/// of the encodings in which they read as a script's words (`decodedIn`), the one ICU's charset
/// detection finds likeliest; where it finds none likelier, `preferred` when it is one of them,
/// else the first in the order Shift_JIS, GB18030, Windows-1256, Windows-1251 (Japanese text
/// reads as hanzi more often than Chinese as kana, Arabic as Cyrillic more often than the other
/// way round). None when they read in none (Windows-1252 or Latin-1 then, `decodeStatementText`).
[[nodiscard]] std::optional<std::pair<StatementEncoding, std::string>> scriptReading(
    std::string_view bytes, StatementEncoding preferred = StatementEncoding::none);

/// The text of `bytes` decoded by ICU's converter `name` (UTF-8), none at the first illegal or
/// unassigned sequence; sequences that cross the reader's slices are read whole.
[[nodiscard]] std::optional<std::string> strictlyDecoded(std::string_view bytes, const char* name);

} // namespace kelvo
