#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// The open books as the overview's cards read them on one day: a copy of the books (which
/// shares their lists) and the analytics index over it, built once per books state so that six
/// cards and a dozen months of figures cost one walk of the entries.
///
/// Owns its copy of the books, so it stays valid while the store moves on; it describes the
/// books and day it was made from and is made afresh when either changes. Not copyable: the
/// index points into the copy it holds.
class OverviewBooks {
public:
    OverviewBooks(Workspace books, LocalDate today);
    OverviewBooks(const OverviewBooks&) = delete;
    OverviewBooks& operator=(const OverviewBooks&) = delete;

    /// A shared copy of `books` on `today` (the store's books and day).
    [[nodiscard]] static std::shared_ptr<const OverviewBooks> of(const Workspace& books, LocalDate today);

    [[nodiscard]] const Workspace& books() const noexcept { return books_; }
    [[nodiscard]] const AnalyticsBooks& analytics() const noexcept { return analytics_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    [[nodiscard]] const CurrencyCode& reporting() const noexcept { return books_.reporting; }

private:
    Workspace books_;
    LocalDate today_;
    AnalyticsBooks analytics_;
};

} // namespace kelvo
