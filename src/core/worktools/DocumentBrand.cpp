/*
 * Works out what a document prints about its issuer: design, colour, style, bank details, company
 * line and letterhead. The document's brand is looked up in the books first, and when none is
 * found the answer comes from the business profile. With a brand, an unset colour, address or
 * contact part stays unset and an unset style reads as the default, rather than taking the
 * business's. Bank details differ: they fall back to the business's blocks. The tax numbers and
 * the legal name come from the business profile in either case.
 */
#include "core/worktools/DocumentBrand.h"

#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Brand.h"
#include "core/worktools/BrandBook.h"

namespace kelvo {

namespace {

/// The text when it is set and not blank once blanks are trimmed.
std::optional<std::string> unlessBlank(const std::optional<std::string>& text) {
    // Blankness is judged on the trimmed text, but the text given back keeps its outer blanks,
    // unlike the result of trimmedPart.
    if (!text || UnicodeText::trimmingBlanks(*text).empty()) return std::nullopt;
    return text;
}

/// The first of `blocks` (blank ones skipped) for `currency`, else the first for any currency.
std::optional<PaymentDetails> blockFor(const std::vector<PaymentDetails>& blocks, const CurrencyCode& currency) {
    // Remembers the first block without a currency while the search goes on, because an exact
    // match further down still wins. With blocks [any A, EUR B, any C], EUR gives B and USD gives
    // A.
    const PaymentDetails* any = nullptr;
    for (const PaymentDetails& block : blocks) {
        if (isBlank(block)) continue;
        if (block.currency == currency) return block;
        if (!block.currency && any == nullptr) any = &block;
    }
    if (any != nullptr) return *any;
    return std::nullopt;
}

/// Trimmed of white space and line breaks; empty texts give none.
std::optional<std::string> trimmedPart(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const std::string_view trimmed = UnicodeText::trimmingWhitespace(*text);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

/// Every space becomes a no-break space, so a tax number never breaks across lines.
std::string unbreakable(std::string text) {
    std::string out;
    for (const char character : text) {
        // No byte of a multi-byte UTF-8 character equals a plain space, so going byte by byte
        // leaves other characters whole.
        if (character == ' ') {
            out += "\u00A0";
        } else {
            out += character;
        }
    }
    return out;
}

} // namespace

std::vector<std::string> addressLines(const std::optional<std::string>& address) {
    std::vector<std::string> lines;
    if (!address) return lines;
    const std::string& text = *address;
    std::size_t start = 0;
    // Adds the piece from start up to a break. In "A\r\nB" the CR adds "A", the LF yields an empty
    // piece that is dropped, and the last call adds "B".
    const auto flush = [&](std::size_t end) {
        const std::string_view piece = UnicodeText::trimmingWhitespace(std::string_view(text).substr(start, end - start));
        if (!piece.empty()) lines.emplace_back(piece);
    };
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        // This range holds LF, vertical tab, form feed and CR, one byte each. The breaks tested
        // below take two or three bytes in UTF-8, so length also tells how far to skip.
        if (byte >= 0x0A && byte <= 0x0D) {
            length = 1;
        } else if (text.compare(at, 2, "\u0085") == 0) {
            length = 2;
        } else if (text.compare(at, 3, "\u2028") == 0 || text.compare(at, 3, "\u2029") == 0) {
            length = 3;
        }
        if (length == 0) {
            ++at;
            continue;
        }
        flush(at);
        at += length;
        start = at;
    }
    flush(text.size());
    return lines;
}

// The result points into books.brands, so it must not be kept across a change to that list.
const Brand* brandWithID(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    for (const Brand& brand : books.brands) {
        if (brand.id == *id) return &brand;
    }
    return nullptr;
}

const Brand* brandOf(const Workspace& books, const BusinessDocument& document) {
    return brandWithID(books, document.brandID);
}

InvoiceTemplate printTemplate(const Workspace& books, const BusinessDocument& document) {
    // Tested before the brand, so a bill that carries a brand id still prints classic.
    if (document.kind == DocumentKind::bill) return InvoiceTemplate::classic;
    if (const Brand* brand = brandOf(books, document)) return brand->templateDesign;
    return books.profile.invoiceTemplate.value_or(InvoiceTemplate::classic);
}

std::optional<std::string> accentHex(const Workspace& books, const BusinessDocument& document) {
    if (const Brand* brand = brandOf(books, document)) return brand->color;
    return books.profile.accentHex();
}

InvoiceStyle invoiceStyleOf(const Workspace& books, const BusinessDocument& document) {
    if (const Brand* brand = brandOf(books, document)) return brand->style.value_or(InvoiceStyle());
    return books.profile.invoiceStyle.value_or(InvoiceStyle());
}

std::optional<PaymentDetails> profilePaymentBlock(const BusinessProfile& profile, const CurrencyCode& currency) {
    if (!profile.paymentDetails) return std::nullopt;
    return blockFor(*profile.paymentDetails, currency);
}

std::optional<PaymentDetails> paymentBlock(const Workspace& books, const Brand* brand, const CurrencyCode& currency) {
    // A brand block for any currency wins over a business block for the exact one, as the business
    // is asked only when blockFor finds nothing here. The dereference relies on
    // hasOwnPaymentDetails being false while paymentDetails is unset.
    if (brand != nullptr && hasOwnPaymentDetails(*brand)) {
        if (std::optional<PaymentDetails> block = blockFor(*brand->paymentDetails, currency)) return block;
    }
    return profilePaymentBlock(books.profile, currency);
}

std::vector<std::pair<std::string, std::string>> paymentFields(const PaymentDetails& block) {
    std::vector<std::pair<std::string, std::string>> fields;
    const auto add = [&](const char* label, const std::optional<std::string>& value) {
        if (value && !trimmingSpacesAndTabs(*value).empty()) fields.emplace_back(label, *value);
    };
    add("Bank", block.bank);
    add("Account name", block.accountName);
    add("Account number", block.accountNumber);
    add("Branch, SWIFT or IBAN", block.code);
    return fields;
}

std::optional<std::string> contactEmail(const Workspace& books, const Brand* brand) {
    return unlessBlank(brand != nullptr ? brand->email : books.profile.email);
}

std::optional<std::string> companyLine(const Workspace& books, const Brand* brand) {
    const std::optional<std::string> legal = unlessBlank(books.profile.legalName);
    // Without a legal name the business prints the name of the books. A brand has no such
    // fallback: it prints no line then, nor when it hides the tax numbers.
    if (brand == nullptr) return legal ? legal : std::optional<std::string>(books.name);
    if (!brand->showsTaxID()) return std::nullopt;
    return legal;
}

std::vector<std::string> letterhead(const BusinessProfile& profile, const Brand* brand, bool alwaysShowIDs,
                                    const LetterheadLabel& label) {
    std::vector<std::string> lines = addressLines(brand != nullptr ? brand->address : profile.address);
    std::vector<std::string> contact;
    for (const std::optional<std::string>* part :
         {brand != nullptr ? &brand->phone : &profile.phone, brand != nullptr ? &brand->email : &profile.email,
          brand != nullptr ? &brand->website : &profile.website}) {
        if (std::optional<std::string> text = trimmedPart(*part)) contact.push_back(std::move(*text));
    }
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string line;
        for (const std::string& part : parts) line += (line.empty() ? "" : " \u00B7 ") + part;
        return line;
    };
    if (!contact.empty()) lines.push_back(joined(contact));
    // The brand decides whether the numbers show, though they are the business's; alwaysShowIDs
    // overrules a brand or profile that hides them.
    const bool showsIDs = alwaysShowIDs || (brand != nullptr ? brand->showsTaxID() : profile.showsTaxID());
    if (showsIDs) {
        std::vector<std::string> numbers;
        // The label is worded first, so its own spaces become no-break ones too. The separator
        // that joined adds keeps plain spaces, which lets the line wrap between the two numbers.
        if (std::optional<std::string> id = trimmedPart(profile.taxID)) numbers.push_back(unbreakable(label("Tax ID %@", *id)));
        if (std::optional<std::string> reg = trimmedPart(profile.registrationNumber)) {
            numbers.push_back(unbreakable(label("Reg. no. %@", *reg)));
        }
        if (!numbers.empty()) lines.push_back(joined(numbers));
    }
    return lines;
}

} // namespace kelvo
