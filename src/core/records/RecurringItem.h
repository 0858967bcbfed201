#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/Money.h"
#include "core/records/BusinessDocument.h"
#include "core/records/DocumentLine.h"

namespace kelvo {

/// The calendar pattern of a recurring item: one case of weekly, monthly, quarterly, yearly
/// or daily with its values. Values are plain integers whose ranges the record does not check
/// (the schedule engine does).
namespace frequency {

/// Once a week on `weekday` (1 = Sunday ... 7 = Saturday).
struct Weekly {
    static constexpr std::string_view jsonCase = "weekly";
    /// 1 = Sunday, 2 = Monday ... 7 = Saturday.
    std::int64_t weekday = 1;
    bool operator==(const Weekly&) const = default;
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Once a month on `day`, or the month's last day when it is shorter.
struct Monthly {
    static constexpr std::string_view jsonCase = "monthly";
    /// Day of the month, 1 to 31.
    std::int64_t day = 1;
    bool operator==(const Monthly&) const = default;
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Every three months on `day`, in the quarter cycle containing `startMonth`.
struct Quarterly {
    static constexpr std::string_view jsonCase = "quarterly";
    /// A month of the cycle, 1 to 12 (only its remainder by 3 counts).
    std::int64_t startMonth = 1;
    /// Day of the month, 1 to 31.
    std::int64_t day = 1;
    bool operator==(const Quarterly&) const = default;
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Once a year on `month` and `day` (the month's last day when it is shorter).
struct Yearly {
    static constexpr std::string_view jsonCase = "yearly";
    /// Month, 1 to 12.
    std::int64_t month = 1;
    /// Day of the month, 1 to 31.
    std::int64_t day = 1;
    bool operator==(const Yearly&) const = default;
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// Every day.
struct Daily {
    static constexpr std::string_view jsonCase = "daily";
    bool operator==(const Daily&) const = default;
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

} // namespace frequency

/// The calendar pattern of a recurring item; coded as an object with one key naming the case
/// (`{"monthly":{"day":31}}`, `{"daily":{}}`).
using Frequency =
    std::variant<frequency::Weekly, frequency::Monthly, frequency::Quarterly, frequency::Yearly, frequency::Daily>;

/// How a run that falls on a weekend day or holiday moves.
enum class ShiftRule : std::uint8_t { none, previousBusinessDay, nextBusinessDay };
/// Names of the shift rules; also their JSON text.
constexpr auto enumCases(ShiftRule) {
    return std::to_array<EnumCase<ShiftRule>>({{ShiftRule::none, "none"},
                                               {ShiftRule::previousBusinessDay, "previousBusinessDay"},
                                               {ShiftRule::nextBusinessDay, "nextBusinessDay"}});
}

/// What a run does when it falls due.
enum class DueAction : std::uint8_t {
    createDraft, ///< Makes a draft entry or document for the user to confirm.
    remind,      ///< Makes nothing; only reminds. The schedule still advances.
    record,      ///< Posts the entry or issues the document at once.
};
/// Names of the due actions; also their JSON text.
constexpr auto enumCases(DueAction) {
    return std::to_array<EnumCase<DueAction>>(
        {{DueAction::createDraft, "createDraft"}, {DueAction::remind, "remind"}, {DueAction::record, "record"}});
}

/// The document template of a recurring item that makes invoices or bills.
struct RepeatingInvoice {
    /// Unset for an invoice, `bill` for a bill; an invoice is stored without a kind (see `make`),
    /// but a stored "invoice" still reads as one.
    std::optional<DocumentKind> kind;
    /// The customer or supplier of each document.
    std::optional<Uuid> contactID;
    /// The lines copied onto each document.
    std::vector<DocumentLine> lines;
    /// Days from a document's date to its due date.
    std::int64_t dueDays = 0;
    /// Memo of each document.
    std::optional<std::string> memo;
    /// The documents' language code.
    std::optional<std::string> language;
    /// Number of the document this template was taken from.
    std::optional<std::string> sourceNumber;
    /// The brand the documents carry.
    std::optional<Uuid> brandID;
    /// The reference of each document.
    std::optional<std::string> reference;

    /// A template whose stored kind is `bill` for a bill and unset for an invoice or no kind;
    /// `brandID` and `reference` start unset.
    [[nodiscard]] static RepeatingInvoice make(std::optional<DocumentKind> kind, std::optional<Uuid> contactID,
                                               std::vector<DocumentLine> lines, std::int64_t dueDays,
                                               std::optional<std::string> memo, std::optional<std::string> language,
                                               std::optional<std::string> sourceNumber);

    /// The kind of the documents made: bill for `bill`, else invoice.
    [[nodiscard]] DocumentKind documentKind() const noexcept {
        return kind == DocumentKind::bill ? DocumentKind::bill : DocumentKind::invoice;
    }
    /// Whether the documents made are bills.
    [[nodiscard]] bool isBill() const noexcept { return kind == DocumentKind::bill; }

    /// All nine fields equal.
    bool operator==(const RepeatingInvoice&) const = default;

    /// JSON: "lines" and "dueDays" always written and required; the rest only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// A repeating journal entry, invoice, bill or reminder with its schedule. The schedule
/// arithmetic works on this record elsewhere; the record checks none of its values.
struct RecurringItem {
    /// Identity; every entry the item makes names it in its source.
    Uuid id;
    /// The name, the memo of each entry made.
    std::string name;
    /// The calendar pattern.
    Frequency frequency = frequency::Monthly{};
    /// How runs on weekends and holidays move.
    ShiftRule shift = ShiftRule::none;
    /// First day a run may fall on; anchor of the pattern.
    LocalDate start;
    /// Last day a run may fall on; unset: no end.
    std::optional<LocalDate> end;
    /// Amount and currency of each run.
    Money amount;
    /// Units of the item's currency per one unit of the reporting currency.
    Decimal rate;
    /// The account each run's entry debits.
    Uuid debitAccountID;
    /// The account each run's entry credits.
    Uuid creditAccountID;
    /// What a run does when due.
    DueAction dueAction = DueAction::createDraft;
    /// A paused item has no runs until resumed.
    bool isPaused = false;
    /// The day through which due runs have been dealt with; unset: none yet.
    std::optional<LocalDate> generatedThrough;
    /// Present when each run makes an invoice or bill instead of an entry.
    std::optional<RepeatingInvoice> invoice;
    /// Repeat every N units; unset, 0, 1 and negative values all mean every unit.
    std::optional<std::int64_t> interval;
    /// Total number of runs counted from `start`; unset: no limit.
    std::optional<std::int64_t> times;
    /// Whether the amount changes from run to run; unset means no (and differs from false).
    std::optional<bool> amountVaries;

    /// The step of the schedule: `interval` when it is at least 2, else 1.
    [[nodiscard]] std::int64_t every() const noexcept { return interval && *interval >= 2 ? *interval : 1; }
    /// Whether the amount varies: `amountVaries`, no when unset.
    [[nodiscard]] bool varies() const noexcept { return amountVaries.value_or(false); }

    /// All seventeen fields equal.
    bool operator==(const RecurringItem&) const = default;

    /// JSON: keys are the field names; the six optional fields are written only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<frequency::Weekly>;
extern template struct RecordCoding<frequency::Monthly>;
extern template struct RecordCoding<frequency::Quarterly>;
extern template struct RecordCoding<frequency::Yearly>;
extern template struct RecordCoding<frequency::Daily>;
extern template struct RecordCoding<RepeatingInvoice>;
extern template struct RecordCoding<RecurringItem>;

} // namespace kelvo
