#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/investments/model/InvestmentsBasis.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/PanelParts.h"
#include "core/investments/HoldingPositions.h"

namespace kelvo {

/// The seven kinds of holding the panel tells apart.
enum class HoldingPanelKind : std::uint8_t {
    market,          ///< at market, in the reporting currency
    foreignCurrency, ///< at market, in another currency
    bondAtCost,      ///< a bond valued at cost
    termDeposit,     ///< a term deposit, whatever its valuation
    atCost,          ///< valued at cost, not a bond or deposit
    soldOut,         ///< has trades but holds nothing now
    noTrades,        ///< has no trades at all
};

/// What every section of one holding's panel reads, worked out once per drawing: the holding,
/// its trades newest first (trades of one day in stored order), today's position with realized
/// results and income from the fiscal year's start, and the panel's kind.
struct HoldingPanelInputs {
    const InvestmentsBasis* basis = nullptr;
    Holding holding;
    std::vector<const InvestmentTrade*> trades;
    HoldingPosition position;
    HoldingPanelKind kind = HoldingPanelKind::noTrades;

    [[nodiscard]] const Workspace& books() const { return basis->books(); }
    [[nodiscard]] LocalDate today() const { return basis->today(); }
    [[nodiscard]] const CurrencyCode& reporting() const { return basis->books().reporting; }
    /// Whether any trade is a buy or an opening.
    [[nodiscard]] bool hasBuy() const;
};

/// The title block: the name, an optional caption above the figure, the figure and the line.
struct HoldingTitle {
    QString name;
    std::optional<QString> caption;
    QString figure;
    ColorRole figureColor = ColorRole::textPrimary;
    QString line;
    ColorRole lineColor = ColorRole::textTertiary;
    /// The line keeps its place but is not drawn.
    bool lineHidden = false;
    friend bool operator==(const HoldingTitle&, const HoldingTitle&) = default;
};

/// The notice card under the title.
struct HoldingNotice {
    QString symbol;
    QString text;
    NoticeTone tone = NoticeTone::neutral;
    /// The link, which opens the holding's price editor.
    std::optional<QString> link;
    friend bool operator==(const HoldingNotice&, const HoldingNotice&) = default;
};

/// The term bar of a deposit.
struct HoldingTerm {
    std::int64_t elapsed = 0;
    std::int64_t total = 1;
    QString months;
    QString start;
    QString end;
    friend bool operator==(const HoldingTerm&, const HoldingTerm&) = default;
};

/// The balance card of a holding in a foreign currency.
struct HoldingBalance {
    QString currencies;
    QString native;
    std::optional<QString> nativeDetail;
    QString reporting;
    QString rate;
    QString rateNote;
    friend bool operator==(const HoldingBalance&, const HoldingBalance&) = default;
};

/// The footer's menu actions.
enum class HoldingMenuAction : std::uint8_t { edit, updatePrice, opening, split, archive };

namespace HoldingPanelModel {

/// The inputs of the panel of the books' holding `holdingID`; none when the books lack it.
[[nodiscard]] std::optional<HoldingPanelInputs> inputs(const InvestmentsBasis& basis, const Uuid& holdingID);
/// The kind of a holding from its trades and position.
[[nodiscard]] HoldingPanelKind kind(const Holding& holding, bool hasTrades, const HoldingPosition& position,
                                    const CurrencyCode& reporting);

/// The header's caption: the account's code, the type's title and, when it is not the
/// reporting currency, the holding's currency, joined by " · ".
[[nodiscard]] QString caption(const HoldingPanelInputs& in);
/// The back button's title: "List · 1 holding" or "List · n holdings".
[[nodiscard]] QString listTitle(std::int64_t listCount);
/// The ids before and after the holding in `order`; none at the ends or when it is not there.
struct Stepping {
    std::optional<Uuid> previous;
    std::optional<Uuid> next;
};
[[nodiscard]] Stepping stepping(const std::vector<Uuid>& order, const Uuid& id);

[[nodiscard]] HoldingTitle title(const HoldingPanelInputs& in);
[[nodiscard]] std::optional<HoldingNotice> notice(const HoldingPanelInputs& in);
/// The term bar; none without a buy, a maturity, or a start before the maturity.
[[nodiscard]] std::optional<HoldingTerm> term(const HoldingPanelInputs& in);
[[nodiscard]] HoldingBalance balance(const HoldingPanelInputs& in);

/// The footer's menu, in order.
[[nodiscard]] std::vector<HoldingMenuAction> menu(const HoldingPanelInputs& in);
/// The English title and symbol of a menu action.
[[nodiscard]] std::pair<const char*, const char*> menuItem(HoldingMenuAction action);
/// The footer's primary button: "Record buy" without trades, else "Record trade".
[[nodiscard]] const char* primaryTitle(HoldingPanelKind kind);

/// The cost of the units sold, in the reporting currency: the proceeds of the sales less the
/// whole-life realized result.
[[nodiscard]] Decimal soldCost(const HoldingPanelInputs& in);

} // namespace HoldingPanelModel

} // namespace kelvo
