#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/store/OverviewParts.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/attention/AttentionFeed.h"

namespace kelvo {

/// The attention centre's rows as the home screen hosts them: the first `limit` items of the
/// store's shared list (the bells' feed, so the books are not read again), each an
/// `AttentionRow` without a popover to close, and the count of all items; and the feed's changes.
[[nodiscard]] inline OverviewParts overviewAttentionParts() {
    OverviewParts parts;
    parts.attentionRows = [](AppStore& store, std::size_t limit, QWidget* parent, std::vector<QWidget*>& rows) {
        const std::vector<AttentionItem>& items = AttentionFeed::of(store).items();
        const std::size_t shown = std::min(limit, items.size());
        for (std::size_t i = 0; i < shown; ++i) rows.push_back(new AttentionRow(items[i], {}, parent));
        return items.size();
    };
    parts.watchAttention = [](AppStore& store, QObject* context, std::function<void()> changed) {
        QObject::connect(&AttentionFeed::of(store), &AttentionFeed::changed, context, std::move(changed));
    };
    return parts;
}

} // namespace kelvo
