#include "app/views/planner/model/PlannerBooks.h"

#include <utility>

namespace kelvo {

PlannerBooks::PlannerBooks(SharedBooks books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(*books_), cash_(analytics_.cashOn(today)) {}

std::shared_ptr<const PlannerBooks> PlannerBooks::of(SharedBooks books, LocalDate today) {
    return std::make_shared<const PlannerBooks>(std::move(books), today);
}

} // namespace kelvo
