/*
 * Checks how the text typed into an EntryEditor becomes a SimpleTransaction or a JournalEntry, and
 * which message comes out when the entry cannot be posted. A test opens an editor from the test
 * books, writes raw strings into its fields, then asks EntryDraft for the parsed form, the draft
 * or the problem. The draft is an input to the problem check, so it is built first and may be
 * empty. Several tests repair one field at a time, which pins the order of the messages. The texts
 * are compared word for word, so rewording one breaks a test.
 */
#include <gtest/gtest.h>

#include "EntryTestBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "core/books/EntryEditing.h"

namespace kelvo::test {
namespace {

// The day handed to draft() as the day of writing, separate from the editor's own date field. A
// fixed day keeps the results independent of the clock.
const LocalDate draftWrittenOn = day("2026-03-10");

// Passes the draft on even when it is empty. A split row with a blank amount, for example, yields
// no draft at all, and the user must still be told what to enter.
std::optional<QString> problemOf(const EntryEditor& editor, const EntryBooks& books) {
    return EntryDraft::problem(editor, books, EntryDraft::draft(editor, books, draftWrittenOn));
}

// Stands in a fixed text for "no problem", so that a failed comparison prints something readable
// and a table row can expect success as plain text.
QString problemText(const EntryEditor& editor, const EntryBooks& books) {
    return problemOf(editor, books).value_or(QStringLiteral("(none)"));
}

// A money out of 100 from checking to rent that can be posted.
EntryEditor completeMoneyOut(const EntryTestBooks& shop) {
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.amount = "100";
    editor.splits[0].accountID = shop.rent.id;
    return editor;
}

TEST(EntryDraftRateTest, TheReportingCurrencyNeedsNoRateAndAForeignOneAPositiveOne) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = completeMoneyOut(shop);
    // A blank rate reads as exactly 1 here because the entry is in the reporting currency; the
    // same blank is refused for the euro account below.
    editor.rate = "";
    EXPECT_EQ(EntryDraft::parsedRate(editor, books), dec("1"));
    EXPECT_EQ(problemOf(editor, books), std::nullopt);

    EntryEditor euro = shop.fresh(TransactionKind::moneyIn, shop.euro.id);
    for (const char* typed : {"0", "abc", "-1", ""}) {
        SCOPED_TRACE(typed);
        euro.rate = typed;
        euro.amount = ""; // the rate is tested first
        EXPECT_EQ(EntryDraft::parsedRate(euro, books), std::nullopt);
        EXPECT_EQ(problemText(euro, books), "Enter the exchange rate.");
    }
    euro.rate = "0.92";
    EXPECT_EQ(EntryDraft::parsedRate(euro, books), dec("0.92"));
}

TEST(EntryDraftTransferTest, ARateFollowsFromTheTwoAmountsIntoTheReportingCurrency) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::transfer, shop.euro.id);
    editor.setTo(shop.checking.id, books);
    ASSERT_EQ(editor.toCurrency, CurrencyCode::usd());
    editor.amount = "100";
    editor.received = "90";
    // This typed rate is valid but must lose to the one implied by the two amounts. Rates count
    // foreign units per unit of the reporting currency, so 100 euros sent and 90 dollars received
    // give 100 / 90, about 1.11.
    editor.rate = "0.5";
    const std::optional<SimpleTransaction> form = EntryDraft::simple(editor, books);
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->rate, dec("100") / dec("90"));
    EXPECT_EQ(form->toAmount, dec("90"));
    editor.rate = "x"; // the typed rate must still read
    EXPECT_EQ(problemText(editor, books), "Enter the exchange rate.");
}

TEST(EntryDraftTransferTest, OneCurrencyIgnoresTheReceivedAmountAndAFeeThatDoesNotReadIsNone) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::transfer);
    // This account can hold the sent currency, so both sides stay in one currency. What arrives is
    // then what was sent, 250, and the 999 typed as received has no effect.
    editor.setTo(shop.multi.id, books);
    editor.amount = "250";
    editor.received = "999";
    // Unreadable text counts as a zero fee instead of an error, which is why the missing fee
    // account on the next line raises no problem either.
    editor.fee = "abc";
    editor.feeAccountID.reset();
    const std::optional<SimpleTransaction> form = EntryDraft::simple(editor, books);
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->toAmount, dec("250"));
    EXPECT_EQ(form->fee, Decimal());
    EXPECT_EQ(problemOf(editor, books), std::nullopt);
}

TEST(EntryDraftProblemTest, ATransferIsCheckedInOrder) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::transfer);
    // Each step from here repairs just the fault last reported. Moving a check in
    // EntryDraft::problem would bring up another message first and fail this test.
    editor.bankID.reset();
    EXPECT_EQ(problemText(editor, books), "Choose the account the money leaves.");
    editor.bankID = shop.checking.id;
    EXPECT_EQ(problemText(editor, books), "Enter an amount.");
    editor.amount = "100";
    EXPECT_EQ(problemText(editor, books), "Choose where the money goes.");
    // The destination takes another currency than the sent dollars, so the received amount can no
    // longer be derived and has to be typed.
    editor.setTo(shop.euro.id, books);
    EXPECT_EQ(problemText(editor, books), "Enter the amount received.");
    editor.received = "92";
    editor.fee = "2";
    // A fee account is asked for only once there is a fee to book: 2 here, unlike the unreadable
    // fee in the previous test.
    editor.feeAccountID.reset();
    EXPECT_EQ(problemText(editor, books), "Choose an account for the fee.");
    editor.feeAccountID = shop.fees.id;
    EXPECT_EQ(problemOf(editor, books), std::nullopt);

    EntryEditor self = shop.fresh(TransactionKind::transfer, shop.multi.id);
    self.amount = "10";
    self.setTo(shop.multi.id, books);
    EXPECT_EQ(problemText(self, books), "Pick two different accounts.");
    self.toCurrency = CurrencyCode::eur(); // the same account in another currency is a conversion
    self.received = "9";
    // Asserts only that the two sides no longer count as the same place; it leaves open whether
    // another problem remains.
    EXPECT_NE(problemText(self, books), "Pick two different accounts.");
}

TEST(EntryDraftProblemTest, MoneyIsCheckedInOrder) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.bankID.reset();
    EXPECT_EQ(problemText(editor, books), "Choose the bank account.");
    editor.bankID = shop.checking.id;
    EXPECT_EQ(problemText(editor, books), "Enter an amount.");
    editor.amount = "100";
    EXPECT_EQ(problemText(editor, books), "Choose a category.");
    editor.splits[0].accountID = shop.rent.id;
    editor.splits[0].amount = "abc"; // one row: its own amount is never read
    EXPECT_EQ(problemOf(editor, books), std::nullopt);
    const std::optional<SimpleTransaction> form = EntryDraft::simple(editor, books);
    ASSERT_TRUE(form.has_value());
    // With a single category the whole entry amount goes to it: 100, despite the unreadable text
    // in the row.
    EXPECT_EQ(form->splits.at(0).amount, dec("100"));
}

TEST(EntryDraftProblemTest, SplitsMustAddUpToTheAmount) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    // The expected message doubles as the trace label, so a failing row can be told from its
    // neighbours.
    struct Row {
        const char* first;
        const char* second;
        const char* problem;
    };
    // The amount is 100 throughout. 60 + 30 leaves 10 to allocate, 60 + 50 is 10 over, and 60 + 40
    // fits. A blank and a zero second row get the same message, ahead of any comparison of the
    // sum.
    const std::vector<Row> rows{
        {"60", "30", "Left to allocate: $10.00"},
        {"60", "50", "The categories come to $10.00 more than the amount"},
        {"60", "", "Enter an amount for each category."},
        {"60", "0", "Enter an amount for each category."},
        {"60", "40", "(none)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.problem);
        EntryEditor editor = completeMoneyOut(shop);
        editor.splitAcrossCategories();
        editor.splits[0].amount = row.first;
        editor.splits[1].amount = row.second;
        editor.splits[1].accountID = shop.software.id;
        EXPECT_EQ(problemText(editor, books), row.problem);
        // A blank split amount cannot be read as a number, so there is no draft to save either,
        // not merely one that cannot be posted.
        if (std::string(row.second).empty()) {
            EXPECT_EQ(EntryDraft::draft(editor, books, draftWrittenOn), std::nullopt);
        }
    }
    EntryEditor balanced = completeMoneyOut(shop);
    balanced.splitAcrossCategories();
    balanced.splits[0].amount = "60";
    balanced.splits[1] = {Uuid::random(), shop.software.id, "40"};
    EXPECT_EQ(EntryDraft::runningTotal(balanced, books, std::nullopt),
              QStringLiteral("Split adds up: $100.00 · nothing left to allocate"));
    // An entry with one category has nothing to add up, so no running total is shown.
    EXPECT_EQ(EntryDraft::runningTotal(completeMoneyOut(shop), books, std::nullopt), std::nullopt);
}

TEST(EntryDraftJournalTest, RowsBecomeLinesAndTheirFaultsAreNamed) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::journal);
    EXPECT_EQ(problemText(editor, books), "Pick an account for every line.");
    editor.lines[0].accountID = shop.rent.id;
    editor.lines[1].accountID = shop.checking.id;
    editor.lines[0].debit = "50";
    // An empty row is a line of 0 and 0, which validation refuses.
    EXPECT_EQ(problemText(editor, books), "Every line needs a debit or a credit amount.");
    // The second character is a letter, so the text is not a number. Unlike an empty cell, which
    // reads as 0, it prevents the draft from being built.
    editor.lines[1].credit = "5o";
    EXPECT_EQ(EntryDraft::journalDraft(editor, books, draftWrittenOn), std::nullopt);
    EXPECT_EQ(problemText(editor, books), "Check the amounts and rates.");
    editor.lines[1].credit = "40";
    EXPECT_EQ(problemText(editor, books), "Debits ($50.00) and credits ($40.00) must be equal.");
    editor.lines[1].credit = "50";
    EXPECT_EQ(problemOf(editor, books), std::nullopt);
    const std::optional<JournalEntry> made = EntryDraft::draft(editor, books, draftWrittenOn);
    ASSERT_TRUE(made.has_value());
    // No memo is typed in this test, so the draft carries a default one.
    EXPECT_EQ(made->memo, "Journal entry");
    EXPECT_EQ(made->status, EntryStatus::draft);
    // Rows keep their identifiers when they become entry lines.
    EXPECT_EQ(made->lines[0].id, editor.lines[0].id);
    EXPECT_EQ(EntryDraft::runningTotal(editor, books, made),
              QStringLiteral("Balanced · debits $50.00 = credits $50.00"));

    // The currency is set before the rate because setLineCurrency writes a rate of its own and
    // would overwrite the 0.
    editor.setLineCurrency(editor.lines[0].id, CurrencyCode::eur(), books);
    editor.lines[0].rate = "0";
    // A draft exists (it can be saved as one); posting is refused.
    EXPECT_TRUE(EntryDraft::journalDraft(editor, books, draftWrittenOn).has_value());
    editor.lines[1].credit = "";
    editor.lines[1].debit = "";
    editor.lines[1].credit = "50";
    EXPECT_EQ(problemText(editor, books), "Exchange rates must be greater than zero.");
}

TEST(EntryDraftProblemTest, TheClosedPeriodIsNamedWithItsDate) {
    EntryTestBooks shop;
    // Set before index() is called, so that the indexed books are built with the closing date in
    // place.
    shop.books.closedThrough = day("2026-03-10");
    const EntryBooks books = shop.index();
    EntryEditor editor = completeMoneyOut(shop);
    EXPECT_EQ(problemText(editor, books), "The books are closed through Mar 10. Pick a later date.");
    // The first day after the closing date can be posted to again.
    editor.date = day("2026-03-11");
    EXPECT_EQ(problemOf(editor, books), std::nullopt);
}

TEST(EntryDraftIdentityTest, ANewEntryIsNumberedForTodayAndAnEditedOneKeepsItsIdentity) {
    EntryTestBooks shop;
    JournalEntry lastYear = makeEntry("2025-02-01", {line(shop.rent, "5", "0"), line(shop.checking, "0", "5")},
                                      "JE-2025-0007", "Old");
    lastYear.source = EntrySource::agent("Helper");
    shop.books.entries.append(lastYear);
    const EntryBooks books = shop.index();
    EntryEditor fresh = completeMoneyOut(shop);
    // A date in another year than the day of writing, to show that the draft keeps the entry's own
    // date.
    fresh.date = day("2025-01-05");
    const std::optional<JournalEntry> made = EntryDraft::draft(fresh, books, day("2026-03-10"));
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->source, EntrySource::manual());
    EXPECT_EQ(made->id, fresh.newID);
    EXPECT_EQ(made->date, day("2025-01-05"));

    // Opening a stored entry ties the editor to it. Saving the new amount must replace that entry,
    // so its identifier, number, source and memo come through unchanged, while the fresh entry
    // above takes newID and a manual source.
    EntryEditor edited = EntryEditor::open(lastYear, shop.books, day("2026-03-10"), {}, {});
    edited.amount = "6";
    const std::optional<JournalEntry> changed = EntryDraft::draft(edited, books, day("2026-03-10"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->id, lastYear.id);
    EXPECT_EQ(changed->number, "JE-2025-0007");
    EXPECT_EQ(changed->source, EntrySource::agent("Helper"));
    EXPECT_EQ(changed->memo, "Old");
}

} // namespace
} // namespace kelvo::test
