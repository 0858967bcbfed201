#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/views/goals/model/GoalEditorForm.h"
#include "app/views/goals/model/GoalWords.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/planning/GoalValues.h"
#include "core/samples/SampleData.h"
#include "support/DocumentRecords.h"

namespace kelvo::goals_test {
namespace {

// The demo books without their documents, and an income account to bill on.
struct Books {
    Workspace books = [] {
        Workspace made = SampleData::demo();
        made.documents.clear();
        return made;
    }();
    Account income = [this] {
        for (const Account& account : books.accounts)
            if (account.type == AccountType::income) return account;
        return Account{};
    }();

    // An invoice issued on 1 November 2026 and due `due`, for `amount` in `currency` at `rate`.
    void add(const char* number, const char* amount, const char* due, DocumentKind kind = DocumentKind::invoice,
             CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1",
             DocumentStatus status = DocumentStatus::issued) {
        BusinessDocument document = oneLineDocument(kind, number, amount, income, std::move(currency));
        document.issueDate = day("2026-11-01");
        document.dueDate = day(due);
        document.rate = dec(rate);
        document.status = status;
        books.documents.append(document);
    }
};

std::vector<std::string> numbers(const std::vector<GoalWords::OverdueInvoice>& invoices) {
    std::vector<std::string> result;
    for (const GoalWords::OverdueInvoice& invoice : invoices) result.push_back(invoice.document->number);
    return result;
}

TEST(OverdueInvoicesTest, OnlyIssuedUnpaidInvoicesPastDueCountLargestFirstInBooksOrderOnTies) {
    Books b;
    b.add("A", "300", "2026-12-01");
    b.add("B", "500", "2026-12-01");
    b.add("C", "300", "2026-12-01");
    b.add("Later", "900", "2027-02-01");
    b.add("Bill", "900", "2026-12-01", DocumentKind::bill);
    b.add("Draft", "900", "2026-12-01", DocumentKind::invoice, CurrencyCode::usd(), "1", DocumentStatus::draft);
    b.add("Void", "900", "2026-12-01", DocumentKind::invoice, CurrencyCode::usd(), "1", DocumentStatus::voided);
    const auto overdue = GoalWords::overdueInvoices(b.books, day("2026-12-31"));
    EXPECT_EQ(numbers(overdue), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(GoalWords::total(overdue), dec("1100"));
    // Owed counts every issued unpaid invoice, overdue or not.
    EXPECT_EQ(GoalWords::owedToYou(b.books), dec("2000"));
}

// A foreign invoice counts at its own rate, else at the books' rate of its issue date; one with
// neither is never added unconverted to the dollar figures.
TEST(OverdueInvoicesTest, ForeignInvoicesCountAtTheirRateOrTheBooksRateAndNeverUnconverted) {
    Books b;
    b.books.rates.set(ExchangeRate{CurrencyCode::eur(), day("2026-11-01"), dec("0.8")});
    const CurrencyCode none("ISK");
    ASSERT_FALSE(b.books.rates.rate(none, day("2026-11-01")));
    b.add("Rated", "300", "2026-12-01", DocumentKind::invoice, CurrencyCode::eur(), "2");
    b.add("Unrated", "300", "2026-12-01", DocumentKind::invoice, CurrencyCode::eur(), "0");
    b.add("Nowhere", "900", "2026-12-01", DocumentKind::invoice, none, "0");
    const auto overdue = GoalWords::overdueInvoices(b.books, day("2026-12-31"));
    EXPECT_EQ(numbers(overdue), (std::vector<std::string>{"Unrated", "Rated"}));
    ASSERT_EQ(overdue.size(), 2U);
    EXPECT_EQ(overdue[0].amount, dec("375"));
    EXPECT_EQ(overdue[1].amount, dec("150"));
    EXPECT_EQ(GoalWords::owedToYou(b.books), dec("525"));
    // The overdue share weighs the same converted amounts: all of them are late here.
    b.add("Current", "525", "2027-03-01");
    EXPECT_EQ(goalValue(AnalyticsBooks(b.books), *GoalEditorForm::metric(GoalMetricChoice::overdue, std::nullopt),
                        day("2026-12-31")),
              dec("0.5"));
}

} // namespace
} // namespace kelvo::goals_test
