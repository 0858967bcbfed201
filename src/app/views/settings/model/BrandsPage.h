#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/BinaryData.h"
#include "core/records/Brand.h"

namespace kelvo {

struct Workspace;

// What the brands page lists: the business itself as the main brand, then every brand in the
// order it was added, each with its picture, a one-line summary and its invoice count. Plain
// functions of the books; texts in the interface language.
namespace BrandsPage {

/// One row of the list. `brand` is none for the business itself.
struct Row {
    std::optional<Uuid> brand;
    QString name;
    std::optional<BinaryData> logo;
    std::optional<std::string> symbol;
    std::optional<std::string> color;
    /// Template, next invoice number and bank, joined with " · ".
    QString summary;
    /// "%ld invoice" or "%ld invoices".
    QString count;
    friend bool operator==(const Row&, const Row&) = default;
};

/// The business's row first, then one per brand in stored order.
[[nodiscard]] std::vector<Row> rows(const Workspace& books, LocalDate today);

/// Bank names with their currency codes in parentheses, of the blocks that are not blank,
/// joined with ", "; empty when no block gives anything.
[[nodiscard]] QString paymentSummary(const std::optional<std::vector<PaymentDetails>>& details);
/// The non-empty parts among the template name, "%@ next" with the next invoice number of the
/// series of `brand` (none: the books' own) and `payment`, joined with " · ".
[[nodiscard]] QString summary(const Workspace& books, InvoiceTemplate design, const std::optional<Uuid>& brand,
                              const QString& payment, LocalDate today);
/// The invoice count of every row, found in one pass over the documents: for the business,
/// invoices without a brand; for a brand, documents of that brand. Quotes never count; credit
/// notes, drafts and void ones do.
struct InvoiceCounts {
    std::int64_t business = 0;
    std::map<Uuid, std::int64_t> brands;
    /// The count of the row of `brand` (none: the business); 0 for a brand with no documents.
    [[nodiscard]] std::int64_t of(const std::optional<Uuid>& brand) const;
};
[[nodiscard]] InvoiceCounts invoiceCounts(const Workspace& books);
/// "%ld invoice" for one, "%ld invoices" for any other count.
[[nodiscard]] QString countText(std::int64_t count);

/// A new brand not yet in the books: a fresh id, no name or prefix, the business's page
/// design (classic when it has none), nothing else set.
[[nodiscard]] Brand newDraft(const Workspace& books);

} // namespace BrandsPage

} // namespace kelvo
