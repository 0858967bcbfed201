/*
 * Builds the books that the Taxes pictures are taken of, and the helpers that shoot them. Each
 * fixture pairs a workspace with a fixed day and a map from short keys to return ids, so a picture
 * can name a return by its key. taxesBooks starts each variant from the same demo books, and
 * taxesStore opens a fixture on the Taxes page as of its day. Sheet makers come back empty when a
 * key finds no return, and sheet then shoots nothing.
 */
#include <QAbstractButton>
#include <QSizeF>

#include <sstream>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/taxes/TaxFilingSheet.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/EnumCases.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo::Snapshot {

namespace {

// Each row gives a key, the code of the account owed on, and the first day of the period; the last
// two must match a return exactly. A row without such a return is left out of the ids with no
// message.
const ReturnKey fixtureKeys[] = {
    {"wht-q4", "2150", LocalDate(2026, 10, 1)},   {"wht-q3", "2150", LocalDate(2026, 7, 1)},
    {"wht-q1-27", "2150", LocalDate(2027, 1, 1)}, {"sales-fy26", "2100", LocalDate(2026, 1, 1)},
    {"sales-fy25", "2100", LocalDate(2025, 1, 1)}, {"sales-fy27", "2100", LocalDate(2027, 1, 1)},
};

const ReturnKey stressKeys[] = {
    {"pph-q4", "2150", LocalDate(2026, 10, 1)},
    {"pph-q3", "2150", LocalDate(2026, 7, 1)},
    {"vat-fy26", "2100", LocalDate(2026, 1, 1)},
    {"vat-fy25", "2100", LocalDate(2025, 1, 1)},
};

// The pointer leads into books.accounts, so it holds only until that list changes: copy the
// account, or be done with it, before editing the books. Null when no account has the code.
const Account* accountCoded(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// The return of `account` starting on `start` in the books as they stand, asked for the
// quarter end's day.
std::optional<TaxReturn> returnOf(const Workspace& books, std::string_view account, LocalDate start) {
    for (TaxReturn& taxReturn : taxReturns(books, LocalDate(2027, 4, 5)))
        if (taxReturn.account.code == account && taxReturn.period.start == start) return std::move(taxReturn);
    return std::nullopt;
}

// Runs one operation of the books; a refusal is printed and leaves the books as they were.
template <typename Step>
void attempt(const char* what, Step&& step) {
    // Only std::exception is caught. The caller carries on after a refusal, so a fixture may lack
    // that one step while the steps after it still run.
    try {
        step();
    } catch (const std::exception& error) {
        say(std::string("taxes fixture: couldn't ") + what + ": " + error.what());
    }
}

JournalEntry entry(const Workspace& books, LocalDate date, std::string memo, EntrySource source,
                   std::vector<JournalLine> lines) {
    JournalEntry made;
    made.id = Uuid::random();
    // The number depends on the books and the date, so build an entry from the same books it will
    // be recorded in, and record it before building the next.
    made.number = nextEntryNumber(books, date);
    made.date = date;
    made.memo = std::move(memo);
    made.lines = std::move(lines);
    made.status = EntryStatus::posted;
    made.source = std::move(source);
    return made;
}

TaxesFixture fixture(Workspace books, LocalDate today) {
    TaxesFixture made{std::move(books), today, {}};
    // Reads made.workspace, since books has been moved from by now.
    made.ids = taxReturnIDs(made.workspace, today, fixtureKeys);
    return made;
}

} // namespace

std::map<std::string, std::string> taxReturnIDs(const Workspace& books, LocalDate today,
                                                std::span<const ReturnKey> keys) {
    std::map<std::string, std::string> ids;
    const std::vector<TaxReturn> returns = taxReturns(books, today);
    for (const ReturnKey& key : keys)
        for (const TaxReturn& taxReturn : returns)
            if (taxReturn.account.code == key.account && taxReturn.period.start == key.start) {
                ids.emplace(std::string(key.key), taxReturn.id());
                break;
            }
    return ids;
}

// The map holds only ids; the return itself is worked out anew from the workspace each time. An
// unknown key and an id that no return has both give nullopt.
std::optional<TaxReturn> fixtureReturn(const TaxesFixture& fixture, std::string_view key) {
    const auto id = fixture.ids.find(std::string(key));
    if (id == fixture.ids.end()) return std::nullopt;
    for (TaxReturn& taxReturn : taxReturns(fixture.workspace, fixture.today))
        if (taxReturn.id() == id->second) return std::move(taxReturn);
    return std::nullopt;
}

TaxesBooks taxesBooks() {
    const Workspace demo = SampleData::demo();
    TaxesBooks books;
    books.base = fixture(demo, LocalDate(2026, 12, 31));

    Workspace yearEnd = demo;
    const Account* bank = accountCoded(yearEnd, "1010");
    const Account* withholding = accountCoded(yearEnd, "2150");
    if (bank && withholding) {
        // Copied before record changes the books, so that the entry doesn't lean on pointers into
        // the books being edited.
        const Account paidFrom = *bank;
        const Account paidTo = *withholding;
        attempt("record the imported tax payment", [&] {
            // A plain imported entry, not a payment made through payTaxReturn: 1425 is debited to
            // 2150, which lowers what is owed, and credited to the bank account 1010. The two
            // sides balance, as both lines are in dollars at rate 1.
            record(yearEnd, entry(yearEnd, LocalDate(2027, 1, 12), "EFTPS · IRS USATAXPYMT",
                                  EntrySource::imported("mercury-2027-01.csv"),
                                  {JournalLine::makeDebit(paidTo, Decimal(1425), CurrencyCode::usd(), Decimal(1)),
                                   JournalLine::makeCredit(paidFrom, Decimal(1425), CurrencyCode::usd(), Decimal(1))}));
        });
    }
    books.yearEnd = fixture(std::move(yearEnd), LocalDate(2027, 1, 20));

    Workspace quarterEnd = demo;
    // Every step of this variant hangs on account 1010: without it the books stay as the demo has
    // them. returnOf is asked again before each tax step, so the return comes from books that
    // already hold the steps before it.
    if (const Account* found = accountCoded(quarterEnd, "1010")) {
        const Account bankAccount = *found;
        if (const std::optional<TaxReturn> q4 = returnOf(quarterEnd, "2150", LocalDate(2026, 10, 1)))
            attempt("pay the fourth quarter's withholding", [&] {
                (void)payTaxReturn(quarterEnd, *q4, q4->computedOwed(), LocalDate(2027, 1, 14), bankAccount.id,
                                   std::nullopt, Decimal(1), LocalDate(2027, 4, 5));
            });
        if (const std::optional<TaxReturn> sales = returnOf(quarterEnd, "2100", LocalDate(2026, 1, 1)))
            attempt("file the 2026 sales tax", [&] {
                (void)fileTaxReturn(quarterEnd, *sales, LocalDate(2027, 1, 28), TaxFilingPayment::notPaid());
            });
        // Filed as owing nothing while the March payroll below isn't recorded yet; the other way
        // round, the quarter would already hold 475 withheld when it is filed.
        if (const std::optional<TaxReturn> q1 = returnOf(quarterEnd, "2150", LocalDate(2027, 1, 1)))
            attempt("file the first quarter with nothing owed", [&] {
                (void)fileTaxReturn(quarterEnd, *q1, LocalDate(2027, 3, 31), TaxFilingPayment::nothingOwed());
            });
        const TaxCode* wht = nullptr;
        for (const TaxCode& code : quarterEnd.taxCodes)
            if (code.code == "WHT-5") wht = &code;
        const Account* payroll = accountCoded(quarterEnd, "6000");
        const Account* payable = accountCoded(quarterEnd, "2150");
        if (wht && payroll && payable) {
            // The journal line is given the address of this copy, which lives until record is
            // done; wht itself points into the books that record is changing.
            const TaxCode code = *wht;
            const Account expense = *payroll;
            const Account owed = *payable;
            attempt("record the March payroll", [&] {
                // 5 % of 9500 is 475, which goes to 2150; the bank pays the other 9025, and 9025 +
                // 475 matches the debit of 9500. The date falls in the quarter just filed as owing
                // nothing.
                record(quarterEnd,
                       entry(quarterEnd, LocalDate(2027, 3, 25), "Payroll · Mar 2027", EntrySource::manual(),
                             {JournalLine::makeDebit(expense, Decimal(9500), CurrencyCode::usd(), Decimal(1),
                                                     std::nullopt, &code),
                              JournalLine::makeCredit(bankAccount, Decimal(9025), CurrencyCode::usd(), Decimal(1)),
                              JournalLine::makeCredit(owed, Decimal(475), CurrencyCode::usd(), Decimal(1))}));
            });
        }
    }
    books.quarterEnd = fixture(std::move(quarterEnd), LocalDate(2027, 4, 5));

    // The same untouched demo books as base; what differs in the pictures comes from the later day
    // alone.
    books.lateQuarter = fixture(demo, LocalDate(2027, 4, 5));

    Workspace filedNil = demo;
    if (const std::optional<TaxReturn> q1 = returnOf(filedNil, "2150", LocalDate(2027, 1, 1)))
        attempt("file the first quarter with nothing owed", [&] {
            (void)fileTaxReturn(filedNil, *q1, LocalDate(2027, 3, 31), TaxFilingPayment::nothingOwed());
        });
    books.filedNil = fixture(std::move(filedNil), LocalDate(2027, 4, 5));

    Workspace fineRate = demo;
    // 21.25 % here and 8.1875 % below are rates that whole percents can't show. The plain * relies
    // on both texts being valid decimals, so a changed rate must still parse.
    fineRate.tax.incomeTaxRate = *Decimal::parse("0.2125");
    if (const Account* sales = accountCoded(fineRate, "2100")) {
        TaxCode local{Uuid::random(), "SF-LOCAL", "San Francisco local sales tax", *Decimal::parse("0.081875"),
                      TaxCode::Kind::sales, sales->id, FilingSchedule{FilingSchedule::Every::yearly, 31, 1}};
        save(fineRate, std::move(local));
    }
    books.fineRate = fixture(std::move(fineRate), LocalDate(2026, 12, 31));
    return books;
}

TaxesFixture emptyTaxBooks(const TaxesFixture& base) {
    return TaxesFixture{starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal()),
                        base.today,
                        {}};
}

TaxesFixture taxesStressFixture() {
    // Put together here because fixture() looks up fixtureKeys, while these books are looked up
    // with stressKeys.
    TaxesFixture stress{SampleData::stress(), LocalDate(2026, 12, 31), {}};
    stress.ids = taxReturnIDs(stress.workspace, stress.today, stressKeys);
    return stress;
}

std::unique_ptr<AppStore> taxesStore(const TaxesFixture& fixture, bool chat, bool folded) {
    std::unique_ptr<AppStore> made = store(fixture.workspace);
    made->setToday(fixture.today);
    // Flips the sidebar only when it isn't as asked: collapsed with folded false takes one toggle,
    // collapsed with folded true takes none.
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setScreen(Screen::taxes);
    made->setChatOpen(chat);
    return made;
}

TaxesState taxesState(const TaxesFixture& fixture, std::string tab, std::optional<std::string> select,
                      std::string filter, std::optional<LocalDate> year) {
    TaxesState state;
    state.tab = std::move(tab);
    if (select) {
        const auto id = fixture.ids.find(*select);
        // wht-q4 turns into that return's id; a text that is no key is used as the id itself.
        // Without select, selected keeps its default.
        state.selected = id == fixture.ids.end() ? *select : id->second;
    }
    state.historyFilter = std::move(filter);
    state.historyYear = year;
    return state;
}

void probeTaxes(const Workspace& books, LocalDate today, const std::map<std::string, std::string>& only) {
    for (const TaxCode& code : books.taxCodes) {
        std::ostringstream line;
        const Account* account = nullptr;
        if (code.payableAccountID)
            for (const Account& candidate : books.accounts)
                if (candidate.id == *code.payableAccountID) account = &candidate;
        line << "code " << code.code << " · " << code.name << " · " << code.rate.toString() << " · "
             << enumName(code.kind) << " · acct " << (account ? account->code : std::string("-")) << " · "
             << (code.filing ? std::string(enumName(code.filing->every)) : std::string("not tracked"));
        say(line.str());
    }
    for (const TaxReturn& taxReturn : taxReturns(books, today)) {
        // The cut at 2026 applies only when no keys are given. With keys, each return is printed,
        // and the name stays blank for one that no key leads to.
        if (only.empty() && taxReturn.period.start < LocalDate(2026, 1, 1)) continue;
        std::string name;
        for (const auto& [key, id] : only)
            if (id == taxReturn.id()) name = key;
        std::ostringstream line;
        line << "ret " << name << " " << taxReturn.account.code << " "
             << TaxTexts::periodTitle(taxReturn.period).toStdString() << " due "
             << (taxReturn.period.due ? taxReturn.period.due->toString() : std::string("-")) << " owed "
             << taxReturn.computedOwed().toString() << " net " << taxReturn.netOwed().toString() << " "
             << enumName(taxReturn.status(today)) << " open " << (taxReturn.isOpen(today) ? "true" : "false");
        say(line.str());
    }
}

namespace TaxesShots {

void page(const std::filesystem::path& file, const TaxesFixture& fixture, const TaxesState& state, bool chat,
          bool folded, std::optional<QSizeF> size) {
    const std::unique_ptr<AppStore> shotStore = taxesStore(fixture, chat, folded);
    shotStore->setState(state);
    const SnapshotSize window = windowSize();
    render(rootView(*shotStore), size.value_or(QSizeF(window.width, window.height)), file);
}

void sheet(const std::filesystem::path& file, const TaxesFixture& fixture, const SheetMaker& make, AppStore* store) {
    if (!make) return;
    std::unique_ptr<AppStore> own;
    // own keeps a store made here alive to the end of the function. It stays empty when the caller
    // passes a store, which then remains the caller's to destroy.
    if (!store) {
        own = taxesStore(fixture, false, false);
        store = own.get();
    }
    AppStore& shown = *store;
    // Measured again once shown: the sheet's parts take their fonts, and with them their
    // heights, only when they are polished on showing.
    Drive drive([&shown, &make](ViewContext& context) { return make(shown, context); });
    drive.window().refit();
    drive.shot(file);
    drive.close();
}

SheetMaker paymentSheet(const TaxesFixture& fixture, std::string_view key, std::optional<std::string> typed,
                        std::optional<Uuid> paidFrom) {
    const std::optional<TaxReturn> taxReturn = fixtureReturn(fixture, key);
    if (!taxReturn) {
        say("no return " + std::string(key) + " for the payment sheet");
        return {};
    }
    const LocalDate today = fixture.today;
    // The return, the day and the preset values are copied in, so the maker doesn't depend on the
    // fixture any more. The store and the context come from whoever runs it.
    return [taxReturn = *taxReturn, today, typed, paidFrom](AppStore& store, ViewContext& context) -> QWidget* {
        return new TaxPaymentSheet(store, context, taxReturn, today, false, typed, paidFrom, {});
    };
}

SheetMaker filingSheet(const TaxesFixture& fixture, std::string_view key, std::optional<std::string_view> how) {
    const std::optional<TaxReturn> taxReturn = fixtureReturn(fixture, key);
    if (!taxReturn) {
        say("no return " + std::string(key) + " for the filing sheet");
        return {};
    }
    const LocalDate today = fixture.today;
    std::optional<TaxFilingForm::How> way;
    if (how == "notPaid") way = TaxFilingForm::How::notPaid;
    else if (how == "inBooks") way = TaxFilingForm::How::inBooks;
    else if (how == "outside") way = TaxFilingForm::How::outside;
    return [taxReturn = *taxReturn, today, way](AppStore& store, ViewContext& context) -> QWidget* {
        return new TaxFilingSheet(store, context, taxReturn, today, way, {});
    };
}

void codeEditor(const std::filesystem::path& file, const TaxesFixture& fixture, std::optional<std::string> code,
                AppStore* store) {
    std::unique_ptr<AppStore> own;
    if (!store) {
        own = taxesStore(fixture, false, false);
        store = own.get();
    }
    // With no code given, or one the fixture doesn't have, found stays empty and the editor opens
    // on a new code.
    std::optional<TaxCode> found;
    if (code)
        for (const TaxCode& candidate : fixture.workspace.taxCodes)
            if (candidate.code == *code) {
                found = candidate;
                break;
            }
    // The editor as the window's sheet host presents it (the contacts area's, or the shell's
    // placeholder until that area registers it), shot alone at its own size.
    const SnapshotSize window = windowSize();
    Drive drive(rootView(*store), QSizeF(window.width, window.height));
    store->setSheet(EditorSheet{sheets::EditTaxCode{found}});
    drive.settle(8);
    drive.shotSheet(file);
    drive.close();
    // The store may be the caller's, so the sheet is taken off it again; otherwise its next
    // picture would start with this editor still set.
    store->setSheet(std::nullopt);
}

void clickFilter(Drive& drive, const QString& filter) {
    auto* tabs = drive.window().findChild<Tabs*>(QStringLiteral("taxHistoryFilters"));
    QAbstractButton* tab = tabs ? tabs->tab(filter) : nullptr;
    if (!tab) {
        say("no filter named " + filter.toStdString());
        return;
    }
    // The tab's middle is turned from its own coordinates into the window's, because the drive is
    // given a point in the window. The filter thus changes through a click, as it does for a user.
    const QPoint middle = tab->mapTo(&drive.window(), tab->rect().center());
    drive.click(middle.x(), middle.y());
}

} // namespace TaxesShots

} // namespace kelvo::Snapshot
