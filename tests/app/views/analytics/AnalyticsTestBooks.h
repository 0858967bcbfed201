#pragma once

// Small books for the analytics screen's tests: a checking account, sales, cost of sales, rent
// and software, with today fixed on 15 June 2026.

#include "core/analytics/AnalyticsBooks.h"
#include "support/Values.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::test {

struct AnalyticsTestBooks : WorkspaceBooks {
    AnalyticsTestBooks() {
        checking = account("1010", "Checking", AccountType::asset, true);
        sales = account("4000", "Sales", AccountType::income);
        costOfSales = account("5000", "Cost of sales", AccountType::expense);
        rent = account("6000", "Rent", AccountType::expense);
        software = account("6100", "Software", AccountType::expense);
    }

    void sale(const char* date, const char* amount) { post(date, {{checking, amount, "0"}, {sales, "0", amount}}); }
    void spend(const Account& on, const char* date, const char* amount) {
        post(date, {{on, amount, "0"}, {checking, "0", amount}});
    }

    LocalDate today{2026, 6, 15};
    Account checking, sales, costOfSales, rent, software;
};

} // namespace kelvo::test
