#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The open books as the overview's cards read them on one day: the books and the analytics
/// index over them, built once per books state so that six cards and a dozen months of figures
/// cost one walk of the entries.
///
/// Holds the books the index points into, so it stays valid while the store moves on; it
/// describes the books and day it was made from and is made afresh when either changes.
class OverviewBooks {
public:
    OverviewBooks(SharedBooks books, LocalDate today);
    OverviewBooks(const OverviewBooks&) = delete;
    OverviewBooks& operator=(const OverviewBooks&) = delete;

    /// `books` on `today` (the store's books and day), shared.
    [[nodiscard]] static std::shared_ptr<const OverviewBooks> of(SharedBooks books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] const AnalyticsBooks& analytics() const noexcept { return analytics_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_->reporting; }

private:
    SharedBooks books_;
    LocalDate today_;
    AnalyticsBooks analytics_;
};

} // namespace kelvo
