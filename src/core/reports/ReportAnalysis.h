#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"
#include "core/records/ReportKind.h"
#include "core/records/ReportNote.h"

/// The pure parts of asking a language model about a report: the prompt, the reading of its
/// reply into a note, and the check that flags numbers in the commentary that the report does
/// not show.
namespace kelvo::ReportAnalysis {

/// The prompt for a report: business, title, period, currency, the notes (each "Note: …"),
/// the table of `Report::promptTable`, the rules and the JSON reply template, in `language`.
[[nodiscard]] std::string prompt(std::string_view company, std::string_view reportTitle, std::string_view period,
                                 const CurrencyCode& currency, std::string_view table,
                                 const std::vector<std::string>& notes, std::string_view language);

/// The note in a model's reply: the JSON object from the first "{" to the last "}", with a
/// non-blank "summary" and the point lists "changes", "watch" and "next_steps". None when the
/// reply holds no such object. `created` is read from the core's clock.
[[nodiscard]] std::optional<ReportNote> parse(std::string_view reply, ReportKind kind, std::string key,
                                              std::string drafter);

/// The numbers written in `text` that match none of `figures` (within a tolerance), as
/// written but without brackets, minus signs or spaces around them, in order; percentages,
/// years and small whole numbers are not checked. Groups by the current locale's separator
/// too.
[[nodiscard]] std::vector<std::string> unknownFigures(std::string_view text,
                                                      const std::unordered_set<Decimal>& figures);

/// One written number: its value and the decimals it was written with ("1.234,5" is 1234.5
/// with 1; "2.5k" is 2500 with 0). None when unreadable.
[[nodiscard]] std::optional<std::pair<Decimal, int>> number(std::string_view text);

} // namespace kelvo::ReportAnalysis
