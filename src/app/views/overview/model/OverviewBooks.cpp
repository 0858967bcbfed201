#include "app/views/overview/model/OverviewBooks.h"

namespace kelvo {

OverviewBooks::OverviewBooks(Workspace books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(books_) {}

std::shared_ptr<const OverviewBooks> OverviewBooks::of(const Workspace& books, LocalDate today) {
    return std::make_shared<const OverviewBooks>(books, today);
}

} // namespace kelvo
