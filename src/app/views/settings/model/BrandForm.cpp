/*
 * Carries a brand through its editor: a form is opened over the stored brand, the draft is edited
 * in memory, and the result is merged with what the books hold at saving time. `original` is the
 * reference for that merge and for telling whether anything changed. `ownBank` is kept apart from
 * the draft's payment blocks, so switching to the business's bank and back loses nothing typed.
 * These functions don't modify the books they are given.
 */
#include "app/views/settings/model/BrandForm.h"

#include <algorithm>
#include <set>

#include "app/l10n/Tr.h"
#include "app/views/settings/model/BrandsPage.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

// `original` stays empty here, so `changed` is true and `savedOver` returns the whole form; use
// `opened` to have edits told apart.
BrandForm BrandForm::of(const Brand& brand) { return {brand, hasOwnPaymentDetails(brand), std::nullopt}; }

BrandForm BrandForm::opened(const Brand& brand, const Workspace& books) {
    BrandForm form = of(brand);
    // The stored brand, and not the one passed in, becomes the original, so any difference between
    // the two counts as an edit.
    if (const Brand* stored = brandWithID(books, brand.id)) form.original = *stored;
    return form;
}

bool BrandForm::isNew(const Workspace& books) const {
    return std::none_of(books.brands.begin(), books.brands.end(),
                        [this](const Brand& brand) { return brand.id == draft.id; });
}

void BrandForm::rename(const std::string& name) {
    // This must run before the name is replaced, since it compares the prefix with the suggestion
    // for the old name. A prefix the user typed differs from that suggestion and is kept.
    if (draft.prefix.empty() || draft.prefix == suggestedBrandPrefix(draft.name))
        draft.prefix = suggestedBrandPrefix(name);
    draft.name = name;
}

bool BrandForm::canSave() const {
    return !UnicodeText::trimmingWhitespace(draft.name).empty() && !trimmingSpacesAndTabs(draft.prefix).empty();
}

QString BrandForm::title(const Workspace& books) const {
    return isNew(books) ? tr("New brand") : QString::fromStdString(draft.name);
}

QString BrandForm::nextHint(const Workspace& books, LocalDate today) const {
    if (draft.prefix.empty()) return tr("Each brand numbers its own invoices.");
    // The books' lists share their records, so the copy costs the brand list, not the books.
    Workspace trial = books;
    // Drops the stored version of this brand before the draft is added, so its id occurs once in
    // the trial. Going backwards keeps the indices still to visit valid after an erase.
    for (std::size_t at = trial.brands.size(); at-- > 0;)
        if (trial.brands[at].id == draft.id) trial.brands.erase(at);
    trial.brands.append(draft);
    const std::optional<std::string> next = nextDocumentNumber(trial, DocumentKind::invoice, draft.id, today);
    if (!next) return tr("Each brand numbers its own invoices.");
    return tr("Next invoice: %@", QString::fromStdString(*next));
}

void BrandForm::chooseOwnBank() {
    ownBank = true;
    // Blocks left from an earlier choice are kept; a new one is added just when there are none, so
    // the editor has something to fill in.
    if (draft.paymentDetails && !draft.paymentDetails->empty()) return;
    PaymentDetails block;
    block.id = Uuid::random();
    draft.paymentDetails = std::vector<PaymentDetails>{block};
}

void BrandForm::addBlock(const std::vector<CurrencyCode>& choices) {
    // Collects the currencies already taken; blocks without a currency take none. With a EUR block
    // and the choices EUR, USD, the new block gets USD. If all choices are taken, its currency
    // stays unset.
    std::set<std::string> named;
    if (draft.paymentDetails)
        for (const PaymentDetails& block : *draft.paymentDetails)
            if (block.currency) named.insert(block.currency->rawValue());
    PaymentDetails block;
    block.id = Uuid::random();
    for (const CurrencyCode& code : choices) {
        if (named.contains(code.rawValue())) continue;
        block.currency = code;
        break;
    }
    if (!draft.paymentDetails) draft.paymentDetails = std::vector<PaymentDetails>{};
    draft.paymentDetails->push_back(block);
}

Brand BrandForm::saved() const {
    Brand brand = draft;
    // Clears the copy, not the draft, so the blocks are still there if the user goes back to the
    // brand's own bank.
    if (!ownBank) brand.paymentDetails.reset();
    return brand;
}

namespace {

// Takes each of `members` of `edited` into `into` where it differs from `opened`'s.
template <class... Values>
void takeChanged(const Brand& edited, const Brand& opened, Brand& into, Values Brand::*... members) {
    ((edited.*members != opened.*members ? void(into.*members = edited.*members) : void()), ...);
}

} // namespace

Brand BrandForm::savedOver(const Brand* current) const {
    const Brand edited = saved();
    if (!current || !original) return edited;
    // Starts from the current brand and lays the user's edits over it. If the user changed the
    // name while an agent set the phone, the form's phone still equals the original's, so the
    // agent's phone stays and the new name is stored. Where both changed the same field, the form
    // wins. A field newly added to the form must also join this list, or its edits to a stored
    // brand are lost.
    Brand brand = *current;
    // The fields this form edits; the design's (template, style, footer) are the design page's.
    takeChanged(edited, *original, brand, &Brand::name, &Brand::prefix, &Brand::logoPNG, &Brand::logoSource,
                &Brand::logoCrop, &Brand::logoSymbol, &Brand::color, &Brand::email, &Brand::phone, &Brand::website,
                &Brand::address, &Brand::taxIDOnInvoices, &Brand::paymentDetails);
    return brand;
}

// Compares what would be saved, not the draft, so blocks typed while the business's bank is chosen
// don't count as a change.
bool BrandForm::changed() const { return !original || saved() != *original; }

QString BrandForm::paymentLine(const std::optional<std::vector<PaymentDetails>>& details) {
    const QString line = BrandsPage::paymentSummary(details);
    return line.isEmpty() ? tr("No bank details yet") : line;
}

QString BrandForm::deleteMessage(std::int64_t count, const QString& booksName) {
    if (count == 0) return tr("It has no invoices yet.");
    if (count == 1) return tr("Its invoice moves to %@ and keeps its number. You can undo this in Activity.", booksName);
    // The singular text leaves out the count, so it must address the books' name explicitly as the
    // second argument.
    return trn("Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.",
               "Its invoice moves to %2$@ and keeps its number. You can undo this in Activity.", count, booksName);
}

} // namespace kelvo
