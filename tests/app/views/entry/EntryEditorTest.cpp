/*
 * Checks the state of an EntryEditor itself: what it holds when opened on a new or stored entry,
 * and how its handlers keep dependent fields in step. Opening tries to read a stored entry as
 * money out, money in or a transfer and falls back to journal rows. After that, changes made
 * through setters such as setBank or setCurrency also update currencies, rates and suggestions,
 * while tests that assign a field directly get no such follow-up. Switching the kind converts
 * between the simple fields and the journal rows, going through a draft where one can be built.
 * The handlers look accounts and rates up in the indexed books, so these must reflect the
 * workspace at the time of the call.
 */
#include <gtest/gtest.h>

#include "EntryTestBooks.h"
#include "app/views/entry/model/EntryDraft.h"
#include "core/books/SimpleTransaction.h"

namespace kelvo::test {
namespace {

// MARK: - Opening

TEST(EntryEditorOpenTest, ANewEntryInBooksWithoutAccountsIsInTheReportingCurrency) {
    // With no accounts there is no bank to take a currency from, so the workspace's reporting
    // currency has to fill both the entry and its rows.
    Workspace empty;
    empty.reporting = CurrencyCode::usd();
    const EntryEditor editor = EntryEditor::open(std::nullopt, empty, day("2026-03-10"), std::nullopt, std::nullopt);
    EXPECT_EQ(editor.kind, TransactionKind::moneyOut);
    EXPECT_EQ(editor.bankID, std::nullopt);
    EXPECT_EQ(editor.currency, CurrencyCode::usd());
    EXPECT_EQ(editor.rate, "1");
    EXPECT_EQ(editor.feeAccountID, std::nullopt);
    // A new entry gets two blank journal rows even though it opens as money out, so a switch to
    // the journal has rows to show.
    ASSERT_EQ(editor.lines.size(), 2u);
    for (const EntryEditor::Line& line : editor.lines) {
        EXPECT_EQ(line.currency, CurrencyCode::usd());
        EXPECT_EQ(line.rate, "1");
        EXPECT_EQ(line.accountID, std::nullopt);
    }
    // Handlers such as setLineCurrency and removeLine find a row by its identifier, so two rows
    // sharing one could not be told apart.
    EXPECT_NE(editor.lines[0].id, editor.lines[1].id);
    ASSERT_EQ(editor.splits.size(), 1u);
    EXPECT_EQ(editor.date, day("2026-03-10"));
}

TEST(EntryEditorOpenTest, TheBankArgumentIsTakenWhateverItsKindAndAnUnknownOneFallsBack) {
    const EntryTestBooks shop;
    struct Row {
        const char* name;
        std::optional<Uuid> asked;
        Uuid chosen;
    };
    // An account that exists is taken as asked, even if archived or not a bank. Only an identifier
    // found nowhere in the books, or none at all, leads to the default, checking.
    const std::vector<Row> rows{
        {"archived", shop.oldBank.id, shop.oldBank.id},
        {"not a bank", shop.rent.id, shop.rent.id},
        {"unknown", Uuid::random(), shop.checking.id},
        {"none", std::nullopt, shop.checking.id},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shop.fresh(TransactionKind::moneyIn, row.asked).bankID, row.chosen);
    }
}

TEST(EntryEditorOpenTest, ANewForeignEntryTakesTheRateDatedOnOrBeforeToday) {
    EntryTestBooks shop;
    const EntryEditor euro = shop.fresh(TransactionKind::moneyOut, shop.euro.id);
    EXPECT_EQ(euro.currency, CurrencyCode::eur());
    EXPECT_EQ(euro.rate, "0.92"); // the June rate is later than the entry
    // An account in a currency for which the books hold no rate.
    Account franc = moneyAccount("1070", "Franc", {CurrencyCode("CHF")});
    shop.books.accounts.append(franc);
    // Opening falls back to a rate of 1 when none is found. Changing the currency later behaves
    // differently: setCurrency leaves the rate empty so that the user has to type one.
    EXPECT_EQ(shop.fresh(TransactionKind::moneyOut, franc.id).rate, "1");
}

TEST(EntryEditorOpenTest, APostedMoneyOutKeepsItsSimpleFormAndADraftDoesNot) {
    EntryTestBooks shop;
    const JournalEntry posted = shop.storeMoneyOut("1234.5");
    // The requested kind, transfer, is ignored because the stored entry already reads as money
    // out.
    const EntryEditor editor = EntryEditor::open(posted, shop.books, day("2026-03-10"), TransactionKind::transfer, {});
    EXPECT_EQ(editor.kind, TransactionKind::moneyOut);
    ASSERT_TRUE(editor.before.has_value());
    // Stored as 1234.5 and padded to the two decimals of the dollar.
    EXPECT_EQ(editor.amount, "1234.50");
    EXPECT_EQ(editor.bankID, shop.checking.id);
    ASSERT_EQ(editor.splits.size(), 1u);
    EXPECT_EQ(editor.splits[0].accountID, shop.rent.id);
    EXPECT_EQ(editor.date, day("2026-03-01"));
    EXPECT_EQ(editor.memo, "Office rent");
    ASSERT_EQ(editor.lines.size(), 2u);
    // The journal rows are filled as well, with the stored line identifiers, although the entry
    // opens in its simple form.
    EXPECT_EQ(editor.lines[0].id, posted.lines[0].id);

    // The same lines with only the status changed, so the absence of "before" can come from
    // nothing but the draft status.
    JournalEntry draft = posted;
    draft.status = EntryStatus::draft;
    EXPECT_FALSE(EntryEditor::open(draft, shop.books, day("2026-03-10"), {}, {}).before.has_value());
}

TEST(EntryEditorOpenTest, AmountsOpenWithTheirCurrencysDecimals) {
    EntryTestBooks shop;
    struct Row {
        const Account* bank;
        CurrencyCode currency;
        const char* rate;
        const char* amount;
        const char* shown;
    };
    // Yen have no decimals and Kuwaiti dinars three, so 12000 stays as it is and 12.5 opens as
    // 12.500. A formatter fixed at two decimals would fail both rows. The rate is not padded: it
    // must come back as written.
    const std::vector<Row> rows{
        {&shop.yen, CurrencyCode("JPY"), "150", "12000", "12000"},
        {&shop.dinar, CurrencyCode("KWD"), "0.307", "12.5", "12.500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        // Both lines share one currency, rate and amount, so the entry balances and can be read as
        // a simple money out.
        const JournalEntry entry =
            makeEntry("2026-03-01",
                      {line(shop.rent, row.amount, "0", row.currency, row.rate),
                       line(*row.bank, "0", row.amount, row.currency, row.rate)},
                      "JE-7", "Foreign");
        const EntryEditor editor = EntryEditor::open(entry, shop.books, day("2026-03-10"), {}, {});
        EXPECT_EQ(editor.kind, TransactionKind::moneyOut);
        EXPECT_EQ(editor.amount, row.shown);
        EXPECT_EQ(editor.currency, row.currency);
        EXPECT_EQ(editor.rate, row.rate);
    }
}

TEST(EntryEditorOpenTest, ATransferOpensWithTheAmountSentReceivedAndNoZeroFee) {
    EntryTestBooks shop;
    // Sends 100 dollars and receives 90 euros, with a zero fee and no fee account. Distinct
    // amounts on the two sides would expose a swap of sent and received.
    SimpleTransaction form(TransactionKind::transfer, day("2026-03-01"), "Move", std::nullopt, shop.checking.id,
                           CurrencyCode::usd(), dec("1"), {}, std::nullopt, dec("100"), shop.euro.id, dec("90"),
                           CurrencyCode::eur(), Decimal(), std::nullopt);
    const JournalEntry entry = form.entry(Uuid::random(), "JE-9", EntryStatus::posted, EntrySource::manual(), {});
    const EntryEditor editor = EntryEditor::open(entry, shop.books, day("2026-03-10"), {}, {});
    EXPECT_EQ(editor.kind, TransactionKind::transfer);
    EXPECT_EQ(editor.amount, "100.00");
    EXPECT_EQ(editor.received, "90.00");
    EXPECT_EQ(editor.toID, shop.euro.id);
    EXPECT_EQ(editor.toCurrency, CurrencyCode::eur());
    // A zero fee opens as an empty field rather than as "0.00".
    EXPECT_EQ(editor.fee, "");
    // No fee account in the form: the first expense account named like a fee.
    EXPECT_EQ(editor.feeAccountID, shop.fees.id);
}

TEST(EntryEditorOpenTest, AnEntryWithoutASimpleShapeOpensAsJournalRows) {
    EntryTestBooks shop;
    // The lines balance in dollars, since 40 euros at 1.25 are 32 and 32 + 18 = 50. None of them
    // touches a bank account, so there is no money side from which to build a simple form.
    const JournalEntry entry = makeEntry(
        "2026-03-01",
        {line(shop.rent, "50", "0"), line(shop.software, "0", "40", CurrencyCode::eur(), "1.25"),
         line(shop.sales, "0", "18")},
        "JE-3", "Reclass");
    const EntryEditor editor = EntryEditor::open(entry, shop.books, day("2026-03-10"), {}, {});
    EXPECT_EQ(editor.kind, TransactionKind::journal);
    ASSERT_EQ(editor.lines.size(), 3u);
    EXPECT_EQ(editor.lines[0].id, entry.lines[0].id);
    EXPECT_EQ(editor.lines[0].debit, "50.00");
    // The unused side of a row opens empty, not as a zero.
    EXPECT_EQ(editor.lines[0].credit, "");
    EXPECT_EQ(editor.lines[1].rate, "1.25");
    EXPECT_EQ(editor.lines[1].credit, "40.00");
    // The simple fields keep their first values, ready for a switch.
    ASSERT_EQ(editor.splits.size(), 1u);
    EXPECT_EQ(editor.splits[0].accountID, std::nullopt);
    EXPECT_EQ(editor.amount, "");
    EXPECT_EQ(editor.taxCodeID, std::nullopt);
    EXPECT_EQ(editor.toID, std::nullopt);
}

TEST(EntryEditorOpenTest, AMoneyEntryWithATaxCodeOpensIncludingTax) {
    EntryTestBooks shop;
    // The split of 112.5 is entered with the tax already in it.
    SimpleTransaction form(TransactionKind::moneyOut, day("2026-03-01"), "Tools", std::nullopt, shop.checking.id,
                           CurrencyCode::usd(), dec("1"), {CategorySplit{shop.software.id, dec("112.5")}}, shop.gst.id);
    const std::vector<TaxCode> codes(shop.books.taxCodes.begin(), shop.books.taxCodes.end());
    const JournalEntry entry = form.entry(Uuid::random(), "JE-4", EntryStatus::posted, EntrySource::manual(), codes);
    // Opening must arrive back at the full 112.50 together with the code. Showing the amount
    // without tax, while includesTax is set, would take the tax off a second time on saving.
    const EntryEditor editor = EntryEditor::open(entry, shop.books, day("2026-03-10"), {}, {});
    EXPECT_TRUE(editor.includesTax);
    EXPECT_EQ(editor.taxCodeID, shop.gst.id);
    EXPECT_EQ(editor.amount, "112.50");
}

// MARK: - Currencies and handlers

TEST(EntryEditorHandlersTest, BankCurrenciesFollowTheAccount) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut, shop.bare.id);
    // An account that lists no currencies gives an empty list. Having no account at all is another
    // case: then the editor's current currency is the one choice.
    EXPECT_TRUE(editor.bankCurrencies(books).empty());
    editor.bankID.reset();
    EXPECT_EQ(editor.bankCurrencies(books), std::vector<CurrencyCode>{editor.currency});
}

TEST(EntryEditorHandlersTest, ANewBankMovesTheCurrencyAndTheRateFollows) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    // This account holds several currencies, the current one among them, so changing bank must not
    // disturb what the user already has.
    editor.setBank(shop.multi.id, books);
    EXPECT_EQ(editor.currency, CurrencyCode::usd()); // held: kept
    editor.setBank(shop.euro.id, books);
    EXPECT_EQ(editor.currency, CurrencyCode::eur());
    EXPECT_EQ(editor.rate, "0.92");
    // With no listed currency to move to, the entry returns to the reporting currency, and the
    // rate goes back from 0.92 to 1 with it.
    editor.setBank(shop.bare.id, books);
    EXPECT_EQ(editor.currency, CurrencyCode::usd());
    EXPECT_EQ(editor.rate, "1");
}

TEST(EntryEditorHandlersTest, ACurrencyWithoutRateEmptiesTheRateAndTheDestinationFollows) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::transfer);
    // Chosen while the entry is in dollars, which the destination holds, so both sides start out
    // equal.
    editor.setTo(shop.multi.id, books);
    EXPECT_EQ(editor.toCurrency, CurrencyCode::usd());
    editor.setCurrency(CurrencyCode::eur(), books);
    EXPECT_EQ(editor.toCurrency, CurrencyCode::eur()); // the destination holds it
    // The books have no rate for francs. An empty rate is reported as a problem until one is
    // typed, whereas keeping the old euro rate would go unnoticed.
    editor.setCurrency(CurrencyCode("CHF"), books);
    EXPECT_EQ(editor.rate, "");
    EXPECT_EQ(editor.toCurrency, CurrencyCode::eur()); // it does not hold francs
    editor.setCurrency(CurrencyCode::usd(), books);
    EXPECT_EQ(editor.rate, "1");
}

TEST(EntryEditorHandlersTest, ADestinationKeepsToItsCurrencies) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::transfer, shop.euro.id);
    ASSERT_EQ(editor.currency, CurrencyCode::eur());
    editor.setTo(shop.multi.id, books);
    EXPECT_EQ(editor.toCurrency, CurrencyCode::eur()); // holds the sent currency
    // The yen account does not hold euros, so the destination takes that account's own currency
    // instead of the sent one.
    editor.setTo(shop.yen.id, books);
    EXPECT_EQ(editor.toCurrency, CurrencyCode("JPY"));
    editor.setTo(shop.bare.id, books);
    EXPECT_EQ(editor.toCurrency, CurrencyCode::usd()); // lists none: the reporting currency
}

TEST(EntryEditorHandlersTest, TurningTaxOnPicksTheFirstEligibleCodeOnlyWhenNoneIsChosen) {
    EntryTestBooks shop;
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.setIncludesTax(true, shop.index());
    EXPECT_EQ(editor.taxCodeID, shop.gst.id);
    // Switching tax off leaves the chosen code in place, so switching it on again restores that
    // choice rather than picking the first code.
    editor.setIncludesTax(false, shop.index());
    EXPECT_EQ(editor.taxCodeID, shop.gst.id);
    // A sales code on money out, which would not be picked by default; a deliberate choice must
    // survive being toggled.
    editor.taxCodeID = shop.vat.id;
    editor.setIncludesTax(true, shop.index());
    EXPECT_EQ(editor.taxCodeID, shop.vat.id);

    // Each direction starts on the first code of its own kind, wherever it stands in the list,
    // and on the first code of either kind where the books have none of its own.
    const struct {
        const char* name;
        RecordList<TaxCode> codes;
        TransactionKind kind;
        Uuid starts;
    } starts[] = {
        {"money in, purchase code first", {shop.gst, shop.vat}, TransactionKind::moneyIn, shop.vat.id},
        {"money out, sales code first", {shop.withholding, shop.vat, shop.gst}, TransactionKind::moneyOut, shop.gst.id},
        {"money out, sales codes only", {shop.vat, shop.zero}, TransactionKind::moneyOut, shop.vat.id},
        {"money in, purchase codes only", {shop.gst}, TransactionKind::moneyIn, shop.gst.id},
    };
    for (const auto& c : starts) {
        // The workspace changes on each pass, so the books are indexed anew for the call below
        // instead of being built once.
        shop.books.taxCodes = c.codes;
        EntryEditor started = shop.fresh(c.kind);
        started.setIncludesTax(true, shop.index());
        EXPECT_EQ(started.taxCodeID, c.starts) << c.name;
    }

    // Neither of these codes is eligible as a starting choice, so tax is switched on with no code
    // chosen. The fallback to the other direction's codes does not reach them.
    shop.books.taxCodes = RecordList<TaxCode>{shop.withholding, shop.zero};
    EntryEditor none = shop.fresh(TransactionKind::moneyOut);
    none.setIncludesTax(true, shop.index());
    EXPECT_EQ(none.taxCodeID, std::nullopt);
}

TEST(EntryEditorHandlersTest, AContactSuggestsItsUsualCategoryUntilTheUserPicksOne) {
    EntryTestBooks shop;
    const Uuid figmaSoftware = Uuid::random();
    // The usual category comes from history: one past entry books Acme to rent, the next books
    // Figma to software.
    JournalEntry acmeRent = makeEntry("2026-02-01", {line(shop.rent, "10", "0"), line(shop.checking, "0", "10")},
                                      "JE-1", "Rent");
    acmeRent.contactID = shop.acme.id;
    JournalEntry figmaTools = makeEntry("2026-02-02",
                                        {line(shop.software, "10", "0"), line(shop.checking, "0", "10")}, "JE-2", "Figma");
    figmaTools.contactID = shop.figma.id;
    shop.books.entries = RecordList<JournalEntry>{acmeRent, figmaTools};
    (void)figmaSoftware;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    // Stands for a document the user dismissed under the earlier contact. A new contact must clear
    // it, as the dismissal no longer applies.
    editor.dismissedDocumentID = Uuid::random();
    editor.setContact(shop.acme.id, books);
    EXPECT_EQ(editor.splits[0].accountID, shop.rent.id);
    EXPECT_TRUE(editor.categoryIsSuggested);
    EXPECT_EQ(editor.dismissedDocumentID, std::nullopt);
    // A suggestion may replace an earlier suggestion, so rent gives way to software.
    editor.setContact(shop.figma.id, books);
    EXPECT_EQ(editor.splits[0].accountID, shop.software.id);
    editor.setContact(shop.gone.id, books); // no usual category: the suggestion stays
    EXPECT_EQ(editor.splits[0].accountID, shop.software.id);
    EXPECT_TRUE(editor.categoryIsSuggested);
    // Picking by hand ends the suggesting: choosing Acme again no longer brings back rent.
    editor.pickCategory(editor.splits[0].id, shop.fees.id);
    editor.setContact(shop.acme.id, books);
    EXPECT_EQ(editor.splits[0].accountID, shop.fees.id);

    // Once the entry is split there is no single category to suggest, so both rows are left for
    // the user.
    EntryEditor split = shop.fresh(TransactionKind::moneyOut);
    split.splitAcrossCategories();
    split.setContact(shop.acme.id, books);
    EXPECT_EQ(split.splits[0].accountID, std::nullopt);
}

// MARK: - Splits

TEST(EntryEditorSplitsTest, SplittingCarriesTheAmountAndRemovingBackToOneKeepsTheCategory) {
    const EntryTestBooks shop;
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.amount = "100";
    editor.splits[0].accountID = shop.rent.id;
    editor.categoryIsSuggested = true;
    editor.splitAcrossCategories();
    ASSERT_EQ(editor.splits.size(), 2u);
    // The first row takes over the full amount and the new one starts blank, so the split still
    // adds up to 100 until the user edits it.
    EXPECT_EQ(editor.splits[0].amount, "100");
    EXPECT_EQ(editor.splits[1].amount, "");
    EXPECT_FALSE(editor.categoryIsSuggested);
    editor.addCategory();
    // Three rows now differ in content: rent with 100, a row of 30 without a category, and
    // software. Removing the middle one must move software up to index 1, which shows that the
    // right row went.
    editor.splits[1].amount = "30";
    editor.splits[2].accountID = shop.software.id;
    editor.removeSplit(editor.splits[1].id);
    ASSERT_EQ(editor.splits.size(), 2u);
    EXPECT_EQ(editor.splits[1].accountID, shop.software.id);
    editor.removeSplit(editor.splits[0].id);
    ASSERT_EQ(editor.splits.size(), 1u);
    EXPECT_EQ(editor.splits[0].accountID, shop.software.id);
}

// MARK: - Switching the kind

TEST(EntryEditorSwitchTest, TheSameKindChangesNothing) {
    const EntryTestBooks shop;
    EntryEditor editor = shop.fresh(TransactionKind::moneyIn);
    // The result tells the caller whether anything changed; here it did not.
    EXPECT_FALSE(editor.switchTo(TransactionKind::moneyIn, shop.index(), day("2026-03-10")));
}

TEST(EntryEditorSwitchTest, BetweenMoneyOutAndInCategoriesOfTheOtherDirectionAreCleared) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    editor.splitAcrossCategories();
    editor.splits[0].accountID = shop.rent.id;
    // Assigned directly, which puts an income category on a money out entry and gives the two rows
    // opposite directions.
    editor.splits[1].accountID = shop.sales.id;
    // A transfer uses no categories, so passing through it clears nothing. The check happens on
    // arrival at money in, which drops rent and keeps sales; going back to money out then drops
    // sales.
    EXPECT_TRUE(editor.switchTo(TransactionKind::transfer, books, day("2026-03-10")));
    EXPECT_EQ(editor.splits[0].accountID, shop.rent.id);
    EXPECT_TRUE(editor.switchTo(TransactionKind::moneyIn, books, day("2026-03-10")));
    EXPECT_EQ(editor.splits[0].accountID, std::nullopt);
    EXPECT_EQ(editor.splits[1].accountID, shop.sales.id);
    EXPECT_TRUE(editor.switchTo(TransactionKind::moneyOut, books, day("2026-03-10")));
    EXPECT_EQ(editor.splits[1].accountID, std::nullopt);
}

TEST(EntryEditorSwitchTest, ToJournalTheDraftBecomesRowsAndWithoutOneTheRowsStay) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    // A copy from before the switch, to compare the row identifiers with afterwards.
    const std::vector<EntryEditor::Line> rows = editor.lines;
    editor.splits[0].accountID = shop.rent.id;
    EXPECT_TRUE(editor.switchTo(TransactionKind::journal, books, day("2026-03-10"))); // no amount: no draft
    ASSERT_EQ(editor.lines.size(), rows.size());
    EXPECT_EQ(editor.lines[0].id, rows[0].id);

    EntryEditor money = shop.fresh(TransactionKind::moneyOut);
    money.amount = "80";
    money.splits[0].accountID = shop.rent.id;
    // A complete entry converts by way of its draft: 80 becomes a debit to rent and a credit to
    // checking, written with the currency's decimals. The blank starting rows are replaced, not
    // added to.
    money.switchTo(TransactionKind::journal, books, day("2026-03-10"));
    ASSERT_EQ(money.lines.size(), 2u);
    EXPECT_EQ(money.lines[0].accountID, shop.rent.id);
    EXPECT_EQ(money.lines[0].debit, "80.00");
    EXPECT_EQ(money.lines[1].accountID, shop.checking.id);
    EXPECT_EQ(money.lines[1].credit, "80.00");
}

TEST(EntryEditorSwitchTest, FromJournalOnlyLinesOfTheChosenShapeAreLoaded) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::journal);
    editor.lines[0].accountID = shop.euro.id;
    editor.lines[0].debit = "50";
    editor.lines[1].accountID = shop.checking.id;
    editor.lines[1].credit = "50";
    // A marker value. If the switch wrongly loaded the lines, it would turn into 50.00.
    editor.amount = "7";
    // The lines read as a transfer, not as money out: nothing loads.
    editor.switchTo(TransactionKind::moneyOut, books, day("2026-03-10"));
    EXPECT_EQ(editor.kind, TransactionKind::moneyOut);
    EXPECT_EQ(editor.amount, "7");

    // A debit to an expense and a credit to a bank is the shape of money out, so this time amount,
    // category and bank are all filled from the rows.
    EntryEditor rent = shop.fresh(TransactionKind::journal);
    rent.lines[0].accountID = shop.rent.id;
    rent.lines[0].debit = "40";
    rent.lines[1].accountID = shop.checking.id;
    rent.lines[1].credit = "40";
    rent.switchTo(TransactionKind::moneyOut, books, day("2026-03-10"));
    EXPECT_EQ(rent.amount, "40.00");
    EXPECT_EQ(rent.splits[0].accountID, shop.rent.id);
    EXPECT_EQ(rent.bankID, shop.checking.id);
}

// MARK: - Journal rows

TEST(EntryEditorLinesTest, ALineCurrencyFetchesItsRateAndALaterDateLeavesIt) {
    const EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::journal);
    // An added row starts in the reporting currency at a rate of 1, like the two a new entry opens
    // with.
    editor.addLine(books);
    ASSERT_EQ(editor.lines.size(), 3u);
    EXPECT_EQ(editor.lines[2].rate, "1");
    EXPECT_EQ(editor.lines[2].currency, CurrencyCode::usd());
    const Uuid id = editor.lines[0].id;
    editor.setLineCurrency(id, CurrencyCode("JPY"), books);
    EXPECT_EQ(editor.line(id)->rate, "150");
    // A rate is looked up when the currency is set, not when the date moves, so a rate already in
    // a row is not replaced unasked.
    editor.date = day("2026-07-01");
    EXPECT_EQ(editor.line(id)->rate, "150");
    // As for the entry as a whole, a currency without a known rate empties the field instead of
    // keeping the 150 of the previous currency.
    editor.setLineCurrency(id, CurrencyCode("CHF"), books);
    EXPECT_EQ(editor.line(id)->rate, "");
    editor.setLineCurrency(id, CurrencyCode::usd(), books);
    EXPECT_EQ(editor.line(id)->rate, "1");
    editor.removeLine(editor.lines[1].id);
    EXPECT_EQ(editor.lines.size(), 2u);
    // The first row keeps its place and identifier after its neighbour is removed, so an
    // identifier held by a caller still finds it.
    EXPECT_EQ(editor.lines[0].id, id);
}

} // namespace
} // namespace kelvo::test
