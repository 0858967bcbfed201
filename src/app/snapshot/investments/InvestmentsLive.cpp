/*
 * Shoots the investments page and its sheets at rest and prints each name as it is done, with the
 * seconds taken for pages. The books are either the fixture or the stress books, and the window's
 * width picks the list, so four sets are possible, three of which return early. Page shots build a
 * store each through shoot, while the sheets share one store that lives until the end.
 */
#include <cstdio>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/store/AppStoreCore.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using namespace InvestmentsShots;

} // namespace

void renderInvestmentsLive(const std::filesystem::path& folder) {
    // Turns off buffering of standard output, so text written there appears at once even when the
    // output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point start = Clock::now();
    const bool narrow = windowSize().width < 1200;
    const bool stress = usesStress();
    const InvestmentsFixture fixture = stress ? investmentsStressFixture(SampleData::stress(), false) : investmentsFixture();
    // The sheet views keep a reference to this store, so it has to live as long as they are used.
    const std::unique_ptr<AppStore> sheetStore = investmentsStore(fixture.w, false, false);

    // Each page state over a store of its own, timed from its start to its file.
    const auto page = [&](const std::string& name, PageShot shot) {
        const Clock::time_point began = Clock::now();
        shoot(shot, fixture, folder / ("live-" + name + ".png"));
        say("  " + name + ": " + secondsSince(began) + " s");
    };
    const auto sheet = [&](const std::string& name, const SnapshotView& view) {
        form(view, folder / ("live-" + name + ".png"));
        say("  " + name);
    };
    // The numbers are text typed into the form and aren't checked here, which lets a sheet be
    // shown with a sale that is too large or, as in the stress set, with empty fees.
    const auto trade = [&](const char* key, TradeKind kind, const char* quantity, const char* price, const char* fees) {
        return typedTradeView(*sheetStore, holdingID(fixture, key), kind, quantity, price, fees);
    };
    const auto holding = [&](const std::optional<Holding>& edited) {
        return editorView(*sheetStore, sheets::EditHolding{edited});
    };

    if (stress) {
        if (narrow) {
            page("stress-narrow-list", {});
            page("stress-narrow-bond", {{}, nullptr, std::string("bond")});
            return;
        }
        page("stress-list", {});
        page("stress-bond", {{}, nullptr, std::string("bond")});
        page("stress-heldat-voo", {{}, nullptr, std::string("voo"), "Where held"});
        sheet("stress-sell-too-many", trade("bbca", TradeKind::sell, "9000000", "10255", ""));
        sheet("stress-buy-voo", trade("voo", TradeKind::buy, "100", "704", "1"));
        sheet("stress-prices", editorView(*sheetStore, sheets::Prices{}));
        sheet("stress-edit-bond", holding(fixture.holding("bond")));
        return;
    }
    if (narrow) {
        page("narrow-list", {});
        page("narrow-voo", {{}, nullptr, std::string("voo")});
        page("narrow-chat-voo", {{}, nullptr, std::string("voo"), "Type", true});
        return;
    }

    page("list", {});
    page("voo", {{}, nullptr, std::string("voo")});
    page("heldat-nvda", {{}, nullptr, std::string("nvda"), "Where held"});
    page("currency-toyota", {{}, nullptr, std::string("toyota"), "Currency"});
    // This holding was bought and sold in full, so closed holdings are switched on for the list to
    // include it. The field is set by name, which saves spelling out those before it.
    PageShot sold{{}, nullptr, std::string("tsla")};
    sold.showClosed = true;
    page("sold-tsla", sold);
    page("chat-voo", {{}, nullptr, std::string("voo"), "Type", true});
    for (const char* key : {"bond", "deposit", "land", "silver"}) {
        PageShot panel{{}, nullptr, std::string(key)};
        // Silver has no trades, so it too needs closed holdings shown; the other three keys keep
        // the default.
        panel.showClosed = std::string_view(key) == "silver";
        page(std::string("panel-") + key, panel);
    }
    // The shot holds a pointer to these books, so they are a named local that is still alive while
    // the page renders.
    Workspace empty = starter("Dental Care", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    empty.holdings = {};
    page("empty", {{}, &empty});
    // The sold-out Tesla with its two trades and the silver coins, which never had one: nothing
    // the page lists with closed holdings hidden.
    const Workspace allSold = keepingHoldings(fixture, {"tsla", "silver"}, std::vector<std::string>{"tsla"});
    page("all-sold", {{}, &allSold});

    // Five at 718.40 come to 3,592, or 3,593 with the fee.
    sheet("trade-buy", trade("voo", TradeKind::buy, "5", "718.40", "1.00"));
    sheet("trade-sell", trade("aapl", TradeKind::sell, "15", "281.40", "1.00"));
    sheet("trade-oversell", trade("voo", TradeKind::sell, "25", "720", "1.00"));
    // The amounts are in the holding's own currency: 50 × 3,150 is 157,500 yen, plus 500 in fees.
    sheet("trade-yen", trade("toyota", TradeKind::buy, "50", "3150", "500"));
    sheet("prices", editorView(*sheetStore, sheets::Prices{}));
    sheet("settings", editorView(*sheetStore, sheets::InvestmentSettingsSheet{}));
    sheet("holding-new", holding(std::nullopt));
    sheet("holding-edit-bond", holding(fixture.holding("bond")));
    say("done in " + secondsSince(start) + " s");
}

} // namespace kelvo::Snapshot
