#include "app/views/planner/model/PlannerBooks.h"

#include "app/store/AppStore.h"

namespace kelvo {

PlannerBooks::PlannerBooks(Workspace books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(books_), cash_(analytics_.cashOn(today)) {}

std::shared_ptr<const PlannerBooks> PlannerBooks::of(const AppStore& store) {
    return std::make_shared<const PlannerBooks>(store.workspace(), store.today());
}

} // namespace kelvo
