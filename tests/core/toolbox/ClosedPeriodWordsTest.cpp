#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/WorkToolBooks.h"

namespace kelvo {
namespace {

using namespace test;

// Each operation refuses a date in the closed period in its own words: the tools that compare the
// date with the closed-through date before they change anything name both dates, the others the
// date the books refused, some with what to do about it; entries already in the closed period
// are refused by the books' lock rules.
TEST(ClosedPeriodWordsTest, EachOperationRefusesAClosedDateInItsOwnWords) {
    WorkShop shop;
    // Before the books close: an invoice of March 1 paid on March 5, a second one issued, a draft
    // dated in the period, an Apple holding, and books that open before the closed period.
    const BusinessDocument paidInvoice = shop.issued(shop.draft({{"Design", "1", "100"}}, "2026-03-01"));
    const std::string paidNumber = paidInvoice.number;
    (void)shop.paid(paidInvoice.id, "2026-03-05", "50");
    const std::string issuedNumber = shop.issued(shop.draft({{"Design", "1", "80"}}, "2026-03-02")).number;
    BusinessDocument draft = shop.draft({{"Design", "1", "60"}}, "2026-03-03");
    const std::string draftID = draft.id.toString();
    saveDocument(shop.books, std::move(draft));
    (void)shop.run("save_holding", args(R"({"name":"Apple","type":"stocks"})"), AgentPermission::allow);
    shop.books.profile.openingDate = day("2025-12-31");
    shop.books.closedThrough = day("2026-03-31");
    const std::string bank = shop.code("Bank account");
    const std::string sales = shop.code("Sales");
    const std::string lines =
        R"("lines":[{"account_code":")" + bank + R"(","debit":"5"},{"account_code":")" + sales + R"(","credit":"5"}])";

    const struct {
        const char* tool;
        std::string arguments;
        std::string sentence;
    } cases[] = {
        {"post_entry", R"({"number":"JE-1050"})", "2026-03-05 is in a closed period (closed through 2026-03-31)."},
        {"recategorize_entry",
         R"({"number":"JE-1050","from_account_code":")" + sales + R"(","to_account_code":")" + shop.code("Software") +
             R"("})",
         "2026-03-05 is in a closed period (closed through 2026-03-31)."},
        {"issue_document", R"({"number":")" + draftID + R"("})",
         "2026-03-03 is in a closed period (closed through 2026-03-31)."},
        {"record_payment",
         R"({"number":")" + issuedNumber + R"(","bank_account_code":")" + bank + R"(","date":"2026-03-20"})",
         "2026-03-20 is in a closed period (closed through 2026-03-31)."},
        {"void_entry", R"({"number":"JE-1051"})",
         "The books are closed through 2026-03-31. Reopen the period to change JE-1051, or record a correction "
         "after it."},
        {"draft_journal_entry", R"({"date":"2026-03-06",)" + lines + "}",
         "2026-03-06 is in a closed period; pick a later date."},
        {"edit_draft_entry", R"({"number":"JE-1050","memo":"Later"})", "2026-03-05 is in a closed period."},
        {"record_transactions",
         R"({"transactions":[{"date":"2026-03-06","amount":"-7","bank_account_code":")" + bank +
             R"(","account_code":")" + shop.code("Software") + R"("}]})",
         "Transaction 1: 2026-03-06 is in a closed period."},
        {"record_journal_entries", R"({"entries":[{"date":"2026-03-06","memo":"Old",)" + lines + "}]}",
         "Entry 1: 2026-03-06 is in a closed period."},
        {"void_document", R"({"number":")" + issuedNumber + R"("})", "2026-03-02 is in a closed period."},
        {"remove_payment", R"({"number":")" + paidNumber + R"("})", "2026-03-05 is in a closed period."},
        {"credit_document", R"({"number":")" + issuedNumber + R"(","issue":true,"date":"2026-03-07"})",
         "2026-03-07 is in a closed period; date the credit note later."},
        {"record_trade", R"({"holding":"Apple","kind":"buy","quantity":1,"price":1,"date":"2026-03-08"})",
         "2026-03-08 is in a closed period. Pick a later date, or reopen the books."},
        {"revalue_holdings", R"({"date":"2026-03-09"})",
         "2026-03-09 is in a closed period. Pick a later date, or reopen the books."},
        {"invoice_from_sale", R"({"entry_number":"JE-1051","contact_name":"Acme"})",
         "JE-1051 is in a closed period (closed through 2026-03-31), so it can\u2019t be replaced. Nothing was "
         "changed."},
    };
    const Workspace before = shop.books;
    for (const auto& c : cases) {
        EXPECT_EQ(shop.refusal(c.tool, args(c.arguments), AgentPermission::allow), c.sentence) << c.tool;
        EXPECT_EQ(shop.books, before) << c.tool;
    }
}

} // namespace
} // namespace kelvo
