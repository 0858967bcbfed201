#pragma once

#include <QObject>

#include <cstddef>
#include <optional>
#include <vector>

#include "app/views/attention/AttentionItems.h"
#include "app/views/attention/model/AttentionItem.h"

namespace kelvo {

class AppStore;

/// The one list of what needs the user for a store, shared by every bell of its window: each
/// screen has a bell in its header, and a page built anew takes the list as it stands instead
/// of reading the books again. The list is made on the first ask after the books, the day, the
/// language or the number style changed, and `changed` then tells the bells, at most once per
/// event-loop turn. A child of the store, made on first use; it goes with the store.
class AttentionFeed : public QObject {
    Q_OBJECT
public:
    /// The feed of `store`.
    [[nodiscard]] static AttentionFeed& of(AppStore& store);

    /// The items now, made afresh when something they depend on changed since the last ask.
    [[nodiscard]] const std::vector<AttentionItem>& items();
    /// How many items there are now (`items().size()`), without making the drafts' items while
    /// nobody asked for the list since the change.
    [[nodiscard]] std::size_t count();

Q_SIGNALS:
    /// What the items depend on changed; `items()` gives the new list.
    void changed();

private:
    explicit AttentionFeed(AppStore& store);
    void invalidate();

    AppStore& store_;
    std::vector<AttentionItem> items_;
    // The drafts' items, kept across edits while the language and the number style stay.
    DraftItems drafts_;
    bool stale_ = true;
    // `count()` since the last change, while the items are stale.
    std::optional<std::size_t> count_;
    bool told_ = false;
};

} // namespace kelvo
