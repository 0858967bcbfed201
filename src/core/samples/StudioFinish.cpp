/*
 * Brings the demo books to their final state once the earlier stages have posted everything.
 * `finish` writes the profile and the setup checklist straight into `w`, while reconciling and
 * closing go through `attempt` and can be refused. The steps build on each other: the
 * reconciliations follow one another in date order, and the report note takes its figures from the
 * books as they stand at that moment. `recentChanges` comes last, so its history is recorded
 * against finished books.
 */
#include "core/banking/Reconciling.h"
#include "core/books/Closing.h"
#include "core/investments/RealizedSales.h"
#include "core/ledger/Ledger.h"
#include "core/money/Money.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

namespace {

/// `amount` as US dollars the way an American reader writes them ("$8,320.00"), whatever the
/// locale of this computer: the note is part of the books, not of the screen.
std::string dollars(const Decimal& amount) {
    // An empty result from the formatter falls back to the plain decimal, so the note never shows
    // a gap where an amount belongs.
    std::string text = Money(amount, CurrencyCode::usd()).formatted(Locale("en_US"));
    return text.empty() ? amount.toString() : text;
}

PaymentDetails paymentDetails(std::string_view currency, std::string text, std::string bank, std::string number,
                              std::string code) {
    // The values fill the fields by position, so their order must follow the struct's. Each call
    // makes a fresh id and uses the same account holder.
    return PaymentDetails{Uuid::random(),       CurrencyCode(currency), std::move(text), std::move(bank),
                          "Kelvo Studio, Inc.", std::move(number),      std::move(code)};
}

} // namespace

std::string StudioBuilder::noteSummary(const Workspace& books) {
    // `from` must be the first of a month, since the period runs from it to the end of that month.
    const auto results = [&](LocalDate from) { return businessResults(books, from, from.endOfMonth()); };
    const ProfitAndLoss november = results(LocalDate(2026, 11, 1));
    const ProfitAndLoss october = results(LocalDate(2026, 10, 1));
    const Decimal income = november.totalIncome();
    const Decimal kept = november.netIncome();
    // Income of 30,000 with 10,000 kept gives 33.3. The test on income avoids dividing by zero and
    // also gives 0 for negative income; a loss on positive income shows as a negative margin.
    const Decimal margin =
        income.signum() > 0 ? (kept / income * Decimal(100)).rounded(1, RoundingMode::plain) : Decimal(0);
    return "November brought in " + dollars(income) + " and kept " + dollars(kept) + ", a " + margin.toString() +
           "% margin, against " + dollars(october.netIncome()) + " in October.";
}

void StudioBuilder::finish() {
    // Refusals are reported under this name until it is reset at the end, including those from
    // `recentChanges`, which sets no stage of its own.
    stage_ = "finish";
    const auto usd = CurrencyCode::usd();

    BusinessProfile profile;
    profile.logoSymbol = "square.grid.2x2.fill";
    profile.logoColor = "#E8684A";
    profile.legalName = "Kelvo Studio, Inc.";
    profile.address = "2150 Folsom Street, Suite 310\nSan Francisco, CA 94110";
    profile.email = "billing@kelvostudio.example";
    profile.phone = "+1 415 555 0136";
    profile.website = "kelvostudio.example";
    profile.taxID = "47-3816205";
    // The whole profile is replaced below, so the opening date that `opening` set has to be given
    // again.
    profile.openingDate = LocalDate(2024, 12, 31);
    profile.invoiceTemplate = InvoiceTemplate::classic;
    profile.invoiceAccent = "#E8684A";
    profile.invoiceFooter = "Thank you for working with Kelvo Studio.";
    profile.paymentDetails =
        std::vector<PaymentDetails>{paymentDetails("USD", "", "Mercury", "8420 1937", "Routing 104009876"),
                                    paymentDetails("SGD", "", "Wise", "885-231904-7", "SWIFT KVWSSGS2"),
                                    paymentDetails("IDR", "Mohon cantumkan nomor faktur di berita transfer.", "Wise",
                                                   "7012 4419 38", "Bank code 494")};
    w.profile = std::move(profile);

    // The order matters: each reconciliation starts on the day after the last one, so the second
    // covers 2026-07-01 to 2026-10-31.
    reconcile(LocalDate(2026, 6, 30), LocalDate(2026, 7, 3));
    reconcile(LocalDate(2026, 10, 31), LocalDate(2026, 11, 4));

    // November's statement is in, with a wire fee the books do not hold yet: every November
    // line is ticked and the reconciliation stays 18 dollars short, unfinished.
    const LocalDate novemberEnd(2026, 11, 30);
    Reconciliation november;
    november.id = Uuid::random();
    november.accountID = a.mercury.id;
    november.currency = usd;
    november.statementDate = novemberEnd;
    // Derived from the ledger, so the gap stays at 18 when the year's postings change: 50,000 in
    // the books gives a statement of 49,982. The figure must match the -18 noted in `unmatched`.
    november.statementBalance = ledgerOf(w).nativeBalance(a.mercury, usd, novemberEnd).amount - Decimal(18);
    november.clearedLineIDs = mercuryLines(LocalDate(2026, 11, 1), novemberEnd);
    november.preparedBy = "Claude Code";
    november.statementFile = "Mercury statement Nov 2026.pdf";
    november.unmatched =
        std::vector<StatementLineNote>{{LocalDate(2026, 11, 27), "International wire fee", Decimal(-18), std::nullopt}};
    attempt("reconcile Mercury " + novemberEnd.toString(),
            [&](Workspace& books) { saveReconciliation(books, std::move(november)); });

    // The payout that `recentChanges` edits is dated 2026-11-05, after this cut-off; moving the
    // cut-off past that day would put the edit inside the closed period.
    attempt("close through 2026-10-31",
            [&](Workspace& books) { closeBooks(books, LocalDate(2026, 10, 31), SampleData::demoToday()); });

    SetupProgress setup;
    setup.markedDone = SetupStepSet(allSetupSteps.begin(), allSetupSteps.end());
    w.setup = std::move(setup);

    // The note belongs to November's profit and loss compared with October, as the report
    // screen builds that report.
    const auto columns = periodColumns(w, LocalDate(2026, 11, 1), novemberEnd, ReportLayout::single,
                                       ReportComparison::previousPeriod, std::nullopt);
    ReportNote note;
    note.id = Uuid::random();
    note.kind = ReportKind::profitAndLoss;
    // Taken from a report built on the same columns rather than typed in, because the key ties the
    // note to its report; other column arguments can tie it to a different one.
    note.key = profitAndLossReport(w, columns, false).key();
    // Stored as text and not refreshed later. The payout `recentChanges` moves goes from one
    // income account to another, so November's totals still agree with it.
    note.summary = noteSummary(w);
    // The 8,320 here and the October 18 below are written by hand, not read from the books, so
    // they have to follow any change to that payout or to the deck's due date.
    note.changes = {"The Acme retainer and Orbit Health’s design system audit landed in the same month.",
                    "Stripe payouts reached " + dollars(Decimal(8'320)) + ", the best month for templates so far."};
    note.watch = {"Payroll is the biggest cost; the Jakarta team is paid in rupiah, so a weaker dollar raises it.",
                  "Northgate Partners’ deck is past due since October 18."};
    note.nextSteps = {"Finish November’s bank reconciliation, then close the month.",
                      "Chase Northgate before the year ends."};
    note.drafter = "Claude Code";
    note.created = LocalDate(2026, 12, 2).utcDate();
    note.edited = true;
    note.includeInExport = true;
    saveReportNote(w, std::move(note));

    recentChanges();
    stage_ = "skeleton";
}

} // namespace kelvo
