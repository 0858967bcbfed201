/*
 * Turns the reserve's figures into the panel's texts and carries the two edited fields out of the
 * books and back. The fields go through open, read and save: open keeps a second copy of its
 * texts, read compares what was typed with that copy, and save writes only the values that differ.
 * overwritesOthers compares the same copy with the books as they stand now. It only reports, and
 * save does not ask it, so a caller that wants the warning must call it before saving.
 */
#include "app/views/taxes/model/ReservePanelModel.h"

#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/books/WorkspaceCore.h"
#include "app/views/kit/model/NumberTakes.h"
#include "core/money/NumberInput.h"

namespace kelvo::ReservePanelModel {

namespace {

// The first case that fits wins, so the order counts: a loss is told as a loss even when something
// was paid, and only a reserve that is neither a loss, covered nor zero gets the line with the
// rate.
TaxStatusLine statusOf(const IncomeTaxReserve& reserve, const QString& fy, const QString& rate,
                       const CurrencyCode& reporting) {
    const auto money = [&](const Decimal& value) { return TaxTexts::money(value, reporting); };
    if (reserve.isLoss())
        return {tr("Nothing to set aside · %@ shows a loss of %@ so far", fy, money(-reserve.profitToDate)),
                QStringLiteral("minus.circle"), ColorRole::textSecondary};
    if (reserve.isCovered())
        return {tr("Covered · %@ paid is more than the %@ estimate", money(reserve.alreadyPaid),
                   money(reserve.estimatedTax())),
                QStringLiteral("checkmark.circle"), ColorRole::positive};
    if (reserve.estimatedTax().isZero())
        return {tr("Nothing to set aside · no profit yet this fiscal year"), QStringLiteral("minus.circle"),
                ColorRole::textSecondary};
    return {tr("%@ of profit, minus %@ paid", rate, money(reserve.alreadyPaid)), QStringLiteral("banknote"),
            ColorRole::textSecondary};
}

} // namespace

View view(const IncomeTaxReserve& reserve, LocalDate fiscalStart, LocalDate today, const CurrencyCode& reporting) {
    const auto money = [&](const Decimal& value) { return TaxTexts::money(value, reporting); };
    const QString fy = TaxTexts::fiscalYearText(fiscalStart);
    const QString paidIn = TaxTexts::fiscalYearInSentence(fiscalStart);
    const QString rate = TaxTexts::rateInWords(reserve.rate);
    const QString code = QString::fromStdString(reporting.rawValue());
    View shown;
    shown.header = TaxTexts::joined({tr("Estimate"), tr("%@ of profit", rate), code});
    shown.title = TaxTexts::joined({tr("Income tax reserve"), fy});
    shown.period = TaxTexts::joined({TaxTexts::range(fiscalStart, today), tr("so far")});
    shown.amount = money(reserve.stillToSetAside());
    shown.status = statusOf(reserve, fy, rate, reporting);
    const QString minus = QStringLiteral("\u2212");
    // The rows read as a calculation from top to bottom: profit, times the rate, minus what was
    // paid, gives what is still to set aside. On a loss the rate row gives way to a tax of zero.
    shown.rows.push_back({tr("Profit this fiscal year"), money(reserve.profitToDate)});
    if (reserve.isLoss()) shown.rows.push_back({tr("Tax on a loss"), money(Decimal())});
    else shown.rows.push_back({tr("your rate · %@", rate), money(reserve.estimatedTax()), QStringLiteral("×")});
    shown.rows.push_back({tr("Paid in %@", paidIn), money(reserve.alreadyPaid), minus});
    ReturnCardRow last{tr("Still to set aside"), money(reserve.isLoss() ? Decimal() : reserve.stillToSetAside()),
                       std::nullopt, true};
    // A loss also ends in zero, but only a covered estimate is coloured as good news.
    if (!reserve.isLoss() && reserve.isCovered()) last.valueColor = ColorRole::positive;
    shown.rows.push_back(std::move(last));
    shown.paidLabel = tr("Paid in %@ (%@)", paidIn, code);
    shown.note = tr("An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal "
                    "year begins.",
                    paidIn, money(Decimal()));
    return shown;
}

Fields open(const Workspace& books, LocalDate fiscalStart, const Locale& locale) {
    Fields fields;
    // The books keep the rate as a fraction and the field shows percent: 0.21 opens as 21. save
    // divides by 100 again.
    fields.rate = NumberInput::exact(books.tax.incomeTaxRate * Decimal(100), locale, 0);
    fields.paid = NumberInput::exactAmount(books.tax.paid(fiscalStart), books.reporting.minorUnits(), locale);
    fields.openedRate = fields.rate;
    fields.openedPaid = fields.paid;
    return fields;
}

Reading read(const Fields& fields, const CurrencyCode& reporting, const Locale& locale) {
    Reading reading;
    reading.rate = NumberInput::parse(fields.rate, locale);
    reading.paid = NumberTakes::amount(reporting, false).held(fields.paid, locale);
    // Numbers are compared, not texts, so typing the same value in another form counts as
    // unchanged. A text that does not read differs from an opened one that did, but then `valid`
    // is false and nothing can be saved.
    reading.rateUnchanged = reading.rate == NumberInput::parse(fields.openedRate, locale);
    reading.paidUnchanged = reading.paid == NumberInput::parse(fields.openedPaid, locale);
    reading.valid = reading.rate && reading.rate->signum() >= 0 && *reading.rate < Decimal(100) && reading.paid;
    return reading;
}

bool overwritesOthers(const Workspace& books, const Fields& fields, const Reading& reading, LocalDate fiscalStart,
                      const Locale& locale) {
    // Filling the fields again puts the books' present values through the same formatting as the
    // opened texts. Digits lost in that formatting are lost on both sides and do not look like a
    // change.
    const Fields now = open(books, fiscalStart, locale);
    const bool rateMoved = NumberInput::parse(now.rate, locale) != NumberInput::parse(fields.openedRate, locale);
    const bool paidMoved = NumberInput::parse(now.paid, locale) != NumberInput::parse(fields.openedPaid, locale);
    // A moved value matters only in a field the user edited too. If the rate in the books went
    // from 21 to 25 while the user changed only the paid amount, save leaves the rate alone and
    // this is false.
    return (!reading.rateUnchanged && rateMoved) || (!reading.paidUnchanged && paidMoved);
}

void save(Workspace& books, const Reading& reading, LocalDate fiscalStart) {
    // Passing this means both values were read, so the dereferences below have something to point
    // at.
    if (!reading.canSave()) return;
    if (!reading.rateUnchanged) books.tax.incomeTaxRate = *reading.rate / Decimal(100);
    if (!reading.paidUnchanged) books.tax.setPaid(*reading.paid, fiscalStart);
}

} // namespace kelvo::ReservePanelModel
