/*
 * Checks which account counts as a document's receivable or payable, and which one takes exchange
 * differences. The first test keeps one set of books and removes or adds one source at a time, so
 * the lookup falls from the posting's memo to the chosen account and then to the account name. The
 * second test fixes which memos name a document, using a posting where the memo line and the first
 * line give different accounts.
 */
#include <gtest/gtest.h>

#include "core/ledger/ControlAccountLookup.h"
#include "support/DocumentBooks.h"

namespace kelvo {
namespace {

using namespace test;

TEST(ControlAccountLookupTest, FindsByMemoThenChoiceThenName) {
    DocumentBooks books;
    const Account byName = books.account(1, "Trade receivables", AccountType::asset);
    // Lower case on purpose, so the name match has to ignore case. "Trade receivables" stands
    // earlier in the chart but merely contains the word, so it must lose to this one.
    const Account exact = books.account(2, "accounts receivable", AccountType::asset);
    const Account chosen = books.account(3, "Debtors", AccountType::asset);
    const Account memoed = books.account(4, "Customer deposits", AccountType::asset);
    const Account income = books.account(5, "Income", AccountType::income);
    const Account fx = books.account(6, "FX differences", AccountType::income);
    // Both lines carry the number, and the income line's memo is even the bare number. The asset
    // line must still win.
    const JournalEntry issue = entry(1, {line(memoed, "10.00", "0", CurrencyCode::usd(), "1", "INV-7 \u00B7 Acme"),
                                         line(income, "0", "10.00", CurrencyCode::usd(), "1", "INV-7")});
    books.entries.append(issue);
    BusinessDocument doc = document(1, DocumentKind::invoice, "INV-7", "10.00", income, CurrencyCode::usd(), issue.id);

    EXPECT_EQ(controlAccount(books.view(), doc)->id, memoed.id) << "memo of the posting, asset only";
    // Without the entry id there is no posting to read a memo from, which brings the later sources
    // into play.
    doc.entryID.reset();
    EXPECT_EQ(controlAccount(books.view(), doc)->id, exact.id) << "\"Accounts \" + name before containing";
    books.chosen.receivable = chosen.id;
    EXPECT_EQ(controlAccount(books.view(), doc)->id, chosen.id) << "chosen account";
    Account archived = chosen;
    archived.isArchived = true;
    // Index 2 is the chosen account "Debtors". The choice still names it, but being archived it no
    // longer counts, so the lookup goes back to the name.
    books.accounts.replace(2, archived);
    EXPECT_EQ(controlAccount(books.view(), doc)->id, exact.id) << "archived choice ignored";
    EXPECT_EQ(ControlAccountLookup(books.view()).byName(AccountType::asset, "Trade")->id, byName.id);
    // A bill needs a payable account. The chart has none and only a receivable was chosen, so the
    // result is null.
    doc.kind = DocumentKind::bill;
    EXPECT_EQ(controlAccount(books.view(), doc), nullptr);

    EXPECT_EQ(fxAccount(books.view())->id, fx.id);
    books.chosen.exchange = income.id;
    EXPECT_EQ(fxAccount(books.view())->id, income.id);
    books.chosen.exchange = documentBooksId(0xAC, 99);
    EXPECT_EQ(fxAccount(books.view())->id, fx.id) << "a choice naming no account counts as none";
}

// The control line is the first whose memo is the document's number, or the number, " · " and
// more; any other memo leaves the posting's first line as its control line.
TEST(ControlAccountLookupTest, TheControlLineIsTheOneWhoseMemoNamesTheDocument) {
    const struct {
        const char* memo;
        bool named;
    } cases[] = {{"INV-7", true},
                 {"INV-7 \u00B7 Acme", true},
                 {"INV-7 \u00B7 ", true},
                 {"INV-70", false},
                 {"INV-7 Acme", false},
                 {"INV-7 \u00B7", false},
                 {"inv-7", false},
                 {"INV-", false},
                 {"", false}};
    for (const auto& each : cases) {
        DocumentBooks books;
        const Account first = books.account(1, "Customer advances", AccountType::asset);
        const Account memoed = books.account(2, "Customer deposits", AccountType::asset);
        const Account income = books.account(3, "Income", AccountType::income);
        // Both candidates are asset accounts, so the account type cannot decide and the result
        // depends on the memo alone: the second line if it names INV-7, otherwise the first.
        const JournalEntry issue =
            entry(1, {line(first, "4.00", "0"), line(memoed, "6.00", "0", CurrencyCode::usd(), "1", each.memo),
                      line(income, "0", "10.00")});
        books.entries.append(issue);
        const BusinessDocument doc =
            document(1, DocumentKind::invoice, "INV-7", "10.00", income, CurrencyCode::usd(), issue.id);
        EXPECT_EQ(controlAccount(books.view(), doc)->id, each.named ? memoed.id : first.id) << each.memo;
    }
}

} // namespace
} // namespace kelvo
