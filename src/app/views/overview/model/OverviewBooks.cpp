#include "app/views/overview/model/OverviewBooks.h"

#include "app/store/AppStore.h"

namespace kelvo {

OverviewBooks::OverviewBooks(Workspace books, LocalDate today)
    : books_(std::move(books)), today_(today), analytics_(books_) {}

std::shared_ptr<const OverviewBooks> OverviewBooks::of(const AppStore& store) {
    return std::make_shared<const OverviewBooks>(store.workspace(), store.today());
}

} // namespace kelvo
