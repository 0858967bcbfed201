/*
 * Takes shared ownership of the books, then indexes them; `books_` must stay declared before
 * `analytics_`, which is built from it.
 */
#include "app/views/overview/model/OverviewBooks.h"

#include <utility>

namespace kelvo {

OverviewBooks::OverviewBooks(SharedBooks books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(*books_) {}

std::shared_ptr<const OverviewBooks> OverviewBooks::of(SharedBooks books, LocalDate today) {
    return std::make_shared<const OverviewBooks>(std::move(books), today);
}

} // namespace kelvo
