/*
 * Turns one holding's position into the finished texts, tones and badges that the holdings table
 * draws. Two facts steer the branches: whether the holding has trades, and whether its quantity is
 * above zero. Names and badges come first, then the price, then the combined quantity and price
 * text, and last the gain, which a holding without trades never reaches. Fields that a branch
 * leaves alone keep the defaults of HoldingRow, so an empty text means there is nothing to draw.
 */
#include "app/views/investments/model/HoldingRow.h"

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "core/investments/HoldingHistoryQueries.h"

namespace kelvo::HoldingRows {

namespace T = InvestmentTexts;

HoldingRow row(const InvestmentsBasis& basis, const HoldingPosition& position) {
    const Workspace& books = basis.books();
    const LocalDate today = basis.today();
    const Holding& holding = position.holding;
    const CurrencyCode& reporting = books.reporting;
    const bool countsMoney = properties(holding.type).countsMoney;
    const bool deposit = holding.type == InvestmentType::deposits;
    const bool hasTrades = basis.hasTrades(holding.id);
    // Only a quantity above zero counts as open. With trades and a quantity of zero or less, the
    // row takes the sold path in each branch below.
    const bool open = position.quantity.signum() > 0;

    HoldingRow row;
    row.position = position;
    if (holding.symbol) row.notes.push_back(QString::fromStdString(*holding.symbol));
    if (holding.currency != reporting) row.notes.push_back(kelvo::tr("in %@", holding.currency.rawValue()));
    if (countsMoney) {
        if (holding.maturity) row.notes.push_back(kelvo::tr("matures %@", T::date(*holding.maturity, "yMMM", false)));
        if (holding.rate) row.notes.push_back(T::ratePercent(*holding.rate));
    }
    // HoldingsTableLayout::extras compares this text with the same dash to tell that no place is
    // set, so the two must change together.
    row.heldAt = holding.heldAt.empty() ? QStringLiteral("\u2014") : QString::fromStdString(holding.heldAt);
    row.type = T::typeTitle(holding.type);
    const QString quantityText = T::quantityText(holding, position.quantity);
    // The dash keeps a holding that was never traded apart from one whose trades add up to zero,
    // which shows its zero quantity.
    row.quantity = hasTrades ? quantityText : QStringLiteral("\u2014");
    row.value = hasTrades ? T::money(position.value, reporting) : QStringLiteral("\u2014");
    if (const std::optional<std::string> agent = basis.firstAgent(holding.id))
        row.badges.push_back({HoldingMark::Kind::agent, QString::fromStdString(*agent)});

    if (!hasTrades) {
        row.badges.push_back({HoldingMark::Kind::text, kelvo::tr("No trades yet")});
        row.notes.push_back(kelvo::tr("no trades yet"));
    } else if (open) {
        if (position.valuation == InvestmentValuation::cost)
            row.badges.push_back({HoldingMark::Kind::text, kelvo::tr("At cost")});
    } else {
        row.badges.push_back({HoldingMark::Kind::text, kelvo::tr("Sold")});
        // Without a sold-out date the badge stands alone and no note is added.
        if (const std::optional<LocalDate> sold = soldOutDate(books, holding, today))
            row.notes.push_back(kelvo::tr("sold out %@", T::date(*sold, "MMMd")));
    }

    // Sold-out and untraded holdings skip this block, so their price and price note stay empty
    // rather than showing a dash.
    if (hasTrades && open) {
        if (!deposit && position.price) {
            row.price = T::priceText(holding, position.price->price);
            // The order of these tests decides which note wins. A holding valued at cost says its
            // price is for information even when that price is also old, and a missing rate hides
            // the age.
            if (position.valuation == InvestmentValuation::cost) {
                row.priceNote = kelvo::tr("for information");
                row.priceTone = HoldingRow::Tone::quiet;
            } else if (position.lacksRate) {
                row.priceNote = QStringLiteral("\u26A0 ") + kelvo::tr("no rate");
                row.priceTone = HoldingRow::Tone::warning;
            } else if (position.isStale) {
                row.priceNote = QStringLiteral("\u26A0 ") +
                                kelvo::trn("%ld days old", "1 day old", today.daysSince(position.price->date));
                row.priceTone = HoldingRow::Tone::warning;
            } else {
                row.priceNote = T::date(position.price->date, "MMMd");
            }
        } else {
            row.price = QStringLiteral("\u2014");
            row.priceNote = kelvo::tr("no price");
            row.priceTone = HoldingRow::Tone::quiet;
        }
    }

    // An open holding with a price gets both parts, such as 10 at 25.00, while a deposit or a
    // holding that is not open gets the quantity alone. Sold out and without a price, the text
    // stays empty and extras adds no note for it.
    if (position.price) {
        row.quantityAtPrice = !deposit && open ? kelvo::trc("%@ at %@", "price", quantityText,
                                                           T::priceText(holding, position.price->price))
                                               : quantityText;
    } else if (hasTrades && open) {
        row.quantityAtPrice = quantityText;
    }
    if (!hasTrades) return row;

    if (open && deposit) {
        // The position's own income starts at the fiscal year, so interest from earlier years
        // would be lost without this whole-life figure.
        const Decimal income = lifetime(books, holding, today).income;
        row.gain = income.isZero() ? QStringLiteral("\u2014") : T::money(income, reporting, true);
        row.gainColor = T::signRole(income);
        row.gainNote = kelvo::tr("interest so far");
    } else if (open && position.lacksRate) {
        // Its price has no rate to convert at: it counts at cost, with no gain to show.
        row.gain = QStringLiteral("\u2014");
        row.gainNote = kelvo::tr("what you paid");
    } else if (open && position.valuation == InvestmentValuation::market) {
        // The percentage can be missing or zero while the amount is not. The dash then stands in
        // the main line and the note still carries the amount: a value of 1,050 against a cost of
        // 1,000 gives a note of 50 with its sign.
        const std::optional<Decimal> percent = position.unrealizedPercent();
        row.gain = !percent || percent->isZero() ? QStringLiteral("\u2014") : T::signedPercent(*percent);
        const Decimal gain = position.value - position.cost;
        row.gainColor = T::signRole(gain);
        if (!gain.isZero()) row.gainNote = T::money(gain, reporting, true);
        row.gainNoteColor = T::signRole(gain);
        row.gainNoteOpacity = 0.8;
    } else if (open && position.price) {
        const Decimal gain = position.value - position.cost;
        row.gain = T::money(gain, reporting, true);
        row.gainColor = T::signRole(gain);
        row.gainNote = kelvo::tr("not booked");
    } else if (open) {
        row.gain = QStringLiteral("\u2014");
        row.gainNote = kelvo::tr("what you paid");
    } else {
        // Worked out over the whole life because the position's realized result covers this fiscal
        // year only, and a holding sold out in an earlier year would lose its result.
        const Decimal realized = lifetime(books, holding, today).realized;
        row.gain = T::money(realized, reporting, true);
        row.gainColor = T::signRole(realized);
        row.gainNote = kelvo::tr("realized");
    }
    return row;
}

} // namespace kelvo::HoldingRows
