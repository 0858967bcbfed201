#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/FormatArgument.h"
#include "core/money/Locale.h"

namespace kelvo {

/// The placeholders of interface texts and their filling. A format may hold:
///
/// - `%@`: any argument: a text as it is, a number in the locale's marks without grouping;
/// - `%d`, `%ld`, `%lld`, `%u`, `%lu`: an integer argument, in the locale's digits without
///   grouping (a negative one keeps its minus, also under `u`);
/// - `%f`, `%.Nf` (N from 0 to 38): an integer or decimal argument with N decimals (6 for `%f`),
///   rounded half away from zero, in the locale's marks without grouping (a value that rounds
///   to zero has no minus);
/// - any of these with a position, `%1$@`, `%2$.2f`: the argument at that position (from 1),
///   in place of the next one in turn (which positional placeholders do not move);
/// - `%%`: one percent sign.
///
/// Everything else is plain text: a placeholder whose argument is missing or of a kind that
/// does not fit it, any other conversion (`%s`, `%n`, `%x`) and a lone "%" stay exactly as
/// written, and surplus arguments are ignored. Nothing is ever read from anywhere but the
/// given arguments, so a format that comes from data (a books file, a translation table) can
/// do no harm. No state.
namespace Placeholders {

/// One placeholder of a format.
struct Placeholder {
    /// How a placeholder writes its argument.
    enum class Conversion : std::uint8_t { object, integer, decimal };

    /// The argument it takes, from 0.
    std::size_t argument = 0;
    Conversion conversion = Conversion::object;
    /// The decimals of a `decimal` conversion; 0 for the others.
    int precision = 0;

    friend auto operator<=>(const Placeholder&, const Placeholder&) = default;
};

/// `format` with its placeholders filled from `arguments` under `locale`, as described above.
/// A format without "%" comes back unchanged without further work.
[[nodiscard]] std::string fill(std::string_view format, std::span<const FormatArgument> arguments,
                               const Locale& locale);

/// The placeholders of `format`, ordered by argument (then conversion and precision), so that
/// a translation and its source text can be compared whatever order the words put them in.
[[nodiscard]] std::vector<Placeholder> of(std::string_view format);

} // namespace Placeholders

} // namespace kelvo
