/*
 * Plays the studio's 2025 through the builder's steps, roughly by date, so that entry and document
 * numbers follow the order of recording. Steps that make a document hand back its id, and later
 * steps use that id to accept, issue or pay it, so a payment has to stay below the step that made
 * its document. Two returns carried over from 2024 are settled by a local helper that also files
 * them. The year closes with depreciation and leaves the id of the Kestrel invoice in a member for
 * the following year.
 */
#include <string>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

namespace {

/// Pays a 2024 return carried in from the opening position from Mercury and, only when the
/// books took the payment, files it: the return is paid in full on the payment's day.
void settleReturn(StudioBuilder& b, LocalDate date, std::string memo, const Account& taxAccount, const Decimal& amount,
                  TaxPeriod period) {
    // Both lines are in US dollars at a rate of 1, with the same amount debited to the tax account
    // and credited to Mercury, so the entry balances by construction.
    const auto usd = CurrencyCode::usd();
    const Decimal one(1);
    auto entry = sampleEntry(
        nextEntryNumber(b.w, date), date, memo,
        {JournalLine::makeDebit(taxAccount, amount, usd, one), JournalLine::makeCredit(b.a.mercury, amount, usd, one)});
    // Copied out first, because the entry is moved away inside the attempt below and can't be read
    // afterwards.
    const Uuid entryID = entry.id;
    // If the payment is refused, stop here: a filing would otherwise point to an entry the books
    // don't hold.
    if (!b.attempt(memo, [&](Workspace& books) { record(books, std::move(entry)); })) {
        return;
    }
    TaxFiling filing;
    filing.id = Uuid::random();
    filing.accountID = taxAccount.id;
    filing.period = std::move(period);
    filing.amount = amount;
    filing.paidOn = date;
    filing.entryID = entryID;
    b.w.taxFilings.append(std::move(filing));
}

} // namespace

void StudioBuilder::year2025() {
    // The stage label covers this year's steps only; the last line of the method sets it back.
    stage_ = "year 2025";
    using D = Document2025;
    const auto d = [](int month, int dayOfMonth) { return day(2025, month, dayOfMonth); };
    // A retainer run or an acceptance may yield no document. The payment is then passed over,
    // where reading the empty optional would be undefined.
    const auto paid = [&](const std::optional<Uuid>& document, LocalDate date) {
        if (document) pay(*document, date);
    };

    stripe(d(1, 6), Decimal(3'120));
    // This return and the sales one in January cover 2024, so their periods are written out in
    // full. The later payTax calls give just a first day and a payment day, such as 2025-01-01 and
    // 15 April.
    settleReturn(*this, d(1, 14), "WHT-5 return · Q4 2024", a.withholding, Decimal(1'350),
                 TaxPeriod{LocalDate(2024, 10, 1), LocalDate(2024, 12, 31), LocalDate(2025, 1, 15)});
    payroll(2025, 1, 25);
    settleReturn(*this, d(1, 28), "SALES return · 2024", a.salesTax, Decimal(1'180),
                 TaxPeriod{LocalDate(2024, 1, 1), LocalDate(2024, 12, 31), LocalDate(2025, 1, 31)});
    card(d(1, 30), "AWS · January usage", Decimal(1'240), a.hosting, aws);
    const auto retainer1 = runRetainer(LocalDate(2025, 2, 3));
    stripe(d(2, 5), Decimal(3'480));
    card(d(2, 18), "Figma · Organization plan, annual", Decimal(900), a.software, figma);
    const Uuid halcyonQuote = document2025(D::halcyonQuote);
    payroll(2025, 2, 25);

    stripe(d(3, 5), Decimal(3'950));
    // Needs the quote made in February; the invoice it yields is paid on 20 May.
    const auto halcyonInvoice = acceptAndIssue(halcyonQuote, d(3, 10));
    paid(retainer1, d(3, 14));
    topUp(d(3, 18), Decimal(8'500));
    payroll(2025, 3, 25);

    stripe(d(4, 4), Decimal(4'210));
    payCard(d(4, 11));
    payTax(a.withholding, LocalDate(2025, 1, 1), d(4, 15));
    payroll(2025, 4, 25);
    card(d(4, 29), "AWS · April usage", Decimal(1'310), a.hosting, aws);
    const auto retainer2 = runRetainer(LocalDate(2025, 5, 5));

    stripe(d(5, 5), Decimal(4'060));
    const Uuid harbor = document2025(D::harborInvoice);
    paid(halcyonInvoice, d(5, 20));
    payroll(2025, 5, 25);

    stripe(d(6, 5), Decimal(4'520));
    paid(retainer2, d(6, 11));
    const Uuid contractorsBill = document2025(D::contractorsBill);
    pay(harbor, d(6, 20));
    payroll(2025, 6, 25);

    stripe(d(7, 7), Decimal(4'380));
    payTax(a.withholding, LocalDate(2025, 4, 1), d(7, 15));
    pay(contractorsBill, d(7, 16));
    // Dated 2025-07-08 but made after the bill is paid; quote numbers still follow the order made.
    (void)document2025(D::northgateQuote);
    payroll(2025, 7, 25);
    const auto retainer3 = runRetainer(LocalDate(2025, 8, 4));

    stripe(d(8, 5), Decimal(4'900));
    // The inch mark is the plain ASCII quote, as typed on the receipt.
    card(d(8, 14), "MacBook Pro 14\" × 2", Decimal(6'400), a.equipment, apple);
    payroll(2025, 8, 25);
    card(d(8, 28), "AWS · August usage", Decimal(1'420), a.hosting, aws);

    stripe(d(9, 4), Decimal(5'140));
    const Uuid juniper = document2025(D::juniperInvoice);
    paid(retainer3, d(9, 12));
    topUp(d(9, 15), Decimal(9'000));
    payroll(2025, 9, 25);

    const Uuid website = document2025(D::halcyonWebsite);
    stripe(d(10, 6), Decimal(5'010));
    payCard(d(10, 10));
    payTax(a.withholding, LocalDate(2025, 7, 1), d(10, 15));
    payroll(2025, 10, 25);
    const auto retainer4 = runRetainer(LocalDate(2025, 11, 3));

    stripe(d(11, 5), Decimal(5'630));
    pay(juniper, d(11, 7));
    const Uuid kestrelInvoice = document2025(D::kestrelInvoice);
    payroll(2025, 11, 25);

    stripe(d(12, 5), Decimal(6'240));
    paid(retainer4, d(12, 9));
    pay(website, d(12, 12));
    payroll(2025, 12, 24);

    // The entry number is worked out from the books before the entry is recorded, so no other step
    // may record between these two statements, or both entries could get the same number.
    const LocalDate yearEnd(2025, 12, 31);
    const Decimal one(1);
    auto depreciationEntry =
        sampleEntry(nextEntryNumber(w, yearEnd), yearEnd, "Depreciation · 2025",
                    {JournalLine::makeDebit(a.depreciation, Decimal(5'600), CurrencyCode::usd(), one),
                     JournalLine::makeCredit(a.accumDepreciation, Decimal(5'600), CurrencyCode::usd(), one)});
    attempt("Depreciation · 2025", [&](Workspace& books) { record(books, std::move(depreciationEntry)); });
    // The year 2026 credits and follows up this invoice.
    kestrelCampaign = kestrelInvoice;
    stage_ = "skeleton";
}

} // namespace kelvo
