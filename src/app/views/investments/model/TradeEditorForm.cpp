/*
 * Keeps the fields of a trade sheet as typed text and turns them into a trade, its preview, the
 * checks on it and finally a record in the books. open() fills the fields from a stored trade or
 * from defaults, and chooseHolding() and chooseDate() look the rate up again when their choice
 * changes. draft() is the centre: the preview, the posting line, the checks and record() work from
 * the trade it builds, so they read the text the same way. The form holds no books of its own, and
 * only record() takes them to be changed.
 */
#include "app/views/investments/model/TradeEditorForm.h"

#include <algorithm>
#include <array>

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/BidiText.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/InvestmentAccounts.h"
#include "core/investments/HoldingHistoryQueries.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"

namespace kelvo {

namespace T = InvestmentTexts;

namespace {

// The name of the "other" investment account and the titles of the everyday trade kinds, as
// keys of the tables.
[[maybe_unused]] constexpr std::array typeAccountKeys{textKey("Other investments"), textKey("Buy"), textKey("Sell"),
                                                      textKey("Income"), textKey("Fee")};

// Text that does not parse counts as the fallback, so a half-finished field still gives a draft.
// hasFigures() and lacksRate() then refuse the zeros that matter for the kind.
Decimal readOr(const std::string& text, const Locale& locale, Decimal fallback = Decimal(0)) {
    return NumberInput::parse(text, locale).value_or(fallback);
}

// The result points into the books' own list, so it must not be kept across a change to the
// accounts. A missing id and an id that no account has both give null.
const Account* accountOf(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Account& account : books.accounts)
        if (account.id == *id) return &account;
    return nullptr;
}

QString displayNameOf(const Account& account) { return QString::fromStdString(account.code + " · " + account.name); }

// Cuts at the first blank: "1000 · Bank" becomes "1000", and a name without a blank comes back
// whole.
QString codeOf(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

// The trade's quantity as the preview writes it: money for bonds and deposits, else the number
// with the decimals it needs, as a count in the number style's digits.
QString tradeQuantity(const Holding& holding, const Decimal& quantity) {
    if (properties(holding.type).countsMoney) return T::money(quantity, holding.currency);
    return T::exactNumber(quantity);
}

Decimal rounded(const Decimal& value, const CurrencyCode& currency) {
    return value.rounded(currency.minorUnits(), RoundingMode::plain);
}

} // namespace

TradeEditorForm TradeEditorForm::open(const std::optional<InvestmentTrade>& trade, std::optional<Uuid> holdingID,
                                      TradeKind kind, const Workspace& books, LocalDate today, const Locale& locale,
                                      const std::optional<std::vector<std::string>>& typed) {
    TradeEditorForm form;
    form.original = trade;
    // A stored trade keeps its own kind, whatever kind the caller passes.
    form.kind = trade ? trade->kind : kind;
    if (trade) {
        form.holdingID = trade->holdingID;
    } else if (holdingID) {
        form.holdingID = holdingID;
    } else {
        // With neither a trade nor a holding given, the first holding that is not archived is
        // taken, in stored order. If there is none, the form has no holding and the reporting
        // currency sets the decimals below.
        for (const Holding& holding : books.holdings)
            if (!holding.isArchived) {
                form.holdingID = holding.id;
                break;
            }
    }
    const Holding* holding = form.holding(books);
    const CurrencyCode currency = holding ? holding->currency : books.reporting;
    const int minor = currency.minorUnits();
    // A zero fee, amount or tax opens as an empty field instead of a written 0.
    const auto amountText = [&](const Decimal& value, int decimals) {
        return value.isZero() ? std::string() : NumberInput::exactAmount(value, decimals, locale);
    };
    if (trade) {
        form.date = trade->date;
        if (!trade->quantity.isZero()) form.quantity = NumberInput::exact(trade->quantity, locale, 2);
        // Bonds, and trades whose holding is not found, get at least 2 decimals: a currency with 0
        // minor units gives 2 and one with 3 gives 3. Other types use the currency's own number.
        const int priceDecimals = !holding || holding->type == InvestmentType::bonds ? std::max(2, minor) : minor;
        if (!trade->price.isZero()) form.price = NumberInput::exact(trade->price, locale, priceDecimals);
        form.fees = amountText(trade->fees, minor);
        form.amount = amountText(trade->amount, minor);
        form.tax = amountText(trade->taxWithheld, minor);
        form.reinvested = trade->reinvested;
        form.rate = NumberInput::exact(trade->rate, locale, 0);
        form.memo = trade->memo.value_or("");
        if (trade->splitRatio && !trade->splitRatio->isZero()) form.ratio = NumberInput::exact(*trade->splitRatio, locale, 0);
        if (trade->openingValue && !trade->openingValue->isZero())
            form.valueThen = NumberInput::exactAmount(*trade->openingValue, books.reporting.minorUnits(), locale);
    } else {
        // An opening trade starts on the day the books open, if the profile has one; everything
        // else starts today. The date has to be set before the rate, because the lookup below is
        // for that day.
        form.date = kind == TradeKind::opening && books.profile.openingDate ? *books.profile.openingDate : today;
        if (holding && holding->currency != books.reporting)
            if (const std::optional<Decimal> rate = books.rates.rate(holding->currency, form.date))
                form.rate = NumberInput::exact(*rate, locale, 0);
    }
    // The stored income kind comes first, then the first one listed for the holding's type. If
    // neither exists, the form's default stays.
    if (trade && trade->incomeKind) form.incomeKind = *trade->incomeKind;
    else if (holding && !properties(holding->type).incomeKinds.empty())
        form.incomeKind = properties(holding->type).incomeKinds.front();
    // The stored cash account is kept without the tests below, so an account archived since then
    // still shows on its trade.
    if (trade && trade->cashAccountID) {
        form.cashID = trade->cashAccountID;
    } else {
        // The first open bank account is only a fallback: the search goes on for one that holds
        // the holding's currency. With a USD account before a EUR one, a EUR holding gets the
        // second, and a GBP holding gets the first.
        const Account* first = nullptr;
        for (const Account& account : books.accounts) {
            if (!account.isBank || account.type != AccountType::asset || account.isArchived) continue;
            if (!first) first = &account;
            if (holding && std::find(account.currencies.begin(), account.currencies.end(), holding->currency) !=
                               account.currencies.end()) {
                first = &account;
                break;
            }
        }
        if (first) form.cashID = first->id;
    }
    // The three texts are quantity, price and fees, in that order; a list of another length is
    // ignored. They come last so that they replace what the stored trade filled in.
    if (typed && typed->size() == 3) {
        form.quantity = (*typed)[0];
        form.price = (*typed)[1];
        form.fees = (*typed)[2];
    }
    return form;
}

TradeEditorForm TradeEditorForm::resume(const TradeEditorForm& typed, std::optional<Uuid> holdingID,
                                        const Workspace& books, const Locale& locale) {
    TradeEditorForm form = typed;
    // Only a different holding runs chooseHolding(), since that can replace the income kind and
    // the rate. With the same holding, or none, the typed fields come back untouched.
    if (holdingID && holdingID != typed.holdingID) form.chooseHolding(books, *holdingID, locale);
    return form;
}

const Holding* TradeEditorForm::holding(const Workspace& books) const {
    // The qualified name reaches the free function; unqualified, it would mean this member.
    return holdingID ? kelvo::holding(books, *holdingID) : nullptr;
}

bool TradeEditorForm::atMarket(const Workspace& books, const Holding& holding) {
    // A valuation set on the holding itself wins over the setting for its type.
    return holding.valuation.value_or(valuationOf(books.investmentSettings, holding.type)) == InvestmentValuation::market;
}

// Builds the trade from the fields and sets quantity, price, fees and tax to zero where the kind
// does not use them, so text left from a kind chosen earlier does not slip in. Only a missing
// holding gives no draft.
std::optional<InvestmentTrade> TradeEditorForm::draft(const Workspace& books, const Locale& locale) const {
    const Holding* chosen = holding(books);
    if (!chosen) return std::nullopt;
    InvestmentTrade trade;
    // An edit keeps the stored id. A new trade gets a random one on each call, so two drafts of
    // the same unsaved form differ in id.
    trade.id = original ? original->id : Uuid::random();
    trade.holdingID = chosen->id;
    trade.kind = kind;
    trade.date = date;
    const bool income = kind == TradeKind::income;
    // Income carries units only when it is reinvested, and a split works through its ratio, so
    // both are otherwise stored with no quantity.
    trade.quantity = (income && !reinvested) || kind == TradeKind::split ? Decimal(0) : readOr(quantity, locale);
    // A deposit has a fixed price of 1, whatever the price field holds, so its quantity is the
    // amount of money itself.
    if (chosen->type == InvestmentType::deposits) trade.price = Decimal(1);
    else trade.price = readOr(price, locale);
    // Has to come after the deposit case: income on a deposit would otherwise keep the price 1.
    if (income || kind == TradeKind::fee || kind == TradeKind::split) trade.price = Decimal(0);
    trade.fees = kind == TradeKind::buy || kind == TradeKind::sell ? readOr(fees, locale) : Decimal(0);
    trade.amount = readOr(amount, locale);
    if (income) trade.incomeKind = incomeKind;
    trade.reinvested = income && reinvested;
    trade.cashAccountID = cashID;
    // In the reporting currency the rate is 1 and the field is not read. In another currency
    // unreadable text becomes 0, which lacksRate() reports.
    trade.rate = chosen->currency == books.reporting ? Decimal(1) : readOr(rate, locale);
    if (!memo.empty()) trade.memo = memo;
    trade.taxWithheld = income ? readOr(tax, locale) : Decimal(0);
    if (kind == TradeKind::split) trade.splitRatio = NumberInput::parse(ratio, locale);
    // Only an opening of a holding valued at market carries this value, and deposits are left out.
    // Unreadable text leaves it unset, not zero.
    if (kind == TradeKind::opening && atMarket(books, *chosen) && chosen->type != InvestmentType::deposits)
        trade.openingValue = NumberInput::parse(valueThen, locale);
    if (original) {
        // The form has no field for these two, so saving an edit would lose them if they were not
        // copied over.
        trade.entryID = original->entryID;
        trade.agent = original->agent;
    }
    return trade;
}

std::optional<Decimal> TradeEditorForm::oversold(const Workspace& books, const Locale& locale) const {
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    return trade ? kelvo::oversold(books, *trade) : std::nullopt;
}

QString TradeEditorForm::hint(const Workspace& books, const Holding& chosen, const Locale& locale) const {
    const HoldingPosition on = position(books, chosen, date);
    Decimal held = on.quantity;
    // The books still contain the sale being edited, so the position on its date is not what was
    // there to sell. heldBefore() gives that number for the draft, and the position's quantity
    // stays if it gives none.
    if (original && kind == TradeKind::sell)
        if (const std::optional<InvestmentTrade> trade = draft(books, locale))
            if (const std::optional<Decimal> before = heldBefore(books, *trade)) held = *before;
    QStringList parts;
    parts << (kind == TradeKind::sell ? kelvo::tr("%@ held on %@", T::quantityText(chosen, held), T::date(date, "MMMd"))
                                      : kelvo::tr("%@ held", T::quantityText(chosen, held)));
    // The quantity must be above zero because it divides the cost: 1,000 over 40 units gives an
    // average of 25. Holdings counted in money have no average to show.
    if (on.quantity.signum() > 0 && !properties(chosen.type).countsMoney)
        parts << kelvo::tr("average %@", T::money(rounded(on.costNative / on.quantity, chosen.currency), chosen.currency));
    if (const PricePoint* last = latestPrice(chosen); last && chosen.type != InvestmentType::deposits)
        parts << kelvo::tr("last price %@ on %@", T::priceText(chosen, last->price), T::date(last->date, "MMMd"));
    if (chosen.currency != books.reporting) parts << kelvo::tr("priced in %@", chosen.currency.rawValue());
    return BidiText::joined(parts);
}

// Describes the entry without making it. The result is empty when there is no holding, or when the
// kind moves cash and the cash account is not found.
std::optional<QString> TradeEditorForm::posting(const Workspace& books, const Locale& locale) const {
    const Holding* chosen = holding(books);
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    if (!chosen || !trade) return std::nullopt;
    const Account* own = accountOf(books, chosen->accountID);
    // Named as the chart holds it, or will once recording makes it.
    const QString holdingAccount = displayNameOf(own ? *own : plannedInvestmentAccount(books, chosen->type));
    const Account* cashAccount = accountOf(books, trade->cashAccountID);
    const std::optional<QString> cash = cashAccount ? std::optional<QString>(displayNameOf(*cashAccount)) : std::nullopt;
    const Account* incomeAccount = accountOf(books, books.investmentSettings.incomeAccountID);
    // When the settings name no account that the books have, the code alone is shown; the realized
    // account below works the same way.
    const QString income = incomeAccount ? displayNameOf(*incomeAccount) : QStringLiteral("4800");
    const Account* realizedAccount = accountOf(books, books.investmentSettings.realizedAccountID);
    const QString realized = realizedAccount ? displayNameOf(*realizedAccount) : QStringLiteral("7100");
    // Each account keeps its own direction inside a line of the interface language written right
    // to left, so "1000 · Bank" is never read backwards around the words.
    const bool rightToLeft = isRightToLeft(resolved(L10n::language()));
    const auto named = [rightToLeft](const QString& account) {
        if (!rightToLeft) return account;
        return QString::fromUtf8(BidiText::firstStrongIsolate.data(),
                                 static_cast<qsizetype>(BidiText::firstStrongIsolate.size())) +
               account +
               QString::fromUtf8(BidiText::popIsolate.data(), static_cast<qsizetype>(BidiText::popIsolate.size()));
    };
    const auto entry = [&named](const QString& debit, const QString& credit) {
        return kelvo::tr("Dr %@ · Cr %@", named(debit), named(credit));
    };
    switch (kind) {
    case TradeKind::buy:
        if (!cash) return std::nullopt;
        return entry(holdingAccount, *cash);
    case TradeKind::sell:
        if (!cash) return std::nullopt;
        // A sale names three accounts in one line: cash and holding are cut to their codes, while
        // the realized account is written as it stands.
        return kelvo::tr("Dr %@ · Cr %@, %@", named(codeOf(*cash)), named(codeOf(holdingAccount)), named(realized));
    case TradeKind::income:
        // Reinvested income moves no cash, so it is answered before the test for a cash account.
        if (reinvested) return entry(holdingAccount, income);
        if (!cash) return std::nullopt;
        return entry(*cash, income);
    case TradeKind::fee:
        if (!cash) return std::nullopt;
        // A fee debits the same account that income credits.
        return entry(income, *cash);
    case TradeKind::opening: return kelvo::tr("Dr %@ · Cr opening balance equity", named(holdingAccount));
    case TradeKind::split: return kelvo::tr("No entry: units change, cost stays");
    }
    return std::nullopt;
}

// Each kind returns as soon as a figure it needs is not above zero, so an empty list means that
// there is nothing to show yet.
std::vector<TradePreviewLine> TradeEditorForm::preview(const Workspace& books, const Locale& locale) const {
    using L = TradePreviewLine::Look;
    std::vector<TradePreviewLine> lines;
    const Holding* chosen = holding(books);
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    if (!chosen || !trade) return lines;
    const CurrencyCode& hc = chosen->currency;
    const CurrencyCode& rep = books.reporting;
    const bool countsUnits = !properties(chosen->type).countsMoney;
    // Amounts in the holding's currency are divided by this: 110 at a rate of 1.1 gives 100. It
    // falls back to 1 when the rate is not positive, so the division never meets zero.
    const Decimal conversion = hc != rep && trade->rate.signum() > 0 ? trade->rate : Decimal(1);
    // What is held without the stored trade being changed, so that the preview counts it once.
    HoldingHistory history = holdingHistory(books, chosen->id);
    if (original)
        std::erase_if(history.trades, [this](const auto& stored) { return stored->id == original->id; });
    // The position comes from the history without the edited trade, so the "After" lines below add
    // or take away the draft just once.
    const HoldingPosition on = position(books, *chosen, history, trade->date, std::nullopt);
    // Amounts are worked out from this value, while the labels show the price as it was entered.
    const Decimal unit = unitValue(*chosen, trade->price);
    const Decimal& q = trade->quantity;
    const auto money = [](const Decimal& value, const CurrencyCode& currency, bool showPlus = false) {
        return T::money(value, currency, showPlus);
    };
    switch (kind) {
    case TradeKind::buy: {
        if (q.signum() <= 0 || trade->price.signum() <= 0) return lines;
        // Rounded before the fees are added, so that the lines add up as shown: 3 units worth
        // 10.336 each give 31.01 in a currency with 2 decimals, and a fee of 1.00 makes 32.01.
        const Decimal gross = rounded(q * unit, hc);
        const Decimal total = gross + trade->fees;
        const QString label = chosen->type == InvestmentType::deposits
                                  ? kelvo::tr("Placed")
                                  : kelvo::tr("%@ × %@", countsUnits ? T::unitsText(*chosen, q, T::neededDecimals(q)) : tradeQuantity(*chosen, q),
                                              T::priceText(*chosen, trade->price));
        lines.push_back({L::ordinary, label, money(gross, hc)});
        if (trade->fees.signum() > 0) lines.push_back({L::ordinary, kelvo::tr("Fees, added to the cost"), money(trade->fees, hc)});
        lines.push_back({L::total, kelvo::tr("You pay"), money(total, hc)});
        // Without a positive rate there is nothing to convert at: the line waits for one rather
        // than show the amount one for one.
        if (hc != rep && trade->rate.signum() <= 0)
            lines.push_back({L::total, kelvo::tr("In %@", rep.rawValue()), QStringLiteral("\u2014"),
                             ColorRole::textTertiary, true});
        else if (hc != rep)
            lines.push_back({L::total,
                             kelvo::tr("In %@ at %@", rep.rawValue(), RateText::rateText(conversion, hc, rep)),
                             money(rounded(total / conversion, rep), rep)});
        // The new average includes the fees: 10 units that cost 100, plus 10 more for 119 and a
        // fee of 1, make 20 units at 11.
        if (countsUnits)
            lines.push_back({L::note, kelvo::tr("After: %@ · average %@", T::quantityText(*chosen, on.quantity + q),
                                                money(rounded((on.costNative + total) / (on.quantity + q), hc), hc))});
        return lines;
    }
    case TradeKind::sell: {
        if (q.signum() <= 0 || trade->price.signum() <= 0) return lines;
        const bool over = kelvo::oversold(books, *trade).has_value();
        const Decimal gross = rounded(q * unit, hc);
        QString label = kelvo::tr("Proceeds · %@ × %@", tradeQuantity(*chosen, q), T::priceText(*chosen, trade->price));
        if (trade->fees.signum() > 0)
            label += QString::fromStdString(ListText::comma()) + kelvo::tr("less %@ fees", money(trade->fees, hc));
        lines.push_back({L::ordinary, label, money(gross - trade->fees, hc), ColorRole::textPrimary, over});
        // An oversold trade is not priced at all. It gets the same dashes as a sale that
        // previewSale() cannot work out, and the list ends there.
        const std::optional<SalePreview> sale = over ? std::nullopt : previewSale(books, *trade);
        if (!sale) {
            lines.push_back({L::ordinary, kelvo::tr("Cost of what you sell"), QStringLiteral("\u2014"),
                             ColorRole::textTertiary, true});
            lines.push_back({L::ordinary, kelvo::tr("Realized gain"), QStringLiteral("\u2014"), ColorRole::textTertiary,
                             true});
            return lines;
        }
        // Cost and gain are in the reporting currency, while the proceeds above are in the
        // holding's, so the lines need not add up when the two differ. The quantity is above zero
        // here, so it can divide the cost: 300 for 12 units is 25 each.
        const bool fifo = books.investmentSettings.costMethod == CostMethod::fifo;
        lines.push_back({L::ordinary,
                         kelvo::tr("Cost of %@ · %@, %@ each", T::quantityText(*chosen, q),
                                   fifo ? kelvo::tr("oldest first") : kelvo::tr("average of what you paid"),
                                   money(rounded(sale->cost / q, rep), rep)),
                         money(Decimal(0) - sale->cost, rep)});
        lines.push_back({L::total, sale->gain.signum() < 0 ? kelvo::tr("Realized loss") : kelvo::tr("Realized gain"),
                         money(sale->gain, rep, true), T::signRole(sale->gain)});
        // Selling 10 of 40 units that cost 1,000 leaves 30, still at 25 each on average. Oldest
        // first shows no average, since what remains depends on which purchases were used up. A
        // sale of everything has no such line.
        const Decimal after = on.quantity - q;
        if (after.signum() > 0 && on.quantity.signum() > 0 && countsUnits)
            lines.push_back({L::note, fifo ? kelvo::tr("After: %@", T::quantityText(*chosen, after))
                                           : kelvo::tr("After: %@ · average stays %@", T::quantityText(*chosen, after),
                                                       money(rounded(on.costNative / on.quantity, hc), hc))});
        return lines;
    }
    case TradeKind::income:
        if (trade->amount.signum() <= 0) return lines;
        lines.push_back({L::ordinary, kelvo::tr("Gross"), money(trade->amount, hc)});
        if (trade->taxWithheld.signum() > 0)
            lines.push_back({L::ordinary, kelvo::tr("Tax withheld"), money(Decimal(0) - trade->taxWithheld, hc)});
        // The tax comes off the gross: 100 with 15 withheld leaves 85, whether it is paid out or
        // reinvested.
        lines.push_back({L::total, trade->reinvested ? kelvo::tr("Reinvested") : kelvo::tr("Paid into the bank"),
                         money(trade->amount - trade->taxWithheld, hc)});
        return lines;
    case TradeKind::fee:
        if (trade->amount.signum() <= 0) return lines;
        lines.push_back({L::total, kelvo::tr("You pay"), money(trade->amount, hc)});
        return lines;
    case TradeKind::opening:
        if (q.signum() <= 0) return lines;
        lines.push_back({L::total, kelvo::tr("Cost"), money(q * unit, hc)});
        // The cost above is in the holding's currency, but this value is in the reporting
        // currency.
        if (trade->openingValue) lines.push_back({L::ordinary, kelvo::tr("In the books at"), money(*trade->openingValue, rep)});
        return lines;
    case TradeKind::split:
        // The ratio multiplies the units: 10 held at a ratio of 2 shows a change from 10 to 20.
        if (!trade->splitRatio || trade->splitRatio->signum() <= 0) return lines;
        lines.push_back({L::total, kelvo::tr("Units held"),
                         BidiText::span(T::quantityText(*chosen, on.quantity),
                                        T::quantityText(*chosen, on.quantity * *trade->splitRatio))});
        lines.push_back({L::note, kelvo::tr("What they cost stays the same; the average cost per unit changes.")});
        return lines;
    }
    return lines;
}

std::optional<QString> TradeEditorForm::otherMethod(const Workspace& books, const Locale& locale) const {
    if (kind != TradeKind::sell) return std::nullopt;
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    if (!trade) return std::nullopt;
    const bool fifo = books.investmentSettings.costMethod == CostMethod::fifo;
    // Only the cost method differs on the copy, so both previews price the same sale.
    InvestmentTrade other = *trade;
    other.costMethod = fifo ? CostMethod::average : CostMethod::fifo;
    const std::optional<SalePreview> drafted = previewSale(books, *trade);
    const std::optional<SalePreview> instead = previewSale(books, other);
    // The sentence appears only when the choice changes the cost. With 10 units bought at 10 and
    // 10 more at 20, selling 10 costs 100 oldest first and 150 on average.
    if (!drafted || !instead || drafted->cost == instead->cost) return std::nullopt;
    const QString cost = T::money(instead->cost, books.reporting);
    const QString gain = T::money(instead->gain, books.reporting, true);
    return fifo ? kelvo::tr("Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a "
                            "gain of %@.",
                            cost, gain)
                : kelvo::tr("Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and "
                            "a gain of %@.",
                            cost, gain);
}

// Returns a key for the text tables, not translated text. Opening and split are tested first, so
// they keep their titles when a stored trade is edited.
const char* TradeEditorForm::title() const {
    if (kind == TradeKind::opening) return textKey("Already held at the start");
    if (kind == TradeKind::split) return textKey("Record a split");
    return original ? textKey("Edit trade") : textKey("Record trade");
}

std::optional<const char*> TradeEditorForm::subtitle() const {
    if (kind == TradeKind::opening)
        return textKey("What you owned before these books began. It goes in against opening balance equity: no cash "
                       "moves and no gain shows in your first month.");
    if (kind == TradeKind::split) return textKey("A split changes how many units you hold, not what they cost. No entry is posted.");
    return std::nullopt;
}

const char* TradeEditorForm::primaryTitle() const {
    // Tested before the kind, so an edit of any kind reads the same.
    if (original) return textKey("Save");
    switch (kind) {
    case TradeKind::sell: return textKey("Record sale");
    case TradeKind::buy: return textKey("Record buy");
    case TradeKind::opening: return textKey("Add what you held");
    default: return textKey("Record");
    }
}

const char* TradeEditorForm::failureTitle() const {
    return kind == TradeKind::sell ? textKey("Couldn’t record the sale") : textKey("Couldn’t record the trade");
}

bool TradeEditorForm::hasFigures(const Workspace& books, const Locale& locale) const {
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    if (!trade) return false;
    const Decimal zero(0);
    // The figures required here match the early returns in preview(), except that a split must
    // also have a ratio other than 1, as that would change nothing.
    switch (kind) {
    case TradeKind::buy:
    case TradeKind::sell: return trade->quantity > zero && trade->price > zero;
    case TradeKind::opening: return trade->quantity > zero;
    case TradeKind::income:
    case TradeKind::fee: return trade->amount > zero;
    case TradeKind::split: return trade->splitRatio && *trade->splitRatio > zero && *trade->splitRatio != Decimal(1);
    }
    return false;
}

bool TradeEditorForm::canRecord(const Workspace& books, const Locale& locale) const {
    // oversold() gives a value only when there is a problem, so an empty result passes. It is also
    // empty without a draft, but hasFigures() has refused that case by then.
    return hasFigures(books, locale) && !oversold(books, locale) && !lacksRate(books, locale);
}

bool TradeEditorForm::lacksRate(const Workspace& books, const Locale& locale) const {
    // A trade in another currency moves money at its rate: without a positive one it would be
    // booked one for one.
    const Holding* chosen = holding(books);
    // A split is exempt because it posts no entry and so converts nothing.
    if (!chosen || chosen->currency == books.reporting || kind == TradeKind::split) return false;
    const std::optional<InvestmentTrade> trade = draft(books, locale);
    return trade && trade->rate.signum() <= 0;
}

std::vector<const Holding*> TradeEditorForm::holdingChoices(const Workspace& books) const {
    std::vector<const Holding*> choices;
    // An archived holding stays in the list while it is the chosen one, so that an old trade can
    // still show its holding. The pointers lead into the books and last only as long as that list
    // is unchanged.
    for (const Holding& holding : books.holdings)
        if (!holding.isArchived || (holdingID && holding.id == *holdingID)) choices.push_back(&holding);
    // The list heads each run of one type with the type's title: the holdings of a type stand
    // together, the types in the order they first appear, each in stored order, so no title
    // shows twice.
    std::vector<InvestmentType> types;
    for (const Holding* holding : choices)
        if (std::find(types.begin(), types.end(), holding->type) == types.end()) types.push_back(holding->type);
    // Sorts by where each type first appears: bond A, deposit B, bond C becomes A, C, B. The sort
    // must be stable, or holdings of one type could lose their stored order.
    std::stable_sort(choices.begin(), choices.end(), [&](const Holding* a, const Holding* b) {
        return std::find(types.begin(), types.end(), a->type) < std::find(types.begin(), types.end(), b->type);
    });
    return choices;
}

std::vector<InvestmentIncomeKind> TradeEditorForm::incomeChoices(InvestmentType type) {
    std::vector<InvestmentIncomeKind> kinds(properties(type).incomeKinds.begin(), properties(type).incomeKinds.end());
    // Every type offers the "other" kind, and the test keeps it from appearing twice where the
    // type already lists it.
    if (std::find(kinds.begin(), kinds.end(), InvestmentIncomeKind::other) == kinds.end())
        kinds.push_back(InvestmentIncomeKind::other);
    // The order follows the enum names, not the translated titles, so it is the same in every
    // language.
    std::sort(kinds.begin(), kinds.end(), [](InvestmentIncomeKind a, InvestmentIncomeKind b) {
        return enumName(a) < enumName(b);
    });
    return kinds;
}

void TradeEditorForm::chooseHolding(const Workspace& books, const Uuid& id, const Locale& locale) {
    holdingID = id;
    if (const Holding* chosen = holding(books)) {
        const auto kinds = properties(chosen->type).incomeKinds;
        // The chosen income kind stays if the new type lists it and otherwise becomes that type's
        // first. A type that lists none leaves it alone.
        if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), incomeKind) == kinds.end()) incomeKind = kinds.front();
    }
    fillRate(books, locale);
}

void TradeEditorForm::chooseDate(const Workspace& books, LocalDate day, const Locale& locale) {
    // Set before fillRate(), which looks up the rate for this date.
    date = day;
    fillRate(books, locale);
}

void TradeEditorForm::fillRate(const Workspace& books, const Locale& locale) {
    const Holding* chosen = holding(books);
    // An edited trade keeps the rate it was stored with, even when its date or holding changes,
    // and the reporting currency needs none.
    if (!chosen || chosen->currency == books.reporting || original) return;
    // A rate that is found replaces one typed by hand; when none is found, the field stays as it
    // is.
    if (const std::optional<Decimal> found = books.rates.rate(chosen->currency, date))
        rate = NumberInput::exact(*found, locale, 0);
}

void TradeEditorForm::record(Workspace& books, const Locale& locale) const {
    // Without a holding there is no draft and nothing is recorded. The checks of canRecord() are
    // not repeated here.
    if (const std::optional<InvestmentTrade> trade = draft(books, locale))
        (void)kelvo::record(books, *trade, EntrySource::manual());
}

} // namespace kelvo
