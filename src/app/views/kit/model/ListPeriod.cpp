/*
 * Turns a period choice into dates and into the texts that name it, given the dates of the books.
 * The first date comes from a walk of the posted entries, which the cache avoids where it can;
 * callers put it in `BooksDates`, and `range` falls back on it when a choice has no dates of its
 * own. Titles and menu dates both go through `range`, so they agree with each other.
 */
#include "app/views/kit/model/ListPeriod.h"

#include <array>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/base/UnicodeText.h"
#include "core/ledger/EntryChanges.h"
#include "core/money/Format.h"

namespace kelvo::ListPeriod {

std::optional<LocalDate> earliestPosted(const RecordList<JournalEntry>& entries) {
    std::optional<LocalDate> earliest;
    for (const JournalEntry& entry : entries)
        if (entry.status == EntryStatus::posted && (!earliest || entry.date < *earliest)) earliest = entry.date;
    return earliest;
}

LocalDate FirstDateCache::firstDate(const RecordList<JournalEntry>& entries, LocalDate today) {
    if (!known_) {
        // A few entries changed since the state worked out last: the date follows them unless
        // an entry that went was posted on it.
        const std::optional<EntryChanges> changes =
            from_ ? entryChanges(*from_, entries, mostFollowedChanges) : std::optional<EntryChanges>();
        if (!changes || !movePostedEnd(earliest_, PostedEnd::earliest, *changes)) earliest_ = earliestPosted(entries);
        // The entries are kept through `invalidate`, which only clears `known_`, so the next call
        // can compare the new state with this one.
        from_ = entries;
        known_ = true;
    }
    // Today is applied on every call and not cached, so the answer stays right when the day turns
    // without a change to the books.
    return ListPeriod::firstDate(earliest_, today);
}

const std::vector<std::string>& presetNames() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const DatePreset preset : DatePreset::lists()) all.emplace_back(preset.rawValue());
        return all;
    }();
    return names;
}

DateRange range(const PeriodChoice& choice, const BooksDates& books) {
    // The choice's own dates win; without them the range runs from the books' first date to today.
    if (auto dates = choice.range(books.today, books.fiscalStartMonth, books.weekStart)) return *dates;
    return {books.firstDate, books.today};
}

std::optional<DateRange> menuRange(std::string_view name, const BooksDates& books) {
    const std::optional<DatePreset> preset = DatePreset::fromStored(name);
    // An unknown name gives no dates here, whereas `presetPick` falls back to the standard preset.
    if (!preset) return std::nullopt;
    return range(PeriodChoice::ofPreset(*preset), books);
}

PeriodChoice presetPick(std::string_view name) {
    return PeriodChoice::ofPreset(DatePreset::fromStored(name).value_or(DatePreset::standard()));
}

std::string title(const PeriodChoice& choice, const BooksDates& books) {
    const DateRange dates = range(choice, books);
    // Only this preset is titled by name with its start date; other choices are written as their
    // two dates.
    if (choice.preset() == DatePreset(DatePreset::allTime)) {
        const std::array<FormatArgument, 1> since{FormatArgument(Format::date(dates.from, "yMMMd"))};
        return BidiText::joined({QString::fromStdString(L10n::text("All time")),
                                 QString::fromStdString(L10n::text("since %@", since))})
            .toStdString();
    }
    return PeriodText::range(dates.from, dates.to);
}

std::string monthInSentence(int month, std::string_view language) {
    // Only the month is written, so the year and the day merely complete a valid date.
    const std::string name = Format::formatted(LocalDate(2001, month, 1), "MMMM", true, language);
    // Cuts the region off: "pt-BR" gives "pt", and a plain "fr" stays whole because a search
    // without a match returns `npos`.
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    return base == "es" || base == "fr" || base == "pt" ? UnicodeText::lowercased(name) : name;
}

std::string fiscalNote(int fiscalStartMonth) {
    const std::array<FormatArgument, 1> month{
        FormatArgument(monthInSentence(fiscalStartMonth, Format::state().language))};
    return L10n::text("Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year & closing",
                      month);
}

} // namespace kelvo::ListPeriod
