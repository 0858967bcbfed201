/*
 * Turns a holding's position, trades and journal entries into the panel's labelled facts and its
 * latest activity rows. facts() picks the rows by the panel kind and then adds realized result and
 * income; activity() takes the first three trades, finds their journal entries and has describe()
 * word each one. Both count on in.trades being sorted newest first, which
 * HoldingPanelModel::inputs() does. Optional data that is absent either shows a dash or drops its
 * row, depending on the fact.
 */
#include "app/views/investments/model/HoldingPanelFacts.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <string>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/PaymentSchedule.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo::HoldingPanelFacts {

namespace T = InvestmentTexts;

namespace {

// The income labels, as keys of the translation tables.
[[maybe_unused]] constexpr std::array incomeKeys{textKey("Dividend"), textKey("Coupon"),         textKey("Interest"),
                                                 textKey("Rent"),     textKey("Staking reward"), textKey("Other income")};

// The pointer leads into books.accounts, so it holds only while that list is unchanged. Null means
// no account has the id, which accountText() shows as a dash.
const Account* accountOf(const Workspace& books, const Uuid& id) {
    for (const Account& account : books.accounts)
        if (account.id == id) return &account;
    return nullptr;
}

QString heldAtText(const Holding& holding) {
    return holding.heldAt.empty() ? QStringLiteral("\u2014") : QString::fromStdString(holding.heldAt);
}

QString accountText(const Workspace& books, const Holding& holding) {
    const Account* account = accountOf(books, holding.accountID);
    return account ? BidiText::joined({QString::fromStdString(account->code), QString::fromStdString(account->name)})
                   : QStringLiteral("\u2014");
}

HoldingFact lastPrice(const HoldingPanelInputs& in) {
    const HoldingPosition& position = in.position;
    // The last-price flag is set even without a price, so the row keeps its mark while it shows a
    // dash.
    HoldingFact fact{textKey("Last price"), QStringLiteral("\u2014"), ColorRole::textTertiary, true};
    if (!position.price) return fact;
    fact.value = T::priceText(in.holding, position.price->price) + BidiText::separator() +
                 T::date(position.price->date, "MMMd");
    if (position.valuation == InvestmentValuation::cost) fact.value += BidiText::separator() + kelvo::tr("for information");
    // Only a holding valued at market turns to the warning colour when its price is stale; at cost
    // the price is information and keeps the normal colour.
    fact.color = position.valuation == InvestmentValuation::market && position.isStale ? ColorRole::warning
                                                                                       : ColorRole::textPrimary;
    return fact;
}

// The first buy or opening by date; of one date, the first in the panel's order.
const InvestmentTrade* firstBuy(const HoldingPanelInputs& in) {
    const InvestmentTrade* first = nullptr;
    // The list runs newest first, so the whole of it is scanned. The strict comparison keeps the
    // trade listed first when two share the earliest date.
    for (const InvestmentTrade* trade : in.trades)
        if ((trade->kind == TradeKind::buy || trade->kind == TradeKind::opening) && (!first || trade->date < first->date))
            first = trade;
    return first;
}

// Totals the buys and openings, or the sells, in the holding's own currency. Fees raise what was
// paid and lower what was received: at a unit value of 20, 10 units with a fee of 5 count as 205
// bought or 195 sold.
QString sumText(const HoldingPanelInputs& in, bool buys) {
    Decimal quantity, money;
    bool any = false;
    for (const InvestmentTrade* trade : in.trades) {
        const bool counts = buys ? trade->kind == TradeKind::buy || trade->kind == TradeKind::opening
                                 : trade->kind == TradeKind::sell;
        if (!counts) continue;
        any = true;
        quantity = quantity + trade->quantity;
        const Decimal gross = trade->quantity * unitValue(in.holding, trade->price);
        money = money + (buys ? gross + trade->fees : gross - trade->fees);
    }
    // Empty text stands for no such trade, which a sum of zero could not tell apart; facts()
    // leaves the row out then.
    if (!any) return {};
    return kelvo::tr("%@ for %@", T::quantityText(in.holding, quantity), T::money(money, in.holding.currency));
}

} // namespace

// Tries three wordings in turn: the payment months when paymentMonths() gives some, the month of
// maturity for a yearly payment without such months, and otherwise payment at maturity.
QString couponText(const Holding& holding, const Decimal& rate) {
    QString paid;
    const std::vector<int> months = paymentMonths(holding);
    const std::string& language = Format::state().language;
    if (!months.empty()) {
        QStringList names;
        // The year and day only complete a date from which the month name is formatted; neither
        // shows. Months 3 and 9 read "Mar and Sep" in English, joined the way the language writes
        // lists.
        for (int month : months) names << T::date(LocalDate(2026, month, 1), "LLL", false);
        paid = kelvo::tr("paid %@", QLocale(QString::fromStdString(language)).createSeparatedList(names));
    } else if (holding.paymentEveryMonths == 12 && holding.maturity) {
        paid = kelvo::tr("paid %@", T::date(LocalDate(2026, holding.maturity->month(), 1), "LLLL", false));
    } else {
        paid = kelvo::tr("paid at maturity");
    }
    return kelvo::tr("%@ a year", T::sentenceRate(rate)) + BidiText::separator() + paid;
}

QString valuedAt(const HoldingPosition& position, const CurrencyCode& reporting) {
    // Cost is tested before the currency, so a foreign holding at cost reads just "Cost", with no
    // mention of month-end rates.
    if (position.valuation == InvestmentValuation::cost) return kelvo::tr("Cost");
    if (position.holding.currency != reporting) return kelvo::tr("Market value · revalued at each month end, price and rate");
    return kelvo::tr("Market value · revalued at each month end");
}

QString splitText(const Decimal& ratio) {
    // A ratio of 0 or less (a hand-edited file) is no split to name.
    if (ratio.signum() <= 0) return {};
    // Ratios below 1 are inverted to give a whole-looking figure: 0.5 becomes 1 / 0.5 = 2, a
    // "1-for-2 reverse split", while 3 is a "3-for-1 split". The check above also keeps zero out
    // of this division.
    if (ratio < Decimal(1))
        return kelvo::tr("1-for-%@ reverse split", T::exactNumber(Decimal(1) / ratio));
    return kelvo::tr("%@-for-1 split", T::exactNumber(ratio));
}

std::vector<HoldingFact> facts(const HoldingPanelInputs& in) {
    const Holding& holding = in.holding;
    const HoldingPosition& position = in.position;
    const CurrencyCode& reporting = in.reporting();
    const bool countsMoney = properties(holding.type).countsMoney;
    std::vector<HoldingFact> rows;
    // Rows added here keep the default colour and no last-price flag; rows that need either, or a
    // label already translated, are pushed directly.
    const auto add = [&rows](const char* label, QString value) {
        rows.push_back({QString::fromUtf8(label), std::move(value)});
    };
    const InvestmentTrade* first = firstBuy(in);
    switch (in.kind) {
    case HoldingPanelKind::noTrades:
        if (!countsMoney) add(textKey("Unit"), T::unitWord(holding));
        add(textKey("Held at"), heldAtText(holding));
        add(textKey("Valued at"), valuedAt(position, reporting));
        if (holding.group) add(textKey("Group"), QString::fromStdString(*holding.group));
        break;
    case HoldingPanelKind::soldOut: {
        // This kind covers any quantity of 0 or less, and the row shows 0 for all of them.
        add(textKey("Quantity"), T::quantityText(holding, Decimal(0)));
        if (const QString bought = sumText(in, true); !bought.isEmpty()) add(textKey("Bought"), bought);
        if (const QString sold = sumText(in, false); !sold.isEmpty()) add(textKey("Sold"), sold);
        add(textKey("Cost method"), in.books().investmentSettings.costMethod == CostMethod::fifo
                                        ? kelvo::tr("Oldest first")
                                        : kelvo::tr("Average of what you paid"));
        add(textKey("Held at"), heldAtText(holding));
        break;
    }
    case HoldingPanelKind::bondAtCost:
        add(textKey("Face value"), T::money(position.quantity, holding.currency));
        // A bond's quantity is its face value and its price a percentage of it: a face value of
        // 10,000 at 98.5 with fees of 12 makes 10,000 × 98.5 / 100 + 12 = 9,862.
        if (first)
            add(textKey("Bought"), T::priceText(holding, first->price) + BidiText::separator() +
                                       T::money(first->quantity * first->price / Decimal(100) + first->fees,
                                                holding.currency));
        if (holding.rate) add(textKey("Coupon"), couponText(holding, *holding.rate));
        // The date can stand alone: the amount follows it only when payment() can work one out.
        if (const std::optional<LocalDate> next = nextPayment(holding, in.today())) {
            QString text = T::date(*next, "yMMMd");
            if (const std::optional<Decimal> amount = payment(holding, position.quantity, std::nullopt))
                text += BidiText::separator() + T::money(*amount, holding.currency);
            add(textKey("Next coupon"), text);
        }
        if (holding.maturity) add(textKey("Matures"), T::date(*holding.maturity, "yMMMd"));
        rows.push_back(lastPrice(in));
        add(textKey("Held at"), heldAtText(holding));
        break;
    case HoldingPanelKind::termDeposit:
        add(textKey("Principal"), T::money(position.costNative, holding.currency));
        if (holding.rate) add(textKey("Interest"), couponText(holding, *holding.rate));
        add(textKey("Held at"), heldAtText(holding));
        // Has its own wording instead of valuedAt(), since a term deposit offers no price to
        // update.
        add(textKey("Valued at"), kelvo::tr("Cost · no price to update"));
        add(textKey("Account"), accountText(in.books(), holding));
        break;
    // Holdings at market, in a foreign currency and at cost share these rows; the conditions
    // inside tell them apart.
    default: {
        QString quantity = T::quantityText(holding, position.quantity);
        // With the newest trade first, the first split met is the latest. The loop stops there
        // even when its ratio has no text, so an older split is never shown in its place.
        for (const InvestmentTrade* trade : in.trades)
            if (trade->kind == TradeKind::split) {
                if (const QString split = trade->splitRatio ? splitText(*trade->splitRatio) : QString(); !split.isEmpty())
                    quantity += BidiText::separator() + split + QStringLiteral(" ") + T::date(trade->date, "MMMd");
                break;
            }
        add(textKey("Quantity"), quantity);
        // The amount paid includes the fees of that first trade and stays in the holding's
        // currency.
        if (in.kind == HoldingPanelKind::atCost && first)
            add(textKey("Bought"), T::date(first->date, "yMMM", true) + BidiText::separator() +
                                       T::money(first->quantity * unitValue(holding, first->price) + first->fees,
                                                holding.currency));
        // The quantity check comes first because the average divides by it. Types whose quantity
        // is itself money have no price per unit to show.
        if (position.quantity.signum() > 0 && !countsMoney && in.kind != HoldingPanelKind::atCost) {
            const Decimal average =
                (position.costNative / position.quantity).rounded(holding.currency.minorUnits(), RoundingMode::plain);
            // The average is rounded to the currency's minor units: 1000 over 3 units reads 333.33
            // with two decimals. For a foreign holding, the figure added after it is the cost of
            // the whole position in the reporting currency, not of one unit.
            QString text = kelvo::tr("%@ per %@", T::money(average, holding.currency),
                                     kelvo::tr(InvestmentTexts::unitSingular(unitLabel(holding))));
            if (holding.currency != reporting) text += BidiText::separator() + T::money(position.cost, reporting);
            add(textKey("Average cost [per unit]"), text);
        }
        if (holding.type != InvestmentType::deposits) rows.push_back(lastPrice(in));
        add(textKey("Held at"), heldAtText(holding));
        add(textKey("Account"), accountText(in.books(), holding));
        add(textKey("Valued at"), valuedAt(position, reporting));
        if (holding.group) add(textKey("Group"), QString::fromStdString(*holding.group));
        break;
    }
    }
    const std::string year = L10n::number(in.today().year());
    // A sold-out holding has its realized result as the main figure of title(), so it is not
    // repeated here; zero adds no row.
    if (in.kind != HoldingPanelKind::termDeposit && in.kind != HoldingPanelKind::soldOut && !position.realized.isZero())
        rows.push_back({kelvo::tr("Realized · %@", year), T::money(position.realized, reporting, true)});
    // Term deposits are left out because title() already tells their interest so far.
    if (in.kind != HoldingPanelKind::termDeposit && !position.income.isZero())
        rows.push_back({kelvo::tr("Income · %@", year), T::money(position.income, reporting)});
    return rows;
}

QString activityLink(std::size_t tradeCount) {
    // Zero and one trade both take the title without a count.
    const QString title = tradeCount < 2 ? kelvo::tr("In Transactions")
                                         : kelvo::tr("All %ld in Transactions", static_cast<std::int64_t>(tradeCount));
    // The kit's arrow, so it points along the reading direction: leftwards in Arabic.
    return title + QLatin1Char(' ') + BidiText::arrow().trimmed();
}

// Words one trade by its kind. The entry may be null and matters only for a sale, whose gain is
// read from the journal and not worked out from the trade.
QString describe(const HoldingPanelInputs& in, const InvestmentTrade& trade, const JournalEntry* entry) {
    const Holding& holding = in.holding;
    const QString q = T::quantityText(holding, trade.quantity);
    switch (trade.kind) {
    case TradeKind::buy:
        if (holding.type == InvestmentType::deposits) return kelvo::tr("Deposit placed");
        return kelvo::tr("Bought %@ at %@", q, T::priceText(holding, trade.price));
    case TradeKind::sell: {
        Decimal gain;
        const std::optional<Uuid>& realizedAccount = in.books().investmentSettings.realizedAccountID;
        // The sign is turned because a gain stands as a negative amount on the realized account: a
        // line of -120 is a gain of 120, one of 30 a loss of 30. Several lines on that account add
        // up.
        if (entry && realizedAccount)
            for (const JournalLine& line : entry->lines)
                if (line.accountID == *realizedAccount) gain = gain - line.reportingAmount(2);
        const QString amount = T::money(gain.magnitude(), in.reporting());
        // The amount is shown without its sign, as the word already says which way it went; only a
        // sum below zero is called a loss.
        return kelvo::tr("Sold %@", q) + BidiText::separator() +
               (gain.signum() < 0 ? kelvo::tr("loss %@", amount) : kelvo::tr("gain %@", amount));
    }
    case TradeKind::income: {
        // The label is the trade's own income kind, else the first kind listed for the holding's
        // type, else "Other income".
        std::string_view label = "Other income";
        if (trade.incomeKind) label = incomeKindTitle(*trade.incomeKind);
        else if (const auto kinds = properties(holding.type).incomeKinds; !kinds.empty())
            label = incomeKindTitle(kinds.front());
        if (trade.reinvested) return kelvo::tr("%@ reinvested · %@", kelvo::tr(label), q);
        return kelvo::tr(label);
    }
    case TradeKind::fee:
        return trade.memo ? kelvo::tr("Fee") + BidiText::separator() + QString::fromStdString(*trade.memo)
                          : kelvo::tr("Fee");
    case TradeKind::opening: return kelvo::tr("Already held at the start: %@", q);
    // A split stored without a ratio counts as 1 and reads "1-for-1 split"; a ratio of 0 or less
    // gives empty text.
    case TradeKind::split: return splitText(trade.splitRatio.value_or(Decimal(1)));
    }
    return {};
}

std::vector<HoldingActivityRow> activity(const HoldingPanelInputs& in) {
    // The minimum keeps the end of the range inside the list when there are fewer than three
    // trades. The result follows the order of in.trades, so that order decides which trades count
    // as latest.
    std::vector<const InvestmentTrade*> latest(in.trades.begin(),
                                               in.trades.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, in.trades.size())));
    // One pass over the entries finds the journal entries of the rows shown.
    std::vector<const JournalEntry*> entries(latest.size(), nullptr);
    for (const JournalEntry& entry : in.books().entries)
        for (std::size_t i = 0; i < latest.size(); ++i)
            if (!entries[i] && latest[i]->entryID && *latest[i]->entryID == entry.id) entries[i] = &entry;
    std::vector<HoldingActivityRow> rows;
    for (std::size_t i = 0; i < latest.size(); ++i) {
        const InvestmentTrade& trade = *latest[i];
        const JournalEntry* entry = entries[i];
        HoldingActivityRow row;
        row.tradeID = trade.id;
        row.date = T::date(trade.date, "MMMd");
        row.description = describe(in, trade, entry);
        QStringList meta;
        if (entry) {
            meta << QString::fromStdString(entry->number);
            row.entryID = entry->id;
            row.entryNumber = QString::fromStdString(entry->number);
        }
        if (trade.agent) meta << kelvo::tr("made by %@", agentName(*trade.agent));
        row.meta = BidiText::joined(meta);
        Decimal cash;
        // Adds every line on the trade's cash account, so -1000 and -5 on it show as -1005.
        // Without an entry or a cash account the sum stays zero.
        if (entry && trade.cashAccountID)
            for (const JournalLine& line : entry->lines)
                if (line.accountID == *trade.cashAccountID) cash = cash + line.reportingAmount(2);
        // Zero leaves the amount unset instead of showing 0. Money going out keeps the normal text
        // colour; only money coming in is marked.
        if (!cash.isZero()) {
            row.amount = T::money(cash, in.reporting(), true);
            row.amountColor = cash.signum() > 0 ? ColorRole::positive : ColorRole::textPrimary;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kelvo::HoldingPanelFacts
