#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// One change a scenario makes to the cash forecast: a hire, a client leaving, a price rise.
struct Adjustment {
    /// What the change does; stored as its case name.
    enum class Kind : std::uint8_t {
        addIncome,       ///< A new amount of income each month.
        addExpense,      ///< A new amount of expense each month.
        oneTime,         ///< One signed amount in the start month (negative is money out).
        changeIncome,    ///< Income changed by a fraction (0.1 is plus 10 %).
        changeExpenses,  ///< Costs changed by a fraction, optionally of one account only.
        removeRecurring, ///< A recurring item stops.
    };

    /// Identity of the change.
    Uuid id;
    /// What the change does.
    Kind kind = Kind::addIncome;
    /// The short label the user gave.
    std::string title;
    /// A monthly amount, a signed one-time amount or a fraction, by kind; in the reporting
    /// currency; unused by `removeRecurring`.
    Decimal value;
    /// The change applies from the month that holds this date.
    LocalDate start;
    /// The change applies to months whose first day is on or before this date; none: no end.
    std::optional<LocalDate> end;
    /// Switched on; a change that is off stays in the scenario and is ignored.
    bool isOn = false;
    /// `changeExpenses`: only the recurring costs booked to this account; none: all costs.
    std::optional<Uuid> accountID;
    /// `removeRecurring`: the recurring item that stops.
    std::optional<Uuid> recurringItemID;
    /// The currency the amount was typed in, when not the reporting currency.
    std::optional<CurrencyCode> currency;
    /// The amount as typed in `currency`; `value` holds its reporting-currency equivalent.
    std::optional<Decimal> native;

    /// All fields equal.
    bool operator==(const Adjustment&) const = default;

    /// Optional keys are written only when set; every other key is required on reading.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<Adjustment>;

/// The kinds of change in their fixed order, with their stored texts.
constexpr auto enumCases(Adjustment::Kind) {
    using K = Adjustment::Kind;
    return std::to_array<EnumCase<K>>({{K::addIncome, "addIncome"},
                                       {K::addExpense, "addExpense"},
                                       {K::oneTime, "oneTime"},
                                       {K::changeIncome, "changeIncome"},
                                       {K::changeExpenses, "changeExpenses"},
                                       {K::removeRecurring, "removeRecurring"}});
}

/// The English title of a kind of change (the source text that screens translate).
[[nodiscard]] constexpr std::string_view adjustmentTitle(Adjustment::Kind kind) noexcept {
    switch (kind) {
    case Adjustment::Kind::addIncome: return "New monthly income";
    case Adjustment::Kind::addExpense: return "New monthly expense";
    case Adjustment::Kind::oneTime: return "One-time item";
    case Adjustment::Kind::changeIncome: return "Change income by %";
    case Adjustment::Kind::changeExpenses: return "Change costs by %";
    case Adjustment::Kind::removeRecurring: return "Lose a recurring item";
    }
    return {};
}

/// A named what-if over the cash forecast: the forecast plus a list of changes under
/// consideration. Applying one never changes the books.
struct Scenario {
    /// Identity of the scenario.
    Uuid id;
    /// The name the user gave.
    std::string name;
    /// The changes, in the order they are applied.
    std::vector<Adjustment> adjustments;

    /// All fields equal.
    bool operator==(const Scenario&) const = default;

    /// All three keys are always written and required on reading.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<Scenario>;

} // namespace kelvo
