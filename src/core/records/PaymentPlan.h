#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"

namespace kelvo {

/// How an invoice with a payment plan posts to the books.
enum class PlanBilling : std::uint8_t {
    eachTerm, ///< Nothing posts at issue; every term posts its own entry on its billing day.
    upFront,  ///< The whole invoice posts at issue; the terms only say when money is due.
};

/// Names of the billing styles, in their fixed order; also their JSON text.
constexpr auto enumCases(PlanBilling) {
    return std::to_array<EnumCase<PlanBilling>>(
        {{PlanBilling::eachTerm, "eachTerm"}, {PlanBilling::upFront, "upFront"}});
}

/// The spacing of the terms of an evenly split plan.
enum class PlanInterval : std::uint8_t { week, twoWeeks, month, quarter };

/// Names of the intervals, in their fixed order; also their JSON text.
constexpr auto enumCases(PlanInterval) {
    return std::to_array<EnumCase<PlanInterval>>({{PlanInterval::week, "week"},
                                                  {PlanInterval::twoWeeks, "twoWeeks"},
                                                  {PlanInterval::month, "month"},
                                                  {PlanInterval::quarter, "quarter"}});
}

/// One dated part of a payment plan, in the document's currency, tax included.
struct PaymentTerm {
    /// Identity of the term; kept through corrections and detail edits.
    Uuid id;
    /// The day the term is due.
    LocalDate dueDate;
    /// The term's amount in the document currency, tax included.
    Decimal amount;
    /// A caption printed with the term.
    std::optional<std::string> label;
    /// The day the term was billed; set only on plans billed each term, together with `entryID`.
    std::optional<LocalDate> billedOn;
    /// The journal entry that billed the term.
    std::optional<Uuid> entryID;

    /// Whether the term has been posted: its billing entry is set.
    [[nodiscard]] bool isBilled() const noexcept { return entryID.has_value(); }

    /// All six fields equal.
    bool operator==(const PaymentTerm&) const = default;

    /// JSON: keys are the field names; unset optionals are left out.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// An invoice's total split into dated terms. A plan without terms counts as no plan.
struct PaymentPlan {
    /// How the plan posts.
    PlanBilling billing = PlanBilling::eachTerm;
    /// The terms in the order they were entered; `ordered()` gives the order that counts.
    std::vector<PaymentTerm> terms;

    /// The terms in due-date order, terms due the same day by the text of their ids. Every
    /// term number (installments, memos, printed rows) refers to this order.
    [[nodiscard]] std::vector<PaymentTerm> ordered() const;

    /// The sum of the terms' amounts, exact; 0 without terms.
    [[nodiscard]] Decimal sum() const;

    /// Both fields equal, the terms in stored order.
    bool operator==(const PaymentPlan&) const = default;

    /// JSON: both keys required and always written, `terms` also when empty.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<PaymentTerm>;
extern template struct RecordCoding<PaymentPlan>;

} // namespace kelvo
