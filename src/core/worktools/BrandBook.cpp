/*
 * Keeps the rules of the brands stored in the books: which names and prefixes are free, when bank
 * details count as blank and how title overrides are held. Saving trims first, then checks, and
 * writes last, so a refused brand leaves the books untouched. Deleting clears the brand's id from
 * documents and repeating invoices before the brand itself goes. Stored records are changed by
 * editing a copy and handing it to replace.
 */
#include "core/worktools/BrandBook.h"

#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Brand.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

// Only spaces and tabs are trimmed, so a field holding just a line break counts as text here,
// unlike the note in `isBlank`.
bool hasText(const std::optional<std::string>& text) { return text && !trimmingSpacesAndTabs(*text).empty(); }

} // namespace

BrandError BrandError::emptyName() { return BrandError(Case::emptyName, "Give the brand a name."); }

BrandError BrandError::emptyPrefix() {
    return BrandError(Case::emptyPrefix, "Give the brand an invoice prefix, like FIT-.");
}

BrandError BrandError::duplicateName(const std::string& name) {
    return BrandError(Case::duplicateName, "There\u2019s already a brand called " + name + ".");
}

BrandError BrandError::prefixInUse(const std::string& prefix) {
    return BrandError(Case::prefixInUse,
                      prefix + " is already used for invoice numbers. Pick another prefix so numbers never clash.");
}

// The currency is not looked at: a block with nothing but a currency is blank, and `saveBrand`
// drops it.
bool isBlank(const PaymentDetails& block) {
    return !hasText(block.bank) && !hasText(block.accountName) && !hasText(block.accountNumber) &&
           !hasText(block.code) && UnicodeText::trimmingWhitespace(block.text).empty();
}

std::optional<std::string> paymentNote(const PaymentDetails& block) {
    if (UnicodeText::trimmingWhitespace(block.text).empty()) return std::nullopt;
    return block.text;
}

bool hasOwnPaymentDetails(const Brand& brand) {
    if (!brand.paymentDetails) return false;
    return std::any_of(brand.paymentDetails->begin(), brand.paymentDetails->end(),
                       [](const PaymentDetails& block) { return !isBlank(block); });
}

std::string suggestedBrandPrefix(std::string_view name) {
    // Upper-cased first by the full case mapping, so that a letter that becomes Latin ones there
    // ("ß" -> "SS", the ligature "ﬁ" -> "FI", the dotless "ı" -> "I") counts with them.
    std::string letters;
    // Goes byte by byte, which works because no byte of a non-ASCII letter in UTF-8 falls between
    // A and Z. "7 Oak & Elm" gives "OAK-", and "A1 Bo" gives "ABO-".
    for (const char character : UnicodeText::uppercased(name)) {
        if (letters.size() == 3) break;
        if (character >= 'A' && character <= 'Z') letters += character;
    }
    return letters.empty() ? "INV-" : letters + "-";
}

void setTitle(InvoiceStyle& style, Title kind, const std::string& language, const std::optional<std::string>& text) {
    // Titles are keyed by the enum's own name, such as creditNote; `styleJSON` depends on that
    // when it turns the keys into their JSON names.
    const std::string key(enumName(kind));
    const std::string_view trimmed = text ? UnicodeText::trimmingWhitespace(*text) : std::string_view();
    auto titles = style.titles.value_or(std::map<std::string, std::map<std::string, std::string>>{});
    if (trimmed.empty()) {
        // Looked up with find, because indexing would create an empty entry for a language that
        // has no titles to clear.
        const auto found = titles.find(language);
        if (found != titles.end()) {
            found->second.erase(key);
            if (found->second.empty()) titles.erase(found);
        }
    } else {
        titles[language][key] = std::string(trimmed);
    }
    // An empty map is stored as no map, so that a style whose last title was cleared equals a
    // default one again; `applyStyle` relies on this.
    style.titles = titles.empty() ? std::nullopt : std::optional(std::move(titles));
}

bool prefixInUse(const Workspace& books, std::string_view prefix, const PrefixSeries& asking) {
    const std::string_view trimmed = trimmingSpacesAndTabs(prefix);
    // A blank prefix clashes with nothing; `saveBrand` refuses it earlier, with an error of its
    // own.
    if (trimmed.empty()) return false;
    const auto taken = [trimmed](std::string_view other) { return UnicodeText::equalIgnoringCase(other, trimmed); };
    for (std::string_view fixed : {"Q-", "CN-", "VC-"})
        if (taken(fixed)) return true;
    // `asking` holds either a brand id or a series, and the pointer for the other kind is null. A
    // null pointer exempts nothing, so a brand that asks is still compared with all three of the
    // books' own series.
    const Uuid* askingBrand = std::get_if<Uuid>(&asking);
    for (const Brand& brand : books.brands)
        if ((!askingBrand || brand.id != *askingBrand) && taken(brand.prefix)) return true;
    const NumberSeries* askingSeries = std::get_if<NumberSeries>(&asking);
    const std::pair<NumberSeries, const std::string*> series[] = {{NumberSeries::invoices, &books.numbering.invoices.prefix},
                                                                  {NumberSeries::bills, &books.numbering.bills.prefix},
                                                                  {NumberSeries::entries, &books.numbering.entries.prefix}};
    for (const auto& [which, own] : series)
        if ((!askingSeries || which != *askingSeries) && taken(*own)) return true;
    return false;
}

std::int64_t documentCount(const Workspace& books, const Uuid& brandID) {
    std::int64_t count = 0;
    for (const BusinessDocument& document : books.documents) {
        if (document.brandID == brandID) ++count;
    }
    return count;
}

Brand saveBrand(Workspace& books, Brand brand) {
    // Trimmed before the checks, so that the comparisons and the stored record use the same text.
    brand.name = std::string(UnicodeText::trimmingWhitespace(brand.name));
    brand.prefix = std::string(trimmingSpacesAndTabs(brand.prefix));
    if (brand.name.empty()) throw BrandError::emptyName();
    if (brand.prefix.empty()) throw BrandError::emptyPrefix();
    if (UnicodeText::equalIgnoringCase(brand.name, books.name)) throw BrandError::duplicateName(brand.name);
    // The brand's own record is skipped by id, so it can be saved again under its name, or with
    // only the letter case changed.
    for (const Brand& other : books.brands) {
        if (other.id != brand.id && UnicodeText::equalIgnoringCase(other.name, brand.name)) {
            throw BrandError::duplicateName(brand.name);
        }
    }
    // Numbers of every series stay apart: a brand's prefix may be no other series' own.
    if (prefixInUse(books, brand.prefix, PrefixSeries(brand.id))) throw BrandError::prefixInUse(brand.prefix);

    // The checks are behind us here. A list left with no blocks is reset, so that "no own details"
    // has one stored form.
    if (brand.paymentDetails) {
        std::erase_if(*brand.paymentDetails, [](const PaymentDetails& block) { return isBlank(block); });
        if (brand.paymentDetails->empty()) brand.paymentDetails.reset();
    }
    for (std::size_t at = 0; at < books.brands.size(); ++at) {
        if (books.brands[at].id == brand.id) {
            // Replaced at its index, so that a changed brand keeps its position in the list.
            books.brands.replace(at, brand);
            return brand;
        }
    }
    books.brands.append(brand);
    return brand;
}

void deleteBrand(Workspace& books, const Uuid& brandID) {
    // References are cleared before the brand is removed, so no document or repeating invoice is
    // left with an id that names no brand.
    for (std::size_t at = 0; at < books.documents.size(); ++at) {
        if (books.documents[at].brandID != brandID) continue;
        BusinessDocument document = books.documents[at];
        document.brandID.reset();
        books.documents.replace(at, std::move(document));
    }
    for (std::size_t at = 0; at < books.recurring.size(); ++at) {
        const std::optional<RepeatingInvoice>& invoice = books.recurring[at].invoice;
        if (!invoice || invoice->brandID != brandID) continue;
        RecurringItem item = books.recurring[at];
        item.invoice->brandID.reset();
        books.recurring.replace(at, std::move(item));
    }
    // Counts down so that an erase does not shift the indexes still to be visited. The test runs
    // before the decrement, so an empty list ends the loop at once.
    for (std::size_t at = books.brands.size(); at-- > 0;) {
        if (books.brands[at].id == brandID) books.brands.erase(at);
    }
}

void setBrand(Workspace& books, const std::optional<Uuid>& brandID, const Uuid& documentID) {
    for (std::size_t at = 0; at < books.documents.size(); ++at) {
        if (books.documents[at].id != documentID) continue;
        if (books.documents[at].kind == DocumentKind::bill) return;
        BusinessDocument document = books.documents[at];
        const bool known = brandID && std::any_of(books.brands.begin(), books.brands.end(),
                                                  [&](const Brand& brand) { return brand.id == *brandID; });
        document.brandID = known ? brandID : std::nullopt;
        // Written only when the brand differs, so choosing the brand a document already has leaves
        // the list alone.
        if (document.brandID != books.documents[at].brandID) books.documents.replace(at, std::move(document));
        return;
    }
}

} // namespace kelvo
