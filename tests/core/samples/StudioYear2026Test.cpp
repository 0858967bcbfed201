// The demo books' year 2026: the monthly routine, the year's documents, the treasury and the
// September statement import, checked on the books as the stage leaves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unordered_set>

#include "core/documents/DocumentFigures.h"
#include "core/import/StatementColumns.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/ImportRule.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/RecurringItem.h"
#include "core/samples/StudioBuilder.h"
#include "core/tax/TaxReturn.h"
#include "support/SampleBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The demo books built through the year 2026 once for the whole file, with the books as they
// were before the stage and what the books refused while building.
struct Year2026Books {
    SampleLog log{"Sample: "};
    StudioBuilder builder{log};
    Workspace before;

    // The order matters beyond the dates: the year 2026 works on the campaign invoice that the
    // year 2025 made, and the snapshot must fall just before the last stage to isolate what that
    // stage added.
    Year2026Books() {
        builder.opening();
        builder.year2025();
        before = builder.w;
        builder.year2026();
    }
};

const Year2026Books& year2026Books() {
    // Shared by the tests that only read. Tests that need other starting books, or a second build,
    // make their own builder.
    static const Year2026Books built;
    return built;
}

// The entries of 2026 with `memo`, in the order recorded.
std::vector<JournalEntry> entries2026(const Workspace& w, std::string_view memo) {
    // The year is part of the filter because memos such as "Stripe payout" recur in both years.
    // Void entries are returned too, which the import test relies on.
    std::vector<JournalEntry> found;
    for (const auto& entry : w.entries) {
        if (entry.date.year() == 2026 && entry.memo == memo) found.push_back(entry);
    }
    return found;
}

// Returns the first match, or null when there is none, so callers assert on the pointer before
// using it. It points into the workspace and lives as long as that does.
const BusinessDocument* documentWithReference(const Workspace& w, std::string_view reference) {
    const auto found = std::find_if(w.documents.begin(), w.documents.end(),
                                    [&](const BusinessDocument& one) { return one.reference == reference; });
    return found == w.documents.end() ? nullptr : &*found;
}

// An absent id finds nothing instead of being dereferenced, so the builder's optional ids can be
// passed as they are.
const BusinessDocument* documentWithID(const Workspace& w, const std::optional<Uuid>& id) {
    const auto found = std::find_if(w.documents.begin(), w.documents.end(),
                                    [&](const BusinessDocument& one) { return id && one.id == *id; });
    return found == w.documents.end() ? nullptr : &*found;
}

TEST(StudioYear2026Test, NothingIsRefusedAndTheBooksBalance) {
    const auto& built = year2026Books();
    for (const auto& refusal : built.log.refusals()) {
        ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
    }
    const Workspace& w = built.builder.w;
    std::unordered_set<Uuid> accounts;
    for (const auto& account : w.accounts) accounts.insert(account.id);
    for (const auto& entry : w.entries) {
        // Void entries are left out, and this year has one: the payout that was imported twice.
        if (entry.status == EntryStatus::posted) {
            EXPECT_NO_THROW(entry.validate(accounts, w.reporting.minorUnits())) << entry.number << " " << entry.memo;
        }
    }
    const Ledger ledger = ledgerOf(w);
    // The middle of the year is checked as well as its end, since errors that cancel out by
    // December would still show in June.
    for (const auto day : {test::day("2026-06-30"), test::day("2026-12-31")}) {
        Decimal debits, credits;
        for (const auto& row : trialBalance(ledger, day)) {
            debits += row.debit;
            credits += row.credit;
        }
        EXPECT_EQ(debits - credits, earlierYearsEarnings(ledger, day)) << day.toString();
    }
    EXPECT_TRUE(Workspace::decode(w.encoded()) == w);
}

// The payouts, payrolls, top-ups and card spend of the year, each on its date.
TEST(StudioYear2026Test, MonthlyRoutinePostsOnItsDates) {
    const auto& built = year2026Books();
    const Workspace& w = built.builder.w;
    const auto& a = built.builder.a;

    const auto payouts = entries2026(w, "Stripe payout");
    // September is missing on purpose: that payout comes in through the statement import under the
    // statement's own text, which the memo filter does not match.
    const std::vector<std::pair<const char*, int>> expected{
        {"2026-01-05", 5'880}, {"2026-02-05", 6'120}, {"2026-03-05", 6'450}, {"2026-04-06", 6'310},
        {"2026-05-05", 6'870}, {"2026-06-05", 7'240}, {"2026-07-07", 7'020}, {"2026-08-05", 7'480},
        {"2026-10-06", 7'950}, {"2026-11-05", 8'320}, {"2026-12-04", 10'900}};
    ASSERT_EQ(payouts.size(), expected.size());
    Decimal paidOut;
    // The index picks the income account as well as the expected row. With September absent, index
    // 8 is October and index 9 is November, so adding or removing a row moves that exception.
    for (std::size_t i = 0; i < payouts.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(payouts[i].date, test::day(expected[i].first));
        EXPECT_EQ(payouts[i].lines[0].accountID, a.mercury.id);
        EXPECT_EQ(payouts[i].lines[0].debit, Decimal(expected[i].second));
        // November's payout is booked to Design Services, every other to Templates & UI Kits.
        EXPECT_EQ(payouts[i].lines[1].accountID, i == 9 ? a.services.id : a.templates.id);
        paidOut += payouts[i].lines[0].debit;
    }
    EXPECT_EQ(paidOut, Decimal(80'540));
    const auto imported = entries2026(w, "STRIPE PAYOUT ST-8K2P");
    // Both copies of the imported payout carry this memo. The first is the posted one, and only it
    // is added below.
    ASSERT_EQ(imported.size(), 2u);
    // A line holds its amount on one side and zero on the other, so debit plus credit is the
    // amount whichever side is used. The sum is 80,540 + 7,710 = 88,250.
    EXPECT_EQ(paidOut + imported[0].lines[0].debit + imported[0].lines[0].credit, Decimal(88'250));

    // Pay falls on the 25th or the working day before it: 25 January 2026 is a Sunday, so pay
    // moves to Friday the 23rd, and in December it comes the day before Christmas Day.
    const std::vector<std::pair<const char*, const char*>> payrolls{
        {"Payroll · Jan 2026", "2026-01-23"}, {"Payroll · Feb 2026", "2026-02-25"},
        {"Payroll · Mar 2026", "2026-03-25"}, {"Payroll · Apr 2026", "2026-04-24"},
        {"Payroll · May 2026", "2026-05-25"}, {"Payroll · Jun 2026", "2026-06-25"},
        {"Payroll · Jul 2026", "2026-07-24"}, {"Payroll · Aug 2026", "2026-08-25"},
        {"Payroll · Sep 2026", "2026-09-25"}, {"Payroll · Oct 2026", "2026-10-23"},
        {"Payroll · Nov 2026", "2026-11-25"}, {"Payroll · Dec 2026", "2026-12-24"}};
    for (const auto& [memo, date] : payrolls) {
        const auto found = entries2026(w, memo);
        // Each month's memo must occur exactly once, so a payroll posted twice fails here as
        // surely as a missing one.
        ASSERT_EQ(found.size(), 1u) << memo;
        EXPECT_EQ(found[0].date, test::day(date)) << memo;
    }

    const auto topUps = entries2026(w, "Top up Wise · rupiah for payroll");
    ASSERT_EQ(topUps.size(), 2u);
    EXPECT_EQ(topUps[0].date, test::day("2026-03-10"));
    // The second line is the one credited, the account the money leaves, so this is the amount
    // sent and not the rupiah received.
    EXPECT_EQ(topUps[0].lines[1].credit, Decimal(10'000));
    EXPECT_EQ(topUps[1].date, test::day("2026-05-12"));
    EXPECT_EQ(topUps[1].lines[1].credit, Decimal(16'000));

    // One card purchase and no card payment: the card owes that purchase at the end.
    const auto card = entries2026(w, "AWS · July usage");
    ASSERT_EQ(card.size(), 1u);
    EXPECT_EQ(card[0].date, test::day("2026-08-14"));
    EXPECT_EQ(card[0].contactID, std::optional<Uuid>(built.builder.aws.id));
    const Ledger ledger = ledgerOf(w);
    // The card starts the year at zero, so the 1,560 at its end can only come from this year.
    EXPECT_EQ(ledger.balance(a.amex, test::day("2025-12-31")), Decimal(0));
    EXPECT_EQ(ledger.balance(a.amex, test::day("2026-12-31")), Decimal(1'560));
}

// What each document of the year is, and where it stands at the books' today.
TEST(StudioYear2026Test, DocumentsStandAsAtTheFixedToday) {
    const auto& built = year2026Books();
    const Workspace& w = built.builder.w;
    const auto& a = built.builder.a;
    const auto codes = taxCodesOf(w);
    // The day is passed to each check that depends on it, so the results don't change with the
    // clock of the machine that runs the test.
    const auto today = test::day("2026-12-31");
    const auto idr = CurrencyCode::idr();

    const auto* harbor = documentWithReference(w, "HG-PO-1307");
    ASSERT_NE(harbor, nullptr);
    EXPECT_EQ(harbor->subtotal(), Decimal(15'460));
    EXPECT_EQ(harbor->dueDate, test::day("2026-04-30"));
    // all_of is also true for an invoice with no lines; the subtotal above rules that out.
    EXPECT_TRUE(std::all_of(harbor->lines.begin(), harbor->lines.end(),
                            [&](const DocumentLine& line) { return line.taxCodeID == built.builder.sales.id; }));
    EXPECT_TRUE(isPaid(*harbor, codes));
    ASSERT_EQ(harbor->payments.size(), 1u);
    EXPECT_EQ(harbor->payments[0].date, test::day("2026-05-20"));

    const auto* halcyon = documentWithReference(w, "PR-HL-0512");
    ASSERT_NE(halcyon, nullptr);
    EXPECT_EQ(halcyon->currency, idr);
    // The expected rate is read from the books' own rate table and not written out, so the test
    // follows a change to the demo rates. The invoice takes the rate of 15 June and its payment
    // that of 21 July.
    EXPECT_EQ(halcyon->rate, w.rates.rate(idr, test::day("2026-06-15")));
    EXPECT_EQ(halcyon->dueDate, test::day("2026-07-15"));
    EXPECT_TRUE(isPaid(*halcyon, codes));
    ASSERT_EQ(halcyon->payments.size(), 1u);
    EXPECT_EQ(halcyon->payments[0].bankAccountID, a.wise.id);
    EXPECT_EQ(halcyon->payments[0].rate, w.rates.rate(idr, test::day("2026-07-21")));

    // This one is looked up by the id the builder keeps, and its reference is then checked, so the
    // stored id is tested too.
    const auto* northgate = documentWithID(w, built.builder.northgateDeck);
    ASSERT_NE(northgate, nullptr);
    EXPECT_EQ(northgate->reference, "NG-Q3-DECK");
    EXPECT_EQ(northgate->dueDate, test::day("2026-10-18"));
    EXPECT_EQ(leftToPay(*northgate, codes), Decimal(7'800));
    EXPECT_TRUE(isOverdue(*northgate, today, codes));

    // The brand is enough to find the workshop invoice, as no other document is expected to carry
    // it. The search gives the first match.
    const auto workshop = std::find_if(w.documents.begin(), w.documents.end(), [&](const BusinessDocument& one) {
        return one.brandID == built.builder.labs.id;
    });
    ASSERT_NE(workshop, w.documents.end());
    // rfind with position 0 looks only at the very start, so this tests for a prefix: a brand's
    // documents have their own number series.
    EXPECT_EQ(workshop->number.rfind("LAB-", 0), 0u) << workshop->number;
    // A document with a plan is due when its last term is.
    EXPECT_EQ(workshop->dueDate, test::day("2027-01-04"));
    ASSERT_TRUE(workshop->plan);
    // The terms are indexed right after this, so a plan of another length must end the test.
    ASSERT_EQ(workshop->plan->terms.size(), 3u);
    EXPECT_TRUE(workshop->plan->terms[0].billedOn && workshop->plan->terms[1].billedOn);
    EXPECT_FALSE(workshop->plan->terms[2].billedOn);
    EXPECT_EQ(workshop->total(codes), Decimal(9'000));
    // Of the 9,000 in total, 3,000 has been paid. Two terms are billed and the third is not, but
    // the whole rest counts as left to pay.
    EXPECT_EQ(leftToPay(*workshop, codes), Decimal(6'000));
    // The document's own due date, 4 January 2027, is still ahead of today, yet it is overdue.
    // With a plan, the terms decide that, and not just the last date.
    EXPECT_TRUE(isOverdue(*workshop, today, codes));

    // Finds the first quote made to a contact. The contact alone would not do, since Kestrel and
    // Orbit have invoices in these books as well.
    const auto quoteTo = [&](const Contact& contact) {
        return std::find_if(w.documents.begin(), w.documents.end(),
                            [&](const BusinessDocument& one) { return one.isQuote() && one.contactID == contact.id; });
    };
    const auto kestrelQuote = quoteTo(built.builder.kestrel);
    ASSERT_NE(kestrelQuote, w.documents.end());
    // Expiry is not stored: the status stays open, and isExpired() works it out from the quote's
    // due date, here 19 November, and the day it is given.
    EXPECT_EQ(kestrelQuote->quoteStatus, QuoteStatus::open);
    EXPECT_EQ(kestrelQuote->dueDate, test::day("2026-11-19"));
    EXPECT_EQ(kestrelQuote->total(codes), Decimal(11'400));
    EXPECT_TRUE(isExpired(*kestrelQuote, today));
    const auto orbitQuote = quoteTo(built.builder.orbit);
    ASSERT_NE(orbitQuote, w.documents.end());
    EXPECT_EQ(orbitQuote->quoteStatus, QuoteStatus::accepted);
    // The accepted quote must point to the same invoice whose id the builder kept, which ties the
    // two lookups together.
    EXPECT_EQ(orbitQuote->convertedTo, built.builder.orbitInvoice);

    const auto* orbit = documentWithID(w, built.builder.orbitInvoice);
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->status, DocumentStatus::issued);
    EXPECT_EQ(orbit->dueDate, test::day("2027-01-08"));
    EXPECT_EQ(orbit->total(codes), Decimal(12'500));
    // An invoice can be partly paid and stay issued: 12,500 less 6,500 means 6,000 has come in.
    EXPECT_EQ(leftToPay(*orbit, codes), Decimal(6'500));

    const auto* cooley = documentWithReference(w, "CL-77120");
    ASSERT_NE(cooley, nullptr);
    EXPECT_EQ(cooley->kind, DocumentKind::bill);
    EXPECT_EQ(cooley->status, DocumentStatus::issued);
    EXPECT_EQ(cooley->dueDate, test::day("2027-01-10"));
    // at() throws for a bill without lines, where indexing would read past the end.
    EXPECT_FALSE(cooley->lines.at(0).taxCodeID);
    EXPECT_EQ(leftToPay(*cooley, codes), Decimal(1'850));

    // The Acme retainer's invoices of the year: February, May and August paid, November open.
    std::vector<const BusinessDocument*> retainer;
    for (const auto& document : w.documents) {
        // The recurring item also made the four invoices of 2025, so its id alone would give eight
        // and the year is needed.
        if (document.repeatID == built.builder.acmeItemID && document.issueDate.year() == 2026) {
            retainer.push_back(&document);
        }
    }
    const std::vector<const char*> runs{"2026-02-03", "2026-05-04", "2026-08-03", "2026-11-03"};
    ASSERT_EQ(retainer.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i]);
        EXPECT_EQ(retainer[i]->issueDate, test::day(runs[i]));
        EXPECT_EQ(retainer[i]->total(codes), Decimal(22'500));
        EXPECT_EQ(retainer[i]->reference, "PO 4471-2026");
        // The first three runs are paid; the one of November, at index 3, is not.
        EXPECT_EQ(isPaid(*retainer[i], codes), i < 3);
    }
    // The term is still 60 days, which carries the November invoice into the next year.
    EXPECT_EQ(retainer[3]->dueDate, test::day("2027-01-02"));

    ASSERT_EQ(w.brands.size(), 1u);
    EXPECT_EQ(w.brands[0].name, "Kelvo Labs");

    ASSERT_EQ(w.recurring.size(), 2u);
    const RecurringItem& acme = w.recurring[0];
    EXPECT_EQ(acme.id, built.builder.acmeItemID);
    // The same item made invoices of 21,000 under another purchase order in 2025. The stage
    // changes the item in place, and the count of two above shows that no second retainer was
    // added.
    EXPECT_EQ(acme.amount.amount, Decimal(22'500));
    ASSERT_TRUE(acme.invoice);
    EXPECT_EQ(acme.invoice->reference, "PO 4471-2026");
    EXPECT_EQ(acme.invoice->dueDays, 60);
    EXPECT_EQ(acme.invoice->memo, "Retainer for the quarter. Thank you!");
    const RecurringItem& brightline = w.recurring[1];
    EXPECT_EQ(brightline.name, "Brightline Co. · Website retainer");
    EXPECT_EQ(brightline.times, 12);
    // The item is to run 12 times and has run once, on 7 December. This date marks how far it has
    // got, and the count at the end of the test confirms the single invoice.
    EXPECT_EQ(brightline.generatedThrough, test::day("2026-12-07"));
    const auto website = std::find_if(w.documents.begin(), w.documents.end(),
                                      [&](const BusinessDocument& one) { return one.repeatID == brightline.id; });
    ASSERT_NE(website, w.documents.end());
    EXPECT_EQ(website->issueDate, test::day("2026-12-07"));
    EXPECT_EQ(website->dueDate, test::day("2027-01-06"));
    EXPECT_EQ(website->reference, "BL-2027");
    EXPECT_EQ(leftToPay(*website, codes), Decimal(5'200));
    EXPECT_EQ(std::count_if(w.documents.begin(), w.documents.end(),
                            [&](const BusinessDocument& one) { return one.repeatID == brightline.id; }),
              1);
}

TEST(StudioYear2026Test, TreasuryGetsAStockABondAndADeposit) {
    const auto& built = year2026Books();
    const Workspace& w = built.builder.w;
    // Bonds and deposits each bring their investment account; every holding books to the
    // account of its type, never to the fresh id it was made with.
    std::map<Uuid, std::string> accounts;
    // Maps ids to names so that a holding's account can be checked by the name a user would see.
    for (const auto& account : w.accounts) accounts.emplace(account.id, account.name);
    // The two accounts must be absent before the stage; otherwise finding them afterwards would
    // not show that the purchases created them.
    for (const auto& account : built.before.accounts) {
        EXPECT_FALSE(account.name == "Bonds & notes" || account.name == "Term deposits") << account.name;
    }

    ASSERT_EQ(w.holdings.size(), 6u);
    // The new holdings follow the three that come first in the list, in the order they are bought:
    // stock, bond, deposit. The pointers in the tables below refer to these elements.
    const Holding& apple = w.holdings[3];
    const Holding& bond = w.holdings[4];
    const Holding& deposit = w.holdings[5];
    EXPECT_EQ(apple.symbol, "AAPL");
    EXPECT_EQ(bond.name, "US Treasury 4.25% 2029");
    EXPECT_EQ(bond.rate, test::dec("4.25"));
    EXPECT_EQ(bond.maturity, test::day("2029-04-30"));
    EXPECT_EQ(bond.paymentEveryMonths, 6);
    EXPECT_EQ(deposit.name, "12-month deposit · 4.6%");
    EXPECT_EQ(deposit.heldAt, "Mercury Treasury");
    EXPECT_EQ(deposit.maturity, test::day("2027-07-27"));
    const std::vector<std::pair<const Holding*, const char*>> booked{
        {&apple, "Stocks & ETFs"}, {&bond, "Bonds & notes"}, {&deposit, "Term deposits"}};
    for (const auto& [holding, account] : booked) {
        EXPECT_EQ(holding->group, "Company treasury");
        // Looking up an unknown id in the map adds an empty name, so a holding booked to an
        // account that doesn't exist fails the comparison and the loop goes on.
        EXPECT_EQ(accounts[holding->accountID], account) << holding->name;
    }
    ASSERT_EQ(apple.prices.size(), 11u);
    // Prices may start before the holding is owned: this one is from 28 February and the shares
    // are bought on 17 March.
    EXPECT_EQ(apple.prices.front().date, test::day("2026-02-28"));
    EXPECT_EQ(apple.prices.front().price, test::dec("241.80"));
    EXPECT_EQ(apple.prices.back().price, test::dec("281.40"));
    ASSERT_EQ(bond.prices.size(), 4u);
    EXPECT_EQ(bond.prices.back().date, test::day("2026-11-30"));
    EXPECT_EQ(bond.prices.back().price, test::dec("100.40"));
    // A deposit is carried at a price of 1 for each unit, as its trade below shows, and gets no
    // price list.
    EXPECT_TRUE(deposit.prices.empty());

    std::vector<InvestmentTrade> trades;
    for (const auto& trade : w.trades) {
        if (trade.date.year() == 2026) trades.push_back(trade);
    }
    ASSERT_EQ(trades.size(), 4u);
    struct Expected {
        const Holding* holding;
        TradeKind kind;
        const char* date;
        const char* quantity;
        const char* price;
    };
    // The rows follow the order the trades were recorded. Income moves no units, so its quantity
    // and price are zero and its money is in the amount checked after the loop.
    const std::vector<Expected> expected{{&apple, TradeKind::buy, "2026-03-17", "40", "222.80"},
                                         {&bond, TradeKind::buy, "2026-04-21", "10000", "99.20"},
                                         {&deposit, TradeKind::buy, "2026-07-27", "15000", "1"},
                                         {&apple, TradeKind::income, "2026-08-18", "0", "0"}};
    for (std::size_t i = 0; i < trades.size(); ++i) {
        SCOPED_TRACE(expected[i].date);
        EXPECT_EQ(trades[i].holdingID, expected[i].holding->id);
        EXPECT_EQ(trades[i].kind, expected[i].kind);
        EXPECT_EQ(trades[i].date, test::day(expected[i].date));
        EXPECT_EQ(trades[i].quantity, test::dec(expected[i].quantity));
        EXPECT_EQ(trades[i].price, test::dec(expected[i].price));
        EXPECT_EQ(trades[i].cashAccountID, built.builder.a.mercury.id);
        // Every trade must be linked to a ledger entry; without one the holdings and the books
        // would drift apart.
        EXPECT_TRUE(trades[i].entryID);
    }
    EXPECT_EQ(trades[0].fees, Decimal(1));
    // On 40 shares, 10.40 is 0.26 a share. The 1.56 withheld is 15% of it and is kept in its own
    // field, so the amount is the dividend before tax.
    EXPECT_EQ(trades[3].amount, test::dec("10.40"));
    EXPECT_EQ(trades[3].taxWithheld, test::dec("1.56"));
    EXPECT_EQ(trades[3].incomeKind, InvestmentIncomeKind::dividend);

    std::vector<InvestmentRevaluation> revaluations;
    for (const auto& revaluation : w.revaluations) {
        if (revaluation.date.year() == 2026) revaluations.push_back(revaluation);
    }
    ASSERT_EQ(revaluations.size(), 1u);
    EXPECT_EQ(revaluations[0].date, test::day("2026-06-30"));
}

TEST(StudioYear2026Test, StatementImportLeavesThePayoutOnceAndItsDuplicateVoid) {
    const auto& built = year2026Books();
    const Workspace& w = built.builder.w;
    const auto imported = entries2026(w, "STRIPE PAYOUT ST-8K2P");
    // Voiding does not remove an entry, so both imports are still found. They come in the order
    // recorded, which puts the original first and the copy second.
    ASSERT_EQ(imported.size(), 2u);
    EXPECT_EQ(imported[0].date, test::day("2026-09-04"));
    EXPECT_EQ(imported[0].status, EntryStatus::posted);
    EXPECT_EQ(imported[0].source, EntrySource::imported("mercury-2026-09.csv"));
    EXPECT_EQ(imported[1].status, EntryStatus::void_);
    EXPECT_EQ(imported[1].source, EntrySource::imported("Mercury statement September (1).csv"));
    // The note names the file that holds the surviving record, so it must agree with the source of
    // the first entry above.
    EXPECT_EQ(imported[1].voidNote, "Imported twice: the same payout is already in from mercury-2026-09.csv.");

    // The loop indexes the rules by position, so their number is asserted first and their order is
    // part of what is checked.
    ASSERT_EQ(w.importRules.size(), 3u);
    const std::vector<std::pair<const char*, int>> uses{{"STRIPE PAYOUT", 3}, {"AWS", 4}, {"FIGMA", 1}};
    for (std::size_t i = 0; i < uses.size(); ++i) {
        EXPECT_EQ(w.importRules[i].text, uses[i].first);
        EXPECT_EQ(w.importRules[i].uses, uses[i].second) << uses[i].first;
    }
    // The mapping guessed from the statement's header reads its dates, texts and amounts.
    const auto mapping = w.statementMappings.find(built.builder.a.mercury.id);
    // Mappings are kept by bank account id. Both statements belong to the Mercury account, which
    // is why two imports leave a single mapping.
    ASSERT_NE(mapping, w.statementMappings.end());
    EXPECT_TRUE(isComplete(mapping->second));
    EXPECT_EQ(w.statementMappings.size(), 1u);
}

// The copy of the statement is voided only as a duplicate: when the first import is not in
// the books, it is the payout's only record and stays posted.
TEST(StudioYear2026Test, CopyOfTheStatementStaysPostedWithoutTheFirstImport) {
    SampleLog log("Sample: ");
    StudioBuilder builder(log);
    // Only the opening is built, so the first import never took place and there is no original for
    // the copy to match.
    builder.opening();
    // This calls the single step directly, apart from the year that normally runs it after the
    // first import.
    builder.importSeptemberPayoutAgain(StudioBuilder::day(2026, 9, 4));
    EXPECT_TRUE(log.refusals().empty());
    const auto imported = entries2026(builder.w, "STRIPE PAYOUT ST-8K2P");
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].status, EntryStatus::posted);
    EXPECT_FALSE(imported[0].voidNote);
    // The posted copy counts in full: 7,710, the same amount the monthly test adds for September.
    // A void entry would leave this account without it.
    EXPECT_EQ(ledgerOf(builder.w).balance(builder.a.templates, test::day("2026-09-30")), Decimal(7'710));
}

TEST(StudioYear2026Test, WithoutTheCampaignInvoiceNothingIsCreditedOrRefunded) {
    SampleLog log("Sample: ");
    StudioBuilder builder(log);
    builder.opening();
    // States the starting point: the opening does not make the campaign invoice, the year 2025
    // does, and that stage is skipped here.
    ASSERT_FALSE(builder.kestrelCampaign);
    builder.year2026();
    // The steps that depend on the invoice are passed over without being tried, so the log stays
    // empty. An attempt the books turned down would appear in it.
    EXPECT_TRUE(log.refusals().empty());
    const Workspace& w = builder.w;
    EXPECT_TRUE(std::none_of(w.documents.begin(), w.documents.end(),
                             [](const BusinessDocument& one) { return one.isCreditNote(); }));
    for (const auto& document : w.documents) {
        for (const auto& payment : document.payments) {
            // A refund is recorded as a payment with a negative amount, so payments that are all
            // above zero mean that nothing was refunded.
            EXPECT_GT(payment.amount.signum(), 0) << document.number;
        }
    }
}

// What the stage adds when every step succeeds: the campaign invoice of November 2025 is
// paid, credited four cut-downs and refunded them.
TEST(StudioYear2026Test, StageAddsItsEntriesDocumentsAndTheCampaignCredit) {
    const auto& built = year2026Books();
    ASSERT_TRUE(built.builder.kestrelCampaign);
    const Workspace& before = built.before;
    const Workspace& w = built.builder.w;
    // A wrong count ends the test, because the next check steps over the earlier entries by their
    // number. That relies on the stage adding its entries at the end of the list.
    ASSERT_EQ(w.entries.size() - before.entries.size(), 60u);
    EXPECT_EQ(std::count_if(w.entries.begin() + static_cast<std::ptrdiff_t>(before.entries.size()), w.entries.end(),
                            [](const JournalEntry& entry) { return entry.status == EntryStatus::void_; }),
              1);
    // The five are the withholding payments for the last quarter of 2025 and the first three of
    // 2026, and the sales-tax payment for 2025.
    EXPECT_EQ(std::count_if(w.entries.begin(), w.entries.end(),
                            [](const JournalEntry& entry) {
                                return entry.date.year() == 2026 && entry.memo.find(" return · ") != std::string::npos;
                            }),
              5);
    // Four retainer invoices, the website invoice, the credit note, two quotes, the bill and five
    // other invoices make fourteen.
    EXPECT_EQ(w.documents.size() - before.documents.size(), 14u);

    const auto codes = taxCodesOf(w);
    const auto* campaign = documentWithID(w, built.builder.kestrelCampaign);
    ASSERT_NE(campaign, nullptr);
    // A credit note is a document of its own that points back to the invoice it reduces, so it is
    // found from the campaign's id.
    const auto credit = std::find_if(w.documents.begin(), w.documents.end(),
                                     [&](const BusinessDocument& one) { return one.creditFor == campaign->id; });
    ASSERT_NE(credit, w.documents.end());
    EXPECT_EQ(credit->status, DocumentStatus::issued);
    EXPECT_EQ(credit->memo, "Four cut-downs were dropped from the campaign.");
    // The credit note's total is positive, while the refund below is negative: the first lowers
    // what the customer owes, the second is money going back.
    EXPECT_EQ(credit->total(codes), Decimal(1'200));
    ASSERT_EQ(campaign->payments.size(), 2u);
    EXPECT_EQ(campaign->payments[0].date, test::day("2026-01-08"));
    EXPECT_EQ(campaign->payments[1].date, test::day("2026-02-06"));
    EXPECT_EQ(campaign->payments[1].amount, Decimal(-1'200));
    EXPECT_EQ(campaign->payments[1].bankAccountID, built.builder.a.mercury.id);
    // Both must be zero at once. The invoice of 9,600 less the credit of 1,200 leaves 8,400, and
    // 9,600 received less 1,200 refunded is the same.
    EXPECT_EQ(refundDue(*campaign, codes), Decimal(0));
    EXPECT_EQ(leftToPay(*campaign, codes), Decimal(0));
}

// Withholding is paid through the third quarter of 2026 and the fourth is still owed; the
// sales-tax return of 2025 is paid and the one of 2026 open.
TEST(StudioYear2026Test, ReturnsArePaidUpToTheThirdQuarter) {
    const auto& built = year2026Books();
    const auto& a = built.builder.a;
    // Returns are worked out from the books for a given day, so periods nobody has paid appear
    // among them too, which the stored filings would not show.
    const auto returns = taxReturns(built.builder.w, test::day("2026-12-31"));
    const auto find = [&](const Account& account, const char* start) -> const TaxReturn* {
        const auto found = std::find_if(returns.begin(), returns.end(), [&](const TaxReturn& one) {
            // The account must match as well as the start: 1 January 2026 begins both a
            // withholding quarter and the sales-tax year.
            return one.account.id == account.id && one.period.start == test::day(start);
        });
        return found == returns.end() ? nullptr : &*found;
    };
    // The first of these is the last quarter of 2025, which the previous stage left owing; it
    // falls to this year to pay it.
    for (const char* start : {"2025-10-01", "2026-01-01", "2026-04-01", "2026-07-01"}) {
        const auto* paid = find(a.withholding, start);
        ASSERT_NE(paid, nullptr) << start;
        EXPECT_TRUE(paid->isPaid()) << start;
    }
    const auto* fourth = find(a.withholding, "2026-10-01");
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->isPaid());
    EXPECT_EQ(fourth->netOwed(), Decimal(1'425));
    const auto* sales2025 = find(a.salesTax, "2025-01-01");
    ASSERT_NE(sales2025, nullptr);
    // What a return owes is not lowered by paying it: this one is above zero and paid at the same
    // time. Being paid has to be asked for separately.
    EXPECT_GT(sales2025->netOwed().signum(), 0);
    EXPECT_TRUE(sales2025->isPaid());
    const auto* sales2026 = find(a.salesTax, "2026-01-01");
    ASSERT_NE(sales2026, nullptr);
    EXPECT_FALSE(sales2026->isPaid());
    // SALES on the Harbor invoice's 15,460.
    EXPECT_EQ(sales2026->netOwed(), test::dec("1333.43"));
}

TEST(StudioYear2026Test, TwoBuildsDifferOnlyInTheirIds) {
    SampleLog log("Sample: ");
    // A full second build through all three stages, in the same order as the shared one, since
    // leaving out a stage would change more than the ids.
    StudioBuilder again(log);
    again.opening();
    again.year2025();
    again.year2026();
    // Ids are made fresh in each build, so the comparison leaves them out. Whatever else differs
    // would mean that the builder depends on something outside its own steps.
    test::expectSameWithoutIds(year2026Books().builder.w, again.w);
}

} // namespace
} // namespace kelvo
