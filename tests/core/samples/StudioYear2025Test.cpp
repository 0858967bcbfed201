// The demo books' year 2025: its months of entries, its tax settlements and its documents.

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

#include "core/books/Closing.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Contact.h"
#include "core/samples/StudioBuilder.h"
#include "support/SampleBooks.h"
#include "support/Values.h"

namespace kelvo {
namespace {

/// The demo builder after its opening and the year 2025, with what was there after the opening
/// alone and what the books refused.
struct Studio2025 {
    // The log is declared before the builder because members are constructed in declaration order.
    // The builder reports its refusals into this very object, which the tests read after the
    // build.
    SampleLog log{"Sample: "};
    StudioBuilder builder{log};
    Workspace opened;

    // The stages run in calendar order, the opening first and the year on top of it. The snapshot
    // has to be taken between the two calls.
    Studio2025() {
        builder.opening();
        // The snapshot is a full copy, so the year's later changes to the builder's books don't
        // reach it. The entries and documents of 2025 are found by comparing the two workspaces.
        opened = builder.w;
        builder.year2025();
    }
};

/// Built once for the tests of this file, which only read it.
const Studio2025& studio2025() {
    // A function-local static is built on the first call, so whichever test runs first, or alone
    // under a filter, pays for the build and the others share it. It is const because a change
    // made by one test would show in the next.
    static const Studio2025 built;
    return built;
}

/// The entries the year added, in the order they were made.
std::vector<JournalEntry> entries2025(const Studio2025& studio) {
    // The year's entries are told apart by id and not by date. An entry the year posted with a
    // date outside 2025 is therefore still returned, and the date checks below can catch it.
    std::unordered_set<Uuid> before;
    for (const auto& entry : studio.opened.entries) before.insert(entry.id);
    std::vector<JournalEntry> added;
    for (const auto& entry : studio.builder.w.entries) {
        if (!before.contains(entry.id)) added.push_back(entry);
    }
    // Entry numbers follow the order entries were made in.
    std::sort(added.begin(), added.end(),
              [](const JournalEntry& x, const JournalEntry& y) { return x.number < y.number; });
    return added;
}

// Gives one amount for each line on the account, in the order of the entries passed in, and
// matches the whole memo exactly. The debit is added without a look at its value, so a line that
// credits the account counts as an element too.
std::vector<Decimal> debits2025On(const std::vector<JournalEntry>& entries, std::string_view memo,
                                  const Account& account) {
    std::vector<Decimal> amounts;
    for (const auto& entry : entries) {
        if (entry.memo != memo) continue;
        for (const auto& line : entry.lines) {
            if (line.accountID == account.id) amounts.push_back(line.debit);
        }
    }
    return amounts;
}

TEST(StudioYear2025Test, ReportsNothingAndLeavesValidBalancedBooks) {
    const Studio2025& studio = studio2025();
    // Each refusal becomes its own failure and the test goes on, so a single run names every step
    // the books turned down together with the sentence they gave.
    for (const auto& refusal : studio.log.refusals()) {
        ADD_FAILURE() << refusal.stage << ": " << refusal.action << " failed: " << refusal.sentence;
    }
    const Workspace& w = studio.builder.w;
    // validate() is handed the ids of the accounts that exist, along with the minor units of the
    // reporting currency, and signals a bad entry by throwing.
    std::unordered_set<Uuid> accounts;
    for (const auto& account : w.accounts) accounts.insert(account.id);
    for (const auto& entry : w.entries) {
        EXPECT_EQ(entry.status, EntryStatus::posted) << entry.number;
        EXPECT_NO_THROW(entry.validate(accounts, w.reporting.minorUnits())) << entry.number << " " << entry.memo;
    }
    // The rows of the trial balance are not expected to cancel out by themselves. Debits exceed
    // credits by what earlierYearsEarnings() gives for the same day, so both calls must use the
    // same date and ledger.
    const Ledger ledger = ledgerOf(w);
    Decimal debits, credits;
    for (const auto& row : trialBalance(ledger, test::day("2025-12-31"))) {
        debits += row.debit;
        credits += row.credit;
    }
    EXPECT_EQ(debits - credits, earlierYearsEarnings(ledger, test::day("2025-12-31")));
    // Encoding and decoding must bring back an equal workspace, so a field that is lost on the way
    // and takes part in the comparison shows up here.
    EXPECT_TRUE(Workspace::decode(w.encoded()) == w);

    // Only the ids differ from one build to the next.
    const Studio2025 again;
    // The second build must be a new object, since studio2025() would hand back the same one and
    // the comparison would prove nothing.
    test::expectSameWithoutIds(w, again.builder.w);
}

TEST(StudioYear2025Test, EntriesAreMadeInDateOrderOnWorkingDays) {
    const auto added = entries2025(studio2025());
    ASSERT_FALSE(added.empty());
    // The list is sorted by entry number, so its front is the first entry the year made. With
    // dates that never go back, checking this one keeps all of them after the opening year.
    EXPECT_GT(added.front().date, test::day("2024-12-31"));
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Weekdays are numbered from Sunday as 1 to Saturday as 7, so these two values are the
        // weekend. Monday 6 January 2025, the first payout's date, is a 2 and passes. Public
        // holidays are not looked at.
        const int weekday = added[i].date.weekday();
        EXPECT_TRUE(weekday != 1 && weekday != 7) << added[i].number << " " << added[i].date.toString();
        // The first entry has no predecessor to compare with. Equal dates are allowed, since
        // several entries may fall on one day.
        if (i > 0) {
            EXPECT_LE(added[i - 1].date, added[i].date) << added[i].number;
        }
        EXPECT_EQ(added[i].date.year(), 2025) << added[i].number;
    }
}

TEST(StudioYear2025Test, PayoutsCardAndTaxAccountsCarryTheYearsFigures) {
    const Studio2025& studio = studio2025();
    const StudioBuilder& b = studio.builder;
    // The count below can be traced to the document tests: the two quotes post nothing, which
    // leaves six documents beside the retainers. Five of those six are paid, and with the four
    // retainer payments that makes nine.
    const auto added = entries2025(studio);
    // Payouts, payrolls, card purchases and payments, top-ups, withholding payments, the two
    // settlements, depreciation, four retainer invoices, six other documents and nine payments.
    EXPECT_EQ(added.size(), 58u);
    const Ledger ledger = ledgerOf(b.w);

    // Payouts credit this account, yet its balance is expected as a positive number: balance()
    // counts an income account in its own direction. The same holds for the card and tax accounts
    // below, where a positive figure is money owed.
    EXPECT_EQ(ledger.balance(b.a.templates, test::day("2025-12-31")), test::dec("54640"));
    EXPECT_EQ(debits2025On(added, "Stripe payout", b.a.mercury).size(), 12u);
    // The amounts come in entry order, so this checks which payment came first as well as what was
    // paid.
    EXPECT_EQ(debits2025On(added, "Amex payment", b.a.amex),
              (std::vector<Decimal>{test::dec("2780"), test::dec("9130")}));
    EXPECT_EQ(ledger.balance(b.a.amex, test::day("2025-12-31")), Decimal());
    EXPECT_EQ(debits2025On(added, "MacBook Pro 14\" × 2", b.a.equipment), (std::vector<Decimal>{test::dec("6400")}));
    EXPECT_EQ(debits2025On(added, "Depreciation · 2025", b.a.depreciation), (std::vector<Decimal>{test::dec("5600")}));
    // Payroll memos end in their month, as in "Payroll · Jan 2025", so they are counted by prefix.
    // The top-ups share one fixed memo and are compared whole.
    EXPECT_EQ(std::count_if(added.begin(), added.end(),
                            [](const JournalEntry& entry) { return entry.memo.starts_with("Payroll · "); }),
              12);
    EXPECT_EQ(std::count_if(added.begin(), added.end(),
                            [](const JournalEntry& entry) { return entry.memo == "Top up Wise · rupiah for payroll"; }),
              2);

    // Both 2024 returns are settled in January; every withholding of 2025 but the last
    // quarter's is paid within the year, and the Harbor invoice is the year's one sale taxed.
    EXPECT_EQ(ledger.balance(b.a.salesTax, test::day("2025-01-28")), Decimal());
    // This is exactly the tax of the Harbor invoice, which the documents test reads from the
    // document itself. The 2024 tax was paid off in January and adds nothing.
    EXPECT_EQ(ledger.balance(b.a.salesTax, test::day("2025-12-31")), test::dec("1035.01"));
    // The last quarter of 2024 is already paid by this day, so what remains is January's payroll
    // alone: 450. Three such months make the 1,350 of a quarter.
    EXPECT_EQ(ledger.balance(b.a.withholding, test::day("2025-01-28")), test::dec("450"));
    // Twelve months at 450 are 5,400. The three quarters paid within the year take off 3 × 1,350 =
    // 4,050, which leaves the fourth quarter's 1,350.
    EXPECT_EQ(ledger.balance(b.a.withholding, test::day("2025-12-31")), test::dec("1350"));

    // The rows stand in the order the filings were recorded, which is by payment date and not by
    // period. The withholding of late 2024 comes first, paid on 14 January, ahead of the sales tax
    // paid on the 28th.
    const struct {
        const char *start, *end, *due, *paidOn, *amount;
        const Account* account;
    } filings[] = {
        {"2024-10-01", "2024-12-31", "2025-01-15", "2025-01-14", "1350", &b.a.withholding},
        {"2024-01-01", "2024-12-31", "2025-01-31", "2025-01-28", "1180", &b.a.salesTax},
        {"2025-01-01", "2025-03-31", "2025-04-15", "2025-04-15", "1350", &b.a.withholding},
        {"2025-04-01", "2025-06-30", "2025-07-15", "2025-07-15", "1350", &b.a.withholding},
        {"2025-07-01", "2025-09-30", "2025-10-15", "2025-10-15", "1350", &b.a.withholding},
    };
    // A wrong count ends the test here, because the loop indexes both lists with the same counter.
    ASSERT_EQ(b.w.taxFilings.size(), std::size(filings));
    for (std::size_t i = 0; i < std::size(filings); ++i) {
        const TaxFiling& filing = b.w.taxFilings[i];
        const auto& expected = filings[i];
        SCOPED_TRACE(expected.start);
        EXPECT_EQ(filing.accountID, expected.account->id);
        EXPECT_EQ(filing.period.start, test::day(expected.start));
        EXPECT_EQ(filing.period.end, test::day(expected.end));
        EXPECT_EQ(filing.period.due, test::day(expected.due));
        EXPECT_EQ(filing.paidOn, test::day(expected.paidOn));
        EXPECT_EQ(filing.amount, test::dec(expected.amount));
        // The optional is dereferenced in the next check, so an absent entry must stop the test
        // first.
        ASSERT_TRUE(filing.entryID.has_value());
        EXPECT_TRUE(std::any_of(added.begin(), added.end(),
                                [&](const JournalEntry& entry) { return entry.id == *filing.entryID; }));
        // Paying a return and filing it are kept apart: the builder records the payment and its
        // entry, and the filing date stays empty.
        EXPECT_FALSE(filing.filedOn.has_value());
    }
}

TEST(StudioYear2025Test, RetainerInvoicesArePaidBeforeTheyAreDue) {
    const StudioBuilder& b = studio2025().builder;
    const auto codes = taxCodesOf(b.w);
    // Each due date is 60 days after the issue date: 3 February plus 60 days is 4 April, and 3
    // November plus 60 days is 2 January of the next year.
    const struct {
        const char *date, *due, *paid;
    } retainers[] = {
        {"2025-02-03", "2025-04-04", "2025-03-14"},
        {"2025-05-05", "2025-07-04", "2025-06-11"},
        {"2025-08-04", "2025-10-03", "2025-09-12"},
        {"2025-11-03", "2026-01-02", "2025-12-09"},
    };
    std::vector<const BusinessDocument*> made;
    for (const auto& document : b.w.documents) {
        // Invoices made from a recurring item carry its id, which is how the retainer's are picked
        // out. The pointers stay valid because the shared books no longer change.
        if (document.repeatID == b.acmeItemID) made.push_back(&document);
    }
    ASSERT_EQ(made.size(), std::size(retainers));
    for (std::size_t i = 0; i < made.size(); ++i) {
        const BusinessDocument& invoice = *made[i];
        SCOPED_TRACE(retainers[i].date);
        EXPECT_EQ(invoice.issueDate, test::day(retainers[i].date));
        EXPECT_EQ(invoice.dueDate, test::day(retainers[i].due));
        EXPECT_EQ(invoice.status, DocumentStatus::issued);
        EXPECT_EQ(invoice.contactID, b.acme.id);
        EXPECT_EQ(invoice.reference, "PO 3318-2025");
        EXPECT_EQ(invoice.total(codes), test::dec("21000"));
        ASSERT_EQ(invoice.payments.size(), 1u);
        EXPECT_EQ(invoice.payments[0].date, test::day(retainers[i].paid));
        EXPECT_EQ(invoice.payments[0].bankAccountID, b.a.mercury.id);
        // Being paid is worked out from the payments and the total with tax. It is not a status:
        // the same invoice is still issued above.
        EXPECT_TRUE(isPaid(invoice, codes));
    }
}

TEST(StudioYear2025Test, DocumentsAreMadeNumberedAndSettledAsTheYearTellsThem) {
    const Studio2025& studio = studio2025();
    const StudioBuilder& b = studio.builder;
    const auto codes = taxCodesOf(b.w);
    // Eight documents from the table below and the retainer's four make twelve.
    EXPECT_EQ(b.w.documents.size() - studio.opened.documents.size(), 12u);

    // A null reference means the document has none, a null payment date means it is still open,
    // and an empty quote status means it is not a quote. Rows stand in the order the documents are
    // made, and the checks after the loop refer to them by index, so a new row shifts those
    // indexes.
    const struct {
        const char* label;
        DocumentKind kind;
        const Contact* contact;
        const char *date, *due, *currency, *rate, *reference, *subtotal;
        std::optional<QuoteStatus> quote;
        const char *paid, *paymentRate;
        const Account* bank;
    } expected[] = {
        {"Halcyon quote", DocumentKind::invoice, &b.halcyon, "2025-02-20", "2025-03-22", "IDR", "16350", "PR-HL-0219",
         "180000000", QuoteStatus::accepted, nullptr, nullptr, nullptr},
        {"invoice from the Halcyon quote", DocumentKind::invoice, &b.halcyon, "2025-03-10", "2025-04-09", "IDR",
         "16450", "PR-HL-0219", "180000000", std::nullopt, "2025-05-20", "16400", &b.a.wise},
        {"Harbor invoice", DocumentKind::invoice, &b.harbor, "2025-05-12", "2025-06-02", "USD", "1", "HG-PO-1182",
         "12000", std::nullopt, "2025-06-20", "1", &b.a.mercury},
        {"contractors' bill", DocumentKind::bill, &b.contractors, "2025-06-16", "2025-07-16", "USD", "1", "SC-2291",
         "3600", std::nullopt, "2025-07-16", "1", &b.a.mercury},
        {"Northgate quote", DocumentKind::invoice, &b.northgate, "2025-07-08", "2025-07-29", "USD", "1", nullptr,
         "22500", QuoteStatus::declined, nullptr, nullptr, nullptr},
        {"Juniper invoice", DocumentKind::invoice, &b.juniper, "2025-09-10", "2025-10-10", "SGD", "1.29", nullptr,
         "24000", std::nullopt, "2025-11-07", "1.302", &b.a.wise},
        {"Halcyon website invoice", DocumentKind::invoice, &b.halcyon, "2025-10-03", "2025-11-02", "IDR", "16550",
         "PR-HL-0388", "160000000", std::nullopt, "2025-12-12", "16700", &b.a.wise},
        {"Kestrel invoice", DocumentKind::invoice, &b.kestrel, "2025-11-18", "2025-12-18", "USD", "1", nullptr, "9600",
         std::nullopt, nullptr, nullptr, nullptr},
    };
    std::vector<const BusinessDocument*> made;
    for (const auto& document : b.w.documents) {
        // A document without a repeat id also differs from the retainer's, so one-off documents
        // are kept.
        if (document.repeatID != b.acmeItemID) made.push_back(&document);
    }
    ASSERT_EQ(made.size(), std::size(expected));
    for (std::size_t i = 0; i < made.size(); ++i) {
        const BusinessDocument& document = *made[i];
        const auto& want = expected[i];
        SCOPED_TRACE(want.label);
        EXPECT_EQ(document.kind, want.kind);
        EXPECT_EQ(document.contactID, want.contact->id);
        EXPECT_EQ(document.issueDate, test::day(want.date));
        EXPECT_EQ(document.dueDate, test::day(want.due));
        EXPECT_EQ(document.currency, CurrencyCode(want.currency));
        EXPECT_EQ(document.rate, test::dec(want.rate));
        // A std::string must not be built from a null pointer, so a missing reference is turned
        // into an empty optional before the comparison.
        EXPECT_EQ(document.reference, want.reference ? std::optional<std::string>(want.reference) : std::nullopt);
        EXPECT_EQ(document.subtotal(), test::dec(want.subtotal));
        EXPECT_EQ(document.quoteStatus, want.quote);
        EXPECT_FALSE(document.memo.has_value());
        EXPECT_FALSE(document.brandID.has_value());
        EXPECT_FALSE(document.number.empty());
        if (want.quote) {
            // Quotes are saved, never issued or posted.
            EXPECT_EQ(document.status, DocumentStatus::draft);
            EXPECT_FALSE(document.entryID.has_value());
            EXPECT_TRUE(document.payments.empty());
            continue;
        }
        EXPECT_EQ(document.status, DocumentStatus::issued);
        EXPECT_TRUE(document.entryID.has_value());
        // Only the Kestrel invoice takes this way out. That it is really open is checked after the
        // loop.
        if (!want.paid) continue;
        ASSERT_EQ(document.payments.size(), 1u);
        const Payment& payment = document.payments[0];
        EXPECT_EQ(payment.date, test::day(want.paid));
        EXPECT_EQ(payment.rate, test::dec(want.paymentRate));
        EXPECT_EQ(payment.bankAccountID, want.bank->id);
        EXPECT_TRUE(isPaid(document, codes));
        // Paid late, except the bill, which is paid on its due date.
        EXPECT_EQ(document.dueDate.daysUntil(payment.date) > 0, document.kind == DocumentKind::invoice);
    }

    const BusinessDocument& halcyonQuote = *made[0];
    const BusinessDocument& northgateQuote = *made[4];
    // Converting a quote leaves it in the books and points it at the new invoice. The two share
    // reference and subtotal but not the rate: 16,350 on the quote's day and 16,450 on the
    // invoice's.
    EXPECT_EQ(halcyonQuote.convertedTo, made[1]->id);
    EXPECT_FALSE(northgateQuote.convertedTo.has_value());
    // Numbers are text, so this is an alphabetical comparison. It holds while the numbers of one
    // series keep the same width.
    EXPECT_LT(halcyonQuote.number, northgateQuote.number);
    const auto& prints = made[2]->lines[0];
    EXPECT_EQ(prints.unit, "pcs");
    EXPECT_EQ(prints.discount, (LineDiscount{LineDiscountKind::percent, test::dec("5")}));
    EXPECT_EQ(prints.taxCodeID, b.sales.id);
    EXPECT_EQ(made[2]->tax(codes), test::dec("1035.01"));

    // The open customer invoice at the end of the year, overdue since 2025-12-18, which the
    // year 2026 reads back.
    const BusinessDocument& kestrel = *made[7];
    EXPECT_EQ(b.kestrelCampaign, kestrel.id);
    // The due day itself still counts as on time; the invoice is overdue from the day after.
    EXPECT_TRUE(isOverdue(kestrel, test::day("2025-12-19"), codes));
    EXPECT_FALSE(isOverdue(kestrel, test::day("2025-12-18"), codes));
    // Bills and retainer invoices pass through this loop too, so it also proves that nothing else
    // was left unpaid. Quotes drop out because they stay drafts.
    std::vector<Uuid> open;
    for (const auto& document : b.w.documents) {
        if (document.status == DocumentStatus::issued && !isPaid(document, codes)) open.push_back(document.id);
    }
    EXPECT_EQ(open, std::vector<Uuid>{kestrel.id});

    // The foreign payments clear their documents at a later rate, the difference booked to the
    // exchange account.
    const auto foreign = [&](const BusinessDocument& document) {
        // Reads the first payment without a check, so it may be called only for documents whose
        // payment was confirmed in the loop above.
        return std::any_of(b.w.entries.begin(), b.w.entries.end(), [&](const JournalEntry& entry) {
            return entry.id == document.payments[0].entryID &&
                   std::any_of(entry.lines.begin(), entry.lines.end(),
                               [&](const JournalLine& line) { return line.accountID == b.a.exchange.id; });
        });
    };
    // These are the three paid documents in a foreign currency. Each is paid at another rate than
    // it was issued at: 16,450 and 16,400, 1.29 and 1.302, 16,550 and 16,700.
    for (const std::size_t i : {1u, 5u, 6u}) {
        EXPECT_TRUE(foreign(*made[i])) << expected[i].label;
    }
}

TEST(StudioYear2025Test, RefusedSettlementsAreReportedAndLeaveNoFiling) {
    // With January closed the books refuse every step dated in it; the 2024 returns stay unpaid
    // and unfiled, and the rest of the year goes on.
    SampleLog log("Sample: ");
    // This test closes a month halfway through the build, so it needs books of its own and cannot
    // use the shared ones.
    StudioBuilder builder(log);
    builder.opening();
    // The closing has to come after the opening, which must still be able to post, and before the
    // year, whose January steps are to meet closed books.
    closeBooks(builder.w, test::day("2025-01-31"), test::day("2025-02-01"));
    builder.year2025();

    std::vector<std::string> refused;
    for (const auto& refusal : log.refusals()) {
        EXPECT_EQ(refusal.stage, "year 2025");
        EXPECT_FALSE(refusal.sentence.empty());
        refused.push_back(refusal.action);
    }
    // The list is in the order the steps were tried. It names each step by its action, so
    // rewording an action in the builder changes this expectation.
    EXPECT_EQ(refused, (std::vector<std::string>{"stripe 2025-01-06", "WHT-5 return · Q4 2024", "Payroll · Jan 2025",
                                                 "SALES return · 2024", "card · AWS · January usage"}));
    EXPECT_TRUE(std::none_of(builder.w.taxFilings.begin(), builder.w.taxFilings.end(),
                             [](const TaxFiling& filing) { return filing.period.start.year() == 2024; }));
    // Of the five filings of a full build, the two for 2024 are gone and the first three quarters
    // of 2025 remain, although January's payroll was refused as well.
    EXPECT_EQ(builder.w.taxFilings.size(), 3u);
    // The date lies before the Harbor invoice of 12 May, the year's one taxed sale, so the balance
    // is the unpaid 2024 tax and nothing else.
    EXPECT_EQ(ledgerOf(builder.w).balance(builder.a.salesTax, test::day("2025-04-30")), test::dec("1180"));
    // The Kestrel invoice is made in November, so its id being set shows that the stage carried on
    // to its late steps.
    ASSERT_TRUE(builder.kestrelCampaign.has_value());
}

} // namespace
} // namespace kelvo
