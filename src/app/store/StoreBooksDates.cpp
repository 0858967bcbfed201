#include "app/store/StoreBooksDates.h"

#include <QLocale>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

QString childName() { return QStringLiteral("kelvo.booksDates"); }

// The first weekday of the user's region, 1 = Sunday ... 7 = Saturday.
int regionWeekStart() { return static_cast<int>(QLocale().firstDayOfWeek()) % 7 + 1; }

} // namespace

StoreBooksDates::StoreBooksDates(AppStore& store) : BooksDatesSource(&store), store_(store) {
    setObjectName(childName());
    connect(&store, &AppStore::workspaceChanged, this, [this] {
        cache_.invalidate();
        Q_EMIT booksDatesChanged();
    });
    connect(&store, &AppStore::todayChanged, this, &BooksDatesSource::booksDatesChanged);
}

StoreBooksDates& StoreBooksDates::of(AppStore& store) {
    if (auto* found = store.findChild<StoreBooksDates*>(childName(), Qt::FindDirectChildrenOnly)) return *found;
    return *new StoreBooksDates(store);
}

ListPeriod::BooksDates StoreBooksDates::booksDates() {
    return {store_.today(), store_.workspace().tax.fiscalYearStartMonth, regionWeekStart(),
            cache_.firstDate(store_.workspace().entries, store_.today())};
}

} // namespace kelvo

#include "moc_StoreBooksDates.cpp"
