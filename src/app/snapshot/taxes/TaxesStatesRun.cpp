/*
 * Runs the full set of Taxes snapshots: it prints a probe of four fixtures, saves the page in its
 * named states, then the forms, and finally hands over to the driven stage. The fixtures are built
 * once and shared by all these steps, with the page tables pointing into them. Three page states
 * are common to both widths; after them a narrow run takes its own short table and returns, while
 * a wide run goes on to the longer table, the forms and the driven stage.
 */
#include <QSizeF>

#include <cstdio>
#include <tuple>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"

namespace kelvo::Snapshot {

namespace {

using namespace TaxesShots;

// One page state of the run: its name, fixture, tab, selection key, chat panel, folded sidebar
// and size (none: the window's).
struct PageShot {
    // Joined with the run's prefix to make the file name, so it must be unique within the run.
    std::string name;
    // Borrowed from the run's locals and never null in the tables; it is dereferenced unchecked.
    const TaxesFixture* fixture;
    std::string tab;
    std::optional<std::string> select;
    // Rows are filled by position, so a row that sets the folded flag or the size has to give the
    // chat flag first.
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
};

// Passes no filter or year, so the page state takes its defaults, "All" and no year. A missing
// size falls back to the window's.
void shoot(const PageShot& shot, const std::filesystem::path& folder, const std::string& prefix) {
    page(folder / (prefix + shot.name + ".png"), *shot.fixture, taxesState(*shot.fixture, shot.tab, shot.select),
         shot.chat, shot.folded, shot.size);
}

} // namespace

void renderTaxesStates(const std::filesystem::path& folder) {
    // Set before anything is printed, as the C library requires; unbuffered lines appear at once
    // during a long run.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    // Lets both widths save into one folder: "summary.png" from a wide run and
    // "narrow-summary.png" from a narrow one.
    const std::string prefix = narrow ? "narrow-" : "";
    const TaxesBooks books = taxesBooks();
    // The probe comes before any picture, so the log shows the state of the returns that the shots
    // then select. Passing the fixture's ids limits it to those returns and labels them by key.
    for (const auto& [name, fixture] : std::vector<std::pair<const char*, const TaxesFixture*>>{
             {"base", &books.base}, {"yearEnd", &books.yearEnd}, {"quarterEnd", &books.quarterEnd},
             {"lateQuarter", &books.lateQuarter}}) {
        say(std::string("== ") + name + " · today " + fixture->today.toString());
        probeTaxes(fixture->workspace, fixture->today, fixture->ids);
    }

    // Tab names are matched as plain text, so each is spelled once here for all the tables.
    const std::string summary = "Summary";
    const std::string history = "History";
    const std::string codes = "Tax codes";
    // The vector is a temporary that the loop keeps alive until it ends, so the references to its
    // rows stay valid.
    for (const PageShot& shot : std::vector<PageShot>{
             {"summary", &books.base, summary, std::nullopt},
             {"summary-year-end", &books.yearEnd, summary, std::nullopt},
             {"summary-year-end-selected-overdue", &books.yearEnd, summary, "wht-q4"}})
        shoot(shot, folder, prefix);
    // A shared name doesn't always mean the same state: "summary-selected-collecting" selects
    // "sales-fy26" here but "wht-q4" in the wide table.
    if (narrow) {
        for (const PageShot& shot : std::vector<PageShot>{
                 {"summary-selected-collecting", &books.base, summary, "sales-fy26"},
                 {"tax-codes", &books.base, codes, std::nullopt},
                 {"history", &books.base, history, std::nullopt},
                 {"summary-quarter-end", &books.quarterEnd, summary, std::nullopt},
                 {"summary-quarter-end-selected-changed", &books.quarterEnd, summary, "wht-q1-27"},
                 {"history-selected-paid", &books.base, history, "wht-q3"},
                 {"chat-folded", &books.yearEnd, summary, "sales-fy26", true, true}})
            shoot(shot, folder, prefix);
        return;
    }

    // Dated like the demo books, and held in a local because three rows below point at it.
    const TaxesFixture empty = emptyTaxBooks(books.base);
    // The row "chat-folded" sets its own size, 1280 by 900, so that picture doesn't follow the
    // window's size as the others do.
    for (const PageShot& shot : std::vector<PageShot>{
             {"summary-selected-collecting", &books.base, summary, "wht-q4"},
             {"summary-selected-sales-fy26", &books.base, summary, "sales-fy26"},
             {"summary-selected-reserve", &books.base, summary, "income-tax-reserve"},
             {"summary-year-end-selected-ready", &books.yearEnd, summary, "sales-fy26"},
             {"summary-quarter-end", &books.quarterEnd, summary, std::nullopt},
             {"summary-quarter-end-selected-changed", &books.quarterEnd, summary, "wht-q1-27"},
             {"summary-quarter-end-selected-filed", &books.quarterEnd, summary, "sales-fy26"},
             {"summary-late-quarter", &books.lateQuarter, summary, std::nullopt},
             {"summary-late-quarter-selected-overdue", &books.lateQuarter, summary, "sales-fy26"},
             {"tax-codes", &books.base, codes, std::nullopt},
             {"history", &books.base, history, std::nullopt},
             {"history-selected-paid", &books.base, history, "wht-q3"},
             {"history-quarter-end", &books.quarterEnd, history, std::nullopt},
             {"history-late-quarter", &books.lateQuarter, history, std::nullopt},
             {"history-filed-nil", &books.filedNil, history, std::nullopt},
             {"history-filed-nil-selected", &books.filedNil, history, "wht-q1-27"},
             {"summary-selected-reserve-fine-rate", &books.fineRate, summary, "income-tax-reserve"},
             {"chat", &books.yearEnd, summary, std::nullopt, true},
             {"chat-selected", &books.yearEnd, summary, "wht-q4", true},
             {"chat-tax-codes", &books.base, codes, std::nullopt, true},
             {"chat-folded", &books.yearEnd, summary, "sales-fy26", true, true, QSizeF(1280, 900)},
             {"empty-books", &empty, summary, std::nullopt},
             {"empty-books-tax-codes", &empty, codes, std::nullopt},
             {"empty-books-history", &empty, history, std::nullopt}})
        shoot(shot, folder, prefix);

    // The tax code editor's forms share one store over the demo books; the sheets each get one
    // over the fixture of their return.
    const std::unique_ptr<AppStore> formsStore = taxesStore(books.base, false, false);
    // Adds "form-" but no width prefix, since a narrow run has already returned: "code-new"
    // becomes "form-code-new.png".
    const auto form = [&folder](const char* name) { return folder / (std::string("form-") + name + ".png"); };
    // The store is only lent to the editor calls; the pointer above keeps ownership until the
    // function ends.
    codeEditor(form("code-new"), books.base, std::nullopt, formsStore.get());
    codeEditor(form("code-edit-sales-yearly"), books.base, "SALES", formsStore.get());
    codeEditor(form("code-edit-withholding-quarterly"), books.base, "WHT-5", formsStore.get());
    codeEditor(form("code-edit-exempt"), books.base, "EXEMPT", formsStore.get());
    codeEditor(form("code-edit-fine-rate"), books.fineRate, "SF-LOCAL", formsStore.get());
    // The sheets are given no store, so what one does to its books can't show in the next.
    sheet(form("payment-may-already-be-paid"), books.yearEnd, paymentSheet(books.yearEnd, "wht-q4"));
    sheet(form("payment-ready"), books.yearEnd, paymentSheet(books.yearEnd, "sales-fy26"));
    sheet(form("payment-early-collecting"), books.base, paymentSheet(books.base, "wht-q4"));
    // No way of paying is passed to the filing sheets, so these pictures show the choice each
    // sheet makes for itself.
    sheet(form("filing-linked-payment-default"), books.yearEnd, filingSheet(books.yearEnd, "wht-q4"));
    sheet(form("filing-not-paid-default"), books.yearEnd, filingSheet(books.yearEnd, "sales-fy26"));
    sheet(form("filing-nothing-to-pay"), books.lateQuarter, filingSheet(books.lateQuarter, "wht-q1-27"));
    sheet(form("filing-overdue-no-match"), books.lateQuarter, filingSheet(books.lateQuarter, "wht-q4"));

    // The flag is a plain false because only a wide run gets this far. The stage reuses the
    // fixtures built above.
    renderTaxesDriven(folder, books, false);
    // The total counts from before the fixtures were built and includes the driven stage.
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
