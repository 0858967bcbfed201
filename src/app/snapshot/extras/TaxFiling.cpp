// The tax filing shots of the run over the demo books: the taxes page with a filed sales tax
// return, a taxed sale in the filed period and an imported payroll withholding payment, and the
// two tax sheets of the withholding return of the last quarter of 2026.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/TaxesState.h"
#include "app/views/taxes/TaxFilingSheet.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo::Snapshot {

namespace {

using Extras::accountWithCode;

// The list of returns, the store and both sheets are given this same day, so they agree on what is
// past. It lies after the last quarter of 2026 and after the withholding payment of 12 January
// 2027.
const LocalDate filingToday(2027, 1, 20);

// Both the account code and the first day of the period must match, since returns of different
// taxes can share a quarter. The first match wins, and null means there is none. The pointer is
// good only while the vector lives unchanged.
const TaxReturn* returnOf(const std::vector<TaxReturn>& returns, std::string_view code, LocalDate start) {
    for (const TaxReturn& taxReturn : returns)
        if (taxReturn.account.code == code && taxReturn.period.start == start) return &taxReturn;
    return nullptr;
}
// The return found points into `returns`, so a temporary list is refused.
const TaxReturn* returnOf(std::vector<TaxReturn>&&, std::string_view, LocalDate) = delete;

// The entry is taken by value and moved into the books. An entry that is refused with a standard
// exception is dropped, and the run goes on.
void recordQuietly(Workspace& books, JournalEntry entry) {
    try {
        record(books, std::move(entry));
    } catch (const std::exception&) {
        // Left out; the shots show the books without it.
    }
}

// The order matters: the sales tax code gets its filing schedule before the returns are worked
// out, and the third quarter is filed before the September sale is recorded. So the filed return
// is drawn from books that don't hold that sale yet.
Workspace filingBooks() {
    Workspace books = SampleData::demo();
    // No closing date is left in the books by the time entries dated 2026 are recorded below.
    books.closedThrough.reset();
    std::optional<TaxCode> sales;
    for (std::size_t i = 0; i < books.taxCodes.size(); ++i) {
        if (books.taxCodes[i].code != "SALES") continue;
        // The code is changed as a copy and put back by index. The same copy is kept in `sales`,
        // so the sale below refers to the code with its schedule.
        TaxCode code = books.taxCodes[i];
        code.filing = FilingSchedule{FilingSchedule::Every::quarterly, 31, 4};
        books.taxCodes.replace(i, code);
        sales = code;
        break;
    }
    // The returns are held while one of them is filed: `returnOf` points into them.
    const std::vector<TaxReturn> returns = taxReturns(books, filingToday);
    // The quarter that starts on 1 July 2026 takes in the sale of 3 September below.
    if (const TaxReturn* filed = returnOf(returns, "2100", LocalDate(2026, 7, 1))) {
        try {
            (void)fileTaxReturn(books, *filed, LocalDate(2026, 10, 20), TaxFilingPayment::nothingOwed());
        } catch (const std::exception&) {
            // The return stays unfiled.
        }
    }
    const Account* bank = accountWithCode(books, "1010");
    const Account* prints = accountWithCode(books, "4200");
    const Account* salesTax = accountWithCode(books, "2100");
    const Account* withholding = accountWithCode(books, "2150");
    // Without the tax code or one of the three accounts the sale is skipped as a whole, and the
    // payment below is still tried.
    if (sales && bank && prints && salesTax) {
        JournalEntry sale;
        sale.id = Uuid::random();
        sale.date = LocalDate(2026, 9, 3);
        sale.number = nextEntryNumber(books, sale.date);
        sale.memo = "Print sale · market stall";
        sale.status = EntryStatus::posted;
        sale.source = EntrySource::manual();
        // The debit equals the credits: 120 of income plus 10.35 of tax is 130.35, a tax of 8.625
        // percent. Only the income line carries the tax code.
        sale.lines = {
            JournalLine::makeDebit(*bank, *Decimal::parse("130.35"), CurrencyCode::usd(), Decimal(1)),
            JournalLine::makeCredit(*prints, Decimal(120), CurrencyCode::usd(), Decimal(1), std::nullopt, &*sales),
            JournalLine::makeCredit(*salesTax, *Decimal::parse("10.35"), CurrencyCode::usd(), Decimal(1))};
        recordQuietly(books, std::move(sale));
    }
    if (bank && withholding) {
        JournalEntry paid;
        paid.id = Uuid::random();
        paid.date = LocalDate(2027, 1, 12);
        paid.number = nextEntryNumber(books, paid.date);
        paid.memo = "EFTPS · IRS USATAXPYMT";
        paid.status = EntryStatus::posted;
        paid.source = EntrySource::imported("mercury-2027-01.csv");
        // The debit takes 1,425 off what is owed on the withholding account, and the bank is
        // credited with the same amount.
        paid.lines = {JournalLine::makeDebit(*withholding, Decimal(1425), CurrencyCode::usd(), Decimal(1)),
                      JournalLine::makeCredit(*bank, Decimal(1425), CurrencyCode::usd(), Decimal(1))};
        recordQuietly(books, std::move(paid));
    }
    return books;
}

} // namespace

void renderTaxFiling(const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> taxes = store(filingBooks());
    taxes->setToday(filingToday);
    if (taxes->isSidebarCollapsed()) taxes->toggleSidebar(false);
    taxes->setScreen(Screen::taxes);
    // Worked out from the books the store holds and kept in a local, because `shown` points into
    // it.
    const std::vector<TaxReturn> returns = taxReturns(taxes->workspace(), filingToday);
    const TaxReturn* shown = returnOf(returns, "2150", LocalDate(2026, 10, 1));
    TaxesState history;
    history.tab = "History";
    taxes->setState(history);
    Extras::windowShot(*taxes, folder / "taxes-history.png", QSizeF(1220, 760));
    // Checked only after the history shot, which needs no return and so is written either way.
    if (!shown) {
        say("The demo books hold no withholding return of the last quarter of 2026: no return shots.");
        return;
    }
    // The sheets' lambdas capture this copy by value, so they don't depend on the list of returns.
    const TaxReturn taxReturn = *shown;
    // A fresh state rather than a changed `history`, so the tab goes back to its default and only
    // the selection is set.
    TaxesState summary;
    summary.selected = taxReturn.id();
    taxes->setState(summary);
    Extras::windowShot(*taxes, folder / "taxes-return.png", QSizeF(1220, 760));
    AppStore& host = *taxes;
    render(
        [&host, taxReturn](ViewContext& context) -> QWidget* {
            return new TaxFilingSheet(host, context, taxReturn, filingToday, std::nullopt, [] {});
        },
        QSizeF(540, 640), folder / "taxes-mark-filed.png");
    render(
        [&host, taxReturn](ViewContext& context) -> QWidget* {
            return new TaxPaymentSheet(host, context, taxReturn, filingToday, false, std::nullopt, std::nullopt, [] {});
        },
        QSizeF(480, 460), folder / "taxes-pay.png");
}

} // namespace kelvo::Snapshot
