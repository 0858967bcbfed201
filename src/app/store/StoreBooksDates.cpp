/*
 * Gives the list period pickers their dates from the store, caching the first entry date between
 * changes of the books.
 */
#include "app/store/StoreBooksDates.h"

#include "app/l10n/RegionPreferences.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

QString childName() { return QStringLiteral("kelvo.booksDates"); }

} // namespace

StoreBooksDates::StoreBooksDates(AppStore& store) : BooksDatesSource(&store), store_(store) {
    setObjectName(childName());
    connect(&store, &AppStore::workspaceChanged, this, [this] {
        // The cache is cleared before the signal, as a picker may ask for the dates while handling
        // it.
        cache_.invalidate();
        Q_EMIT booksDatesChanged();
    });
    connect(&store, &AppStore::todayChanged, this, &BooksDatesSource::booksDatesChanged);
}

StoreBooksDates& StoreBooksDates::of(AppStore& store) {
    if (auto* found = store.findChild<StoreBooksDates*>(childName(), Qt::FindDirectChildrenOnly)) return *found;
    // The constructor passes the store as parent, so the store deletes the object and the next
    // lookup finds it by name.
    return *new StoreBooksDates(store);
}

ListPeriod::BooksDates StoreBooksDates::booksDates() {
    return {store_.today(), store_.workspace().tax.fiscalYearStartMonth,
            RegionPreferences::weekStart(store_.preferences(), store_.rendersSnapshots()),
            cache_.firstDate(store_.workspace().entries, store_.today())};
}

} // namespace kelvo

#include "moc_StoreBooksDates.cpp"
