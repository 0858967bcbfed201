#include "app/views/planner/model/PlannerBooks.h"

namespace kelvo {

PlannerBooks::PlannerBooks(Workspace books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(books_), cash_(analytics_.cashOn(today)) {}

std::shared_ptr<const PlannerBooks> PlannerBooks::of(const Workspace& books, LocalDate today) {
    return std::make_shared<const PlannerBooks>(books, today);
}

} // namespace kelvo
