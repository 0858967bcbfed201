#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// A customer or supplier of the business: the party named on invoices, bills, entries, import
/// rules and reports. Archived contacts stay in the books' list.
struct Contact {
    /// Whether the contact buys from the business, sells to it, or both.
    enum class Kind : std::uint8_t { customer, vendor, both };

    /// Identity of the contact.
    Uuid id;
    /// Display name.
    std::string name;
    /// Customer, supplier or both.
    Kind kind = Kind::customer;
    /// E-mail address.
    std::optional<std::string> email;
    /// The contact's usual currency.
    std::optional<CurrencyCode> currency;
    /// Language of the documents made out to the contact.
    std::optional<std::string> documentLanguage;
    /// Telephone number as typed.
    std::optional<std::string> phone;
    /// Postal address; may hold several lines.
    std::optional<std::string> address;
    /// The contact's tax identification number.
    std::optional<std::string> taxID;
    /// The person to address.
    std::optional<std::string> contactPerson;
    /// Payment terms in days.
    std::optional<std::int64_t> paymentTermsDays;
    /// Hidden from everyday lists, kept in the books.
    bool isArchived = false;

    /// An empty contact (nil id); decoding fills it in.
    Contact() = default;
    /// A contact with the six given fields; the others start unset and not archived.
    Contact(Uuid id, std::string name, Kind kind, std::optional<std::string> email = std::nullopt,
            std::optional<CurrencyCode> currency = std::nullopt,
            std::optional<std::string> documentLanguage = std::nullopt);

    /// Whether the contact matches the search text typed by the user: a case- and
    /// diacritic-insensitive substring of name, e-mail, phone, address, tax id or contact
    /// person; failing that, a phone-like query of at least three digits whose digits occur as
    /// a run in the digits of the phone or the tax id. An empty (trimmed) query matches all.
    [[nodiscard]] bool matches(std::string_view query) const;

    /// All twelve fields equal.
    friend bool operator==(const Contact&, const Contact&) = default;

    /// "id", "name" and "kind" are required; the optional fields are written only when set;
    /// the archived flag is always written, under the key "archived".
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The kinds by their stored texts.
constexpr auto enumCases(Contact::Kind) {
    return std::to_array<EnumCase<Contact::Kind>>(
        {{Contact::Kind::customer, "customer"}, {Contact::Kind::vendor, "vendor"}, {Contact::Kind::both, "both"}});
}

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<Contact>;

} // namespace kelvo
