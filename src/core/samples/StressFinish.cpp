/*
 * Adds the plans and settings that sit on top of the entries, then reconciles the bank account and
 * closes the books. `planning` writes recurring items, budgets and tax settings straight into `w`.
 * `finish` reads balances and bank lines from the books as they then are, so the steps that post
 * entries must come before it. Its reconciliations and the closing go through `attempt`, so a
 * refusal is logged and the build carries on.
 */
#include <array>
#include <set>
#include <string>

#include "core/banking/Reconciling.h"
#include "core/books/Closing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/ledger/Ledger.h"
#include "core/records/Budget.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/SampleData.h"
#include "core/samples/StressBuilder.h"

namespace kelvo {

// The items, budgets and settings are put into `w` without `attempt`, so nothing here is reported
// to the log under this stage.
void StressBuilder::planning() {
    const StressStage stage(*this, "planning");
    const LocalDate today = SampleData::demoToday();
    // Builds an item without saving it. Each is marked as generated through `today`, whatever its
    // start: payroll starts in January 2025, and `months` has already entered its own payroll for
    // those years.
    const auto item = [&](std::string name, Frequency frequency, ShiftRule shift, LocalDate start, Money amount,
                          const Account& debit, const Account& credit, DueAction action) {
        RecurringItem made;
        made.id = Uuid::random();
        made.name = std::move(name);
        made.frequency = frequency;
        made.shift = shift;
        made.start = start;
        // The rate must be read before the next line moves `amount` away, since it needs the
        // currency.
        made.rate = rateOn(amount.currency, today);
        made.amount = std::move(amount);
        made.debitAccountID = debit.id;
        made.creditAccountID = credit.id;
        made.dueAction = action;
        made.generatedThrough = today;
        return made;
    };
    // The 25th of January 2025 is a Saturday, so under the previous-business-day rule the first
    // date is Friday the 24th.
    save(w, item("Payroll · Jakarta, Singapore and Tokyo teams · gaji bulanan seluruh karyawan tetap",
                 frequency::Monthly{25}, ShiftRule::previousBusinessDay, LocalDate(2025, 1, 24),
                 Money(Decimal(468'000'000), CurrencyCode::idr()), payroll, mandiri, DueAction::createDraft));
    save(w, item("Tokyo studio desk · 東京スタジオ席 · monthly in yen", frequency::Monthly{3}, ShiftRule::none,
                 LocalDate(2025, 1, 3), Money(Decimal(180'000), CurrencyCode("JPY")), utilities, wise,
                 DueAction::createDraft));
    save(w, item("Renew Pixly · Organization", frequency::Yearly{2, 18}, ShiftRule::none, LocalDate(2026, 2, 18),
                 Money(Decimal(900), CurrencyCode::usd()), software, card, DueAction::remind));

    // The retainer takes its accounts and amount from its repeating invoice.
    const std::string brand = "Lumenfield Design Labs";
    const auto line =
        sampleDocumentLine("Retainer desain bulanan · " + brand, Decimal(1), Decimal(45'000'000), services, &vat);
    auto invoice =
        RepeatingInvoice::make(std::nullopt, customers[1].id, {line}, 30, std::nullopt, std::nullopt, std::nullopt);
    invoice.reference = "LD-2027";
    // Made without amount or accounts; `applying` below supplies them from the invoice.
    auto retainer = sampleRecurringItem(brand + " · retainer", frequency::Monthly{7}, LocalDate(2026, 12, 7),
                                        CurrencyCode::idr(), DueAction::record, LocalDate(2026, 12, 6));
    retainer.shift = ShiftRule::nextBusinessDay;
    // The block covers the save as well, so a refusal at either step drops the item without a word
    // in the log.
    try {
        auto applied = applying(w, invoice, CurrencyCode::idr(), std::move(retainer));
        applied.times = 12;
        applied.generatedThrough = today;
        save(w, std::move(applied));
    } catch (const std::exception&) {
        // Without its invoice the retainer is left out.
    }

    // Replaces the whole list, so budgets added earlier in the build would be lost.
    w.budgets = RecordList<Budget>{Budget{Uuid::random(), payroll.id, Decimal(480'000'000), true},
                                   Budget{Uuid::random(), software.id, Decimal(18'000'000), true}};
    TaxSettings tax;
    // Given as text so that the rate does not pass through a binary fraction.
    tax.incomeTaxRate = sampleDecimal("0.22");
    // The key is the first day of 2026, in line with a fiscal year starting in month 1; the two
    // belong together.
    tax.paidByYear = {{"2026-01-01", Decimal(2'400'000'000LL)}};
    tax.fiscalYearStartMonth = 1;
    w.tax = std::move(tax);
}

std::set<Uuid> StressBuilder::bankLines(LocalDate from, LocalDate to) const {
    return sampleBankLines(w, mandiri.id, CurrencyCode::idr(), from, to);
}

// The order matters: both finished reconciliations run up to the closing date, 31 October 2026,
// and are done before the books close.
void StressBuilder::finish() {
    const StressStage stage(*this, "finish");
    const auto rupiah = CurrencyCode::idr();
    BusinessProfile profile;
    profile.logoSymbol = "square.grid.2x2.fill";
    profile.logoColor = "#E8684A";
    profile.legalName = w.name;
    profile.address = "Menara Kreasi Lantai 27, Jl. Jenderal Sudirman Kav. 553\nJakarta Selatan 12190";
    profile.email = "finance@kelvos.example";
    profile.taxID = "01.234.567.8-901.000";
    profile.openingDate = LocalDate(2024, 12, 31);
    w.profile = std::move(profile);
    // Set after the profile is assigned, since that assignment replaces the whole record.
    w.profile.invoiceTemplate = InvoiceTemplate::classic;

    // Reads `w` anew on each call, so it stays right after an `attempt` has replaced the books.
    const auto balanceOn = [&](LocalDate date) { return ledgerOf(w).nativeBalance(mandiri, rupiah, date).amount; };
    // Marks the bank lines from `from` to `date` as cleared, while the balance is the account's
    // total on `date`, not the movement of the period.
    const auto statement = [&](LocalDate date, Decimal balance, LocalDate from) {
        Reconciliation reconciliation;
        reconciliation.id = Uuid::random();
        reconciliation.accountID = mandiri.id;
        reconciliation.currency = rupiah;
        reconciliation.statementDate = date;
        reconciliation.statementBalance = balance;
        reconciliation.clearedLineIDs = bankLines(from, date);
        return reconciliation;
    };
    LocalDate start = LocalDate(2024, 12, 31).addingDays(1);
    const std::array<std::pair<LocalDate, LocalDate>, 2> finished{{
        {LocalDate(2026, 6, 30), LocalDate(2026, 7, 3)},
        {LocalDate(2026, 10, 31), LocalDate(2026, 11, 4)},
    }};
    // The periods join without gap or overlap: 1 January 2025 to 30 June 2026, then 1 July to 31
    // October. Finishing is tried only when the save succeeded, because it looks the
    // reconciliation up by id.
    for (const auto& [date, finishedOn] : finished) {
        auto reconciliation = statement(date, balanceOn(date), start);
        const Uuid id = reconciliation.id;
        const std::string action = "reconcile " + date.toString();
        if (attempt(action, [&](Workspace& books) { saveReconciliation(books, std::move(reconciliation)); })) {
            // `finishedOn` is a structured binding, which some compilers refuse to capture in a
            // lambda; `on` gives it a plain reference instead.
            attempt(action, [&, &on = finishedOn](Workspace& books) { finishReconciliation(books, id, on, false); });
        }
        start = date.addingDays(1);
    }
    const LocalDate november(2026, 11, 30);
    // The statement is set 295,000 below the books, and the unmatched fee of -295,000 below
    // accounts for that gap. It is saved but not finished, so it stays in progress.
    auto open = statement(november, balanceOn(november) - Decimal(295'000), LocalDate(2026, 11, 1));
    open.statementFile = "Sentosa rekening koran November 2026 · versi lengkap dengan lampiran.pdf";
    open.unmatched = std::vector<StatementLineNote>{StatementLineNote{
        LocalDate(2026, 11, 27), "Biaya transfer internasional · SWIFT wire fee", Decimal(-295'000), std::nullopt}};
    attempt("november reconciliation", [&](Workspace& books) { saveReconciliation(books, std::move(open)); });

    // November lies after the closing date, so the reconciliation still in progress belongs to the
    // open period.
    attempt("close", [&](Workspace& books) { closeBooks(books, LocalDate(2026, 10, 31), SampleData::demoToday()); });

    SetupProgress setup;
    setup.markedDone = SetupStepSet(allSetupSteps.begin(), allSetupSteps.end());
    w.setup = std::move(setup);
}

} // namespace kelvo
