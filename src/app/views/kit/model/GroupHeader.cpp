/*
 * Lays out a group's header line by reserving the fixed parts, then sharing what is left between
 * title and note.
 */
#include "app/views/kit/model/GroupHeader.h"

#include <algorithm>

#include "app/l10n/L10n.h"

namespace kelvo::GroupHeaderModel {

std::optional<std::string> countText(int count) {
    if (count < 1) return std::nullopt;
    return L10n::number(count);
}

Placement place(double rowWidth, const Widths& widths) {
    // The parts in a row: icon, title, count, the flexible space, note, total; a gap between
    // each two of them.
    const int parts = 3 + (widths.count ? 1 : 0) + (widths.note ? 1 : 0) + (widths.total ? 1 : 0);
    const double fixed = iconWidth + widths.count.value_or(0) + minGap + widths.total.value_or(0);
    // A 200 wide row with only a note besides the title has 200 - 48 - 24 - 22 = 106 of room; an
    // 80 wide title leaves the note 26.
    const double room = std::max(0.0, rowWidth - 2 * padding - spacing * (parts - 1) - fixed);
    const double title = std::min(widths.title, room);
    const double note = std::min(widths.note.value_or(0), room - title);

    Placement placement;
    placement.icon = {padding, iconWidth};
    placement.title = {padding + iconWidth + spacing, title};
    if (widths.count) placement.count = Slot{placement.title.x + title + spacing, *widths.count};
    // Trailing parts are placed from the right edge inwards, so the total must come before the
    // note.
    double end = rowWidth - padding;
    if (widths.total) {
        placement.total = Slot{end - *widths.total, *widths.total};
        end -= *widths.total + spacing;
    }
    if (widths.note) placement.note = Slot{end - note, note};
    return placement;
}

} // namespace kelvo::GroupHeaderModel
