/*
 * Sizes the columns of the holdings table and decides what a row shows under its name when columns
 * are dropped. The measured widths feed the fit, and the fit in turn tells extras which texts have
 * lost their column. Text is measured through a function passed in, so nothing here depends on
 * real fonts.
 */
#include "app/views/investments/model/HoldingsTableLayout.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "core/base/TextKey.h"

namespace kelvo::HoldingsTableLayout {

namespace {

double measured(const TableMeasure& measure, const QString& text, const TableFont& font) {
    // Rounding up and adding 2 leaves the text a little slack: 47.2 becomes 50. Empty text returns
    // 0 without the slack, so a column is not widened by blank cells.
    return text.isEmpty() ? 0 : std::ceil(measure(text, font)) + 2;
}

double widest(const TableMeasure& measure, const QString& title, const std::vector<QString>& texts,
              const TableFont& font) {
    // The title sets the least width, so a table without rows still has room for its headers.
    double width = measured(measure, title, TableFont{11, true, false});
    for (const QString& text : texts) width = std::max(width, measured(measure, text, font));
    return width;
}

} // namespace

std::string_view heldAtTitle(bool byPlace) { return byPlace ? textKey("Type") : textKey("Held at"); }

HoldingsWidths widths(const std::vector<HoldingGroup>& groups, bool byPlace, const CurrencyCode& reporting,
                      const TableMeasure& measure) {
    std::vector<QString> places, quantities, prices, priceNotes, values, gains, gainNotes;
    for (const HoldingGroup& group : groups) {
        for (const HoldingRow& row : group.rows) {
            places.push_back(byPlace ? row.type : row.heldAt);
            quantities.push_back(row.quantity);
            prices.push_back(row.price);
            priceNotes.push_back(row.priceNote);
            values.push_back(row.value);
            gains.push_back(row.gain);
            gainNotes.push_back(row.gainNote);
        }
    }
    // Group totals stand in the value column too and can be wider than any single row's value.
    for (const HoldingGroup& group : groups) values.push_back(InvestmentTexts::money(group.value, reporting));
    HoldingsWidths result;
    // The cap applies after measuring, so a place that needs 230 gets 200.
    result.heldAt = std::min(widest(measure, kelvo::tr(heldAtTitle(byPlace)), places, {12, false, false}), heldAtMax);
    result.quantity = widest(measure, kelvo::tr("Quantity"), quantities, {12, false, true});
    result.price = widest(measure, kelvo::tr("Last price"), prices, {12, false, true});
    // Notes are set in a smaller font than prices, so they are measured apart and widen the column
    // only when they are longer.
    for (const QString& note : priceNotes) result.price = std::max(result.price, measured(measure, note, {10.5, false, false}));
    result.value = widest(measure, kelvo::trc("Value", "worth"), values, {12, true, true});
    std::vector<QString> gainTexts = gains;
    for (const HoldingGroup& group : groups) gainTexts.push_back(HoldingGroups::gainText(group));
    result.gain = widest(measure, kelvo::tr("Gain"), gainTexts, {12, false, true});
    for (const QString& note : gainNotes) result.gain = std::max(result.gain, measured(measure, note, {10.5, false, true}));
    return result;
}

double tableWidth(double pageWidth, bool selected, bool panelReplacesList) {
    // The panel takes 400 only when it stands beside the list: a page of 1200 leaves 800 with a
    // holding selected, and the full 1200 when the panel replaces the list.
    return selected && !panelReplacesList ? pageWidth - 400 : pageWidth;
}

HoldingsTableFit fit(double tableWidth, const HoldingsWidths& widths) {
    // The inset is taken off both sides before fitting, so a table of 800 offers 752 to the
    // columns.
    return fitHoldingsTable(tableWidth - 2 * inset, nameMin, gap, widths.heldAt, widths.quantity, widths.price,
                            widths.value, widths.gain);
}

RowExtras extras(const HoldingRow& row, HoldingsTableFit fit, bool byPlace, LocalDate today) {
    RowExtras result{row.notes, row.badges};
    // Grouped by place, the row does not repeat where it is held, and a dash is no place worth
    // noting.
    if (fit != HoldingsTableFit::full && !byPlace && row.heldAt != QStringLiteral("\u2014"))
        result.notes.push_back(row.heldAt);
    if (fit == HoldingsTableFit::valueAndGainOnly) {
        if (!row.quantityAtPrice.isEmpty()) result.notes.push_back(row.quantityAtPrice);
        // The age is read from the price's date, so the price must be present as well as the
        // warning tone.
        if (row.priceTone == HoldingRow::Tone::warning && row.position.price)
            result.badges.push_back(
                {HoldingMark::Kind::warning,
                 kelvo::trn("Price %ld days old", "Price 1 day old", today.daysSince(row.position.price->date))});
    }
    return result;
}

} // namespace kelvo::HoldingsTableLayout
