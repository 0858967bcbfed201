#pragma once

#include <QSizeF>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/SnapshotFrame.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

class AppStore;
class Drive;
struct TradeFile;

namespace Snapshot {

/// The investments area's books: the demo books with six holdings more, ten trades, a yen rate
/// and four price histories, and the holdings' ids by short key ("voo", "tsla", ...). A key
/// whose holding the demo books lack is absent.
struct InvestmentsFixture {
    Workspace w;
    std::map<std::string, Uuid> h;

    /// The holding the key names; none for an absent key or holding.
    [[nodiscard]] std::optional<Holding> holding(const std::string& key) const;
    /// The first trade, in the books' order, of the key's holding and of `kind`.
    [[nodiscard]] std::optional<InvestmentTrade> trade(const std::string& key, TradeKind kind) const;
};

/// Builds the fixture afresh through the books' own operations, printing one check line per
/// key; a refused trade prints its failure and the build goes on.
[[nodiscard]] InvestmentsFixture investmentsFixture();

/// `books` (the stress books) with the keys of the holdings the stress runs pick: "bond" (the first
/// bond), "bbca" (the rupiah stock "BRSI"), "voo" (the dollar stock "GTC"), "gold" (the first
/// metal) and, with `emptyFund`, "empty" (the first fund, which has no trade).
[[nodiscard]] InvestmentsFixture investmentsStressFixture(Workspace books, bool emptyFund);

/// What the investments runs share: their stores, page shots, form shots and drives.
namespace InvestmentsShots {
using Clock = std::chrono::steady_clock;

/// One page state: the page over `books` (the fixture's when none) in a grouping, with the
/// holding of `selected` open, closed holdings listed with `showClosed`, the chat panel open
/// with `chat`, the sidebar folded with `folded`, limited to the investment account `account`.
struct PageShot {
    std::string name;
    const Workspace* books = nullptr;
    std::optional<std::string> selected;
    std::string grouping = "Type";
    bool chat = false;
    bool folded = false;
    std::optional<QSizeF> size;
    std::optional<Uuid> account;
    bool showClosed = false;
};

/// A store over a copy of `books` on the investments screen, the chat panel open with `chat`,
/// the sidebar folded with `folded`.
[[nodiscard]] std::unique_ptr<AppStore> investmentsStore(const Workspace& books, bool chat, bool folded);
/// The id of the fixture's holding `key`; none for an absent key.
[[nodiscard]] std::optional<Uuid> holdingID(const InvestmentsFixture& fixture, const std::string& key);
/// The main window over `store` on the investments page in `grouping`, the holding of `select`
/// open and closed holdings listed with `showClosed`. The store must outlive the view.
[[nodiscard]] SnapshotView pageView(AppStore& store, const InvestmentsFixture& fixture,
                                    const std::optional<std::string>& select, const std::string& grouping,
                                    bool showClosed = false);
/// A copy of the fixture's books keeping only the holdings of the keys `holdings` and, when
/// `trades` is given, only the trades of the holdings of those keys; everything else (entries,
/// accounts, rates) stays. An absent key matches nothing.
[[nodiscard]] Workspace keepingHoldings(const InvestmentsFixture& fixture, const std::vector<std::string>& holdings,
                                        const std::optional<std::vector<std::string>>& trades = std::nullopt);
/// Renders the page state `shot` into `file` over a store of its own.
void shoot(const PageShot& shot, const InvestmentsFixture& fixture, const std::filesystem::path& file);
/// Renders a sheet alone at its own size into `file`.
void form(const SnapshotView& view, const std::filesystem::path& file);
/// A drive over the main window on the investments page of a store of its own over the
/// fixture's books, at the run's window size; the store lives as long as the drive.
struct PageDrive {
    std::unique_ptr<AppStore> store;
    std::unique_ptr<Drive> drive;
    PageDrive(const InvestmentsFixture& fixture, const std::optional<std::string>& select, const std::string& grouping);
    ~PageDrive();
    PageDrive(const PageDrive&) = delete;
    PageDrive& operator=(const PageDrive&) = delete;
};
/// A broker's December activity, held in memory (never read from the disk): buys and sales, a
/// symbol the books don't hold, a repeat of a buy already booked, a sale of more than held and
/// a total line.
[[nodiscard]] TradeFile brokerFile();
/// The same for the stress books' rupiah broker.
[[nodiscard]] TradeFile stressBrokerFile();
/// The trades import sheet on `file` over the store's books, on its review with `review`.
[[nodiscard]] SnapshotView importView(AppStore& store, const TradeFile& file, bool review);
/// The trade editor for a new trade of `kind` of the holding `holding` with the quantity, price
/// and fees typed in.
[[nodiscard]] SnapshotView typedTradeView(AppStore& store, std::optional<Uuid> holding, TradeKind kind,
                                          const std::string& quantity, const std::string& price,
                                          const std::string& fees);

/// Clicks the middle of `control`, which lies in the drive's window or in a popover of it.
void clickControl(Drive& drive, QWidget* control, bool textField = false);
/// The `index`th (from 0) visible control named `name` of the drive's window, in the order
/// they were made; none when there are fewer.
[[nodiscard]] QWidget* control(Drive& drive, const QString& name, int index = 0);
/// Clicks the field `name` (its `index`th) and types `text` into it.
void typeInto(Drive& drive, const QString& name, const QString& text, int index = 0);
/// Clicks the ellipsis of the first heading of the holdings table that stands for a name;
/// false when the table shows none.
bool clickNameMenu(Drive& drive);
} // namespace InvestmentsShots

/// The investments states run ("--states investments"): the page in its groupings, selections,
/// chat, account filter, empty and all-sold books, the sheets, then the driven stage; a narrow
/// run renders five page states.
void renderInvestmentsStates(const std::filesystem::path& folder);
/// The driven stage: the menus of names and of the holding panel, the popovers and typed states
/// of the forms, the remove-name alert and the import review's filter, reached by clicks over
/// copies of the fixture's books.
void renderInvestmentsDriven(const std::filesystem::path& folder, const InvestmentsFixture& fixture);
/// The live run ("--states investments-live"): the page and sheets in the states of daily work,
/// over the fixture or, with "--stress", over the stress books.
void renderInvestmentsLive(const std::filesystem::path& folder);
/// The stress run ("--states investments --stress"): the page, the forms and a short driven
/// stage over the stress books.
void renderInvestmentsStress(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
