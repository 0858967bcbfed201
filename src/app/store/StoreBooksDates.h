#pragma once

#include "app/views/kit/model/ListPeriod.h"
#include "app/views/kit/pickers/BooksDatesSource.h"

namespace kelvo {

class AppStore;

/// The open books' dates for the list period pickers: today, the fiscal start month, the
/// region's first weekday and the books' first date. One per store, kept as its child and found
/// with `of`, so every picker of the window shares one walk of the entries per change of the
/// books; it tells its pickers when the books or today change.
class StoreBooksDates final : public BooksDatesSource {
    Q_OBJECT
public:
    /// The store's one source, made on first use; it lives as long as the store.
    [[nodiscard]] static StoreBooksDates& of(AppStore& store);

    [[nodiscard]] ListPeriod::BooksDates booksDates() override;

private:
    explicit StoreBooksDates(AppStore& store);

    AppStore& store_;
    ListPeriod::FirstDateCache cache_;
};

} // namespace kelvo
