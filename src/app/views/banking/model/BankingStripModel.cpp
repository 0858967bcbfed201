/*
 * Computes the summary strip's figures and texts for a given width, along with the geometry of its
 * share bar and wrapping legend. strip() first reduces the accounts' holdings to one sum per
 * currency, from which the total, bar parts and legend follow, then makes a separate pass over the
 * positions for the exchange column. segmentWidths() turns such parts into bar widths, and
 * arrangedSize() measures the lines that arrange() produces. spokenText() reads a finished strip,
 * so it repeats the wording already chosen for that width.
 */
#include "app/views/banking/model/BankingStripModel.h"

#include <algorithm>
#include <map>

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/banking/BankAccounts.h"
#include "core/money/Format.h"
#include "core/records/Holding.h"

namespace kelvo::BankingStripModel {

Strip strip(const BankingBooks& figures, std::span<const Account* const> banks, double width) {
    const CurrencyCode& reporting = figures.reporting();
    const LocalDate today = figures.today();
    Strip result;
    result.spacing = width < 760 ? 24 : 40;

    std::vector<BankHolding> holdings;
    for (const Account* account : banks) {
        std::vector<BankHolding> own = figures.holdings(*account);
        holdings.insert(holdings.end(), own.begin(), own.end());
    }
    // Holdings in one currency are merged across accounts, so a currency held in three accounts
    // gets one legend entry.
    std::map<CurrencyCode, Decimal> sums;
    for (const BankHolding& holding : holdings) {
        if (holding.value) sums[holding.currency] += *holding.value;
    }
    std::vector<std::pair<CurrencyCode, Decimal>> converted;
    for (const auto& [currency, sum] : sums) {
        // Currencies that net to zero are dropped here, so they get no legend entry and do not
        // count towards the two that the by-currency column needs.
        if (!sum.isZero()) converted.emplace_back(currency, sum);
    }
    // Largest sum first; on equal sums the stable sort keeps the map's currency order.
    std::stable_sort(converted.begin(), converted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    Decimal total;
    for (const auto& [currency, sum] : converted) total += sum;
    const std::vector<CurrencyAmount> missing = notConverted(holdings);

    const std::string full = Format::money(total, reporting);
    result.totalHelp = QString::fromStdString(full);
    result.total = width < 640 ? QString::fromStdString(Format::compact(total, reporting)) : result.totalHelp;
    if (!missing.empty()) result.notConverted = QStringLiteral("+ ") + tr("%@ not converted", amountsText(missing));

    // One converted and one unconverted currency are enough. The total must be above zero because
    // it divides each sum below. An overdrawn currency stays in: sums of 1500 and -500 total 1000
    // and give shares of 150% and -50%.
    if (converted.size() + missing.size() >= 2 && total > Decimal()) {
        result.showsByCurrency = true;
        for (const auto& [currency, sum] : converted) {
            result.parts.push_back({holdingColor(currency, reporting), sum});
            Legend legend{currency, holdingColor(currency, reporting),
                          QString::fromStdString(Format::percent(sum / total)), std::nullopt};
            if (width >= 760) {
                const QString money = BankingText::money(sum, reporting);
                legend.value = currency == reporting ? money : QStringLiteral("≈ ") + money;
            }
            result.legend.push_back(std::move(legend));
        }
        // Unconverted currencies come last in the legend and get no bar part, since they have no
        // reporting value to compare with the others.
        for (const auto& [currency, amount] : missing) {
            Legend legend{currency, holdingColor(currency, reporting), std::nullopt, std::nullopt};
            if (width >= 760) legend.value = BankingText::money(amount, currency);
            result.legend.push_back(std::move(legend));
        }
    }

    Decimal unrealized;
    std::vector<std::string> missingRates;
    for (const Account* account : banks) {
        for (const CurrencyPosition& position : figures.positions(*account)) {
            // The unrealized result is current value less booked value: 1,100 now against 1,000
            // booked adds 100. Without a current value the position is left out of the sum, and
            // its currency is reported as missing unless its native balance is zero.
            if (position.current) unrealized += *position.current - position.booked;
            if (!position.current && !position.native.isZero()) missingRates.push_back(position.currency.rawValue());
        }
    }
    // std::unique removes adjacent duplicates only, so the codes are sorted first; a currency
    // lacking a rate in two accounts is then named once.
    std::sort(missingRates.begin(), missingRates.end());
    missingRates.erase(std::unique(missingRates.begin(), missingRates.end()), missingRates.end());
    bool revalued = false;
    for (const Account* account : banks) {
        // One account with a revaluation entry is enough, so the search stops at the first.
        if (revaluationEntry(figures.books(), account->id, today)) {
            revalued = true;
            break;
        }
    }
    result.showsExchange = !unrealized.isZero() || revalued || !missingRates.empty();
    if (result.showsExchange) {
        result.exchangeTitle =
            width < 760 ? tr("FX · %@", BankingText::date(today, "LLL"))
                        : tr("Unrealized FX · %@", BankingText::date(LocalDate(today.year(), today.month(), 1), "LLLL"));
        // A zero result after a revaluation reads as zero "booked". If only missing rates brought
        // the column up, the other branch writes a plain zero in the secondary colour.
        if (unrealized.isZero() && revalued) {
            result.exchangeAmount = BidiText::joined({BankingText::money(Decimal(), reporting), tr("booked")});
            result.exchangeColor = ColorRole::textSecondary;
        } else {
            result.exchangeAmount = width < 640 ? QString::fromStdString(Format::compact(unrealized, reporting, true))
                                                : BankingText::money(unrealized, reporting, true);
            result.exchangeColor = unrealized > Decimal()   ? ColorRole::positive
                                   : unrealized.isNegative() ? ColorRole::negative
                                                             : ColorRole::textSecondary;
        }
        if (!missingRates.empty()) {
            QStringList codes;
            for (const std::string& code : missingRates) codes.push_back(QString::fromStdString(code));
            result.leftOut = tr("%@ left out · no %@ rate", ListText::joined(codes), BankingText::date(today, "MMMd"));
        }
    }
    return result;
}

std::vector<double> segmentWidths(std::span<const SharePart> parts, double width) {
    Decimal positive;
    for (const SharePart& part : parts) {
        // Negative parts stay out of the divisor, so the positive shares add up to one. With 1500
        // and -500 the first part takes the whole bar.
        if (part.value > Decimal()) positive += part.value;
    }
    std::vector<double> result;
    result.reserve(parts.size());
    for (const SharePart& part : parts) {
        double share = 0;
        if (positive > Decimal() && part.value > Decimal()) share = (part.value / positive).toDouble();
        // On a bar of 200, values of 300 and 100 give 148 and 48. A share of less than 2 would
        // turn negative after the gap is taken off, hence the floor. Parts without width keep
        // their place, so results match `parts` by index.
        result.push_back(std::max(0.0, share * width - 2));
    }
    return result;
}

std::vector<WrapLine> arrange(std::span<const std::pair<double, double>> sizes, std::optional<double> width,
                              double spacing) {
    std::vector<WrapLine> lines;
    WrapLine current;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        // An exact fit stays on the line: with spacing 10 and width 120, items of 50 and 60 fill
        // the first line and a following 40 starts the second. The check for an empty line keeps
        // an oversized first item from leaving a blank line before it.
        if (!current.items.empty() && width && current.width + spacing + w > *width) {
            lines.push_back(std::move(current));
            current = WrapLine{{i}, w, h};
            continue;
        }
        current.width = current.items.empty() ? w : current.width + spacing + w;
        current.height = std::max(current.height, h);
        current.items.push_back(i);
    }
    if (!current.items.empty()) lines.push_back(std::move(current));
    return lines;
}

std::pair<double, double> arrangedSize(std::span<const WrapLine> lines, std::optional<double> width, double lineSpacing) {
    double widest = 0;
    double height = 0;
    for (const WrapLine& line : lines) {
        widest = std::max(widest, line.width);
        height += line.height;
    }
    // The size is unsigned, so without the empty check zero lines would wrap around to a huge gap
    // count.
    if (!lines.empty()) height += lineSpacing * static_cast<double>(lines.size() - 1);
    if (width) widest = std::min(widest, *width);
    return {widest, height};
}

// Because the strip's own texts are reused, a strip built below 640 speaks the compact total, and
// one built below 760 speaks currency shares without amounts.
QString spokenText(const Strip& strip) {
    QStringList parts{SpokenText::labelled(tr("Total cash"), strip.total), strip.notConverted.value_or(QString())};
    if (strip.showsByCurrency) {
        parts << tr("By currency");
        for (const Legend& legend : strip.legend) {
            QString line = QString::fromStdString(legend.currency.rawValue()) + QLatin1Char(' ') +
                           legend.share.value_or(tr("no rate"));
            if (legend.value && !legend.value->isEmpty()) line += QStringLiteral(" · ") + *legend.value;
            parts << line;
        }
    }
    if (strip.showsExchange)
        parts << SpokenText::labelled(strip.exchangeTitle, strip.exchangeAmount) << strip.leftOut.value_or(QString());
    return SpokenText::joined(parts);
}

} // namespace kelvo::BankingStripModel
