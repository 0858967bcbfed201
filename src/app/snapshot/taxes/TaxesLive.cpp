/*
 * Saves pictures of the Taxes page, its sheets and the tax code editor, and prints tax figures and
 * progress as it goes. One function picks between the stress books and the ordinary fixtures,
 * prints figures first, then walks tables of page states and ends with editors and sheets. Three
 * local lambdas do the saving and build the "live-" file names; they share the target folder, and
 * the page one also keeps a lap clock. A narrow window stops after its page table, so editors and
 * sheets appear in wide runs alone. The fixtures are locals that the tables point into, so they
 * must outlive the loops.
 */
#include <QSizeF>

#include <cstdio>
#include <sstream>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/taxes/model/MatchNotice.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/EnumCases.h"
#include "core/preferences/Preferences.h"
#include "core/tax/TaxActionGroups.h"

namespace kelvo::Snapshot {

namespace {

using namespace TaxesShots;

// One page state of the live run.
struct LiveShot {
    // Becomes the middle of the file name, so two shots of one run mustn't share it: "tax-codes"
    // is saved as "live-tax-codes.png".
    std::string name;
    // Not owned and dereferenced without a null check; it points at a fixture local to the run.
    const TaxesFixture* fixture;
    std::string tab;
    std::optional<std::string> select;
    // The tables fill these fields by position, so a row that sets the chat flag must spell out
    // the filter and the year before it.
    std::string filter = "All";
    std::optional<LocalDate> year;
    bool chat = false;
};

// The summary figures of a fixture with nothing set aside for income tax, and its groups.
void figures(const std::string& label, const TaxesFixture& fixture) {
    // Both the totals and the groups below are worked out from this one list, so the printed lines
    // describe the same returns.
    const std::vector<TaxReturn> returns = taxReturns(fixture.workspace, fixture.today);
    const TaxSummaryFigures summary = taxSummaryFigures(returns, fixture.today, Decimal());
    std::ostringstream line;
    line << "figures " << label << ": to pay " << summary.toPay.toString() << " · overdue "
         << summary.overdue.toString() << " (" << summary.overdueCount << ") · next ";
    // There may be no next return, and its period may have no due date; both are tested before
    // use, and either gap prints a dash.
    if (summary.next && summary.next->period.due)
        line << summary.next->account.code << ' ' << summary.next->period.due->toString();
    else line << '-';
    line << " · set aside (returns) " << summary.setAside.toString();
    say(line.str());
    // Each group gets a line of its own, its returns joined by commas as code, period title and
    // remaining amount. A group without returns would still print its name.
    for (const TaxActionGroupReturns& group : taxActionGroups(returns, fixture.today)) {
        std::string members;
        for (const TaxReturn& taxReturn : group.returns) {
            if (!members.empty()) members += ", ";
            members += taxReturn.account.code + " " + TaxTexts::periodTitle(taxReturn.period).toStdString() + " " +
                       taxReturn.remaining().toString();
        }
        say("  " + std::string(enumName(group.group)) + ": " + members);
    }
}

} // namespace

void renderTaxesLive(const std::filesystem::path& folder) {
    // Output to stdout goes out unbuffered, so lines written there show at once and survive an
    // abnormal end. The C library wants this set before the stream is first used.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // A width of 1199 counts as narrow, 1200 doesn't.
    const bool narrow = window.width < 1200;
    // Every page state shows the match notices as new.
    try {
        // Has to happen before the first page is drawn, or notices marked as seen earlier could be
        // shown that way.
        Preferences::standard().remove(MatchNotice::seenKey);
    } catch (const std::exception& error) {
        // A failure here is reported and the run goes on, since the pictures can still be made.
        say(std::string("couldn't forget the seen match notices: ") + error.what());
    }
    // Restarted before each table of pages, while the start time above stays fixed for the total.
    Clock::time_point clock = Clock::now();
    // Prints the time since the previous page shot, not since the run began. The sidebar is never
    // folded here, and the size is left to the window.
    const auto pageShot = [&](const LiveShot& shot) {
        page(folder / ("live-" + shot.name + ".png"), *shot.fixture,
             taxesState(*shot.fixture, shot.tab, shot.select, shot.filter, shot.year), shot.chat, false);
        say("  " + shot.name + ": " + secondsSince(clock) + " s");
        clock = Clock::now();
    };
    // Takes the fixture separately from the maker, which was already built from one; both must be
    // the same books, as in the calls below, because the return is looked up in one and the sheet
    // opens over the other. It leaves the lap clock alone, so a page shot placed after a sheet
    // would count the sheet's time too.
    const auto sheetShot = [&](const std::string& name, const TaxesFixture& fixture, const SheetMaker& make) {
        sheet(folder / ("live-" + name + ".png"), fixture, make);
        say("  " + name);
    };
    const auto editorShot = [&](const std::string& name, const TaxesFixture& fixture, std::optional<std::string> code) {
        codeEditor(folder / ("live-" + name + ".png"), fixture, std::move(code));
        say("  " + name);
    };

    // The stress run returns from inside this block, so the ordinary fixtures aren't built for it.
    if (usesStress()) {
        const TaxesFixture stress = taxesStressFixture();
        figures("stress", stress);
        // Leaves the building of the books and the figures out of the first page's time.
        clock = Clock::now();
        if (narrow) {
            for (const LiveShot& shot : std::vector<LiveShot>{
                     {"stress-narrow-summary", &stress, "Summary", std::nullopt},
                     {"stress-narrow-overdue-selected", &stress, "Summary", "vat-fy25"},
                     {"stress-narrow-chat-selected", &stress, "Summary", "vat-fy25", "All", std::nullopt, true}})
                pageShot(shot);
            return;
        }
        // The same key, "vat-fy25", is shot with the chat panel closed and open, which shows the
        // selection in both layouts.
        for (const LiveShot& shot : std::vector<LiveShot>{
                 {"stress-summary", &stress, "Summary", std::nullopt},
                 {"stress-overdue-selected", &stress, "Summary", "vat-fy25"},
                 {"stress-collecting-selected", &stress, "Summary", "pph-q4"},
                 {"stress-reserve-selected", &stress, "Summary", "income-tax-reserve"},
                 {"stress-tax-codes", &stress, "Tax codes", std::nullopt},
                 {"stress-history", &stress, "History", "pph-q3"},
                 {"stress-chat-selected", &stress, "Summary", "vat-fy25", "All", std::nullopt, true}})
            pageShot(shot);
        editorShot("stress-editor-long-name", stress, "PPN");
        editorShot("stress-editor-withholding", stress, "PPH23");
        sheetShot("stress-payment-overdue", stress, paymentSheet(stress, "vat-fy25"));
        sheetShot("stress-filing-overdue", stress, filingSheet(stress, "vat-fy25"));
        say("done in " + secondsSince(start) + " s");
        return;
    }

    // Kept in a named local because the tables below take the addresses of its members.
    const TaxesBooks books = taxesBooks();
    figures("year end", books.yearEnd);
    figures("quarter end", books.quarterEnd);
    figures("late quarter", books.lateQuarter);
    clock = Clock::now();
    if (narrow) {
        for (const LiveShot& shot : std::vector<LiveShot>{
                 {"narrow-summary", &books.lateQuarter, "Summary", std::nullopt},
                 {"narrow-overdue-selected", &books.lateQuarter, "Summary", "wht-q4"},
                 {"narrow-chat-selected", &books.lateQuarter, "Summary", "wht-q4", "All", std::nullopt, true},
                 {"narrow-history-selected", &books.yearEnd, "History", "wht-q4"}})
            pageShot(shot);
        return;
    }
    // Needs a name of its own for the same reason: two rows of the next table point at it.
    const TaxesFixture empty = emptyTaxBooks(books.base);
    // A key is resolved within its row's fixture, so "wht-q4" stands for the return in different
    // conditions: overdue in the late quarter, still collecting in the demo books. The year filter
    // is given as the first day of the year, here 2025-01-01.
    for (const LiveShot& shot : std::vector<LiveShot>{
             {"summary-year-end", &books.yearEnd, "Summary", std::nullopt},
             {"ready-selected", &books.yearEnd, "Summary", "sales-fy26"},
             {"late-quarter-overdue-selected", &books.lateQuarter, "Summary", "wht-q4"},
             {"summary-collecting-selected", &books.base, "Summary", "wht-q4"},
             {"filed-selected", &books.quarterEnd, "Summary", "sales-fy26"},
             {"changed-selected", &books.quarterEnd, "Summary", "wht-q1-27"},
             {"reserve-loss-selected", &books.quarterEnd, "Summary", "income-tax-reserve"},
             {"reserve-covered-selected", &books.fineRate, "Summary", "income-tax-reserve"},
             {"chat-selected", &books.yearEnd, "Summary", "sales-fy26", "All", std::nullopt, true},
             {"history-matched-selected", &books.yearEnd, "History", "wht-q4"},
             {"history-nothing-to-pay", &books.lateQuarter, "History", std::nullopt, "Nothing to pay"},
             {"history-nothing-selected", &books.lateQuarter, "History", "wht-q1-27", "Nothing to pay"},
             {"history-filed-empty", &books.lateQuarter, "History", std::nullopt, "Filed"},
             {"history-year-2025", &books.yearEnd, "History", std::nullopt, "All", LocalDate(2025, 1, 1)},
             {"tax-codes", &books.fineRate, "Tax codes", std::nullopt},
             {"empty-books", &empty, "Summary", std::nullopt},
             {"empty-books-tax-codes", &empty, "Tax codes", std::nullopt}})
        pageShot(shot);

    editorShot("editor-sales", books.base, "SALES");
    editorShot("editor-fine-rate", books.fineRate, "SF-LOCAL");
    editorShot("editor-exempt", books.base, "EXEMPT");
    editorShot("editor-withholding", books.base, "WHT-5");
    // Without a code the editor opens for a new one.
    editorShot("editor-new", books.base, std::nullopt);
    sheetShot("payment-ready", books.yearEnd, paymentSheet(books.yearEnd, "sales-fy26"));
    // The amount is passed as typed text, thousands comma included, rather than as a number.
    sheetShot("payment-part", books.lateQuarter, paymentSheet(books.lateQuarter, "wht-q4", std::string("1,000.00")));
    // The sheet wants the paying account's id, so the account is found by its code first. If no
    // account has code 2200, this picture is left out without a message.
    for (const Account& account : books.lateQuarter.workspace.accounts)
        if (account.code == "2200") {
            sheetShot("payment-card", books.lateQuarter,
                      paymentSheet(books.lateQuarter, "sales-fy26", std::nullopt, account.id));
            // One match is enough; a second would write to the same file name.
            break;
        }
    // The same return key is used with two sets of books, so the sheet's own choice of how it was
    // paid can be compared with and without a payment found.
    sheetShot("filing-payment-found", books.yearEnd, filingSheet(books.yearEnd, "wht-q4"));
    sheetShot("filing-no-entry", books.lateQuarter, filingSheet(books.lateQuarter, "wht-q4"));
    // Names the way of paying outright instead of leaving it to the sheet.
    sheetShot("filing-outside", books.lateQuarter, filingSheet(books.lateQuarter, "sales-fy26", "outside"));
    sheetShot("filing-correction", books.quarterEnd, filingSheet(books.quarterEnd, "wht-q1-27"));
    sheetShot("filing-nothing-to-pay", books.lateQuarter, filingSheet(books.lateQuarter, "wht-q1-27"));
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
