#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The open books as the planner reads them on one day: the books, the analytics index over
/// them and today's cash, made once per books state so that the forecast, the scenario runs and
/// the budget figures of one refresh cost one walk of the entries.
///
/// Holds the books the index points into, so it stays valid while the store moves on; made
/// afresh when the books or the day change.
class PlannerBooks {
public:
    PlannerBooks(SharedBooks books, LocalDate today);
    PlannerBooks(const PlannerBooks&) = delete;
    PlannerBooks& operator=(const PlannerBooks&) = delete;

    /// `books` on `today` (the store's books and day), shared.
    [[nodiscard]] static std::shared_ptr<const PlannerBooks> of(SharedBooks books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] const AnalyticsBooks& analytics() const noexcept { return analytics_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_->reporting; }
    /// The cash accounts' balance at the end of today, where every scenario run starts.
    [[nodiscard]] const Decimal& cash() const noexcept { return cash_; }

private:
    SharedBooks books_;
    LocalDate today_;
    AnalyticsBooks analytics_;
    Decimal cash_;
};

} // namespace kelvo
