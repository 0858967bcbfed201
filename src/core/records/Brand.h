#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/json/BinaryData.h"
#include "core/json/JsonCodingValues.h"
#include "core/records/BusinessProfile.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

/// A trade name of the business with its own logo, design, contact details, invoice-number
/// prefix and bank details. Documents and repeating invoices refer to it by `id`; a document
/// without a brand belongs to the business itself (its profile).
struct Brand {
    /// Identity of the brand.
    Uuid id;
    /// The brand's name, stored trimmed and never blank.
    std::string name;
    /// The logo picture (PNG).
    std::optional<BinaryData> logoPNG;
    /// The picture as uploaded, kept so the crop can change.
    std::optional<BinaryData> logoSource;
    /// How `logoPNG` was cut out of `logoSource`.
    std::optional<LogoCrop> logoCrop;
    /// Name of a symbol drawn on a tile of `color` where there is no logo picture.
    std::optional<std::string> logoSymbol;
    /// The brand colour as hex colour text.
    std::optional<std::string> color;
    /// Page design of the brand's invoices.
    InvoiceTemplate templateDesign = InvoiceTemplate::classic;
    /// The brand's own e-mail address.
    std::optional<std::string> email;
    /// The brand's own telephone number.
    std::optional<std::string> phone;
    /// The brand's own web address.
    std::optional<std::string> website;
    /// The brand's own postal address.
    std::optional<std::string> address;
    /// Prefix of the brand's invoice numbers, stored trimmed and never blank.
    std::string prefix;
    /// The brand's own bank details; unset when it uses the business's.
    std::optional<std::vector<PaymentDetails>> paymentDetails;
    /// Footer text of the brand's documents.
    std::optional<std::string> footer;
    /// Whether the tax ID and registration number print; unset: yes.
    std::optional<bool> taxIDOnInvoices;
    /// Layout choices; unset means the default style.
    std::optional<InvoiceStyle> style;

    /// Whether the tax ID prints: `taxIDOnInvoices`, yes when unset.
    [[nodiscard]] bool showsTaxID() const noexcept { return taxIDOnInvoices.value_or(true); }

    /// All seventeen fields equal.
    bool operator==(const Brand&) const = default;

    /// JSON: keys are the field names ("template" for `templateDesign`, a C++ keyword); "id",
    /// "name", "template" and "prefix" always written and required, the rest only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<Brand>;

} // namespace kelvo
