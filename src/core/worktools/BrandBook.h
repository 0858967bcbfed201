#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/base/Error.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentNumbering.h"
#include "core/records/Brand.h"

namespace kelvo {

// The books' side of brands, the trade names the business sells under: the rules a stored
// brand keeps, its bank details and its invoice titles.

/// A brand the books refuse to store.
class BrandError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        emptyName,     ///< "Give the brand a name."
        emptyPrefix,   ///< "Give the brand an invoice prefix, like FIT-."
        duplicateName, ///< another brand, or the business, has the name
        prefixInUse,   ///< another invoice series has the prefix
    };
    [[nodiscard]] static BrandError emptyName();
    [[nodiscard]] static BrandError emptyPrefix();
    /// "There’s already a brand called <name>."
    [[nodiscard]] static BrandError duplicateName(const std::string& name);
    /// "<prefix> is already used for invoice numbers. Pick another prefix so numbers never clash."
    [[nodiscard]] static BrandError prefixInUse(const std::string& prefix);

    [[nodiscard]] Case errorCase() const noexcept { return case_; }

private:
    BrandError(Case errorCase, const std::string& sentence) : WrittenError(sentence), case_(errorCase) {}
    Case case_;
};

/// A block prints nothing: no bank, account name, account number or code with text once
/// spaces and tabs are trimmed, and a note blank once white space and line breaks are.
[[nodiscard]] bool isBlank(const PaymentDetails& block);
/// The note printed under the details: `text` as stored unless it is blank.
[[nodiscard]] std::optional<std::string> paymentNote(const PaymentDetails& block);
/// The brand prints its own bank details: one of its blocks is not blank.
[[nodiscard]] bool hasOwnPaymentDetails(const Brand& brand);
/// The prefix a new brand's invoices take: the first three ASCII letters of the upper-cased
/// name and "-", or "INV-" when it has none.
[[nodiscard]] std::string suggestedBrandPrefix(std::string_view name);

/// Sets the title of `kind` in `language` to `text` trimmed of white space and line breaks, or
/// removes it for no text or a blank one; a language without titles goes, and so does the map
/// when empty.
void setTitle(InvoiceStyle& style, Title kind, const std::string& language, const std::optional<std::string>& text);

/// The series whose prefix is checked against the others: a brand's invoices (by the brand's id)
/// or one of the books' own series.
using PrefixSeries = std::variant<Uuid, NumberSeries>;

/// Whether `prefix`, trimmed of spaces and tabs, would clash with another series: it is not
/// blank and equals, ignoring letter case, "Q-" (quotes), "CN-" or "VC-" (credit notes), the
/// prefix of any brand but the one asking, or that of the invoices, bills or entries series but
/// the one asking. A series never clashes with itself.
[[nodiscard]] bool prefixInUse(const Workspace& books, std::string_view prefix, const PrefixSeries& asking);

/// The documents of any kind, quotes included, issued under the brand `brandID`.
[[nodiscard]] std::int64_t documentCount(const Workspace& books, const Uuid& brandID);

/// Stores `brand` (in place of the one with its id, else last) with its name trimmed of white
/// space and line breaks and its prefix of spaces and tabs, and blank bank blocks dropped (no
/// list at all when none is left). The name may be neither another brand's nor the books' own;
/// the prefix no other series' (`prefixInUse`). Throws `BrandError`, changing nothing. Returns
/// the brand as stored.
Brand saveBrand(Workspace& books, Brand brand);

/// Takes the brand off every document and repeating invoice that carries it, then removes it.
void deleteBrand(Workspace& books, const Uuid& brandID);

/// Moves the invoice (quotes and credit notes of invoices too) with `documentID` to the brand
/// `brandID`, or to the business itself for none or an id that names no brand. Its number,
/// status and postings stay as they are; bills and unknown ids change nothing.
void setBrand(Workspace& books, const std::optional<Uuid>& brandID, const Uuid& documentID);

} // namespace kelvo
