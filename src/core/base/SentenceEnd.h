#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvo {

/// Repairs the doubled period of a sentence that ends with an inserted word which itself ends
/// in a period, such as a company name "Acme Inc." in "Invoice sent to %1." .
///
/// For each word of `insertedWords`, in order, that is longer than one character, ends in "."
/// and does not end in "..", every occurrence of the word followed by one more "." is
/// replaced with the word alone (exact, case-sensitive, left to right, without rescanning
/// replaced text). Other words change nothing. A word wrapped in an isolate ("\u2068Acme
/// Inc.\u2069", set into a sentence of the other direction) counts by what it holds, so its own
/// period, inside the isolate, stays and the sentence's is dropped.
[[nodiscard]] std::string collapsingRepeatedPeriod(std::string_view text, std::span<const std::string> insertedWords);

} // namespace kelvo
