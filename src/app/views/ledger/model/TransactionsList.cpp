/*
 * Builds the transactions list and keeps it current without always starting over. The full path
 * runs from inPeriod through sorted, shown and weeks to shared, each step taking the result of the
 * one before. After a change of the books, patch updates the sorted base and returns the changes
 * that touch it, shownChanges narrows them by tab and search, and place puts them into the shared
 * weeks. Both paths use the same tests and the same order, so they must be changed together. When
 * patch gives none or place gives false, the lists have to be built again.
 */
#include "app/views/ledger/model/TransactionsList.h"

#include <algorithm>
#include <map>

#include "app/store/AccountIndex.h"
#include "app/views/ledger/model/LedgerText.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/base/UnicodeText.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/EntryChanges.h"
#include "core/dates/DatePreset.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo::TransactionsList {

// The one renamed tab is mapped here because the tab is later compared as text: "Manual journals"
// would match no tab in tabKeeps and so would list everything.
std::string initialTab(std::string_view initialTab) {
    return initialTab == "Manual journals" ? std::string("Journals") : std::string(initialTab);
}

// The result is a view into query, valid only while that text lives. Line breaks are not stripped,
// and a query of blanks gives an empty view.
std::string_view searchTerm(std::string_view query) noexcept {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!query.empty() && blank(query.front())) query.remove_prefix(1);
    while (!query.empty() && blank(query.back())) query.remove_suffix(1);
    return query;
}

std::optional<DateRange> periodDates(const PeriodChoice& period, const ListPeriod::BooksDates& dates) {
    return period.range(dates.today, dates.fiscalStartMonth, dates.weekStart);
}

namespace {

// Whether the base list holds `entry`; `range` is the period's dates, none while searching.
bool inBase(const JournalEntry& entry, LocalDate opening, const Filters& filters, const std::optional<DateRange>& range) {
    // Entries on the opening day itself are left out too, not just earlier ones.
    if (entry.date <= opening) return false;
    if (entry.status == EntryStatus::void_ && !filters.showVoided) return false;
    // Both ends of the period belong to it.
    if (range && (entry.date < range->from || entry.date > range->to)) return false;
    if (filters.accountID)
        return std::any_of(entry.lines.begin(), entry.lines.end(),
                           [&](const JournalLine& line) { return line.accountID == *filters.accountID; });
    return true;
}

// A search drops the period only; the opening day, voided and account tests in inBase still apply.
std::optional<DateRange> rangeOf(const Filters& filters, const ListPeriod::BooksDates& dates) {
    return searching(filters.query) ? std::nullopt : periodDates(filters.period, dates);
}

} // namespace

// Returns the entries in the books' order, which sorted relies on for ties. The elements are
// passed on as the books hold them, because place later finds an entry by comparing elements.
std::vector<Entry> inPeriod(const Workspace& books, const Filters& filters, const ListPeriod::BooksDates& dates) {
    const LocalDate opening = openingDay(books);
    const std::optional<DateRange> range = rangeOf(filters, dates);
    std::vector<Entry> result;
    const std::size_t count = books.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& element = books.entries.element(i);
        if (inBase(*element, opening, filters, range)) result.push_back(element);
    }
    return result;
}

// Newest date first, then the higher number, compared as text: of two entries on one day, A-10
// stands above A-09. Entries equal in both are not before each other.
bool listedBefore(const JournalEntry& a, const JournalEntry& b) noexcept {
    if (a.date != b.date) return a.date > b.date;
    return a.number > b.number;
}

// The stable sort leaves entries of equal date and number in the order they came in.
std::vector<Entry> sorted(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return listedBefore(*a, *b); });
    return entries;
}

namespace {

// The first place in `sorted` that `entry` is not listed after.
std::vector<Entry>::iterator firstNotBefore(std::vector<Entry>& sorted, const JournalEntry& entry) {
    // The binary search needs a list already ordered by listedBefore.
    return std::lower_bound(sorted.begin(), sorted.end(), entry,
                            [](const Entry& a, const JournalEntry& b) { return listedBefore(*a, b); });
}

} // namespace

// Removals come first: an edited entry often keeps its date and number, and its old element would
// make the insertion below look like a tie. On false some changes may already be applied, so the
// list must then be thrown away.
bool place(std::vector<Entry>& sorted, const EntryChanges& changes) {
    for (const Entry& gone : changes.removed) {
        // The search lands on the first entry of equal date and number; the loop walks on through
        // such ties until it meets the very element, and stops at the first entry listed later.
        auto at = firstNotBefore(sorted, *gone);
        while (at != sorted.end() && *at != gone && !listedBefore(*gone, **at)) ++at;
        if (at == sorted.end() || *at != gone) return false;
        sorted.erase(at);
    }
    for (const Entry& added : changes.added) {
        const auto at = firstNotBefore(sorted, *added);
        // A tie is refused because its order comes from the books' order, which this list does not
        // know. Sorting afresh settles it.
        if (at != sorted.end() && !listedBefore(*added, **at)) return false;
        sorted.insert(at, added);
    }
    return true;
}

// sortedBase must have been built from before with the same filters, period dates and opening day,
// since a removed entry is tested by the present ones. On none it may be partly changed and must
// be rebuilt.
std::optional<EntryChanges> patch(std::vector<Entry>& sortedBase, const RecordList<JournalEntry>& before,
                                  const Workspace& after, const Filters& filters, const ListPeriod::BooksDates& dates) {
    const std::optional<EntryChanges> changes = entryChanges(before, after.entries, mostFollowedChanges);
    if (!changes) return std::nullopt;
    const LocalDate opening = openingDay(after);
    const std::optional<DateRange> range = rangeOf(filters, dates);
    EntryChanges base;
    // Removed entries that the base never held are dropped here; place would fail to find them and
    // refuse the whole patch.
    for (const Entry& gone : changes->removed)
        if (inBase(*gone, opening, filters, range)) base.removed.push_back(gone);
    for (const Entry& added : changes->added)
        if (inBase(*added, opening, filters, range)) base.added.push_back(added);
    if (!place(sortedBase, base)) return std::nullopt;
    return base;
}

// An absent effect and an effect of zero differ: the first belongs to Journals, the second to none
// of the three named tabs. An unknown tab name keeps everything.
bool tabKeeps(std::string_view tab, const std::optional<Decimal>& cashEffect) noexcept {
    const int sign = cashEffect ? cashEffect->signum() : 0;
    if (tab == "Money in") return sign > 0;
    if (tab == "Money out") return sign < 0;
    if (tab == "Journals") return !cashEffect.has_value();
    return true;
}

// lowerTerm must already be in lower case, since only the entry's texts are lowered here. An empty
// term would match any entry.
bool searchFinds(const JournalEntry& entry, std::string_view lowerTerm, const LedgerNames& names) {
    if (UnicodeText::lowercased(entry.memo).find(lowerTerm) != std::string::npos) return true;
    if (UnicodeText::lowercased(entry.number).find(lowerTerm) != std::string::npos) return true;
    if (!entry.contactID) return false;
    const std::string* name = names.contact(*entry.contactID);
    return name && UnicodeText::lowercased(*name).find(lowerTerm) != std::string::npos;
}

namespace {

// Whether the tab and the search list an entry of the base list.
class Keeps {
public:
    // Lowers the term once for a whole pass. The tab is a view into filters, and the index and
    // names are references, so the object must not outlive its arguments.
    Keeps(const Filters& filters, const AccountIndex& accounts, const LedgerNames& names)
        : tab_(filters.tab), lower_(UnicodeText::lowercased(searchTerm(filters.query))), accounts_(accounts),
          names_(names),
          everyTab_(filters.tab != "Money in" && filters.tab != "Money out" && filters.tab != "Journals") {}
    bool operator()(const JournalEntry& entry) const {
        // The cash effect is worked out only for tabs that depend on it.
        if (!everyTab_ && !tabKeeps(tab_, accounts_.cashEffect(entry))) return false;
        return lower_.empty() || searchFinds(entry, lower_, names_);
    }

private:
    std::string_view tab_;
    std::string lower_;
    const AccountIndex& accounts_;
    const LedgerNames& names_;
    bool everyTab_;
};

} // namespace

// Filtering keeps the base's order, so the result can go to weeks without another sort.
std::vector<Entry> shown(const std::vector<Entry>& sortedBase, const Filters& filters, const AccountIndex& accounts,
                         const LedgerNames& names) {
    const Keeps keeps(filters, accounts, names);
    std::vector<Entry> result;
    result.reserve(sortedBase.size());
    for (const Entry& entry : sortedBase)
        if (keeps(*entry)) result.push_back(entry);
    return result;
}

// Removed entries are tested as well, since place refuses one that was not listed. This needs
// accounts and names that answer for a removed entry as they did when it was listed.
EntryChanges shownChanges(const EntryChanges& baseChanges, const Filters& filters, const AccountIndex& accounts,
                          const LedgerNames& names) {
    const Keeps keeps(filters, accounts, names);
    EntryChanges result;
    for (const Entry& gone : baseChanges.removed)
        if (keeps(*gone)) result.removed.push_back(gone);
    for (const Entry& added : baseChanges.added)
        if (keeps(*added)) result.added.push_back(added);
    return result;
}

namespace {

// The map leads from a week's start to its position in result. Positions stay right because weeks
// are only appended until the sort at the end, after which the map is no longer used. Within a
// week the entries keep the order of listed.
std::vector<Week> weeksOutOfOrder(const std::vector<Entry>& listed, int weekStart) {
    std::map<LocalDate, std::size_t, std::greater<>> index;
    std::vector<Week> result;
    for (const Entry& entry : listed) {
        const LocalDate start = DatePreset::weekStart(entry->date, weekStart);
        const auto [at, added] = index.emplace(start, result.size());
        if (added) result.push_back({start, {}});
        result[at->second].entries.push_back(entry);
    }
    std::sort(result.begin(), result.end(), [](const Week& a, const Week& b) { return a.start > b.start; });
    return result;
}

} // namespace

std::vector<Week> weeks(const std::vector<Entry>& listed, int weekStart) {
    // The list is newest first, so a week's entries follow one another: a week is added when
    // the start falls before the last one. Entries out of list order take the grouping by map.
    std::vector<Week> result;
    std::optional<LocalDate> lastDate;
    for (const Entry& entry : listed) {
        // A run of entries on one day skips the week calculation. lastDate is set only after a
        // week exists, so back() is valid here.
        if (lastDate && entry->date == *lastDate) {
            result.back().entries.push_back(entry);
            continue;
        }
        const LocalDate start = DatePreset::weekStart(entry->date, weekStart);
        // A start later than the last week's shows that the list is not newest first; the work so
        // far is dropped and the grouping begins again. With weeks from Monday, a Wednesday, the
        // Monday before it and the Sunday before that give two weeks, of two entries and one.
        if (!result.empty() && start > result.back().start) return weeksOutOfOrder(listed, weekStart);
        if (result.empty() || start < result.back().start) result.push_back({start, {}});
        result.back().entries.push_back(entry);
        lastDate = entry->date;
    }
    return result;
}

// Each week is moved into a constant shared object, so a holder of the list can keep a week while
// place swaps in a new one.
std::vector<SharedWeek> shared(std::vector<Week> weeks) {
    std::vector<SharedWeek> result;
    result.reserve(weeks.size());
    for (Week& week : weeks) result.push_back(std::make_shared<const Week>(std::move(week)));
    return result;
}

// Touched weeks are replaced, never edited in place, so earlier holders still see the old content,
// and untouched weeks keep their pointer. On false, weeks handled before the failing one are
// already replaced, so the list must be rebuilt.
bool place(std::vector<SharedWeek>& weeks, const EntryChanges& changes, int weekStart) {
    // The changes by the week they fall in, so that each touched week is copied once.
    std::map<LocalDate, EntryChanges, std::greater<>> byWeek;
    for (const Entry& gone : changes.removed) byWeek[DatePreset::weekStart(gone->date, weekStart)].removed.push_back(gone);
    for (const Entry& added : changes.added) byWeek[DatePreset::weekStart(added->date, weekStart)].added.push_back(added);
    for (const auto& [start, change] : byWeek) {
        // Weeks stand newest first, so this finds the week starting on that day or the place where
        // it belongs.
        const auto at = std::lower_bound(weeks.begin(), weeks.end(), start,
                                         [](const SharedWeek& week, LocalDate day) { return week->start > day; });
        const bool listed = at != weeks.end() && (*at)->start == start;
        Week week = listed ? **at : Week{start, {}};
        // For a week not yet listed the entries are empty, so a removal in it fails here.
        if (!place(week.entries, change)) return false;
        // A week that lost its last entry leaves the list, so no empty week is shown.
        if (week.entries.empty()) {
            if (listed) weeks.erase(at);
        } else if (listed) {
            *at = std::make_shared<const Week>(std::move(week));
        } else {
            weeks.insert(at, std::make_shared<const Week>(std::move(week)));
        }
    }
    return true;
}

std::string periodName(const PeriodChoice& period) {
    if (const std::optional<DatePreset> preset = period.preset()) return lookedUp(preset->rawValue()).toStdString();
    if (const std::optional<LocalDate> month = period.monthDate())
        return Format::date(month->startOfMonth(), "yMMMM", true);
    // Dereferenced unchecked: a period that is neither a preset nor a month must have a custom
    // range.
    const DateRange range = *period.customRange();
    return PeriodText::range(range.from, range.to);
}

bool wholePeriodClosed(const Workspace& books, const PeriodChoice& period, const ListPeriod::BooksDates& dates) {
    if (!books.closedThrough) return false;
    // Books closed only through their opening date do not count as closed.
    if (books.profile.openingDate && *books.profile.openingDate == *books.closedThrough) return false;
    // For a period ending on the 31st, closing through the 31st is enough and through the 30th is
    // not.
    return *books.closedThrough >= ListPeriod::range(period, dates).to;
}

// Gives the month to move to so that entry is listed, or none when no move is needed or would
// help. With June chosen, an entry of 12 March gives March. Only dates are weighed, not the tab,
// account or voided filter.
std::optional<PeriodChoice> periodFor(const Workspace& books, const JournalEntry& entry, const Filters& filters,
                                      const ListPeriod::BooksDates& dates) {
    // No month lists an entry of the opening date or before it: moving there would show an
    // empty month for an entry that is not in it.
    if (searching(filters.query) || entry.date <= openingDay(books)) return std::nullopt;
    const std::optional<DateRange> range = periodDates(filters.period, dates);
    if (!range || (entry.date >= range->from && entry.date <= range->to)) return std::nullopt;
    return PeriodChoice::ofMonth(entry.date.startOfMonth());
}

// The first figure stays 560; only the second grows, to 960, with a selected entry.
PageRoom room(bool entrySelected) noexcept { return {560, entrySelected ? 960.0 : 560.0}; }

bool showsVoided(const Preferences& preferences) {
    // A stored value that yields no flag reads as voided entries hidden.
    return preferences.value(showVoidedKey).flag().value_or(false);
}

// The accounts must match, and both being none is a match. An origin with a month fits that month
// alone; one without a month fits whatever period is not a month.
bool originShows(const Origin& origin, const Filters& filters) noexcept {
    if (origin.accountID != filters.accountID) return false;
    if (origin.month) return filters.period == PeriodChoice::ofMonth(*origin.month);
    return filters.period.kind() != PeriodChoice::Kind::month;
}

} // namespace kelvo::TransactionsList
