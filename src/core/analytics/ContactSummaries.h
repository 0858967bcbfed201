#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/analytics/AnalyticsBooks.h"
#include "core/records/Contact.h"

namespace kelvo {

/// On which side a contact stands.
enum class ContactDirection : std::uint8_t { receivable, payable, both };

/// The money position of one contact on a day, in the reporting currency.
struct ContactSummary {
    Decimal receivable;
    Decimal payable;
    std::int64_t overdueCount = 0;
    Decimal invoicedThisYear;
    Decimal billedThisYear;
    std::optional<Decimal> averageDaysToPay;
    std::optional<LocalDate> lastActivity;
    Decimal overdueReceivable;

    [[nodiscard]] Decimal openBalance() const { return receivable + payable; }
    [[nodiscard]] ContactDirection direction(Contact::Kind kind) const;
    bool operator==(const ContactSummary&) const = default;
};

/// The two sections of the contacts list.
enum class ContactGroup : std::uint8_t { customers, vendors };
inline constexpr ContactGroup contactGroups[] = {ContactGroup::customers, ContactGroup::vendors};

/// Whether a contact of `kind` with `summary` stands in the group's section.
[[nodiscard]] bool includes(ContactGroup group, Contact::Kind kind, const ContactSummary& summary);
/// The figure the group's section shows: `receivable` for customers, `payable` for vendors.
[[nodiscard]] Decimal balance(ContactGroup group, const ContactSummary& summary);

/// The summary of one contact. A fiscal start month outside 1 to 12 is taken as January.
[[nodiscard]] ContactSummary summary(const AnalyticsBooks& books, const Contact& contact, LocalDate today);
/// Every contact's summary, keyed by contact id, from one pass over the documents and the days of
/// the journal's `ContactActivity`.
[[nodiscard]] std::unordered_map<Uuid, ContactSummary> summaries(const AnalyticsBooks& books, LocalDate today);

} // namespace kelvo
