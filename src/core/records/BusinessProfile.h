#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/BinaryData.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

/// The page designs of printed documents.
enum class InvoiceTemplate : std::uint8_t { classic, bold, minimal, modern, formal };
/// Raw values of the designs, in picker order.
constexpr auto enumCases(InvoiceTemplate) {
    return std::to_array<EnumCase<InvoiceTemplate>>({{InvoiceTemplate::classic, "classic"},
                                                     {InvoiceTemplate::bold, "bold"},
                                                     {InvoiceTemplate::minimal, "minimal"},
                                                     {InvoiceTemplate::modern, "modern"},
                                                     {InvoiceTemplate::formal, "formal"}});
}

/// One block of bank details that documents print.
struct PaymentDetails {
    /// Identity of the block.
    Uuid id;
    /// The currency whose documents print it; unset marks the block for any currency.
    std::optional<CurrencyCode> currency;
    /// The note printed with the details.
    std::string text;
    /// Name of the bank.
    std::optional<std::string> bank;
    /// The account holder as the bank has it.
    std::optional<std::string> accountName;
    /// Account number.
    std::optional<std::string> accountNumber;
    /// Branch code, bank identifier code or IBAN.
    std::optional<std::string> code;

    /// All seven fields equal.
    bool operator==(const PaymentDetails&) const = default;

    /// JSON: "id" and "text" always written and required; the rest only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The identity and document defaults of the business (the main brand). Every field is
/// optional; new books hold the empty profile, which codes as `{}`.
struct BusinessProfile {
    /// The logo picture (PNG), printed unchanged.
    std::optional<BinaryData> logoPNG;
    /// The picture as uploaded, kept so the crop can change.
    std::optional<BinaryData> logoSource;
    /// How `logoPNG` was cut out of `logoSource`.
    std::optional<LogoCrop> logoCrop;
    /// The small square picture that stands for the books in the window.
    std::optional<BinaryData> appIconPNG;
    /// Name of a symbol drawn on a tile of `logoColor` where there is no logo picture.
    std::optional<std::string> logoSymbol;
    /// The business colour as hex colour text.
    std::optional<std::string> logoColor;
    /// The legal name.
    std::optional<std::string> legalName;
    /// Postal address, one printed line per text line.
    std::optional<std::string> address;
    /// E-mail address.
    std::optional<std::string> email;
    /// Telephone number.
    std::optional<std::string> phone;
    /// Web address as typed.
    std::optional<std::string> website;
    /// Tax identification number.
    std::optional<std::string> taxID;
    /// Company registration number.
    std::optional<std::string> registrationNumber;
    /// Whether tax ID and registration number print on the main brand's documents; unset: yes.
    std::optional<bool> taxIDOnInvoices;
    /// The day the books open, on which opening balances are dated.
    std::optional<LocalDate> openingDate;
    /// Bank details in the user's order; unset and empty are different values.
    std::optional<std::vector<PaymentDetails>> paymentDetails;
    /// Language code of new documents whose contact has none.
    std::optional<std::string> documentLanguage;
    /// Page design; unset means `classic`.
    std::optional<InvoiceTemplate> invoiceTemplate;
    /// Accent colour as hex text; unset means `logoColor`.
    std::optional<std::string> invoiceAccent;
    /// Footer text of documents.
    std::optional<std::string> invoiceFooter;
    /// Layout choices; unset means the default style.
    std::optional<InvoiceStyle> invoiceStyle;

    /// Whether the tax ID prints: `taxIDOnInvoices`, yes when unset.
    [[nodiscard]] bool showsTaxID() const noexcept { return taxIDOnInvoices.value_or(true); }
    /// The accent colour: `invoiceAccent`, else `logoColor`.
    [[nodiscard]] std::optional<std::string> accentHex() const { return invoiceAccent ? invoiceAccent : logoColor; }

    /// All twenty-one fields equal.
    bool operator==(const BusinessProfile&) const = default;

    /// JSON: keys are the field names, each written only when set; bytes as Base64 text.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
    /// The same fields, in stored order, for code that reads or writes the profile one field at
    /// a time (the change history records a profile edit by field).
    [[nodiscard]] static std::span<const detail::JsonFieldEntry> storedFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<PaymentDetails>;
extern template struct RecordCoding<BusinessProfile>;

} // namespace kelvo
