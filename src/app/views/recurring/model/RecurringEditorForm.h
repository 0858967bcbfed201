#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/views/kit/model/SelectOption.h"
#include "core/base/EnumCases.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

/// What the recurring editor holds while it is open, the item it stands for, and what it says
/// is missing: the editor's whole state as a plain value, filled once when the sheet opens
/// from the item (or for a new one) and turned back into an item by `built`. The books and
/// today are handed in where a question needs them; nothing reads them behind the caller's
/// back, and nothing is cached.
struct RecurringEditorForm {
    enum class Makes : std::uint8_t { invoice, bill, entry };
    enum class Unit : std::uint8_t { days, weeks, months, years };
    enum class Ends : std::uint8_t { never, onDate, after };

    /// One document line as typed.
    struct Line {
        Uuid id = Uuid::random();
        std::string description;
        /// Empty for one, as the field's placeholder shows.
        std::string quantity;
        std::string unit;
        std::string price;
        std::string discount;
        std::optional<Uuid> accountID;
        std::optional<Uuid> taxCodeID;
        friend bool operator==(const Line&, const Line&) = default;
        /// Something is typed in it: a description or a price. A line with neither is left out.
        [[nodiscard]] bool filled() const;
        /// The discount as typed reads: empty, an amount off, or a percentage up to 100.
        [[nodiscard]] bool discountReads() const;
    };

    /// The item the sheet was opened on; none for a new one. Never changed.
    std::optional<RecurringItem> original;
    /// The next run found when the sheet opened.
    LocalDate initialNext;
    /// The days of what the opened item had made when the sheet opened (its records, whatever
    /// their status). Never changed. The runs made before a start that a change of schedule
    /// moved on count among the item's times, as the panel counts them.
    std::vector<LocalDate> madeDates;
    Makes makes = Makes::entry;
    std::string name;
    std::optional<Uuid> contactID;
    std::optional<Uuid> brandID;
    std::string reference;
    std::int64_t dueDays = 30;
    std::optional<std::string> language;
    std::vector<Line> lines;
    /// "Add discount" was pressed: every line shows its discount field. Never set back; the
    /// column goes again only with this off and every discount empty.
    bool discountOn = false;
    std::string amount;
    std::optional<Uuid> debitID;
    std::optional<Uuid> creditID;
    CurrencyCode currency = CurrencyCode::usd();
    std::string rate = "1";
    bool editingRate = false;
    /// Empty for every one unit, as the field's placeholder shows.
    std::string every;
    Unit unit = Unit::months;
    std::int64_t day = 1;
    std::int64_t weekday = 1;
    std::int64_t month = 1;
    ShiftRule shift = ShiftRule::none;
    LocalDate start;
    LocalDate next;
    Ends ends = Ends::never;
    LocalDate endDate;
    /// Empty for twelve times, as the field's placeholder shows.
    std::string times;
    DueAction dueAction = DueAction::createDraft;
    bool varies = false;

    friend bool operator==(const RecurringEditorForm&, const RecurringEditorForm&) = default;

    /// The form for `item` (none: a new item) in books reporting in `reporting`, on `today`;
    /// `madeDates` are the days of what the item made. Its count of times is shown with the runs
    /// made before its start.
    [[nodiscard]] static RecurringEditorForm open(const std::optional<RecurringItem>& item, const CurrencyCode& reporting,
                                                  LocalDate today, std::vector<LocalDate> madeDates = {});
    /// How many of the opened item's runs were made before `day` (by `madeDates`).
    [[nodiscard]] std::int64_t madeBeforeDay(LocalDate day) const;

    /// The sheet was opened on an item the books still hold.
    [[nodiscard]] bool isSaved(const Workspace& books) const;
    /// The opened item has made at least one run (it is saved and its made count is 1 or more).
    [[nodiscard]] bool isRunning(const Workspace& books) const;
    [[nodiscard]] DocumentKind kind() const noexcept { return makes == Makes::bill ? DocumentKind::bill : DocumentKind::invoice; }
    /// `every` read as a whole number from 1 to 366; empty reads as 1.
    [[nodiscard]] std::optional<std::int64_t> everyN() const;
    /// `times` read as a whole number of at least 1; empty reads as 12.
    [[nodiscard]] std::optional<std::int64_t> timesN() const;
    [[nodiscard]] Frequency frequency() const;
    /// The fallback rate to store: 1 in the reporting currency, else the typed rate above 0.
    [[nodiscard]] std::optional<Decimal> parsedRate(const Workspace& books) const;
    /// The item the typed state describes; none while something needed is missing or the books
    /// lack the receivable or payable account a document needs.
    [[nodiscard]] std::optional<RecurringItem> built(const Workspace& books, LocalDate today) const;
    /// "debit", "credit", "contact" or none.
    [[nodiscard]] std::optional<std::string> firstMissing() const;
    /// "Add a name, an amount and … to save." or the sentence about equal accounts.
    [[nodiscard]] std::optional<QString> missingLine(const Workspace& books) const;
    /// What each run brings, or how many runs are made and left; `analytics` are of `books`.
    [[nodiscard]] std::optional<QString> infoLine(const Workspace& books, LocalDate today,
                                                  const AnalyticsBooks& analytics) const;
    [[nodiscard]] QString title(const Workspace& books) const;
    /// `made` is how many records of the opened item are not void (`madeBefore`).
    [[nodiscard]] QString subtitle(const Workspace& books, LocalDate today, std::int64_t made) const;
    /// How many things the opened item made that are not void; 0 for a new item.
    [[nodiscard]] std::int64_t madeBefore(const Workspace& books) const;
    [[nodiscard]] QString kindHint() const;
    [[nodiscard]] std::vector<CurrencyCode> currencies(const Workspace& books) const;
    /// The accounts for the debit and credit pickers, by type, archived ones only when chosen.
    [[nodiscard]] std::vector<SelectOption<Uuid>> accountOptions(const Workspace& books) const;
    /// The choices of the invoice language: first the customer's own (no value), named after the
    /// language the customer's invoices print in, then every document language by its own name,
    /// valued by its code.
    [[nodiscard]] std::vector<SelectOption<std::string>> languageOptions(const Workspace& books) const;
    /// The lines show their discount fields: "Add discount" was pressed, or a line has one.
    [[nodiscard]] bool showsDiscount() const;
    /// The typed lines read as document lines; none when a line is unreadable or all are blank.
    [[nodiscard]] std::optional<std::vector<DocumentLine>> parsedLines() const;
    /// A draft document of the lines for the totals; none while the lines do not read.
    [[nodiscard]] std::optional<BusinessDocument> linesDocument() const;
    /// The item the schedule preview shows while nothing can be built.
    [[nodiscard]] RecurringItem schedulePreview(const Workspace& books) const;
    /// Moves typed values across when the kind changes from `from` to `to`.
    void carryOver(Makes from, Makes to, const Workspace& books);
    /// Sets the rate to the books' rate of the currency on `today`; `clearWhenNone` empties it
    /// when the books have none (the document fields), else it stays.
    void refreshRate(const Workspace& books, LocalDate today, bool clearWhenNone);
    /// Takes the chosen contact's currency, terms and usual brand for an item not yet saved.
    void chooseContact(std::optional<Uuid> id, const Workspace& books, LocalDate today);
    /// A new blank line.
    [[nodiscard]] static Line blankLine();
};

constexpr auto enumCases(RecurringEditorForm::Makes) {
    using M = RecurringEditorForm::Makes;
    return std::to_array<EnumCase<M>>({{M::invoice, "invoice"}, {M::bill, "bill"}, {M::entry, "entry"}});
}
constexpr auto enumCases(RecurringEditorForm::Unit) {
    using U = RecurringEditorForm::Unit;
    return std::to_array<EnumCase<U>>({{U::days, "days"}, {U::weeks, "weeks"}, {U::months, "months"}, {U::years, "years"}});
}
constexpr auto enumCases(RecurringEditorForm::Ends) {
    using E = RecurringEditorForm::Ends;
    return std::to_array<EnumCase<E>>({{E::never, "never"}, {E::onDate, "onDate"}, {E::after, "after"}});
}

namespace RecurringEditorText {

/// A count typed in its field, as the field reads it (`NumberTakes::wholeNumber`): a whole
/// number written in the number style, its digits in any script; none for a text that holds no
/// whole number ("1.5", "1e3", "-5").
[[nodiscard]] std::optional<std::int64_t> wholeNumber(std::string_view text);
/// A decimal written in the number locale with exactly the currency's decimals.
[[nodiscard]] std::string amountText(const Decimal& value, const CurrencyCode& currency);

} // namespace RecurringEditorText

} // namespace kelvo
