#pragma once

#include <optional>
#include <string>

/// What the header line of a list group decides, apart from drawing. Sizes are logical pixels.
namespace kelvo::GroupHeaderModel {

inline constexpr double height = 32;
inline constexpr double padding = 24;
inline constexpr double spacing = 8;
inline constexpr double iconWidth = 14;
/// The least room the flexible space between the leading and trailing parts keeps.
inline constexpr double minGap = 8;

/// The count as shown: no grouping, the number style's digits (`L10n::number`); none below 1.
[[nodiscard]] std::optional<std::string> countText(int count);

/// The ideal widths of the parts a header shows; none for a part it does not show.
struct Widths {
    double title = 0;
    std::optional<double> count;
    std::optional<double> note;
    std::optional<double> total;
};

/// One part's place: its left edge from the row's left (left to right; mirrored by the caller
/// in right-to-left) and its width.
struct Slot {
    double x = 0;
    double width = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
};

/// Where the parts go in a row `rowWidth` wide: the icon, title and count from the leading
/// edge, the total and the note before it from the trailing edge. The icon, the count and the
/// total keep their widths; when room runs short the note is cut first, then the title (it
/// names the group).
struct Placement {
    Slot icon;
    Slot title;
    std::optional<Slot> count;
    std::optional<Slot> note;
    std::optional<Slot> total;
    friend bool operator==(const Placement&, const Placement&) = default;
};
[[nodiscard]] Placement place(double rowWidth, const Widths& widths);

} // namespace kelvo::GroupHeaderModel
