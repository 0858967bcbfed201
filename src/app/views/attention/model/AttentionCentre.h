#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/attention/model/AttentionItem.h"
#include "app/views/kit/model/Colors.h"
#include "core/base/TextKey.h"

namespace kelvo {

/// The tab keys of the attention list, in order; also their English titles.
inline constexpr const char* needsYouTab = textKey("Needs you");
inline constexpr const char* activityTab = textKey("Activity");

/// What the bell shows for `count` items.
struct BellFace {
    /// "bell.fill" when something needs the user, else "bell".
    QString symbol;
    ColorRole role = ColorRole::textTertiary;
    /// The count badge: the number up to 99, "99+" from 100 on; none without items.
    std::optional<QString> badge;
    /// Hover help and accessibility label: "Needs you: 3", "Nothing needs you".
    QString help;
    friend bool operator==(const BellFace&, const BellFace&) = default;
};
[[nodiscard]] BellFace bellFace(std::size_t count);

/// The number the launcher icon carries: none (0) for the demo books, else every item.
[[nodiscard]] int launcherCount(bool sampleBooks, std::size_t count);

/// The tab the list opens on: "Needs you" when something needs the user, else "Activity".
[[nodiscard]] QString initialTab(std::size_t count);
/// The numbers the tab strip shows: "Needs you" with the count, only when it is not zero.
[[nodiscard]] std::map<QString, int> tabCounts(std::size_t count);

/// The heading of a group in the "Needs you" tab, translated.
[[nodiscard]] QString groupHeading(AttentionGroup group);

/// One line of the "Needs you" list: a group's heading, or the item at `item` of the list.
struct NeedsYouLine {
    bool isHeading = false;
    AttentionGroup group = AttentionGroup::money;
    /// Index into the items (item lines only).
    std::size_t item = 0;
    friend bool operator==(const NeedsYouLine&, const NeedsYouLine&) = default;
};
/// The lines of `items` (already in group order): each group that has items, its heading,
/// then its items in their order.
[[nodiscard]] std::vector<NeedsYouLine> needsYouLines(const std::vector<AttentionItem>& items);

inline constexpr int attentionRowHeight = 50;
inline constexpr int groupHeadingHeight = 30;
inline constexpr int needsYouMaxHeight = 560;
inline constexpr int attentionListWidth = 440;
inline constexpr int confirmationWidth = 300;

/// Where each of `lines` begins in the "Needs you" list and, last, where the list ends: 30 for
/// a heading, and for an item the height `itemHeight` gives the item at that index (50 for one
/// whose texts take a line each, more where they wrap).
[[nodiscard]] std::vector<int> needsYouTops(const std::vector<NeedsYouLine>& lines,
                                            const std::function<int(std::size_t item)>& itemHeight);

/// How much of a "Needs you" list `height` high the popover shows: all of it up to 560; it
/// scrolls beyond.
[[nodiscard]] constexpr int needsYouShownHeight(int height) noexcept {
    return height < needsYouMaxHeight ? height : needsYouMaxHeight;
}

/// Whether a row shows its action pill (else its chevron): while pointed at or asking.
[[nodiscard]] constexpr bool showsActionPill(bool hovering, bool asking) noexcept { return hovering || asking; }
/// The colour of a row's amount: negative for money going out.
[[nodiscard]] constexpr ColorRole amountRole(const AttentionItem& item) noexcept {
    return item.isOutflow ? ColorRole::negative : ColorRole::textPrimary;
}

} // namespace kelvo
