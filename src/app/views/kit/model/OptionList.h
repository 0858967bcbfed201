#pragma once

#include <QVariant>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/kit/model/SelectOption.h"
#include "app/views/kit/model/TextMeasurer.h"

namespace kelvo {

/// An option of the select control with its value type erased; the typed selects convert.
using AnyOption = SelectOption<QVariant>;

/// What the select control decides, apart from drawing: which options a query keeps, where
/// group headers stand, which keyword explains a match, and how wide a hugging field is.
namespace OptionListModel {

/// The list opens with a search bar from this many options on.
inline constexpr std::size_t searchFrom = 11;

/// Whether a list of `count` options shows the search bar (whatever the query).
[[nodiscard]] constexpr bool showsSearch(std::size_t count) noexcept { return count >= searchFrom; }

/// Whether `field` contains `query`, ignoring letter case by full case folding; accents are
/// not folded and the query is not trimmed.
[[nodiscard]] bool contains(std::string_view field, std::string_view query);

/// Whether the option stays under `query`: an empty query keeps everything; otherwise the
/// label, the detail, the code or a keyword must contain it.
[[nodiscard]] bool matches(const AnyOption& option, std::string_view query);

/// One shown row of the open list.
struct Row {
    /// The option's index in the whole list.
    std::size_t option = 0;
    /// The English section title to show above the row, if a header is due there.
    std::optional<std::string> header;
    /// The top padding of that header: 2 above the first row, else 8.
    double headerTop = 0;
    /// The keyword that explains the match, when neither label nor code did.
    std::optional<std::string> keywordHint;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The rows shown for `query`: under a query, the options whose label or code begins with it
/// first, then those with a word that begins with it, then the other matches, each group in list
/// order; a header where the section changes from the row before (or on the first row), and the
/// keyword hint. Empty when nothing matches.
[[nodiscard]] std::vector<Row> rows(std::span<const AnyOption> options, std::string_view query);

/// The index of the first option whose value equals `selection`.
[[nodiscard]] std::optional<std::size_t> current(std::span<const AnyOption> options, const QVariant& selection);

/// The text the closed control shows: the current option's field label or label; without
/// one, none (the caller shows its placeholder or a dash).
[[nodiscard]] std::optional<std::string> shownText(std::span<const AnyOption> options, const QVariant& selection);

/// Whether an option's trailing detail is figures or codes ("$1,200.00", "USD · EUR", "12%"),
/// set in the amount face, rather than words ("4.2 months", "Balance $40"), set in the text
/// face: a detail is figures while every letter in it is an upper-case Latin letter of a code.
[[nodiscard]] bool detailIsFigures(std::string_view detail);

/// The width of a field that hugs its text: an allowance (54, or 75 with a symbol) plus the
/// text's width in the 13-pixel interface font rounded up and 2, at most `cap`.
[[nodiscard]] double hugWidth(std::string_view text, double cap, bool hasSymbol, const TextMeasurer& measurer);

} // namespace OptionListModel
} // namespace kelvo
