/*
 * Prepares what the holding panel shows around its facts: kind, caption, title block, notice, term
 * bar, balance card and menu. inputs() runs first and gathers the holding, its sorted trades, its
 * position and its kind in one HoldingPanelInputs, which most other functions only read. The kind
 * decides most wording and which items appear, so a new kind has to be considered in title(),
 * notice() and menu() alike. The inputs keep pointers to the basis and to the trades, so both must
 * outlive them.
 */
#include "app/views/investments/model/HoldingPanelModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingHistoryQueries.h"
#include "core/investments/Holdings.h"
#include "core/investments/PaymentSchedule.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace T = InvestmentTexts;

bool HoldingPanelInputs::hasBuy() const {
    // An opening counts as a buy, because it too brings units in with a price. title() hides the
    // line of a sold-out holding when there is neither.
    return std::any_of(trades.begin(), trades.end(), [](const InvestmentTrade* trade) {
        return trade->kind == TradeKind::buy || trade->kind == TradeKind::opening;
    });
}

namespace HoldingPanelModel {

namespace {

QString joined(const std::vector<QString>& parts) {
    QString text;
    for (const QString& part : parts) {
        // Empty parts are skipped, so no separator is left dangling between or around them.
        if (part.isEmpty()) continue;
        if (!text.isEmpty()) text += BidiText::separator();
        text += part;
    }
    return text;
}

} // namespace

// The order of the tests matters. A holding without trades has nothing in it and would otherwise
// pass for sold out, and a deposit valued at cost would otherwise end up as atCost instead of
// termDeposit.
HoldingPanelKind kind(const Holding& holding, bool hasTrades, const HoldingPosition& position,
                      const CurrencyCode& reporting) {
    if (!hasTrades) return HoldingPanelKind::noTrades;
    if (position.quantity.signum() <= 0) return HoldingPanelKind::soldOut;
    if (holding.type == InvestmentType::deposits) return HoldingPanelKind::termDeposit;
    if (position.valuation == InvestmentValuation::cost)
        return holding.type == InvestmentType::bonds ? HoldingPanelKind::bondAtCost : HoldingPanelKind::atCost;
    return holding.currency == reporting ? HoldingPanelKind::market : HoldingPanelKind::foreignCurrency;
}

std::optional<HoldingPanelInputs> inputs(const InvestmentsBasis& basis, const Uuid& holdingID) {
    const Holding* found = holding(basis.books(), holdingID);
    if (!found) return std::nullopt;
    HoldingPanelInputs in;
    in.basis = &basis;
    in.holding = *found;
    in.trades = basis.trades(holdingID);
    // Newest first is what the activity list and the search for the latest split rely on. Being
    // stable, the sort leaves trades of one date in the order the basis gave them.
    std::stable_sort(in.trades.begin(), in.trades.end(),
                     [](const InvestmentTrade* a, const InvestmentTrade* b) { return a->date > b->date; });
    const LocalDate start = InvestmentsPage::fiscalStart(basis.today(), basis.books().tax.fiscalYearStartMonth);
    in.position = position(basis.books(), in.holding, basis.today(), start);
    // Goes last, as it reads the trades and the position filled in above.
    in.kind = kind(in.holding, !in.trades.empty(), in.position, basis.books().reporting);
    return in;
}

QString caption(const HoldingPanelInputs& in) {
    std::vector<QString> parts;
    // An account that is not in the books simply leaves its code out of the caption.
    for (const Account& account : in.books().accounts)
        if (account.id == in.holding.accountID) {
            parts.push_back(QString::fromStdString(account.code));
            break;
        }
    parts.push_back(T::typeTitle(in.holding.type));
    // The currency is named only when it differs from the reporting one.
    if (in.holding.currency != in.reporting()) parts.push_back(QString::fromStdString(in.holding.currency.rawValue()));
    return joined(parts);
}

QString listTitle(std::int64_t listCount) {
    return listCount == 1 ? kelvo::tr("List · 1 holding")
                          : kelvo::trn("List · %ld holdings", "List · 1 holding", listCount);
}

Stepping stepping(const std::vector<Uuid>& order, const Uuid& id) {
    const auto at = std::find(order.begin(), order.end(), id);
    Stepping result;
    // An id that is not in the list has no neighbours. In the order A, B, C, B steps to A and C, A
    // has no previous and C no next.
    if (at == order.end()) return result;
    if (at != order.begin()) result.previous = *(at - 1);
    if (at + 1 != order.end()) result.next = *(at + 1);
    return result;
}

// Works the cost of what was sold backwards, as proceeds after fees less the realized result: 10
// units at a unit value of 15 with a fee of 5 bring 145, and a realized gain of 45 leaves a cost
// of 100.
Decimal soldCost(const HoldingPanelInputs& in) {
    const CurrencyCode& reporting = in.reporting();
    Decimal sum;
    for (const InvestmentTrade* trade : in.trades) {
        if (trade->kind != TradeKind::sell) continue;
        const Decimal native = trade->quantity * unitValue(in.holding, trade->price) - trade->fees;
        // The trade's rate is holding currency per unit of reporting currency, hence the division:
        // 220 at 1.1 makes 200. A rate of zero or less is not applied and the amount stays as it
        // is.
        const bool converts = in.holding.currency != reporting && trade->rate.signum() > 0;
        const Decimal converted = converts ? native / trade->rate : native;
        // Each sale is rounded before it is added, which can differ from rounding once at the end:
        // with two decimals, 0.004 twice sums to 0.00, not 0.01.
        sum = sum + converted.rounded(reporting.minorUnits(), RoundingMode::plain);
    }
    return sum - lifetime(in.books(), in.holding, in.today()).realized;
}

HoldingTitle title(const HoldingPanelInputs& in) {
    const HoldingPosition& position = in.position;
    const CurrencyCode& reporting = in.reporting();
    HoldingTitle block;
    block.name = QString::fromStdString(displayName(in.holding));
    // Three kinds fill their block and return inside the switch. The others leave it and share the
    // value and gain lines below, where each early return rules out a case the next step cannot
    // handle.
    switch (in.kind) {
    case HoldingPanelKind::noTrades:
        block.figure = QStringLiteral("\u2014");
        block.figureColor = ColorRole::textTertiary;
        block.line = kelvo::tr("No trades yet, so it isn’t in any total");
        return block;
    case HoldingPanelKind::soldOut: {
        // Takes the result from lifetime() and not from in.position, whose figures are worked out
        // from the fiscal start that inputs() passes.
        const Decimal realized = lifetime(in.books(), in.holding, in.today()).realized;
        const Decimal sold = soldCost(in);
        block.caption = realized.signum() < 0 ? kelvo::tr("Realized loss") : kelvo::tr("Realized gain");
        block.figure = T::money(realized, reporting, true);
        block.figureColor = T::signRole(realized);
        std::vector<QString> parts;
        // The percentage needs a cost above zero to divide by: 45 realized on a cost of 100 reads
        // as 45%. Without one, the line has only the sold-out date, if that is known.
        if (sold.signum() > 0)
            parts.push_back(kelvo::tr("%@ on %@ cost", T::sentencePercent(*T::percentOf(realized, sold)),
                                      T::money(sold, reporting)));
        if (const std::optional<LocalDate> out = soldOutDate(in.books(), in.holding, in.today()))
            parts.push_back(kelvo::tr("sold out %@", T::date(*out, "MMMd")));
        block.line = joined(parts);
        block.lineColor = T::signRole(realized);
        // With sales but no buy or opening there is no cost on record to compare with, so the line
        // is hidden though its text is set.
        block.lineHidden = !in.hasBuy();
        return block;
    }
    case HoldingPanelKind::termDeposit: {
        block.figure = T::money(position.value, reporting);
        const Decimal income = lifetime(in.books(), in.holding, in.today()).income;
        std::vector<QString> parts;
        if (!income.isZero()) parts.push_back(kelvo::tr("%@ interest so far", T::money(income, reporting, true)));
        if (in.holding.rate) parts.push_back(kelvo::tr("%@ a year", T::sentenceRate(*in.holding.rate)));
        block.line = joined(parts);
        // Coloured only for income above zero; a line with nothing but the rate stays muted.
        block.lineColor = income.signum() > 0 ? ColorRole::positive : ColorRole::textTertiary;
        return block;
    }
    default: break;
    }
    block.figure = T::money(position.value, reporting);
    // Without a price there is no gain to state, so this returns before the comparison with cost.
    if (in.kind == HoldingPanelKind::atCost && !position.price) {
        block.line = kelvo::tr("What you paid · no market price");
        return block;
    }
    // Comes before the gain, because without an exchange rate the line says so instead of
    // comparing value with cost.
    if (position.lacksRate) {
        block.line = HoldingTexts::atCostWithoutRate({in.holding.currency}, in.today());
        block.lineColor = ColorRole::warning;
        return block;
    }
    // Without a cost above zero a gain on cost means nothing, so the block keeps its figure and
    // has no line.
    if (position.cost.signum() <= 0) return block;
    // A value of 1263 on a cost of 1000 gives +263 and +26.3%; the percentage is left out when the
    // position has none.
    const Decimal gain = position.value - position.cost;
    std::vector<QString> parts{T::money(gain, reporting, true)};
    if (const std::optional<Decimal> percent = position.unrealizedPercent())
        parts.push_back(T::sentencePercent(*percent));
    // One sentence with the cost, so a language that names the cost first ("较成本 … +26.3%")
    // can.
    block.line = kelvo::tr("%@ on %@ cost", joined(parts), T::money(position.cost, reporting));
    const bool atCost = position.valuation == InvestmentValuation::cost;
    // For a holding at cost the gain is only what the price suggests, so it is marked as not
    // booked and kept in the muted colour, whether gain or loss.
    if (atCost) block.line += BidiText::separator() + kelvo::tr("not booked");
    block.lineColor = atCost ? ColorRole::textTertiary : T::signRole(gain);
    return block;
}

std::optional<HoldingNotice> notice(const HoldingPanelInputs& in) {
    const HoldingPosition& position = in.position;
    const QString name = T::sentenceName(in.holding.name);
    switch (in.kind) {
    case HoldingPanelKind::market:
    case HoldingPanelKind::foreignCurrency:
        // A market holding with a fresh price needs no notice.
        if (!position.isStale || position.valuation != InvestmentValuation::market) return std::nullopt;
        // Has to be handled first, since the notice below reads the price and its date.
        if (!position.price)
            return HoldingNotice{QStringLiteral("exclamationmark.triangle"),
                                 kelvo::tr("There is no price yet. Month end revalues %@ with its price, so add one first.",
                                           name),
                                 NoticeTone::warning, kelvo::tr("Update price…")};
        // The arguments are day count, date and name, in that order. The singular text leaves the
        // count out and therefore picks the other two by position, so reordering them would break
        // it.
        return HoldingNotice{
            QStringLiteral("exclamationmark.triangle"),
            kelvo::trn("The price is %ld days old (%@). Month end revalues %@ with it, so update it first.", "The price is 1 day old (%2$@). Month end revalues %3$@ with it, so update it first.",
                      in.today().daysSince(position.price->date), T::date(position.price->date, "MMMd"), name),
            NoticeTone::warning, kelvo::tr("Update price…")};
    case HoldingPanelKind::bondAtCost:
        // The amount kept includes earlier revaluation: a cost of 1000 with 20 of revaluation
        // reads 1020.
        return HoldingNotice{QStringLiteral("info.circle"),
                             kelvo::tr("Valued at cost: the books keep %@ until it is sold or matures. The price is "
                                       "shown for information and changes nothing, so it never warns when old.",
                                       T::money(position.cost + position.revaluation, in.reporting())),
                             NoticeTone::neutral, std::nullopt};
    case HoldingPanelKind::atCost:
        return HoldingNotice{QStringLiteral("info.circle"),
                             kelvo::tr("Valued at cost, so there is no price to keep up to date. A valuation you type "
                                       "is shown here for information only; the books keep cost until it is sold."),
                             NoticeTone::neutral, kelvo::tr("Add a valuation…")};
    case HoldingPanelKind::soldOut: {
        // The date may be unknown, so there is a whole sentence for either case, not one with a
        // gap.
        const std::optional<LocalDate> out = soldOutDate(in.books(), in.holding, in.today());
        return HoldingNotice{
            QStringLiteral("archivebox"),
            out ? kelvo::tr("Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for "
                            "good.",
                            T::date(*out, "MMMd"))
                : kelvo::tr("Sold out. It stays here for its history while Show sold is on; Archive hides it for good."),
            NoticeTone::neutral, std::nullopt};
    }
    // Holdings without trades and term deposits have no notice.
    default: return std::nullopt;
    }
}

// Measures the way from the earliest buy or opening to maturity. There is no bar without both
// dates, or when maturity does not come after the start.
std::optional<HoldingTerm> term(const HoldingPanelInputs& in) {
    std::optional<LocalDate> start;
    for (const InvestmentTrade* trade : in.trades)
        if ((trade->kind == TradeKind::buy || trade->kind == TradeKind::opening) && (!start || trade->date < *start))
            start = trade->date;
    const std::optional<LocalDate>& maturity = in.holding.maturity;
    if (!start || !maturity || !(*start < *maturity)) return std::nullopt;
    HoldingTerm bar;
    // The floor of 1 keeps a term of less than a month from having a length of zero.
    bar.total = std::max<std::int64_t>(1, monthsBetween(*start, *maturity));
    const std::int64_t run = monthsBetween(*start, in.today());
    // Held between 0 and the total: 14 months into a 12-month term shows 12, and a start in the
    // future shows 0.
    bar.elapsed = run > 0 ? std::min(run, bar.total) : 0;
    // The total comes first because it chooses singular or plural, while the text names the
    // elapsed months first through numbered placeholders.
    bar.months = kelvo::trn("%2$ld of %1$ld months", "%2$ld of 1 month", bar.total, bar.elapsed);
    bar.start = T::date(*start, "yMMMd");
    bar.end = kelvo::tr("Matures %@", T::date(*maturity, "yMMMd"));
    // What comes back is cost plus the payment reckoned from the start date: 10,000 and 400 read
    // as 10,400 back. Without a payment only the maturity date is shown.
    if (const std::optional<Decimal> amount = payment(in.holding, in.position.cost, *start))
        bar.end += BidiText::separator() + kelvo::tr("%@ back", T::money(in.position.cost + *amount, in.reporting()));
    return bar;
}

HoldingBalance balance(const HoldingPanelInputs& in) {
    const HoldingPosition& position = in.position;
    const CurrencyCode& currency = in.holding.currency;
    HoldingBalance card;
    card.currencies = kelvo::tr("in %@", currency.rawValue()) + BidiText::separator() +
                      kelvo::tr("in %@", in.reporting().rawValue());
    // The native side is worth quantity times the last price, or what was paid when there is no
    // price; the detail line appears only in the first case.
    const Decimal native =
        position.price ? position.quantity * unitValue(in.holding, position.price->price) : position.costNative;
    card.native = T::money(native, currency);
    if (position.price)
        card.nativeDetail = kelvo::trc("%@ at %@", "price", T::quantityText(in.holding, position.quantity),
                                      T::priceText(in.holding, position.price->price)) +
                            BidiText::separator() + T::date(position.price->date, "MMMd");
    // Uses the position's own value and does not convert the native figure above, so at cost, for
    // instance, the two sides need not match through the rate shown.
    card.reporting = T::money(position.value, in.reporting());
    const std::optional<Decimal> rate = in.books().rates.rate(currency, in.today());
    card.rate = rate ? RateText::rateText(*rate, currency, in.reporting()) : kelvo::tr("No rate");
    card.rateNote = kelvo::tr("%@ rate · Settings › Currencies", T::date(in.today(), "MMMd"));
    return card;
}

std::vector<HoldingMenuAction> menu(const HoldingPanelInputs& in) {
    std::vector<HoldingMenuAction> items{HoldingMenuAction::edit};
    // Deposits have no price to update, and a holding without trades has nothing to price yet.
    if (in.holding.type != InvestmentType::deposits && in.kind != HoldingPanelKind::noTrades)
        items.push_back(HoldingMenuAction::updatePrice);
    items.push_back(HoldingMenuAction::opening);
    // A split changes a number of units, so types whose quantity is money do not offer it.
    if (!properties(in.holding.type).countsMoney && in.kind != HoldingPanelKind::noTrades)
        items.push_back(HoldingMenuAction::split);
    // Holdings that are sold out or have no trades do not get Archive in this menu.
    if (in.kind != HoldingPanelKind::soldOut && !in.trades.empty()) items.push_back(HoldingMenuAction::archive);
    return items;
}

// Pairs the title's translation key with the name of its icon; the title is still to be translated
// by whoever shows it.
std::pair<const char*, const char*> menuItem(HoldingMenuAction action) {
    switch (action) {
    case HoldingMenuAction::edit: return {textKey("Edit holding…"), "pencil"};
    case HoldingMenuAction::updatePrice: return {textKey("Update price…"), "tag"};
    case HoldingMenuAction::opening: return {textKey("Already held at the start…"), "flag"};
    case HoldingMenuAction::split: return {textKey("Record a split…"), "divide"};
    case HoldingMenuAction::archive: return {textKey("Archive"), "archivebox"};
    }
    // Reached only by a value outside the enumeration, as every listed action returns above.
    return {"", ""};
}

const char* primaryTitle(HoldingPanelKind kind) {
    // Without trades the first step is a buy, so the button names that; in every other kind it
    // offers trades in general.
    return kind == HoldingPanelKind::noTrades ? textKey("Record buy") : textKey("Record trade");
}

} // namespace HoldingPanelModel

} // namespace kelvo
