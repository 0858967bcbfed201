/*
 * Builds values for the business settings from the books and turns edits into changes of a
 * BusinessProfile. The three block functions share the profile's optional list: addBlock creates
 * or replaces it, while editBlock and removeBlock leave a profile without a list untouched. A new
 * block's currency comes from currencyChoices through addedCurrency, and the id addBlock returns
 * is what later edits and removals find the block by.
 */
#include "app/views/settings/model/BusinessPage.h"

#include <algorithm>
#include <set>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo::BusinessPage {

std::optional<std::string> storedText(const QString& typed) {
    if (typed.isEmpty()) return std::nullopt;
    return typed.toStdString();
}

bool acceptsName(const QString& typed) { return !typed.trimmed().isEmpty(); }

// With EUR as the reporting currency and USD, EUR in use, the result is EUR, USD: the reporting
// currency is placed first and the search then skips its second appearance.
std::vector<CurrencyCode> currencyChoices(const Workspace& books) {
    std::vector<CurrencyCode> choices{books.reporting};
    for (const CurrencyCode& code : currenciesInUse(books))
        if (std::find(choices.begin(), choices.end(), code) == choices.end()) choices.push_back(code);
    return choices;
}

std::optional<CurrencyCode> addedCurrency(const std::vector<PaymentDetails>& shown,
                                          const std::vector<CurrencyCode>& choices) {
    if (shown.empty() || choices.empty()) return std::nullopt;
    // Blocks without a currency name nothing and so use up no choice. With choices EUR, USD, GBP
    // and shown blocks for EUR and for no currency, the new block gets USD.
    std::set<std::string> named;
    for (const PaymentDetails& block : shown)
        if (block.currency) named.insert(block.currency->rawValue());
    for (const CurrencyCode& code : choices)
        if (!named.contains(code.rawValue())) return code;
    return std::nullopt;
}

Uuid addBlock(BusinessProfile& profile, const std::vector<PaymentDetails>& shown,
              const std::vector<CurrencyCode>& choices) {
    PaymentDetails block;
    block.id = Uuid::random();
    block.currency = addedCurrency(shown, choices);
    // The new list grows from the blocks shown, not from those in the profile, so whatever the
    // profile held before is replaced.
    std::vector<PaymentDetails> list = shown;
    list.push_back(block);
    profile.paymentDetails = std::move(list);
    return block.id;
}

void editBlock(BusinessProfile& profile, const Uuid& id, const std::function<void(PaymentDetails&)>& change) {
    if (!profile.paymentDetails) return;
    for (PaymentDetails& block : *profile.paymentDetails) {
        if (block.id != id) continue;
        change(block);
        return;
    }
}

void removeBlock(BusinessProfile& profile, const Uuid& id) {
    if (!profile.paymentDetails) return;
    std::erase_if(*profile.paymentDetails, [&id](const PaymentDetails& block) { return block.id == id; });
}

QString letterheadName(const Workspace& books) {
    // Presence alone decides: a legal name that is set but empty still wins over the books' name.
    return QString::fromStdString(books.profile.legalName ? *books.profile.legalName : books.name);
}

std::vector<QString> letterheadLines(const Workspace& books) {
    // A number keeps its own direction inside a translated label ("47-3816205" in an Arabic one).
    const LetterheadLabel label = [](std::string_view format, std::string_view value) {
        const std::string isolated = BidiText::isolated(value);
        return tr(format, QString::fromStdString(isolated)).toStdString();
    };
    std::vector<QString> lines;
    for (const std::string& line : letterhead(books.profile, nullptr, false, label))
        lines.push_back(QString::fromStdString(line));
    return lines;
}

std::optional<QString> invoiceNumbersLine(const Workspace& books, LocalDate today) {
    const std::optional<std::string> next = nextDocumentNumber(books, DocumentKind::invoice, std::nullopt, today);
    if (!next) return std::nullopt;
    return tr("Invoice numbers: %@ next", QString::fromStdString(*next));
}

} // namespace kelvo::BusinessPage
