/*
 * Checks how tax returns are worked out from posted journal entries: the amounts of a period, the
 * periods themselves, the status on a given day and the ledger balance a return is compared with.
 * Tests that need books build their own, post entries through the TaxBooks helpers and then ask
 * either for one return over a stated period or for the returns of the whole books. A stored
 * filing links a period to the entry that paid it, so it sets the status and also keeps that entry
 * out of the amounts. The day counted as today is passed in, so no result depends on the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ledger/Ledger.h"
#include "core/records/BusinessDocument.h"
#include "core/tax/TaxReturn.h"
#include "support/JournalRecords.h"
#include "support/SampleBooks.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;
using Status = TaxReturn::Status;

// Both ends of the period belong to it: the purchase on 31 March counts and the sale on 1 April
// does not. Sales come to 100 plus the converted 100. Had a draft or void sale slipped in, the
// total would be 500 higher.
TEST(TaxReturnTest, CountsSalesPurchasesAndTaxOfThePeriod) {
    TaxBooks t;
    t.sale("2024-01-01", "100", "10");
    t.purchase("2024-03-31", "200", "20");
    t.sale("2024-04-01", "999", "99");                     // the day after the period
    t.sale("2024-02-01", "500", "50", EntryStatus::draft); // drafts never count
    t.sale("2024-02-01", "500", "50", EntryStatus::void_); // nor void entries
    // A foreign line: 110 at 1.1 counts 100; a value adjustment counts as given, rounded.
    JournalLine foreign = TaxBooks::line(t.sales, "0", "110", &t.salesTax);
    foreign.currency = CurrencyCode::eur();
    foreign.rate = dec("1.1");
    // Debit and credit are both zero, so the adjustment is all this line brings. A negative
    // adjustment on the tax account raises the tax collected: -10.004 is rounded to 10.00 and
    // joins the 10 of the first sale, giving exactly 20.
    JournalLine adjusted = TaxBooks::line(t.vat, "0", "0");
    adjusted.valueAdjustment = dec("-10.004");
    t.post("2024-02-10", {TaxBooks::line(t.bank, "110", "0"), foreign, adjusted});

    const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    EXPECT_EQ(r.taxableSales, dec("200"));
    EXPECT_EQ(r.collected, dec("20"));
    EXPECT_EQ(r.taxablePurchases, dec("200"));
    EXPECT_EQ(r.reclaimed, dec("20"));
    // Owed is collected less reclaimed, 20 - 20 here, so tax on purchases offsets tax on sales
    // within the same return.
    EXPECT_EQ(r.computedOwed(), dec("0"));
    EXPECT_EQ(r.kind(), TaxCode::Kind::sales);
}

TEST(TaxReturnTest, CreditNotesLowerTheirOwnSideAndFilingPaymentsStayOut) {
    TaxBooks t;
    t.sale("2024-01-05", "100", "10");
    t.purchase("2024-01-06", "200", "20");
    const Uuid salesNote = t.post("2024-01-07", {TaxBooks::line(t.sales, "50", "0", &t.salesTax),
                                                 TaxBooks::line(t.vat, "5", "0"), TaxBooks::line(t.bank, "0", "55")});
    const Uuid purchaseNote =
        t.post("2024-01-08", {TaxBooks::line(t.bank, "22", "0"), TaxBooks::line(t.expenses, "0", "20", &t.purchaseTax),
                              TaxBooks::line(t.vat, "0", "2")});
    // Both notes have creditFor set, and the document's kind picks the side. The invoice takes 50
    // and 5 off the sales side (100 - 50, 10 - 5), the bill takes 20 and 2 off the purchase side
    // (200 - 20, 20 - 2). The 5 is a debit on the tax account, yet it lowers collected instead of
    // raising reclaimed.
    for (auto [entry, kind] :
         {std::pair{salesNote, DocumentKind::invoice}, std::pair{purchaseNote, DocumentKind::bill}}) {
        BusinessDocument note;
        note.id = Uuid::random();
        note.kind = kind;
        note.creditFor = Uuid::random();
        note.entryID = entry;
        t.books.documents.append(note);
    }
    // The entry that paid a stored filing of any period is left out, whatever its lines.
    const Uuid paid = t.payment("2024-02-01", "77");
    // The filing covers the last quarter of 2023 while its payment is dated inside the quarter
    // tested, so the entry must be recognised by its id and not by the filing's period. Reclaimed
    // stays at 18, without the 77.
    t.file(t.filing("2023-10-01", "2023-12-31", "77", "2024-02-01", paid));

    const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    EXPECT_EQ(r.taxableSales, dec("50"));
    EXPECT_EQ(r.collected, dec("5"));
    EXPECT_EQ(r.taxablePurchases, dec("180"));
    EXPECT_EQ(r.reclaimed, dec("18"));
}

TEST(TaxReturnTest, ExemptSalesCountOnSalesReturnsOnly) {
    TaxBooks t;
    Account other = test::makeAccount("2210", "Input Tax", AccountType::liability);
    TaxCode inputOnly = TaxBooks::makeCode("IO", TaxCode::Kind::purchase, "0.05", other.id);
    // The rate is zero but the code names the tax account itself, and that link, not the rate,
    // makes its 200 taxable. The exempt code's 100 goes to the separate exempt figure.
    TaxCode zeroOwn = TaxBooks::makeCode("Z0", TaxCode::Kind::sales, "0", t.vat.id);
    t.books.accounts.append(other);
    t.books.taxCodes.append(inputOnly);
    t.books.taxCodes.append(zeroOwn);
    t.post("2024-01-10", {TaxBooks::line(t.bank, "300", "0"), TaxBooks::line(t.sales, "0", "100", &t.exempt),
                          TaxBooks::line(t.sales, "0", "200", &zeroOwn)});

    const TaxPeriod q1{day("2024-01-01"), day("2024-03-31"), std::nullopt};
    const TaxReturn salesReturn = taxReturn(t.books, t.vat, {t.salesTax, t.purchaseTax, zeroOwn}, q1);
    EXPECT_EQ(salesReturn.exemptSales, dec("100"));
    EXPECT_EQ(salesReturn.taxableSales, dec("200")) << "a zero-rate code of the account is taxable, not exempt";
    // The books and the quarter are the same as for the sales return, and the exempt sale is still
    // in them. Only the codes passed differ: with a purchase code alone the return becomes a
    // purchase return, and the exempt 100 is not reported a second time.
    const TaxReturn purchaseReturn = taxReturn(t.books, other, {inputOnly}, q1);
    EXPECT_EQ(purchaseReturn.kind(), TaxCode::Kind::purchase);
    EXPECT_EQ(purchaseReturn.exemptSales, dec("0"));
}

TEST(TaxReturnTest, MatchedPaymentsStayOutAndCreditsCountInTheirPeriod) {
    TaxBooks t;
    t.sale("2024-01-05", "100", "10");
    const Uuid matched = t.payment("2024-01-20", "10");
    const Uuid credited = t.payment("2024-02-20", "4");
    TaxPaymentMatch match;
    // A matched payment is left out as a payment, so the 10 never reaches reclaimed. The second is
    // matched as well but has a credit of 4, and that part alone comes back in, giving 4 rather
    // than 14.
    match.matched = {matched, credited};
    // The second credit names an id that no entry in these books has. Its 9 must be ignored, which
    // is why both reclaimed and the unapplied credit end at 4.
    match.credits = {{credited, dec("4")}, {Uuid::random(), dec("9")}};
    const TaxReturn r = taxReturn(t.books, t.vat, {t.salesTax, t.purchaseTax},
                                  TaxPeriod{day("2024-01-01"), day("2024-03-31"), std::nullopt}, match);
    EXPECT_EQ(r.collected, dec("10"));
    EXPECT_EQ(r.reclaimed, dec("4"));
    EXPECT_EQ(r.unappliedCredit, dec("4"));
}

// One row of the status table. An empty `due` means the period has no due date and an empty
// `filed` means no filing is stored, which differs from a filing of "0".
struct StatusCase {
    const char* name;
    const char* collected;          // tax of one sale in the first quarter
    std::optional<const char*> due; // of the period
    const char* today;
    std::optional<const char*> filed; // filing amount; "notPaid" files without payment
    bool paidOutside;
    Status status;
    bool open;
};

TEST(TaxReturnTest, StatusOnADay) {
    // The rows fix the boundaries. A return is still due on its due date and overdue one day
    // later. Paying 11 on a tax of 10 is partPaid and open just like paying 9, so that status
    // means "not the exact amount". For payments outside the books the filed amount need not match
    // the tax: 3 gives paid, and the sign of -3 gives refunded.
    const StatusCase cases[] = {
        {"period not over", "10", "2024-04-30", "2024-03-31", {}, false, Status::collecting, true},
        {"nothing collected", "0", "2024-04-30", "2024-04-01", {}, false, Status::nothingToPay, false},
        {"due on the due date", "10", "2024-04-30", "2024-04-30", {}, false, Status::due, true},
        {"overdue the day after", "10", "2024-04-30", "2024-05-01", {}, false, Status::overdue, true},
        {"no due date is never overdue", "10", {}, "2030-01-01", {}, false, Status::due, true},
        {"filed not paid", "10", "2024-04-30", "2024-05-01", "notPaid", false, Status::filed, true},
        {"filed with nothing owed", "0", "2024-04-30", "2024-05-01", "0", false, Status::filed, false},
        {"filed with nothing owed, then tax", "10", "2024-04-30", "2024-05-01", "0", false, Status::changed, true},
        {"paid exactly", "10", "2024-04-30", "2024-05-01", "10", false, Status::paid, false},
        {"paid in part", "10", "2024-04-30", "2024-05-01", "9", false, Status::partPaid, true},
        {"paid too much", "10", "2024-04-30", "2024-05-01", "11", false, Status::partPaid, true},
        {"refund settled", "-10", "2024-04-30", "2024-05-01", "-10", false, Status::refunded, false},
        {"paid outside the books", "10", "2024-04-30", "2024-05-01", "3", true, Status::paid, false},
        {"refunded outside the books", "10", "2024-04-30", "2024-05-01", "-3", true, Status::refunded, false},
    };
    for (const StatusCase& c : cases) {
        TaxBooks t;
        // The sign chooses the entry: a positive figure is posted as a sale's tax, a negative one
        // as a purchase's, so "-10" becomes 10 reclaimed and an owed amount of -10. Zero posts
        // nothing at all.
        if (dec(c.collected).signum() > 0) t.sale("2024-02-01", "100", c.collected);
        if (dec(c.collected).signum() < 0) t.purchase("2024-02-01", "100", (-dec(c.collected)).toString().c_str());
        if (c.filed) {
            const bool notPaid = std::string(*c.filed) == "notPaid";
            std::optional<Uuid> entry;
            // The filing gets a payment id only when money moved through the books. A random id
            // that no entry has is enough, because these rows test the status and not the
            // payment's lines. An amount without an id is what makes a row "paid outside the
            // books".
            if (!notPaid && !c.paidOutside && !dec(*c.filed).isZero()) entry = Uuid::random();
            // "notPaid" is a marker and not a number, so it is replaced by "0" before the amount
            // is parsed; the flag set below then tells it apart from a real filing of zero.
            TaxFiling filing = t.filing("2024-01-01", "2024-03-31", notPaid ? "0" : *c.filed, "2024-04-15", entry);
            if (notPaid) filing.notPaid = true;
            t.file(filing);
        }
        const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31", c.due);
        EXPECT_EQ(r.status(day(c.today)), c.status) << c.name;
        EXPECT_EQ(r.isOpen(day(c.today)), c.open) << c.name;
        // Each status met in the table must survive the trip to its name and back. An unknown
        // spelling, such as the capitalised one after the loop, gives no value instead of a
        // default.
        EXPECT_EQ(enumFromName<TaxReturn::Status>(enumName(c.status)), c.status);
    }
    EXPECT_EQ(enumFromName<TaxReturn::Status>("Paid"), std::nullopt);
}

TEST(TaxReturnTest, DerivedFiguresOfPartAndOverPayments) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    const Uuid first = t.payment("2024-04-10", "60");
    // The filing's amount is the total paid so far, 90, and includes the later payment of 30; the
    // first entry paid 60. The two must be kept in step, since the dated figures below depend on
    // the split.
    TaxFiling filing = t.filing("2024-01-01", "2024-03-31", "90", "2024-04-10", first);
    filing.laterPayments = std::vector{TaxPayment{t.payment("2024-04-20", "30"), dec("30"), day("2024-04-20"), {}}};
    t.file(filing);
    TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    EXPECT_TRUE(r.isPartPaid());
    EXPECT_EQ(r.paid(), dec("90"));
    EXPECT_EQ(r.remaining(), dec("10"));
    EXPECT_EQ(r.refundDue(), dec("0"));
    EXPECT_EQ(r.netOwed(), dec("10"));
    // Only payments made by the given day are taken off: on 15 April that is the first 60, leaving
    // 40 of 100. On 20 April the later 30 counts too, on its own date, leaving 10.
    EXPECT_EQ(r.stillOwed(day("2024-04-15")), dec("40"));
    EXPECT_EQ(r.stillOwed(day("2024-04-20")), dec("10"));

    // The return holds its own filing, so changing the amount here gives new derived figures
    // without building the books again. Paying 110 on 100 shows as a refund of 10, and remaining
    // stops at zero instead of going negative.
    r.filing->amount = dec("110");
    EXPECT_EQ(r.refundDue(), dec("10"));
    EXPECT_EQ(r.remaining(), dec("0"));
    r.filing->amount = dec("100");
    EXPECT_TRUE(r.isPaid());
    // Once paid in full, netOwed gives the whole tax of the return, 100, while for the part
    // payment above it gave the 10 left. Use remaining when the open amount is wanted.
    EXPECT_EQ(r.netOwed(), dec("100"));
    EXPECT_EQ(r.remaining(), dec("0"));
}

TEST(TaxReturnTest, IdIsAccountAndPeriodStart) {
    TaxBooks t;
    const TaxReturn a = t.taxReturnFor("2024-04-01", "2024-06-30");
    const TaxReturn b = t.taxReturnFor("2024-04-01", "2024-04-30");
    EXPECT_EQ(a.id(), t.vat.id.toString() + "-2024-04-01");
    // 36 characters of account id, a hyphen and 10 of the date make 47. The period's end is not
    // part of the id, so a quarter and a month of one account that start on the same day share it.
    EXPECT_EQ(a.id().size(), 47u);
    EXPECT_EQ(a.id(), b.id());
}

TEST(TaxReturnTest, TaxAccountsFollowTheChart) {
    TaxBooks t;
    Account first = test::makeAccount("0100", "First Tax", AccountType::liability);
    // An archived account keeps its place in the list as long as a tax code points to it, even
    // when that code is exempt.
    first.isArchived = true;
    t.books.accounts.insert(0, first);
    t.books.taxCodes.append(TaxBooks::makeCode("FT", TaxCode::Kind::exempt, "0", first.id));
    // No account has this code's id, so the code is dropped and adds no third entry to the list.
    t.books.taxCodes.append(TaxBooks::makeCode("XX", TaxCode::Kind::sales, "0.2", Uuid::random()));
    const std::vector<TaxAccount> accounts = taxAccounts(t.books);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].account.code, "0100");
    EXPECT_EQ(accounts[1].account.code, "2200");
    ASSERT_EQ(accounts[1].codes.size(), 2u);
    EXPECT_EQ(accounts[1].codes[0].code, "ST");
    EXPECT_EQ(accounts[1].codes[1].code, "IT");
}

// Keeps the order of the returns, so comparing the pairs checks the sorting as well as the
// contents.
std::vector<std::pair<std::string, std::string>> startsAndCodes(const std::vector<TaxReturn>& returns) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const TaxReturn& r : returns) result.emplace_back(r.period.start.toString(), r.account.code);
    return result;
}

TEST(TaxReturnTest, PeriodsOfEachScheduleKind) {
    struct Case {
        const char* name;
        std::optional<FilingSchedule> schedule;
        int fiscalStartMonth;
        std::vector<const char*> starts;
        std::optional<const char*> latestDue;
    };
    // The books open on 31 January, so the first day to cover is 1 February. Periods are kept
    // whole: the quarter holding that day starts on 1 January, and the year from April holding it
    // starts on 1 April 2023. In the yearly row the 10 is the month of the due date, October after
    // the year ending 31 March 2025.
    const Case cases[] = {
        {"monthly",
         FilingSchedule{FilingSchedule::Every::monthly, 20, 1},
         1,
         {"2024-05-01", "2024-04-01", "2024-03-01", "2024-02-01"},
         "2024-06-20"},
        {"quarterly",
         FilingSchedule{FilingSchedule::Every::quarterly, 31, 1},
         1,
         {"2024-04-01", "2024-01-01"},
         "2024-07-31"},
        {"yearly from April",
         FilingSchedule{FilingSchedule::Every::yearly, 31, 10},
         4,
         {"2024-04-01", "2023-04-01"},
         "2025-10-31"},
        {"no schedule: monthly without due dates",
         std::nullopt,
         1,
         {"2024-05-01", "2024-04-01", "2024-03-01", "2024-02-01"},
         {}},
    };
    for (const Case& c : cases) {
        TaxBooks t(c.schedule);
        t.books.profile.openingDate = day("2024-01-31");
        t.books.tax.fiscalYearStartMonth = c.fiscalStartMonth;
        const std::vector<TaxReturn> returns = taxReturns(t.books, day("2024-05-20"));
        std::vector<std::string> starts;
        for (const TaxReturn& r : returns) starts.push_back(r.period.start.toString());
        // The expected texts are turned into strings first, so that the comparison looks at
        // characters and not at pointers.
        EXPECT_EQ(starts, std::vector<std::string>(c.starts.begin(), c.starts.end())) << c.name;
        ASSERT_FALSE(returns.empty());
        EXPECT_EQ(returns.front().period.due, c.latestDue ? std::optional(day(*c.latestDue)) : std::nullopt) << c.name;
        EXPECT_EQ(returns.front().status(day("2024-05-20")), Status::collecting) << c.name;
    }
}

TEST(TaxReturnTest, AddsStoredFilingAndOpeningPeriodsAndSorts) {
    TaxBooks t;
    Account second = test::makeAccount("2210", "Other Tax", AccountType::liability);
    t.books.accounts.append(second);
    TaxCode secondCode = TaxBooks::makeCode("OT", TaxCode::Kind::sales, "0.05", second.id);
    secondCode.filing = FilingSchedule{FilingSchedule::Every::monthly, 15, 1};
    t.books.taxCodes.append(secondCode);
    // Without opening or closed dates, the first day is the first of today's month.
    t.file(t.filing("2023-07-01", "2023-09-30", "0", "2023-10-10", std::nullopt));
    // The two accounts follow their own schedules, so today falls in a month for 2210 and in a
    // quarter for 2200. The filing from 2023 lies well before the first day and is still listed,
    // since a stored period is never dropped for its age. The latest start comes first.
    const std::vector<TaxReturn> returns = taxReturns(t.books, day("2024-05-20"));
    EXPECT_EQ(startsAndCodes(returns), (std::vector<std::pair<std::string, std::string>>{
                                           {"2024-05-01", "2210"}, {"2024-04-01", "2200"}, {"2023-07-01", "2200"}}));

    // The opening balances bring in the period of their date when none holds it.
    TaxBooks o;
    o.books.profile.openingDate = day("2024-03-31");
    JournalEntry opening;
    opening.id = Uuid::random();
    opening.date = day("2024-03-31");
    opening.memo = "Opening balances";
    opening.status = EntryStatus::posted;
    opening.lines = {TaxBooks::line(o.bank, "40", "0"), TaxBooks::line(o.vat, "0", "40")};
    o.books.entries.append(opening);
    // Opening on 31 March makes 1 April the first day, so the schedule alone would begin with the
    // second quarter and the 40 credited to the tax account would belong to no return. The first
    // quarter is therefore added with its usual due date, and the 40 counts as collected there.
    const std::vector<TaxReturn> withOpening = taxReturns(o.books, day("2024-05-20"));
    ASSERT_EQ(withOpening.size(), 2u);
    EXPECT_EQ(withOpening[1].period, (TaxPeriod{day("2024-01-01"), day("2024-03-31"), day("2024-04-30")}));
    EXPECT_EQ(withOpening[1].collected, dec("40"));
}

// Switching a code's filing frequency leaves the returns filed under the old schedule as they
// were filed: their payments settle the days they covered, and the new schedule's periods fill
// the days around them.
TEST(TaxReturnTest, ReturnsFiledUnderAnEarlierScheduleKeepTheirPeriods) {
    using Every = FilingSchedule::Every;
    struct Case {
        const char* name;
        Every now;
        const char* opening;
        std::vector<std::pair<const char*, const char*>> filed;
        std::vector<const char*> periods; // start and end, latest first
        std::vector<const char*> open;    // starts of the returns that need something today
    };
    // Read each row as filed periods kept unchanged and the present schedule fitted around them.
    // With January and February filed and a yearly schedule now, 2025 does not start over: its
    // return is cut to 1 March through 31 December, and 2026 is a full year again.
    const Case cases[] = {
        {"yearly filed, now monthly",
         Every::monthly,
         "2024-12-31",
         {{"2025-01-01", "2025-12-31"}},
         {"2026-03-01 2026-03-31", "2026-02-01 2026-02-28", "2026-01-01 2026-01-31", "2025-01-01 2025-12-31"},
         {"2026-03-01", "2026-02-01", "2026-01-01"}},
        {"monthly filed, now yearly",
         Every::yearly,
         "2024-12-31",
         {{"2025-01-01", "2025-01-31"}, {"2025-02-01", "2025-02-28"}},
         {"2026-01-01 2026-12-31", "2025-03-01 2025-12-31", "2025-02-01 2025-02-28", "2025-01-01 2025-01-31"},
         {"2026-01-01", "2025-03-01"}},
        {"quarterly filed, now monthly",
         Every::monthly,
         "2025-08-31",
         {{"2025-10-01", "2025-12-31"}},
         {"2026-03-01 2026-03-31", "2026-02-01 2026-02-28", "2026-01-01 2026-01-31", "2025-10-01 2025-12-31",
          "2025-09-01 2025-09-30"},
         {"2026-03-01", "2026-02-01", "2026-01-01", "2025-09-01"}},
        {"the schedule it was filed under",
         Every::quarterly,
         "2025-06-30",
         {{"2025-10-01", "2025-12-31"}},
         {"2026-01-01 2026-03-31", "2025-10-01 2025-12-31", "2025-07-01 2025-09-30"},
         {"2026-01-01", "2025-07-01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxBooks t(FilingSchedule{c.now, 20, 4});
        t.books.profile.openingDate = day(c.opening);
        // A sale of 10 tax in every month of the books, each filed period paid in full.
        Decimal sold;
        // The opening dates are month ends, so the day after is the first of a month and each sale
        // falls on the 10th. The last one, 10 March 2026, is before today, so the returns must
        // account for every sale made here.
        for (LocalDate month = day(c.opening).addingDays(1); month <= day("2026-03-01");
             month = month.addingMonths(1)) {
            t.sale(month.addingDays(9).toString().c_str(), "100", "10");
            sold += dec("10");
        }
        for (const auto& [start, end] : c.filed) {
            // The amount owed has to be read before the payment is posted, because the payment is
            // dated on the last day of the same period. Once the filing names that entry it stays
            // out of the amounts, and the return comes out as paid. The full year 2025, for
            // example, owes 12 x 10 = 120.
            const std::string owed = t.taxReturnFor(start, end).computedOwed().toString();
            t.file(t.filing(start, end, owed.c_str(), end, t.payment(end, owed.c_str())));
        }
        const LocalDate today = day("2026-03-15");
        const std::vector<TaxReturn> returns = taxReturns(t.books, today);
        std::vector<std::string> periods;
        std::vector<std::string> open;
        Decimal collected;
        for (const TaxReturn& r : returns) {
            periods.push_back(r.period.start.toString() + " " + r.period.end.toString());
            if (r.isOpen(today)) open.push_back(r.period.start.toString());
            if (r.filing) EXPECT_EQ(r.status(today), Status::paid) << r.id();
            collected += r.collected;
        }
        EXPECT_EQ(periods, std::vector<std::string>(c.periods.begin(), c.periods.end()));
        EXPECT_EQ(open, std::vector<std::string>(c.open.begin(), c.open.end()));
        // The total catches gaps and overlaps that the list of periods could hide. In the second
        // row it is 10 + 10 for the filed months, 100 for March to December and 30 for 2026, equal
        // to the 15 sales of 10.
        EXPECT_EQ(collected, sold) << "each month in one return, none twice, none left out";
    }
}

TEST(TaxReturnTest, OneWalkGivesTheSameReturnsAsOneReturnAtATime) {
    TaxBooks t(FilingSchedule{FilingSchedule::Every::monthly, 15, 1});
    // With no opening date set, the day after the closed date is the first day, so the periods
    // begin on 1 January 2024.
    t.books.closedThrough = day("2023-12-31");
    for (int month = 1; month <= 6; ++month) {
        // Month and day are built from one digit, giving 11 January, 12 February and so on to 16
        // June. The tax equals the number of the month, so a collected figure tells which months
        // went into it.
        const std::string date = "2024-0" + std::to_string(month) + "-1" + std::to_string(month);
        t.sale(date.c_str(), "100", std::to_string(month).c_str());
        t.purchase(date.c_str(), "50", "1");
    }
    // A stored period cuts the schedule's around it; two stored periods overlapping each other
    // (a hand-edited file) count the same lines again.
    t.file(t.filing("2024-01-15", "2024-04-14", "0", "2024-05-01", std::nullopt));
    t.file(t.filing("2024-03-01", "2024-03-31", "0", "2024-04-01", std::nullopt));
    const std::vector<TaxReturn> all = taxReturns(t.books, day("2024-06-30"));
    ASSERT_EQ(all.size(), 6u);
    for (const TaxReturn& r : all) {
        // Worked out alone from the same account, codes and period, a return must match in all
        // compared fields, so the walk over all periods may not mix up the lines of neighbouring
        // or overlapping ones.
        TaxReturn alone = taxReturn(t.books, r.account, r.codes, r.period);
        EXPECT_EQ(alone, r) << r.id();
    }
    // A cut period keeps the due date of the full one: the rest of April is still due on 15 May,
    // and the first half of January below on 15 February. February has no return of its own,
    // because the stored period covers it completely.
    EXPECT_EQ(all[2].period, (TaxPeriod{day("2024-04-15"), day("2024-04-30"), day("2024-05-15")}));
    ASSERT_EQ(all[4].period.start, day("2024-01-15")) << "sorted between March and January";
    // The sales of 12 February, 13 March and 14 April lie in this period: 2 + 3 + 4 = 9. The
    // stored March return counts the 3 again, while the sale of 11 January falls before the
    // period.
    EXPECT_EQ(all[4].collected, dec("9"));
    EXPECT_EQ(all[3].collected, dec("3"));
    EXPECT_EQ(all[5].period, (TaxPeriod{day("2024-01-01"), day("2024-01-14"), day("2024-02-15")}));
}

TEST(TaxReturnTest, AccountCheckComparesLedgerWithReturns) {
    TaxBooks t;
    t.books.profile.openingDate = day("2023-12-31");
    t.sale("2024-02-01", "1000", "100");
    t.sale("2024-05-01", "1000", "70");
    const Uuid paid = t.payment("2024-04-20", "100");
    TaxFiling filing = t.filing("2024-01-01", "2024-03-31", "100", "2024-04-20", paid);
    t.file(filing);
    const std::vector<TaxReturn> returns = taxReturns(t.books, day("2024-06-10"));
    ASSERT_EQ(returns.size(), 2u);
    const TaxReturn& q1 = returns[1];
    const TaxAccountCheck q1Check = taxAccountCheck(t.books, q1, day("2024-06-10"));
    EXPECT_EQ(q1Check, (TaxAccountCheck{dec("100"), dec("100")})) << "on the period end, before the payment";
    // This quarter ends after today, so the balance is taken on 10 June. By then the first
    // quarter's 100 has been paid, and 100 + 70 - 100 leaves the 70 that the return shows.
    const TaxAccountCheck q2Check = taxAccountCheck(t.books, returns[0], day("2024-06-10"));
    EXPECT_EQ(q2Check, (TaxAccountCheck{dec("70"), dec("70")}));
}

// The returns and the checks of every return after an edit, from the net debits and the
// payments of the state before carried across the edit, equal those of the same books worked
// out afresh (a copy of every record, more than an edit's changes are followed by), and the
// ledger side is the walk of the posted lines through the day of the check.
TEST(TaxReturnTest, AccountChecksFollowingAnEditAreThoseMadeAfresh) {
    TaxBooks t;
    t.books.profile.openingDate = day("2023-12-31");
    // Entries lie six days apart and every third is a purchase. The last two are dated 12 and 18
    // June 2025, after today, so the check of the running quarter must leave them out. The edits
    // below address entries by position, so changing the count of 90 means changing those numbers
    // too.
    for (int i = 0; i < 90; ++i) {
        const std::string date = day("2024-01-01").addingDays(i * 6).toString();
        if (i % 3 == 2) {
            t.purchase(date.c_str(), "200", "20");
        } else {
            t.sale(date.c_str(), std::to_string(100 + i).c_str(), std::to_string(10 + i % 7).c_str());
        }
    }
    const Uuid paid = t.payment("2024-04-20", "150");
    t.file(t.filing("2024-01-01", "2024-03-31", "150", "2024-04-20", paid));
    // Two payments no filing names, matched to the returns by date (stored at 91 and 92).
    t.payment("2024-07-25", "40");
    t.payment("2024-10-20", "55");
    const LocalDate today = day("2025-06-10");
    using Edit = std::function<void(TaxBooks&)>;
    const std::vector<std::pair<std::string, Edit>> edits{
        {"sale in the middle", [](TaxBooks& b) { b.sale("2024-08-15", "1000", "100"); }},
        {"sale before the first day", [](TaxBooks& b) { b.sale("2023-12-01", "50", "5"); }},
        {"payment on today", [](TaxBooks& b) { b.payment("2025-06-10", "60"); }},
        // Its date and number those of another payment: the stored order decides which comes first.
        {"payment on the day of another", [](TaxBooks& b) { b.payment("2024-07-25", "5"); }},
        {"remove a payment", [](TaxBooks& b) { b.books.entries.erase(91); }},
        {"move a payment",
         [](TaxBooks& b) {
             test::changeEntry(b.books.entries, 92, [](JournalEntry& e) { e.date = day("2025-01-15"); });
         }},
        {"payment to draft",
         [](TaxBooks& b) {
             test::changeEntry(b.books.entries, 91, [](JournalEntry& e) { e.status = EntryStatus::draft; });
         }},
        {"remove the first", [&](TaxBooks& b) { b.books.entries.erase(0); }},
        {"remove the last sale", [&](TaxBooks& b) { b.books.entries.erase(88); }},
        {"move to another quarter",
         [&](TaxBooks& b) {
             test::changeEntry(b.books.entries, 10, [](JournalEntry& e) { e.date = day("2025-02-01"); });
         }},
        {"change the tax",
         [&](TaxBooks& b) {
             // Only the side a line already uses grows by 3, so no line changes direction. This
             // sale was made with i = 40, so its tax goes from 10 + 40 % 7 = 15 to 18.
             test::changeEntry(b.books.entries, 40, [](JournalEntry& e) {
                 for (JournalLine& line : e.lines) {
                     line.debit += line.debit.isZero() ? Decimal() : Decimal(3);
                     line.credit += line.credit.isZero() ? Decimal() : Decimal(3);
                 }
             });
         }},
        {"posted to draft",
         [&](TaxBooks& b) {
             test::changeEntry(b.books.entries, 50, [](JournalEntry& e) { e.status = EntryStatus::draft; });
         }},
        {"draft to posted",
         [&](TaxBooks& b) {
             b.sale("2024-11-11", "300", "30", EntryStatus::draft);
             test::changeEntry(b.books.entries, b.books.entries.size() - 1,
                               [](JournalEntry& e) { e.status = EntryStatus::posted; });
         }},
        {"several at once",
         [&](TaxBooks& b) {
             // Removing, adding and moving happen with nothing worked out in between, so the next
             // calculation has to take in all three changes together.
             b.books.entries.erase(5);
             b.purchase("2024-06-30", "80", "8");
             test::changeEntry(b.books.entries, 60, [](JournalEntry& e) { e.date = day("2024-01-01"); });
         }},
    };
    for (const auto& [name, edit] : edits) {
        // Each edit starts from a fresh copy of the books, which keeps the positions used above
        // valid and the edits independent of each other.
        TaxBooks edited = t;
        const std::vector<TaxReturn> returnsBefore = taxReturns(edited.books, today);
        // The returns and checks are made once before the edit so that there is an earlier state
        // to carry over. `before` is not read again, but without it the checks below would not
        // start from a state worked out ahead of the edit.
        const TaxAccountChecks before(edited.books, returnsBefore, today);
        edit(edited);
        const std::vector<TaxReturn> returns = taxReturns(edited.books, today);
        // Guards the loop below, which would pass without testing anything if hardly any returns
        // came back.
        ASSERT_GT(returns.size(), 4u) << name;
        const TaxAccountChecks derived(edited.books, returns, today);
        Workspace fresh = edited.books;
        fresh.entries = RecordList<JournalEntry>(std::vector<JournalEntry>(fresh.entries.begin(), fresh.entries.end()));
        EXPECT_EQ(returns, taxReturns(fresh, today)) << name;
        const TaxAccountChecks made(fresh, returns, today);
        const Ledger ledger = ledgerOf(edited.books);
        for (const TaxReturn& r : returns) {
            const TaxAccountCheck check = derived.check(r);
            EXPECT_EQ(check, made.check(r)) << name << " " << r.id();
            // A finished period is checked on its last day and the running one on today, so the
            // later payments of a quarter do not disturb its comparison.
            const LocalDate on = std::min(today, r.period.end);
            EXPECT_EQ(check.ledger, ledger.balance(edited.vat, on)) << name << " " << r.id();
        }
    }
}

// On the stress books: the seven withholding quarters paid by the builder are settled; the
// last quarter of 2026 is still owed.
TEST(TaxReturnsOnSampleBooksTest, StressWithholdingQuartersArePaidButTheLast) {
    const Workspace books = test::stressSample();
    const LocalDate today(2026, 12, 31);
    int paid = 0;
    for (const auto& taxReturn : taxReturns(books, today)) {
        // Inside this loop `taxReturn` is the record and hides the function of the same name.
        // Other accounts and periods starting before 2025 are skipped, since the expectations
        // cover only this account from 2025 on.
        if (taxReturn.account.code != "2150" || taxReturn.period.start < LocalDate(2025, 1, 1)) continue;
        if (taxReturn.period.start < LocalDate(2026, 10, 1)) {
            EXPECT_EQ(taxReturn.status(today), TaxReturn::Status::paid) << taxReturn.period.start.toString();
            ++paid;
        } else {
            EXPECT_NE(taxReturn.status(today), TaxReturn::Status::paid);
        }
    }
    // Four quarters of 2025 and three of 2026 make seven. The count also fails when the filter
    // above matches nothing, in which case the checks in the loop would never run.
    EXPECT_EQ(paid, 7);
}

} // namespace
} // namespace kelvo
