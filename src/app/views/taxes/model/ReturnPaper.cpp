/*
 * Builds the printable return as finished text and signed figures, in one pass over the return
 * with no state of its own. The heading and the open mark come first, then the figure lines in
 * printed order with the total last, then the account, payment and preparation sentences. The
 * figure lines take their wording from the return's kind, from the sign of its amounts and from
 * whether it is part paid, fully paid or unpaid.
 */
#include "app/views/taxes/model/ReturnPaper.h"

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/money/Format.h"

namespace kelvo::ReturnPaper {

Page page(const TaxReturn& taxReturn, const QString& business, LocalDate today, std::optional<LocalDate> closedThrough) {
    Page page;
    page.business = business;
    // Books with no closing date count as closed through 1900, so a period ending after that is
    // marked. The comparison is strict: for a period ending 31 March, books closed through 31
    // March leave the mark out and books closed through 30 March set it.
    if (closedThrough.value_or(LocalDate(1900, 1, 1)) < taxReturn.period.end) page.mark = tr("Open · figures can change");
    page.title = TaxTexts::returnAndPeriod(taxReturn);
    const TaxPeriod& period = taxReturn.period;
    page.period = TaxTexts::fullDate(period.start) + QStringLiteral(" \u2013 ") + TaxTexts::fullDate(period.end);
    if (period.due) page.period = TaxTexts::joined({page.period, tr("due %@", TaxTexts::fullDate(*period.due))});

    const TaxCode::Kind kind = taxReturn.kind();
    const std::optional<TaxFiling>& filing = taxReturn.filing;
    // Keeps its sign, negative for money received. A filing flagged as not paid counts as zero
    // here, whatever amount it holds.
    const Decimal paid = filing && filing->notPaid != true ? filing->amount : Decimal();
    const Decimal net = taxReturn.computedOwed();
    const bool refund = net.signum() < 0;
    if (kind == TaxCode::Kind::sales) {
        page.lines.push_back({tr("Taxable sales"), taxReturn.taxableSales});
        page.lines.push_back({tr("Exempt sales"), taxReturn.exemptSales});
    }
    // A withholding return's base and tax are named as its panel names them.
    if (!taxReturn.taxablePurchases.isZero())
        page.lines.push_back({TaxTexts::purchasesLabel(kind), taxReturn.taxablePurchases});
    page.lines.push_back({TaxTexts::collectedLabel(kind), taxReturn.collected});
    // Negated so that the column reads as a sum: 120 reclaimed is printed as -120 beneath the tax
    // collected.
    page.lines.push_back({tr("Tax paid on purchases"), -taxReturn.reclaimed});
    if (taxReturn.isPartPaid()) {
        page.lines.push_back({tr("Net owed"), net});
        // The label carries the direction, so the sign is dropped: with a negative net and a
        // filing amount of -100, the line reads "Received so far" and 100.
        page.lines.push_back({refund ? tr("Received so far") : tr("Paid so far"), paid.magnitude()});
        page.lines.push_back({refund ? tr("Still owed back") : tr("Still to pay"), taxReturn.stillOwed().magnitude(), true});
    } else {
        const QString label =
            taxReturn.isPaid() ? (paid.signum() < 0 ? tr("Received") : tr("Paid")) : tr("Net owed");
        page.lines.push_back({label, taxReturn.netOwed(), true});
    }

    QStringList codes;
    for (const TaxCode& code : taxReturn.codes)
        codes << BidiText::leftToRight(QString::fromStdString(code.code) + QLatin1Char(' ') +
                                       QString::fromStdString(Format::exactRate(code.rate, 3)));
    page.account = tr("Tax account: %@. Codes: %@.", taxReturn.account.displayName(), ListText::joined(codes));
    if (taxReturn.isPaid() && filing) {
        // A return settled in several payments is dated by the last one listed; paidOn stands in
        // when the list is empty, where back() would be invalid.
        const std::vector<TaxPayment> payments = filing->payments();
        page.paid = tr("Paid %@.", TaxTexts::fullDate(payments.empty() ? filing->paidOn : payments.back().date));
    }
    page.footnote = tr("Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.",
                       TaxTexts::fullDate(today));
    return page;
}

} // namespace kelvo::ReturnPaper
