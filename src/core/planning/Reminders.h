#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"
#include "core/base/EnumCases.h"
#include "core/money/Money.h"

namespace kelvo {

/// Which reminders the user wants and how many days ahead (the lead days); none turns a kind off.
struct ReminderSettings {
    std::optional<std::set<std::int64_t>> bills;
    std::optional<std::set<std::int64_t>> invoices; ///< -1 also asks for an overdue reminder
    std::optional<std::set<std::int64_t>> tax;
    std::optional<std::set<std::int64_t>> quotes;
    std::optional<std::set<std::int64_t>> recurring;
    std::optional<std::int64_t> closeDay;
    std::optional<std::set<std::int64_t>> investments; ///< also turns the stale-price reminders on
    bool operator==(const ReminderSettings&) const = default;
};

/// One dated reminder; `id` stays the same while the thing reminded of is unchanged.
struct Reminder {
    enum class Kind : std::uint8_t {
        bill,
        invoiceDue,
        invoiceOverdue,
        tax,
        quote,
        repeatingInvoice,
        repeatingBill,
        recurringDraft,
        recurringRemind,
        closeMonth,
        maturity,
        investmentIncome,
        stalePrice,
    };
    std::string id;
    Kind kind = Kind::bill;
    LocalDate day; ///< when the user is told
    LocalDate due;
    std::string name;
    std::optional<std::string> number;
    std::optional<Money> amount;
    bool operator==(const Reminder&) const = default;
};

constexpr auto enumCases(Reminder::Kind) {
    using K = Reminder::Kind;
    return std::to_array<EnumCase<K>>({{K::bill, "bill"},
                                       {K::invoiceDue, "invoiceDue"},
                                       {K::invoiceOverdue, "invoiceOverdue"},
                                       {K::tax, "tax"},
                                       {K::quote, "quote"},
                                       {K::repeatingInvoice, "repeatingInvoice"},
                                       {K::repeatingBill, "repeatingBill"},
                                       {K::recurringDraft, "recurringDraft"},
                                       {K::recurringRemind, "recurringRemind"},
                                       {K::closeMonth, "closeMonth"},
                                       {K::maturity, "maturity"},
                                       {K::investmentIncome, "investmentIncome"},
                                       {K::stalePrice, "stalePrice"}});
}

/// Every reminder whose day lies from today through today plus `horizon` days, by day, due
/// date and id. Lead days and horizons of any size are taken; dates past the largest year the
/// schedules reach are never produced.
[[nodiscard]] std::vector<Reminder> reminders(const AnalyticsBooks& books, const ReminderSettings& settings,
                                              LocalDate today, std::int64_t horizon);

} // namespace kelvo
