/*
 * Renders the pictures of the investments page and its sheets over the demo fixture, and hands
 * over to the clicked stage at the end. One set of fixture books feeds everything: page shots each
 * get a store of their own, while most sheets share a single form store and the few that need
 * other books get a store over a changed copy. A narrow window takes a short path of five page
 * states and returns before any sheet is built. The wide path goes on through page states, special
 * books, holding and trade forms, renaming, prices, settings and the broker import.
 */
#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/InvestmentsState.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/Layout.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"
#include "core/money/ShortDateOrder.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo::Snapshot {

namespace {

using namespace InvestmentsShots;

} // namespace

void renderInvestmentsStates(const std::filesystem::path& folder) {
    // Without buffering, each progress line appears as soon as it is printed, so a run that stops
    // halfway still shows how far it came.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    // A width of exactly 1200 counts as wide; 1199 takes the narrow path.
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const InvestmentsFixture fixture = investmentsFixture();
    // The page shots hold a pointer to these books, so the fixture has to live until the last of
    // them is rendered.
    const Workspace& w = fixture.w;
    say("investments: " + std::to_string(w.holdings.size()) + " holdings, " + std::to_string(w.trades.size()) +
        " trades");
    // Adds only the folder and the extension. The narrow prefix is left to the caller, so a narrow
    // run turns "list-type" into narrow-list-type.png.
    const auto file = [&folder](const std::string& name) { return folder / (name + ".png"); };

    shoot({"list-type", &w}, fixture, file(prefix + "list-type"));
    if (narrow) {
        // With the list shot above these make the five narrow states. Here "list-heldat" has nvda
        // open, while the wide shot of that name has no holding selected.
        for (const PageShot& shot : std::vector<PageShot>{
                 {"selected-voo", &w, "voo"},
                 {"selected-bond", &w, "bond"},
                 {"list-heldat", &w, "nvda", "Where held"},
                 {"chat-folded", &w, "voo", "Type", true, true}})
            shoot(shot, fixture, file("narrow-" + shot.name));
        // Ends the narrow run before the sheets and the driven stage, and so without the closing
        // "done" line.
        return;
    }

    // The last state is the only one here with a size of its own, 1280 by 900; the others leave
    // the size unset.
    std::vector<PageShot> shots{
        {"selected-voo", &w, "voo"},
        {"list-heldat", &w, std::nullopt, "Where held"},
        {"list-currency", &w, std::nullopt, "Currency"},
        {"list-group", &w, std::nullopt, "Your groups"},
        {"chat", &w, "voo", "Type", true},
        {"chat-folded", &w, "voo", "Type", true, true, QSizeF(1280, 900)},
    };
    for (const char* key : {"aapl", "gold", "btc", "bond", "deposit", "fund", "tsla", "nvda", "toyota", "land", "silver"})
        shots.push_back({std::string("detail-") + key, &w, std::string(key)});
    for (const PageShot& shot : shots) shoot(shot, fixture, file(shot.name));

    PageShot oneAccount{"one-account", &w};
    const std::optional<Holding> btc = fixture.holding("btc");
    // Without a btc holding a random id keeps the account limit set, matching no account of the
    // books, instead of leaving the page unlimited.
    oneAccount.account = btc ? btc->accountID : Uuid::random();
    shoot(oneAccount, fixture, file(oneAccount.name));

    // Fresh starter books with their holdings cleared. The shot takes them by pointer and renders
    // in the same statement, while the fixture is still passed along for its keys.
    Workspace empty = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    empty.holdings = {};
    shoot({"empty-books", &empty}, fixture, file("empty-books"));
    // The trade list is given as well as the holding list: with the holdings alone, the trades of
    // the dropped holdings would stay in the copy.
    const Workspace allSold = keepingHoldings(fixture, {"tsla"}, std::vector<std::string>{"tsla"});
    shoot({"all-sold", &allSold}, fixture, file("all-sold"));

    // The holding editor and the trade editor, new and on stored records, over one store of
    // the fixture books.
    const std::unique_ptr<AppStore> formStore = investmentsStore(w, false, false);
    // EditHolding without a holding is the form for a new one; NewHolding, used next, does the
    // same with a held-at name or a group filled in.
    form(editorView(*formStore, sheets::EditHolding{}), file("form-holding-new"));
    form(editorView(*formStore, sheets::NewHolding{std::string("Interactive Brokers"), std::nullopt}),
         file("form-holding-new-heldat"));
    form(editorView(*formStore, sheets::NewHolding{std::nullopt, std::string("Reserve")}), file("form-holding-new-group"));
    // An absent key gives no holding, and then the form would be the one for a new holding, so
    // these pictures rely on the fixture having each key.
    for (const char* key : {"voo", "bond", "deposit", "btc", "gold", "toyota", "land", "silver"})
        form(editorView(*formStore, sheets::EditHolding{fixture.holding(key)}), file(std::string("form-holding-edit-") + key));
    // holding() returns a copy, so the archived flag reaches this one form only; the fixture and
    // the store keep tsla as it was.
    if (std::optional<Holding> archived = fixture.holding("tsla")) {
        archived->isArchived = true;
        form(editorView(*formStore, sheets::EditHolding{archived}), file("form-holding-edit-archived"));
    }
    const auto holdingOf = [&fixture](const char* key) { return holdingID(fixture, key); };
    // Each row gives the end of the file name, the holding's key and the kind of trade: the row
    // "opening" with "silver" becomes form-trade-new-opening.png.
    const std::vector<std::tuple<const char*, const char*, TradeKind>> newTrades{
        {"buy", "voo", TradeKind::buy},           {"buy-bond", "bond", TradeKind::buy},
        {"buy-deposit", "deposit", TradeKind::buy}, {"buy-crypto", "btc", TradeKind::buy},
        {"buy-yen", "toyota", TradeKind::buy},    {"buy-land", "land", TradeKind::buy},
        {"sell", "voo", TradeKind::sell},         {"income", "aapl", TradeKind::income},
        {"income-bond", "bond", TradeKind::income}, {"fee", "aapl", TradeKind::fee},
        {"opening", "silver", TradeKind::opening}, {"opening-bond", "bond", TradeKind::opening},
        {"split", "aapl", TradeKind::split}};
    for (const auto& [name, key, kind] : newTrades)
        form(editorView(*formStore, sheets::NewTrade{holdingOf(key), kind}), file(std::string("form-trade-new-") + name));
    // A sale typed in: NVIDIA's units came in two lots at different costs, so the other cost
    // method gives another cost, said under the preview.
    const SnapshotView newSale = editorView(*formStore, sheets::NewTrade{holdingOf("nvda"), TradeKind::sell});
    // Wraps the view so that the values are typed after the sheet is built and before it is drawn.
    // The editor may be the sheet itself or a child of it, so both are tried. The typed sale comes
    // to 50 × 134.60 = 6,730.00 before fees.
    form([newSale](ViewContext& context) -> QWidget* {
             QWidget* sheet = newSale(context);
             auto* editor = qobject_cast<TradeEditor*>(sheet);
             if (!editor) editor = sheet->findChild<TradeEditor*>();
             if (editor)
                 editor->edit([](TradeEditorForm& typed) {
                     typed.quantity = "50";
                     typed.price = "134.60";
                 });
             return sheet;
         },
         file("form-trade-new-sell-typed"));
    // The rows read as above, but the key and kind now look up a stored trade. trade() returns the
    // first match in the books' order, so a holding with several buys shows its earliest listed
    // one.
    const std::vector<std::tuple<const char*, const char*, TradeKind>> storedTrades{
        {"buy", "aapl", TradeKind::buy},           {"buy-ai", "nvda", TradeKind::buy},
        {"buy-bond", "bond", TradeKind::buy},      {"buy-deposit", "deposit", TradeKind::buy},
        {"buy-yen", "toyota", TradeKind::buy},     {"sell", "tsla", TradeKind::sell},
        {"income", "aapl", TradeKind::income},     {"income-reinvested", "nvda", TradeKind::income},
        {"income-interest", "deposit", TradeKind::income}, {"fee", "nvda", TradeKind::fee},
        {"opening", "voo", TradeKind::opening},    {"opening-market", "btc", TradeKind::opening},
        {"split", "nvda", TradeKind::split}};
    for (const auto& [name, key, kind] : storedTrades) {
        const std::optional<InvestmentTrade> trade = fixture.trade(key, kind);
        // The fixture build goes on after a refused trade, so one can be absent here. It is
        // reported by file name and the remaining forms are still drawn.
        if (!trade) {
            say(std::string("no trade for form-trade-edit-") + name);
            continue;
        }
        form(editorView(*formStore, sheets::EditTrade{*trade}), file(std::string("form-trade-edit-") + name));
    }

    form(editorView(*formStore, sheets::RenameHoldingName{HoldingNameKind::heldAt, "Schwab"}), file("form-rename-heldat"));
    form(editorView(*formStore, sheets::RenameHoldingName{HoldingNameKind::group, "Reserve"}), file("form-rename-group"));
    // The sheet is made directly, not through editorView, so that a new name can be entered before
    // drawing; calling onEdited hands the text over as an edit of the field would. The field is
    // found by its object name and used at once, so that name here and in the sheet must stay the
    // same.
    form([&formStore](ViewContext& context) -> QWidget* {
             auto* sheet = new RenameNameSheet(*formStore, context, HoldingNameKind::group, "Reserve", [] {});
             sheet->findChild<TextField*>(QStringLiteral("renameName"))->onEdited(QStringLiteral("Company treasury"));
             return sheet;
         },
         file("form-rename-merge"));
    form(editorView(*formStore, sheets::Prices{}), file("form-prices"));
    // No trade list is given, so only the holdings are narrowed to the deposit and every trade
    // stays in the copy.
    const std::unique_ptr<AppStore> depositStore = investmentsStore(keepingHoldings(fixture, {"deposit"}), false, false);
    form(editorView(*depositStore, sheets::Prices{}), file("form-prices-only-deposits"));

    form(editorView(*formStore, sheets::InvestmentSettingsSheet{}), file("form-settings"));
    // The store copies the books it is given, so the settings are changed first. The shared form
    // store keeps the fixture's own settings.
    Workspace fifoBooks = w;
    fifoBooks.investmentSettings.costMethod = CostMethod::fifo;
    fifoBooks.investmentSettings.valuation["stocks"] = InvestmentValuation::cost;
    fifoBooks.investmentSettings.valuation["realEstate"] = InvestmentValuation::market;
    const std::unique_ptr<AppStore> fifoStore = investmentsStore(fifoBooks, false, false);
    form(editorView(*fifoStore, sheets::InvestmentSettingsSheet{}), file("form-settings-fifo"));

    form(editorView(*formStore, sheets::CompanyValue{}), file("form-company-value"));

    form(importView(*formStore, brokerFile(), false), file("form-import-columns"));
    // The review lists every row of the file, taller in Arabic than the window: drawn by itself
    // at its full height, so the closing note and the sheet's bottom padding show.
    form(importView(*formStore, brokerFile(), true), file("form-import-review"));
    Workspace rememberedBooks = w;
    const CSVTable broker = brokerFile().table;
    // The mapping is stored under the signature of the same table the sheet is then opened on.
    // Changing brokerFile() changes both together, because each call builds the file from the same
    // code.
    rememberedBooks.tradeMappings[tradeSignature(broker)] = detectTradeMapping(broker, Format::shortDatesMonthFirst());
    const std::unique_ptr<AppStore> rememberedStore = investmentsStore(rememberedBooks, false, false);
    form(importView(*rememberedStore, brokerFile(), false), file("form-import-columns-remembered"));

    // Goes last and receives the untouched fixture: the variations above were all made on copies.
    renderInvestmentsDriven(folder, fixture);
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
