#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStore.h"
#include "app/store/state/InvestmentsState.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"
#include "app/views/kit/controls/Fields.h"
#include "core/books/StarterBooks.h"
#include "core/investments/Holdings.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// A sheet alone at its own size, measured again once shown: its parts take their fonts, and
// with them their heights, only when they are polished on showing.
void form(const SnapshotView& view, const std::filesystem::path& file) {
    Drive drive(view);
    drive.window().refit();
    drive.shot(file);
    drive.close();
}

// One page state of the run.
struct PageShot {
    std::string name;
    const Workspace* books = nullptr;
    std::optional<std::string> selected;
    std::string grouping = "Type";
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
    std::optional<Uuid> account;
};

std::unique_ptr<AppStore> investmentsStore(const Workspace& books, bool chat, bool folded) {
    std::unique_ptr<AppStore> made = store(books);
    if (made->isSidebarCollapsed() != folded) made->toggleSidebar(false);
    made->setScreen(Screen::investments);
    made->setChatOpen(chat);
    return made;
}

void shoot(const PageShot& shot, const InvestmentsFixture& fixture, const std::filesystem::path& file) {
    const std::unique_ptr<AppStore> shotStore = investmentsStore(*shot.books, shot.chat, shot.folded);
    shotStore->editState<InvestmentsState>([&](InvestmentsState& state) { state.investmentsAccountID = shot.account; });
    InvestmentsPageState state;
    state.grouping = shot.grouping;
    if (shot.selected)
        if (const auto id = fixture.h.find(*shot.selected); id != fixture.h.end()) state.selectedID = id->second;
    const PageFactory page = [state](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
        return new InvestmentsView(books, context, state);
    };
    const SnapshotSize window = windowSize();
    render(rootView(*shotStore, Screen::investments, page), shot.size.value_or(QSizeF(window.width, window.height)), file);
}

// The fixture's books holding only the holdings (and with `trades` only the trades) of `key`.
Workspace onlyHolding(const InvestmentsFixture& fixture, const std::string& key, bool trades) {
    Workspace books = fixture.w;
    const auto id = fixture.h.find(key);
    std::vector<Holding> holdings;
    for (const Holding& holding : books.holdings)
        if (id != fixture.h.end() && holding.id == id->second) holdings.push_back(holding);
    books.holdings = RecordList<Holding>(std::move(holdings));
    if (trades) {
        std::vector<InvestmentTrade> kept;
        for (const InvestmentTrade& trade : books.trades)
            if (id != fixture.h.end() && trade.holdingID == id->second) kept.push_back(trade);
        books.trades = RecordList<InvestmentTrade>(std::move(kept));
    }
    return books;
}

// A broker's December activity, held in memory: buys and sales, a symbol the books don't hold,
// a repeat of a buy already booked, a sale of more than held and a total line.
TradeFile brokerFile() {
    const std::string text = "Date,Symbol,Name,Side,Quantity,Price,Fees\n"
                             "2026-12-03,VOO,Vanguard S&P 500 ETF,BUY,5,718.40,1.00\n"
                             "2026-12-09,AAPL,Apple,BUY,10,279.10,1.00\n"
                             "2026-12-14,AAPL,Apple,SELL,5,283.20,1.00\n"
                             "2026-12-15,MSFT,Microsoft,BUY,8,512.30,1.00\n"
                             "2026-11-05,TSLA,Tesla,BUY,12,410,1.00\n"
                             "2026-03-17,AAPL,Apple,BUY,40,222.80,1.00\n"
                             "2026-10-12,VOO,Vanguard S&P 500 ETF,BUY,3,716.00,1.00\n"
                             "2026-12-18,AAPL,Apple,SELL,500,284.00,1.00\n"
                             "2026-12-19,BTC,Bitcoin,SELL,2,98000,15\n"
                             ",,Total,,,,";
    return TradeFile{Uuid::random(), "ibkr-activity-december.csv", CSVTable::parse(text)};
}

// The trades import sheet on the broker file over the store's books.
SnapshotView importView(AppStore& books, bool review) {
    return [&books, review](ViewContext& context) -> QWidget* {
        return new TradeImportSheet(books, context, brokerFile(), review, [] {});
    };
}

} // namespace

void renderInvestmentsStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const InvestmentsFixture fixture = investmentsFixture();
    const Workspace& w = fixture.w;
    say("investments: " + std::to_string(w.holdings.size()) + " holdings, " + std::to_string(w.trades.size()) +
        " trades");
    const auto file = [&folder](const std::string& name) { return folder / (name + ".png"); };

    shoot({"list-type", &w}, fixture, file(prefix + "list-type"));
    if (narrow) {
        for (const PageShot& shot : std::vector<PageShot>{
                 {"selected-voo", &w, "voo"},
                 {"selected-bond", &w, "bond"},
                 {"list-heldat", &w, "nvda", "Where held"},
                 {"chat-folded", &w, "voo", "Type", true, true}})
            shoot(shot, fixture, file("narrow-" + shot.name));
        return;
    }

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
    oneAccount.account = btc ? btc->accountID : Uuid::random();
    shoot(oneAccount, fixture, file(oneAccount.name));

    Workspace empty = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    empty.holdings = {};
    shoot({"empty-books", &empty}, fixture, file("empty-books"));
    const Workspace allSold = onlyHolding(fixture, "tsla", true);
    shoot({"all-sold", &allSold}, fixture, file("all-sold"));

    // The holding editor and the trade editor, new and on stored records, over one store of
    // the fixture books.
    const std::unique_ptr<AppStore> formStore = investmentsStore(w, false, false);
    form(editorView(*formStore, sheets::EditHolding{}), file("form-holding-new"));
    form(editorView(*formStore, sheets::NewHolding{std::string("Interactive Brokers"), std::nullopt}),
         file("form-holding-new-heldat"));
    form(editorView(*formStore, sheets::NewHolding{std::nullopt, std::string("Reserve")}), file("form-holding-new-group"));
    for (const char* key : {"voo", "bond", "deposit", "btc", "gold", "toyota", "land", "silver"})
        form(editorView(*formStore, sheets::EditHolding{fixture.holding(key)}), file(std::string("form-holding-edit-") + key));
    if (std::optional<Holding> archived = fixture.holding("tsla")) {
        archived->isArchived = true;
        form(editorView(*formStore, sheets::EditHolding{archived}), file("form-holding-edit-archived"));
    }
    const auto holdingOf = [&fixture](const char* key) -> std::optional<Uuid> {
        const auto id = fixture.h.find(key);
        return id == fixture.h.end() ? std::nullopt : std::optional<Uuid>(id->second);
    };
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
        if (!trade) {
            say(std::string("no trade for form-trade-edit-") + name);
            continue;
        }
        form(editorView(*formStore, sheets::EditTrade{*trade}), file(std::string("form-trade-edit-") + name));
    }

    form(editorView(*formStore, sheets::RenameHoldingName{HoldingNameKind::heldAt, "Schwab"}), file("form-rename-heldat"));
    form(editorView(*formStore, sheets::RenameHoldingName{HoldingNameKind::group, "Reserve"}), file("form-rename-group"));
    form([&formStore](ViewContext& context) -> QWidget* {
             auto* sheet = new RenameNameSheet(*formStore, context, HoldingNameKind::group, "Reserve", [] {});
             sheet->findChild<TextField*>(QStringLiteral("renameName"))->onEdited(QStringLiteral("Company treasury"));
             return sheet;
         },
         file("form-rename-merge"));
    form(editorView(*formStore, sheets::Prices{}), file("form-prices"));
    if (const std::optional<Uuid> deposit = holdingOf("deposit")) {
        Workspace deposits = w;
        std::vector<Holding> kept;
        for (const Holding& holding : deposits.holdings)
            if (holding.id == *deposit) kept.push_back(holding);
        deposits.holdings = RecordList<Holding>(std::move(kept));
        const std::unique_ptr<AppStore> depositStore = investmentsStore(deposits, false, false);
        form(editorView(*depositStore, sheets::Prices{}), file("form-prices-only-deposits"));
    }

    form(editorView(*formStore, sheets::InvestmentSettingsSheet{}), file("form-settings"));
    Workspace fifoBooks = w;
    fifoBooks.investmentSettings.costMethod = CostMethod::fifo;
    fifoBooks.investmentSettings.valuation["stocks"] = InvestmentValuation::cost;
    fifoBooks.investmentSettings.valuation["realEstate"] = InvestmentValuation::market;
    const std::unique_ptr<AppStore> fifoStore = investmentsStore(fifoBooks, false, false);
    form(editorView(*fifoStore, sheets::InvestmentSettingsSheet{}), file("form-settings-fifo"));

    form(editorView(*formStore, sheets::CompanyValue{}), file("form-company-value"));

    form(importView(*formStore, false), file("form-import-columns"));
    form(importView(*formStore, true), file("form-import-review"));
    Workspace rememberedBooks = w;
    const CSVTable broker = brokerFile().table;
    rememberedBooks.tradeMappings[tradeSignature(broker)] = detectTradeMapping(broker, tradeDatesMonthFirst());
    const std::unique_ptr<AppStore> rememberedStore = investmentsStore(rememberedBooks, false, false);
    form(importView(*rememberedStore, false), file("form-import-columns-remembered"));

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    say(std::string("done in ") + text + " s");
}

} // namespace kelvo::Snapshot
