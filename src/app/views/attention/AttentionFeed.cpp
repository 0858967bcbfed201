/*
 * Caches a store's attention items and merges bursts of change signals into one `changed`. A
 * signal only marks the cache stale; the next `items()` or `count()` does the work.
 */
#include "app/views/attention/AttentionFeed.h"

#include <QTimer>

#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionItems.h"

namespace kelvo {

// The store owns the new feed as its QObject parent, so nothing here deletes it.
AttentionFeed& AttentionFeed::of(AppStore& store) {
    if (auto* feed = store.findChild<AttentionFeed*>(QString(), Qt::FindDirectChildrenOnly)) return *feed;
    return *new AttentionFeed(store);
}

AttentionFeed::AttentionFeed(AppStore& store) : QObject(&store), store_(store) {
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::todayChanged, &AppStore::languageChanged,
                        &AppStore::formatVersionChanged, &AppStore::heldAsksChanged})
        connect(&store, signal, this, &AttentionFeed::invalidate);
    for (auto signal : {&AppStore::languageChanged, &AppStore::formatVersionChanged})
        connect(&store, signal, this, [this] { drafts_.clear(); });
}

const std::vector<AttentionItem>& AttentionFeed::items() {
    if (stale_) {
        items_ = attentionItems(store_, &drafts_);
        stale_ = false;
    }
    return items_;
}

std::size_t AttentionFeed::count() {
    if (!stale_) return items_.size();
    // Kept until the next change, so repeated asks count once.
    if (!count_) count_ = attentionCount(store_);
    return *count_;
}

void AttentionFeed::invalidate() {
    stale_ = true;
    count_.reset();
    // A notice is already queued; its listeners will read the newest state.
    if (told_) return;
    told_ = true;
    QTimer::singleShot(0, this, [this] {
        told_ = false;
        Q_EMIT changed();
    });
}

} // namespace kelvo

#include "moc_AttentionFeed.cpp"
