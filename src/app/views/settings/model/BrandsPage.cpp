/*
 * Builds the brand list of the settings: a row for the business itself, then one per brand in the
 * books' order. A row joins its design, next invoice number and bank line into one summary, and
 * shows a count taken from a single pass over the documents. An absent brand id stands for the
 * business throughout, in the numbering as well as in the counts. `newDraft` prepares a brand for
 * the editor without adding it to the books.
 */
#include "app/views/settings/model/BrandsPage.h"

#include <QStringList>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/TemplateName.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentNumbering.h"
#include "core/records/BusinessDocument.h"
#include "core/worktools/BrandBook.h"

namespace kelvo::BrandsPage {

QString paymentSummary(const std::optional<std::vector<PaymentDetails>>& details) {
    QStringList parts;
    if (!details) return {};
    for (const PaymentDetails& block : *details) {
        if (isBlank(block)) continue;
        QStringList words;
        if (block.bank && !block.bank->empty()) words << QString::fromStdString(*block.bank);
        if (block.currency) words << QStringLiteral("(%1)").arg(QString::fromStdString(block.currency->rawValue()));
        // A bank with a currency reads "Bank (EUR)", and either part can stand alone. A block with
        // neither adds nothing, so the result can be empty even though a block isn't blank.
        if (!words.isEmpty()) parts << words.join(QLatin1Char(' '));
    }
    return ListText::joined(parts);
}

QString summary(const Workspace& books, InvoiceTemplate design, const std::optional<Uuid>& brand,
                const QString& payment, LocalDate today) {
    QStringList parts{templateName(design)};
    // Without a next number this part is left out, and the summary goes on with the bank line.
    if (const std::optional<std::string> next = nextDocumentNumber(books, DocumentKind::invoice, brand, today))
        parts << tr("%@ next", QString::fromStdString(*next));
    if (!payment.isEmpty()) parts << payment;
    return BidiText::joined(parts);
}

std::int64_t InvoiceCounts::of(const std::optional<Uuid>& brand) const {
    if (!brand) return business;
    // A brand without documents has no entry in the map, so a missing one reads as 0.
    const auto found = brands.find(*brand);
    return found == brands.end() ? 0 : found->second;
}

InvoiceCounts invoiceCounts(const Workspace& books) {
    InvoiceCounts counts;
    for (const BusinessDocument& document : books.documents) {
        // Quotes are dropped first, whether or not they carry a brand. An unbranded invoice, an
        // unbranded bill, an invoice of brand B and a quote of brand B give the business 1 and B
        // 1.
        if (document.isQuote()) continue;
        if (document.brandID) {
            ++counts.brands[*document.brandID];
        } else if (document.kind == DocumentKind::invoice) {
            // Bills carry no brand; the business's row counts invoices only.
            ++counts.business;
        }
    }
    return counts;
}

QString countText(std::int64_t count) {
    return trn("%ld invoices", "%ld invoice", count);
}

std::vector<Row> rows(const Workspace& books, LocalDate today) {
    std::vector<Row> shown;
    shown.reserve(books.brands.size() + 1);
    const BusinessProfile& profile = books.profile;
    const QString booksName = QString::fromStdString(books.name);
    // `brand` is not set in this row, which tells the business apart from the brands below.
    Row main;
    main.name = booksName;
    main.logo = profile.logoPNG;
    main.symbol = profile.logoSymbol;
    main.color = profile.logoColor;
    main.summary = summary(books, profile.invoiceTemplate.value_or(InvoiceTemplate::classic), std::nullopt,
                           paymentSummary(profile.paymentDetails), today);
    // Counted once for all rows; counting inside the loop would walk all documents again for each
    // brand.
    const InvoiceCounts counts = invoiceCounts(books);
    main.count = countText(counts.business);
    shown.push_back(std::move(main));
    for (const Brand& brand : books.brands) {
        Row row;
        row.brand = brand.id;
        row.name = QString::fromStdString(brand.name);
        row.logo = brand.logoPNG;
        row.symbol = brand.logoSymbol;
        row.color = brand.color;
        // A brand without bank details of its own names the books whose bank it shares, so the
        // line doesn't look unfilled.
        const QString payment = hasOwnPaymentDetails(brand) ? paymentSummary(brand.paymentDetails)
                                                            : tr("same bank as %@", booksName);
        row.summary = summary(books, brand.templateDesign, brand.id, payment, today);
        row.count = countText(counts.of(brand.id));
        shown.push_back(std::move(row));
    }
    return shown;
}

Brand newDraft(const Workspace& books) {
    Brand draft;
    // The id is fresh, so `BrandForm::isNew` holds for the draft until a brand with that id is
    // stored.
    draft.id = Uuid::random();
    // Starts from the business's design, with the same classic fallback as the business's row, so
    // a new brand begins with the look shown there.
    draft.templateDesign = books.profile.invoiceTemplate.value_or(InvoiceTemplate::classic);
    return draft;
}

} // namespace kelvo::BrandsPage
