/*
 * Renders the investments page and its sheets over the large sample books, to show them with long
 * names and many records. The books are built once in the run's language, moved into a fixture
 * that names a few holdings by key, and summed up on the console. Page shots follow, each timed; a
 * narrow window stops after five of them. A wide run then opens one store that the still sheets
 * and the driven forms share, while the driven page stages each make their own.
 */
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/invoices/DocumentShots.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/store/AppStoreCore.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/HoldingPositions.h"
#include "core/samples/SampleData.h"
#include "core/tradefiles/TradeFile.h"

namespace kelvo::Snapshot {

namespace {

using namespace InvestmentsShots;

// One line per key: the holding's name, quantity and value on the stress books' today, closed
// positions included; 0 and 0 for a holding without a position.
void holdingLines(const InvestmentsFixture& fixture) {
    const std::vector<HoldingPosition> all = positions(fixture.w, LocalDate(2026, 12, 31), std::nullopt, true);
    // The keys sit in a sorted map, so the lines come out in the order bbca, bond, empty, gold,
    // voo, whatever order they were added in.
    for (const auto& [key, id] : fixture.h) {
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const HoldingPosition& position) { return position.holding.id == id; });
        // The holding and its position are looked up separately. A holding without trades keeps
        // its name and shows 0 for both figures, while a key without a holding shows "?".
        const std::optional<Holding> holding = fixture.holding(key);
        say("  " + key + ": " + (holding ? holding->name : std::string("?")) + " qty " +
            (found == all.end() ? std::string("0") : found->quantity.toString()) + " value " +
            (found == all.end() ? std::string("0") : found->value.toString()));
    }
}

// The short driven stage over the stress books: a held-at name's menu and its remove alert,
// the sold holdings listed, the panel's further actions, the new holding's held-at names, a
// sale of more than held, the buy form's holding picker and a typed price.
void stressDriven(const std::filesystem::path& folder, const InvestmentsFixture& fixture, AppStore& forms) {
    const auto file = [&folder](const char* name) { return folder / (std::string(name) + ".png"); };
    {
        // Each block has its own drive, which ends with the block, so a menu or alert left open
        // cannot show up in the next shot.
        const PageDrive page(fixture, std::nullopt, "Where held");
        if (clickNameMenu(*page.drive)) {
            page.drive->shotPopover(file("popover-name-menu-heldat"));
            // The alert is reached through the menu, which must still be open after its own shot.
            // The row is picked by position, so reordering the menu's entries means changing the
            // number 2.
            if (page.drive->popover() && clickPopoverRow(*page.drive, 2))
                page.drive->shotSheet(file("alert-remove-name"));
        } else {
            say("no popover for popover-name-menu-heldat.png");
        }
    }
    {
        // Opens the fund without trades and then turns on the sold holdings, so the shot has both
        // the empty panel and the longer list.
        const PageDrive page(fixture, std::string("empty"), "Type");
        page.drive->click("investmentsShowSold");
        page.drive->shot(file("list-show-sold"));
    }
    {
        const PageDrive page(fixture, std::string("bond"), "Type");
        if (page.drive->click("holdingPanelMore")) page.drive->shotPopover(file("popover-panel-more-bond"));
    }
    // Drives a single sheet without the main window around it, and fits the window to the sheet
    // before anything is clicked or typed. The view refers to the forms store, which must outlive
    // the drive.
    const auto formDrive = [](const SnapshotView& view) {
        auto drive = std::make_unique<Drive>(view);
        drive->window().refit();
        return drive;
    };
    {
        const auto drive = formDrive(editorView(forms, sheets::EditHolding{}));
        if (drive->click("holdingHeldAt")) drive->shotPopover(file("form-holding-popover-heldat"));
        drive->close();
    }
    {
        // The sale is worth 900,000 × 10,100 = 9,090,000,000 rupiah. The quantity has to stay
        // above what the sample books hold of this stock, or the picture no longer shows a sale of
        // too many units.
        const auto drive = formDrive(editorView(forms, sheets::NewTrade{holdingID(fixture, "bbca"), TradeKind::sell}));
        typeInto(*drive, QStringLiteral("tradeQuantity"), QStringLiteral("900000"));
        typeInto(*drive, QStringLiteral("tradePrice"), QStringLiteral("10100"));
        // Fits the window a second time, so that it follows any change of height the typed values
        // bring.
        drive->window().refit();
        drive->shot(file("form-trade-state-sell-too-many"));
        drive->close();
    }
    {
        const auto drive = formDrive(editorView(forms, sheets::NewTrade{holdingID(fixture, "voo"), TradeKind::buy}));
        if (drive->click("tradeHolding")) drive->shotPopover(file("form-trade-popover-holding"));
        drive->close();
    }
    {
        const auto drive = formDrive(editorView(forms, sheets::Prices{}));
        // No index is given, so the text goes into the first of the price fields.
        typeInto(*drive, QStringLiteral("pricesNew"), QStringLiteral("10250"));
        drive->shot(file("form-prices-state-typed"));
        drive->close();
    }
}

} // namespace

void renderInvestmentsStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    // Only page shots carry this prefix, since a narrow run returns before any sheet is drawn.
    const std::string prefix = narrow ? "narrow-" : "";
    // The run's language is set before anything is built, so the books' names, the line below
    // and every shot agree on it ("--language", else the stress runs' own).
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    Workspace books = SampleData::stress();
    say("stress books built in " + secondsSince(start) + " s \u00B7 language " + std::string(enumName(L10n::language())));
    printStressSummary(books);
    // The books are moved into the fixture, so the summary has to be printed before this and later
    // code reads fixture.w. The true asks for the "empty" key, which several shots below and the
    // driven stage open.
    const InvestmentsFixture fixture = investmentsStressFixture(std::move(books), true);
    holdingLines(fixture);

    const auto page = [&](const char* name, const char* grouping, const char* selected, bool chat, bool folded) {
        const Clock::time_point began = Clock::now();
        // The null books stand for the fixture's own. A null selection is turned into "none"
        // before a string is made of it, since a std::string must not be built from a null
        // pointer.
        PageShot shot{name, nullptr, selected ? std::optional<std::string>(selected) : std::nullopt, grouping, chat,
                      folded};
        shoot(shot, fixture, folder / (prefix + name + ".png"));
        say(std::string("  ") + name + ": " + secondsSince(began) + " s");
    };
    page("list-type", "Type", nullptr, false, false);
    page("selected-bond", "Type", "bond", false, false);
    page("selected-voo", "Type", "voo", false, false);
    // Two more states bring the narrow run to five. The held-at list has nothing selected here,
    // while the wide one opens bbca.
    if (narrow) {
        page("list-heldat", "Where held", nullptr, false, false);
        page("chat-folded", "Type", "bond", true, true);
        return;
    }
    page("list-heldat", "Where held", "bbca", false, false);
    page("list-currency", "Currency", nullptr, false, false);
    page("list-group", "Your groups", nullptr, false, false);
    page("selected-bbca", "Type", "bbca", false, false);
    page("selected-gold", "Type", "gold", false, false);
    page("selected-empty", "Type", "empty", false, false);
    page("chat-selected", "Type", "bond", true, false);

    // Made only on the wide path and used to the end of the run, as every sheet below and the
    // driven forms refer to it.
    const std::unique_ptr<AppStore> sheetStore = investmentsStore(fixture.w, false, false);
    // Adds the "form-" prefix and the extension: "trade-edit-buy-gold" is written to
    // form-trade-edit-buy-gold.png.
    const auto sheet = [&](const std::string& name, const SnapshotView& view) {
        form(view, folder / ("form-" + name + ".png"));
    };
    const auto trade = [&](const char* key, TradeKind kind) {
        return editorView(*sheetStore, sheets::NewTrade{holdingID(fixture, key), kind});
    };
    sheet("holding-new", editorView(*sheetStore, sheets::EditHolding{}));
    sheet("holding-edit-bond", editorView(*sheetStore, sheets::EditHolding{fixture.holding("bond")}));
    sheet("holding-edit-empty", editorView(*sheetStore, sheets::EditHolding{fixture.holding("empty")}));
    // The bond's broker, a long name of the stress books.
    const std::optional<Holding> bond = fixture.holding("bond");
    // Without a bond the sheet is opened on an empty name, and the shot is still taken.
    sheet("rename-heldat", editorView(*sheetStore, sheets::RenameHoldingName{
                                                   HoldingNameKind::heldAt, bond ? bond->heldAt : std::string()}));
    sheet("trade-new-buy-bond", trade("bond", TradeKind::buy));
    sheet("trade-new-buy-usd", trade("voo", TradeKind::buy));
    sheet("trade-new-sell", trade("bbca", TradeKind::sell));
    sheet("trade-new-income", trade("bbca", TradeKind::income));
    // An opening trade on the fund that has no trade yet, so the form is seen without any earlier
    // position.
    sheet("trade-new-opening-empty", trade("empty", TradeKind::opening));
    for (const auto& [name, key, kind] : std::vector<std::tuple<const char*, const char*, TradeKind>>{
             {"buy-bond", "bond", TradeKind::buy}, {"buy-usd", "voo", TradeKind::buy}, {"buy-gold", "gold", TradeKind::buy}})
        if (const std::optional<InvestmentTrade> stored = fixture.trade(key, kind))
            sheet(std::string("trade-edit-") + name, editorView(*sheetStore, sheets::EditTrade{*stored}));
    sheet("prices", editorView(*sheetStore, sheets::Prices{}));
    sheet("settings", editorView(*sheetStore, sheets::InvestmentSettingsSheet{}));
    sheet("company-value", editorView(*sheetStore, sheets::CompanyValue{}));
    sheet("import-columns", importView(*sheetStore, stressBrokerFile(), false));
    sheet("import-review", importView(*sheetStore, stressBrokerFile(), true));

    // Runs after the still sheets because its forms type into sheets over the same store. Its page
    // drives work on stores of their own.
    stressDriven(folder, fixture, *sheetStore);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
