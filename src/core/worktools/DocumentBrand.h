#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

// What a document prints with: the identity of whoever issues it, the business itself or one
// of its brands. Pure functions of the books; nothing is stored.

/// The brand with `id`, none when no brand has it.
[[nodiscard]] const Brand* brandWithID(const Workspace& books, const std::optional<Uuid>& id);
/// The document's brand: none when it has no brand id or the id names no brand.
[[nodiscard]] const Brand* brandOf(const Workspace& books, const BusinessDocument& document);
/// The page design: classic for bills, else the brand's, else the business's, else classic.
[[nodiscard]] InvoiceTemplate printTemplate(const Workspace& books, const BusinessDocument& document);
/// The accent colour text: the brand's colour (may be none), else the business's.
[[nodiscard]] std::optional<std::string> accentHex(const Workspace& books, const BusinessDocument& document);
/// The invoice style: the brand's, else for the business its own; the default when unset.
[[nodiscard]] InvoiceStyle invoiceStyleOf(const Workspace& books, const BusinessDocument& document);
/// The business's bank details for `currency`: its non-blank blocks, the first for that
/// currency, else the first for any currency.
[[nodiscard]] std::optional<PaymentDetails> profilePaymentBlock(const BusinessProfile& profile,
                                                                const CurrencyCode& currency);
/// The bank details for a brand (none: the business) and a currency; the business's blocks fill
/// in for every currency the brand has none for.
[[nodiscard]] std::optional<PaymentDetails> paymentBlock(const Workspace& books, const Brand* brand,
                                                         const CurrencyCode& currency);
/// The labelled detail lines of a block that have text ("Bank", "Account name", "Account
/// number", "Branch, SWIFT or IBAN"; English source texts), values as stored.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> paymentFields(const PaymentDetails& block);
/// The e-mail printed for a brand (none: the business), when it is not blank.
[[nodiscard]] std::optional<std::string> contactEmail(const Workspace& books, const Brand* brand);
/// The legal-entity line printed above the sender's letterhead.
[[nodiscard]] std::optional<std::string> companyLine(const Workspace& books, const Brand* brand);
/// Words one tax-number part: takes the format ("Tax ID %@" or "Reg. no. %@") and the number.
using LetterheadLabel = std::function<std::string(std::string_view format, std::string_view value)>;
/// A stored address as it prints, line by line: split at every line break (LF, CR, CR LF,
/// NEL, the line and paragraph separators), each piece trimmed, empty pieces dropped.
[[nodiscard]] std::vector<std::string> addressLines(const std::optional<std::string>& address);
/// The letterhead lines under the sender's name: address lines, one contact line, one line of
/// tax numbers (the business's, when shown). Never the name itself.
[[nodiscard]] std::vector<std::string> letterhead(const BusinessProfile& profile, const Brand* brand,
                                                  bool alwaysShowIDs, const LetterheadLabel& label);

} // namespace kelvo
