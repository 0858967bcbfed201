#include "core/documents/TermBilling.h"
#include "core/records/Account.h"
#include "core/samples/StudioBuilder.h"
#include "core/worktools/BrandBook.h"

namespace kelvo {

// The studio's second year in the order it happened: entry and document numbers follow the
// order of recording, payments need their document issued, and each recurring run makes what
// is due through its date. A step whose operation is refused leaves nothing behind; the steps
// that need what it would have made then find nothing and do nothing.
void StudioBuilder::year2026() {
    stage_ = "year 2026";
    const auto payout = [&](int month, int dayOfMonth, int amount, const Account* income = nullptr) {
        stripe(day(2026, month, dayOfMonth), Decimal(amount), income);
    };
    // A payment step whose document is not there (a run that made no invoice) does nothing.
    const auto payInFull = [&](const std::optional<Uuid>& document, LocalDate date) {
        if (document) pay(*document, date);
    };

    // January: the campaign invoice of November is paid, then last year's returns.
    acmeTerms2026();
    payout(1, 5, 5'880);
    payInFull(kestrelCampaign, day(2026, 1, 8));
    payTax(a.withholding, LocalDate(2025, 10, 1), day(2026, 1, 15));
    payroll(2026, 1, 25);
    // The SALES code files yearly: this is the return of 2025.
    payTax(a.salesTax, LocalDate(2025, 1, 1), day(2026, 1, 27));

    // February: four cut-downs of the campaign were dropped, credited and refunded.
    kestrelCredit2026(day(2026, 2, 2));
    const auto februaryRetainer = runRetainer(LocalDate(2026, 2, 3));
    payout(2, 5, 6'120);
    kestrelRefund2026(day(2026, 2, 6));
    payroll(2026, 2, 25);

    // March: the first stock of the treasury.
    payout(3, 5, 6'450);
    topUp(day(2026, 3, 10), Decimal(10'000));
    payInFull(februaryRetainer, day(2026, 3, 12));
    const auto apple = appleHolding2026();
    applePurchase2026(apple, day(2026, 3, 17));
    payroll(2026, 3, 25);

    // April: Harbor's prints and a Treasury bond.
    payout(4, 6, 6'310);
    const auto harbor = harborInvoice2026(day(2026, 4, 9));
    payTax(a.withholding, LocalDate(2026, 1, 1), day(2026, 4, 15));
    const auto bond = bondHolding2026();
    bondPurchase2026(bond, day(2026, 4, 21));
    payroll(2026, 4, 25);

    // May: 2026-05-03 is a Sunday, so the retainer runs on the Monday.
    const auto mayRetainer = runRetainer(LocalDate(2026, 5, 4));
    payout(5, 5, 6'870);
    topUp(day(2026, 5, 12), Decimal(16'000));
    payInFull(harbor, day(2026, 5, 20));
    payroll(2026, 5, 25);

    // June: the rupiah invoice and the half-year revaluation.
    payout(6, 5, 7'240);
    payInFull(mayRetainer, day(2026, 6, 10));
    const auto halcyon = halcyonInvoice2026(day(2026, 6, 15));
    payroll(2026, 6, 25);
    revalueTreasury2026(LocalDate(2026, 6, 30));

    // July: Halcyon pays into Wise; spare cash goes on deposit.
    payout(7, 7, 7'020);
    payTax(a.withholding, LocalDate(2026, 4, 1), day(2026, 7, 15));
    payInFull(halcyon, day(2026, 7, 21));
    const auto deposit = depositHolding2026();
    payroll(2026, 7, 25);
    depositPlacement2026(deposit, day(2026, 7, 27));

    // August.
    const auto augustRetainer = runRetainer(LocalDate(2026, 8, 3));
    payout(8, 5, 7'480);
    card(day(2026, 8, 14), "AWS · July usage", Decimal(1'560), a.hosting, aws);
    appleDividend2026(apple, day(2026, 8, 18));
    payroll(2026, 8, 25);

    // September: the payout comes in from the bank statement, not through Stripe's step.
    importSeptemberPayout(day(2026, 9, 4));
    payInFull(augustRetainer, day(2026, 9, 11));
    northgateInvoice2026(day(2026, 9, 18));
    payroll(2026, 9, 25);

    // October: the second brand's first invoice, paid by plan terms, and two quotes.
    attempt("save brand " + labs.name, [&](Workspace& books) { (void)saveBrand(books, labs); });
    const auto workshop = labsWorkshopInvoice2026(LocalDate(2026, 10, 1));
    payout(10, 6, 7'950);
    payTax(a.withholding, LocalDate(2026, 7, 1), day(2026, 10, 15));
    pay(workshop, day(2026, 10, 20), Decimal(3'000));
    kestrelQuote2026(day(2026, 10, 20));
    const auto orbitQuote = orbitQuote2026(day(2026, 10, 28));
    payroll(2026, 10, 25);

    // November: the workshop's second term falls due; Orbit accepts its quote.
    attempt("bill plan terms through 2026-11-02",
            [&](Workspace& books) { (void)billDueTerms(books, LocalDate(2026, 11, 2)); });
    (void)runRetainer(LocalDate(2026, 11, 3));
    payout(11, 5, 8'320, &a.services);
    orbitInvoice = acceptAndIssue(orbitQuote, day(2026, 11, 9));
    payroll(2026, 11, 25);
    brightlineRetainer2026();

    // December: the payroll goes out on the 24th.
    payout(12, 4, 10'900);
    (void)runRetainer(LocalDate(2026, 12, 7));
    if (orbitInvoice) pay(*orbitInvoice, day(2026, 12, 10), Decimal(6'000));
    cooleyBill2026(day(2026, 12, 11));
    payroll(2026, 12, 24);
    stage_ = "skeleton";
}

} // namespace kelvo
