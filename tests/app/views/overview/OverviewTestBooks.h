#pragma once

// Small books for the overview's tests: a checking account, an archived savings account, a
// card, sales and rent, with today fixed on Monday 15 June 2026.

#include <memory>
#include <string>

#include "app/views/overview/model/OverviewBooks.h"
#include "support/Values.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::test {

struct OverviewTestBooks : WorkspaceBooks {
    OverviewTestBooks() {
        checking = account("1010", "Checking", AccountType::asset, true);
        savings = account("1020", "Old savings", AccountType::asset, true, std::nullopt, true);
        card = account("2100", "Card", AccountType::liability, true);
        sales = account("4000", "Sales", AccountType::income);
        rent = account("6000", "Rent", AccountType::expense);
        books.setup.isSkipped = true;
    }

    /// A sale of `amount` into the checking account on `date`.
    void sale(const char* date, const char* amount) { post(date, {{checking, amount, "0"}, {sales, "0", amount}}); }
    /// Rent of `amount` paid from the checking account on `date`.
    void rentPaid(const char* date, const char* amount) { post(date, {{rent, amount, "0"}, {checking, "0", amount}}); }
    /// Rent of `amount` charged to the card on `date`.
    void onCard(const char* date, const char* amount) { post(date, {{rent, amount, "0"}, {card, "0", amount}}); }

    [[nodiscard]] std::unique_ptr<OverviewBooks> overview() const {
        return std::make_unique<OverviewBooks>(books, today);
    }

    LocalDate today{2026, 6, 15};
    Account checking, savings, card, sales, rent;
};

} // namespace kelvo::test
