#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The open books as the planner reads them on one day: a copy of the books (which shares their
/// lists), the analytics index over it and today's cash, made once per books state so that the
/// forecast, the scenario runs and the budget figures of one refresh cost one walk of the entries.
///
/// Owns its copy of the books, so it stays valid while the store moves on; made afresh when the
/// books or the day change. Not copyable: the index points into the copy it holds.
class PlannerBooks {
public:
    PlannerBooks(Workspace books, LocalDate today);
    PlannerBooks(const PlannerBooks&) = delete;
    PlannerBooks& operator=(const PlannerBooks&) = delete;

    /// A shared copy of `books` on `today` (the store's books and day).
    [[nodiscard]] static std::shared_ptr<const PlannerBooks> of(const Workspace& books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return books_; }
    [[nodiscard]] const AnalyticsBooks& analytics() const noexcept { return analytics_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_.reporting; }
    /// The cash accounts' balance at the end of today, where every scenario run starts.
    [[nodiscard]] const Decimal& cash() const noexcept { return cash_; }

private:
    Workspace books_;
    LocalDate today_;
    AnalyticsBooks analytics_;
    Decimal cash_;
};

} // namespace kelvo
