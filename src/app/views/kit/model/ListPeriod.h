#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordList.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"
#include "core/dates/PeriodChoice.h"
#include "core/records/Journal.h"

/// How the list screens resolve their period choice against the open books, as pure functions
/// of what they read: today, the fiscal start month, the first weekday and the books' first date.
namespace kelvo::ListPeriod {

/// What a list screen's period is resolved against.
struct BooksDates {
    LocalDate today;
    int fiscalStartMonth = 1; ///< 1 to 12
    int weekStart = 1;        ///< 1 = Sunday ... 7 = Saturday
    /// The first date of the books: see `firstDate`.
    LocalDate firstDate;
};

/// The earliest date of a posted entry (drafts and void entries do not count); none without one.
/// One walk of the entries: callers keep the result per state of the books (`FirstDateCache`).
[[nodiscard]] std::optional<LocalDate> earliestPosted(const RecordList<JournalEntry>& entries);

/// The first date of the books: the earlier of the earliest posted entry and today, today
/// without one, so an entry dated after today never moves it past today.
[[nodiscard]] constexpr LocalDate firstDate(std::optional<LocalDate> earliestPosted, LocalDate today) noexcept {
    return earliestPosted && *earliestPosted < today ? *earliestPosted : today;
}

/// Keeps the earliest posted date of one state of the books until told the books changed, so
/// a screen asking for the first date on every redraw walks the entries once per change, and
/// an edit of a few entries not even that: the date then follows the entries it changed.
/// The caller calls `invalidate` whenever the books change; the entries passed must be those
/// of the current state.
class FirstDateCache {
public:
    [[nodiscard]] LocalDate firstDate(const RecordList<JournalEntry>& entries, LocalDate today);
    void invalidate() noexcept { known_ = false; }

private:
    bool known_ = false;
    std::optional<LocalDate> earliest_;
    /// The entries `earliest_` was worked out from, shared with that state of the books.
    std::optional<RecordList<JournalEntry>> from_;
};

/// The English names of the presets list screens offer, in menu order ("Year to date" is not
/// among them).
[[nodiscard]] const std::vector<std::string>& presetNames();

/// The first and last day of the choice; "All time" runs from the books' first date to today.
[[nodiscard]] DateRange range(const PeriodChoice& choice, const BooksDates& books);

/// The dates of the preset named `name` (older stored names too); none when it names no preset.
[[nodiscard]] std::optional<DateRange> menuRange(std::string_view name, const BooksDates& books);

/// The choice a preset pick makes: the named preset, "This month" when the name is none.
[[nodiscard]] PeriodChoice presetPick(std::string_view name);

/// The text naming the choice on the picker and in subtitles, in the interface language.
[[nodiscard]] std::string title(const PeriodChoice& choice, const BooksDates& books);

/// The full name of month `month` (1 to 12) as it reads inside a sentence in `language`:
/// lower-cased in Spanish, French and Portuguese.
[[nodiscard]] std::string monthInSentence(int month, std::string_view language);

/// The note under the presets: quarters and years follow the fiscal year starting in `fiscalStartMonth`.
[[nodiscard]] std::string fiscalNote(int fiscalStartMonth);

} // namespace kelvo::ListPeriod
