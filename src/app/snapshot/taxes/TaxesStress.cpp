/*
 * Renders the taxes pages and sheets from one large fixture and prints how long the page shots
 * take. The fixture is built once, summarised and probed before anything is drawn, and is then
 * passed to the page shots, the form sheets and the driven stage. Page shots run at both widths,
 * with a different selection for narrow windows, which stop there. Wide windows go on to the
 * forms, which share one store, and to stressDriven, which makes a fresh store for each of its two
 * shots.
 */
#include <QSizeF>

#include <cstdio>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"

namespace kelvo::Snapshot {

namespace {

using namespace TaxesShots;

// Filled by position in the lists below, so the field order matters: {"chat-folded", "Summary",
// "vat-fy25", true, true} sets chat and then folded. A row that leaves out the last two gets false
// for both, and one that sets chat without a selection has to spell out std::nullopt.
struct StressShot {
    std::string name;
    std::string tab;
    std::optional<std::string> select;
    bool chat = false;
    bool folded = false;
};

// The short driven stage: the History tab's "Paid" filter clicked, and the close-books offer
// over the overdue VAT return.
void stressDriven(const std::filesystem::path& folder, const TaxesFixture& fixture) {
    const SnapshotSize window = windowSize();
    {
        // The store is declared before the drive, so it is destroyed after the view that was built
        // on it. The block ends both before the second shot starts with a new store.
        const std::unique_ptr<AppStore> store = taxesStore(fixture, false, false);
        store->setState(taxesState(fixture, "History", std::nullopt));
        Drive drive(rootView(*store), QSizeF(window.width, window.height));
        clickFilter(drive, QStringLiteral("Paid"));
        drive.shot(folder / "tab-history-paid.png");
        drive.close();
    }
    const std::unique_ptr<AppStore> store = taxesStore(fixture, false, false);
    // Selects the VAT return only when the fixture has an id under that key; otherwise the Summary
    // tab is shown with nothing selected.
    store->setState(taxesState(fixture, "Summary", fixture.ids.contains("vat-fy25")
                                                       ? std::optional<std::string>("vat-fy25")
                                                       : std::nullopt));
    Drive drive(rootView(*store), QSizeF(window.width, window.height));
    // The offer is made once the drive holds the view, and the settling that follows gives the
    // sheet time to appear before it is shot.
    store->setCloseOffer(LocalDate(2026, 12, 31));
    drive.settle(20);
    drive.shotSheet(folder / "alert-close-books.png");
    drive.close();
}

} // namespace

void renderTaxesStress(const std::filesystem::path& folder) {
    // Without buffering, progress written to stdout appears at once and is not lost if a later
    // shot ends the process.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const SnapshotSize window = windowSize();
    // A width of 1199 is narrow and 1200 is not. The prefix keeps narrow page shots from
    // overwriting wide ones in the same folder.
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const TaxesFixture stress = taxesStressFixture();
    printStressSummary(stress.workspace);
    probeTaxes(stress.workspace, stress.today, stress.ids);
    Clock::time_point clock = Clock::now();
    // Restarts the clock after printing, so a line gives the time of its own page alone; the final
    // "done in" line counts from start and includes building and probing the fixture.
    const auto screen = [&](const StressShot& shot) {
        page(folder / (prefix + shot.name + ".png"), stress, taxesState(stress, shot.tab, shot.select), shot.chat,
             shot.folded);
        say("  " + shot.name + ": " + secondsSince(clock) + " s");
        clock = Clock::now();
    };
    for (const StressShot& shot : std::vector<StressShot>{{"summary", "Summary", std::nullopt},
                                                          {"summary-selected-overdue", "Summary", "vat-fy25"},
                                                          {"tax-codes", "Tax codes", std::nullopt},
                                                          {"history", "History", std::nullopt},
                                                          {"summary-selected-collecting", "Summary", "pph-q4"}})
        screen(shot);
    if (narrow) {
        screen({"history-selected-paid", "History", "pph-q3"});
        screen({"chat-folded", "Summary", "vat-fy25", true, true});
        say("done in " + secondsSince(start) + " s");
        return;
    }
    for (const StressShot& shot : std::vector<StressShot>{{"summary-selected-reserve", "Summary", "income-tax-reserve"},
                                                          {"summary-selected-vat-fy26", "Summary", "vat-fy26"},
                                                          {"history-selected-paid", "History", "pph-q3"},
                                                          {"chat-selected", "Summary", "vat-fy25", true},
                                                          {"chat-tax-codes", "Tax codes", std::nullopt, true}})
        screen(shot);
    // The sheets below borrow this store as a raw pointer, so it has to live until the last of
    // them is rendered. Their file names carry no prefix because narrow runs have already
    // returned.
    const std::unique_ptr<AppStore> formsStore = taxesStore(stress, false, false);
    codeEditor(folder / "form-code-edit-long-name.png", stress, "PPN", formsStore.get());
    codeEditor(folder / "form-code-edit-withholding-long-name.png", stress, "PPH23", formsStore.get());
    codeEditor(folder / "form-code-new.png", stress, std::nullopt, formsStore.get());
    sheet(folder / "form-payment-overdue-vat.png", stress, paymentSheet(stress, "vat-fy25"), formsStore.get());
    sheet(folder / "form-payment-early-withholding.png", stress, paymentSheet(stress, "pph-q4"), formsStore.get());
    sheet(folder / "form-filing-overdue-vat.png", stress, filingSheet(stress, "vat-fy25"), formsStore.get());
    stressDriven(folder, stress);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
