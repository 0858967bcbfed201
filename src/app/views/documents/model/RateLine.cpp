/*
 * Turns the text of a rate field into everything the line below that field shows. One pass parses
 * the text and either stops early with only the caption and a warning, or goes on to convert the
 * amount and look the rate up in the books to say where it came from. Nothing is stored or
 * changed, so a caller builds a fresh line whenever the text, date or amount changes.
 */
#include "app/views/documents/model/RateLine.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/RateText.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

RateLine RateLine::of(const Workspace& books, const std::string& text, const CurrencyCode& currency, LocalDate date,
                      const std::optional<Decimal>& amount, const std::optional<QString>& extra,
                      const Locale& locale) {
    RateLine result;
    const CurrencyCode& reporting = books.reporting;
    result.fieldLabel = tr("Rate · %@ per %@", currency.rawValue(), reporting.rawValue());
    const std::optional<Decimal> typed = NumberInput::parse(text, locale);
    // Zero and negative rates stop here too, which keeps the division below from ever dividing by
    // zero.
    if (!typed || *typed <= Decimal()) {
        result.warning = tr("No rate for this date yet. Type how many %@ make one %@.",
                            FigureText::isolated(RateText::moneySign(currency)),
                            FigureText::isolated(RateText::moneySign(reporting)));
        return result;
    }
    result.rate = typed;
    if (amount && *amount > Decimal()) {
        // The rate counts units of the currency per one reporting unit, so converting divides: 300
        // at a rate of 1.5 gives 200.
        const Decimal value = (*amount / *typed).rounded(reporting.minorUnits(), RoundingMode::plain);
        result.converted =
            FigureText::isolated(QStringLiteral("= ") + QString::fromStdString(Format::money(value, reporting)));
    }
    // The stored rate: the latest of the currency dated on or before the day.
    const ExchangeRate* stored = nullptr;
    for (const ExchangeRate& rate : books.rates.rates()) {
        if (rate.currency != currency || rate.date > date) continue;
        // With >=, the later of two rates dated the same day in the table wins.
        if (!stored || rate.date >= stored->date) stored = &rate;
    }
    // The match is relative, one part in a billion, so a rate that lost its last digits as text
    // still counts as the table's: a typed 150 accepts a difference up to 0.00000015.
    const Decimal tolerance = *typed / Decimal(1'000'000'000);
    const bool fromTable = stored && (stored->unitsPerReporting - *typed).magnitude() <= tolerance;
    result.line = BidiText::joined(
        {FigureText::isolated(RateText::rateText(*typed, currency, reporting)),
         fromTable ? tr("from your rates of %@", QString::fromStdString(Format::date(stored->date, "MMMd")))
                   : tr("a rate you typed"),
         extra.value_or(QString())});
    return result;
}

} // namespace kelvo
