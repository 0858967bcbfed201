#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/store/OverviewParts.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/attention/model/AttentionItems.h"

namespace kelvo {

/// The attention centre's rows as the home screen hosts them: the first `limit` items of the
/// store's list, each an `AttentionRow` without a popover to close, and the count of all items.
[[nodiscard]] inline OverviewParts overviewAttentionParts() {
    OverviewParts parts;
    parts.attentionRows = [](AppStore& store, std::size_t limit, QWidget* parent, std::vector<QWidget*>& rows) {
        std::vector<AttentionItem> items = attentionItems(store);
        const std::size_t shown = std::min(limit, items.size());
        for (std::size_t i = 0; i < shown; ++i) rows.push_back(new AttentionRow(items[i], {}, parent));
        return items.size();
    };
    return parts;
}

} // namespace kelvo
