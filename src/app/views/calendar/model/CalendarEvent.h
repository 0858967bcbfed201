#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

/// What a calendar event stands for.
enum class CalendarKind : std::uint8_t {
    moneyIn,    ///< a posted entry that brought cash in
    moneyOut,   ///< a posted entry that took cash out
    draft,      ///< a draft entry
    planned,    ///< a run of a recurring item still to be made
    due,        ///< an open installment of an issued invoice or bill
    tax,        ///< a tax filing deadline
    investment, ///< cash an investment is expected to bring
};

/// The kinds' names ("moneyIn", ...), as the snapshot sweep prints them.
constexpr auto enumCases(CalendarKind) {
    using K = CalendarKind;
    return std::to_array<EnumCase<K>>({{K::moneyIn, "moneyIn"},
                                       {K::moneyOut, "moneyOut"},
                                       {K::draft, "draft"},
                                       {K::planned, "planned"},
                                       {K::due, "due"},
                                       {K::tax, "tax"},
                                       {K::investment, "investment"}});
}

/// Which events the calendar's list shows.
enum class CalendarFilter : std::uint8_t { none, overdue, drafts };

/// The colour of a kind: a role of the palette, or, for investments, a pair of its own.
struct KindTint {
    ColorRole role = ColorRole::textTertiary;
    /// Wins over `role` when set.
    std::optional<ColorPair> pair;
    friend bool operator==(const KindTint&, const KindTint&) = default;
};

/// The investment kind's own colours, dark and light.
inline constexpr ColorPair investmentColors{0xF2994A, 0xC2410C};

/// The colour of `kind`: positive, negative, tertiary text, chart line, warning, info, or the
/// investment pair.
[[nodiscard]] constexpr KindTint kindTint(CalendarKind kind) noexcept {
    switch (kind) {
    case CalendarKind::moneyIn: return {ColorRole::positive, std::nullopt};
    case CalendarKind::moneyOut: return {ColorRole::negative, std::nullopt};
    case CalendarKind::draft: return {ColorRole::textTertiary, std::nullopt};
    case CalendarKind::planned: return {ColorRole::chartLine, std::nullopt};
    case CalendarKind::due: return {ColorRole::warning, std::nullopt};
    case CalendarKind::tax: return {ColorRole::info, std::nullopt};
    case CalendarKind::investment: return {ColorRole::warning, investmentColors};
    }
    return {};
}

/// Where a click on an event leads: the record it stands for, by its id, never the record, so
/// that it reaches whatever record bears the id when it is followed, and the screen that shows
/// it. A plain value: the calendar's screen follows it through the store.
struct CalendarTarget {
    enum class Kind : std::uint8_t {
        entry,     ///< the entry selected in the transactions
        recurring, ///< the recurring item selected on the recurring screen
        invoice,   ///< the invoice selected on its screen
        bill,      ///< the bill selected on its screen
        payment,   ///< the payment sheet of the invoice or bill
        taxes,     ///< the taxes screen
        holding,   ///< the holding brought into view on the investments screen
    };
    Kind kind = Kind::taxes;
    Uuid id;
    friend bool operator==(const CalendarTarget&, const CalendarTarget&) = default;
};

/// The one action an event offers, with its button text (already translated).
struct CalendarAction {
    QString label;
    CalendarTarget run;
};

/// One money event of the calendar, computed from the books on demand and never stored.
struct CalendarEvent {
    /// The same on every computation for the same record and day.
    std::string id;
    /// The day the event is shown on.
    LocalDate date;
    QString title;
    QString subtitle;
    /// Signed, in the reporting currency: money in positive. None for a tax deadline with
    /// nothing owed.
    std::optional<Decimal> amount;
    CalendarKind kind = CalendarKind::draft;
    /// The symbol name of its icon.
    QString symbol;
    /// An installment due before today (shown on today).
    bool isOverdue = false;
    /// A draft that moves no cash.
    bool isNonCash = false;
    /// On a tax deadline gone by: where the return of its period stands today (paid, filed,
    /// nothing to pay, overdue ...); none for a deadline to come, or one whose return is not known.
    std::optional<TaxReturn::Status> returnStatus;
    /// Shows the record the event stands for; none for an event that opens nothing.
    std::optional<CalendarTarget> open;
    std::optional<CalendarAction> action;

    /// Whether the event is an entry already in the books: kind money in or money out.
    [[nodiscard]] bool isBooked() const noexcept {
        return kind == CalendarKind::moneyIn || kind == CalendarKind::moneyOut;
    }
    /// Whether the event counts in the cash of a day (before any test against today): booked
    /// with an amount, or expected with an amount and neither overdue nor a draft that moves
    /// no cash.
    [[nodiscard]] bool movesCash() const noexcept { return amount && (isBooked() || (!isOverdue && !isNonCash)); }
    /// Whether the event is part of the cash projected for the days after `today`: an expected
    /// item that moves cash, dated after today.
    [[nodiscard]] bool isExpectedAfter(LocalDate today) const noexcept {
        return !isBooked() && movesCash() && date > today;
    }
};

} // namespace kelvo
