/*
 * Prepares what the activity log lists from one state of the books. The ActivityBasis constructor
 * reads the history once for the order, the sets awaiting review and the author options; row facts
 * and search texts are made on first need and cached. Those caches are filled by const methods
 * with no lock, so a basis needs one thread at a time. The functions below then take a page state:
 * `shownSets` filters the sets, `days` groups the items made of them, and `shownIDs`,
 * `keepSelectionVisible` and `panelSets` carry the selection from one listing to the next.
 */
#include "app/views/activity/model/ActivityPage.h"

#include <algorithm>

#include <QDateTime>
#include <QTimeZone>

#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/store/EntryHistory.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/SearchText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr double referenceDateInUnixSeconds = 978307200.0; // 2001-01-01 00:00 UTC

// "All" leaves out the sets that carry `undoes`, while the sets they undid stay listed. Whatever
// is neither of the first two tabs is treated as "Undone". The review test is the one the
// constructor uses for `awaiting_`; change both together, or the banner counts other sets than the
// tab shows.
bool inTab(const UndoStates& states, const ChangeSet& set, const std::string& tab) {
    if (tab == ActivityPage::allTab) return !set.undoes;
    if (tab == ActivityPage::reviewTab) return set.author.isAgent() && !set.reviewed && !states.isUndone(set);
    return states.isUndone(set);
}

// Agents are compared by the stored name, not the shown one, so two agents that read the same stay
// separate filters.
bool byAuthor(const ChangeSet& set, const std::string& who) {
    if (who == ActivityPage::everyone) return true;
    if (who == ActivityPage::you) return !set.author.isAgent();
    return set.author.isAgent() && set.author.name == who;
}

} // namespace

// `books_` is declared before `states_`, so it is already set when `undoStates` reads the history
// through it; the parameter has been moved from by then.
ActivityBasis::ActivityBasis(SharedBooks books) : books_(std::move(books)), states_(undoStates(books_->history)) {
    const RecordList<ChangeSet>& history = books_->history;
    newest_.reserve(history.size());
    std::set<std::string> agents;
    // Testing before the decrement lets an unsigned index count down to 0: three sets give 2, 1,
    // 0, and an empty history gives no pass.
    for (std::size_t i = history.size(); i-- > 0;) newest_.push_back(&history[i]);
    for (const ChangeSet& set : history) {
        if (!set.author.isAgent()) continue;
        agents.insert(set.author.name);
        if (!set.reviewed && !states_->isUndone(set)) awaiting_.push_back(set.id);
    }
    // The two fixed options must stay in front, because `authorLabel` skips exactly two. The set
    // behind them has already sorted the agents and dropped repeats.
    authors_ = {ActivityPage::everyone, ActivityPage::you};
    authors_.insert(authors_.end(), agents.begin(), agents.end());
}

// Defaulted here because the header only declares UndoChecks and TitleIndex, and a unique_ptr
// needs the whole type to delete it.
ActivityBasis::~ActivityBasis() = default;

// The cache goes by address, so `set` must be the history's own object, not a copy. The returned
// reference outlives later calls, since an unordered_map does not move its elements when it grows.
const ActivitySetFacts& ActivityBasis::facts(const ChangeSet& set) const {
    const auto found = facts_.find(&set);
    if (found != facts_.end()) return found->second;
    // One index of the books for every title: an undo's or an issue's title finds what it
    // names without a walk of the history or the documents.
    if (!titles_) titles_ = std::make_unique<TitleIndex>(*books_);
    ActivitySetFacts made{ChangeTexts::changeTitle(*books_, set, *titles_), ChangeTexts::changeDetails(*books_, set),
                          std::nullopt};
    if (!states_->isUndone(set) && !set.undoes) {
        if (!checks_) checks_ = std::make_unique<UndoChecks>(*books_);
        std::optional<HistoryError> problem = checks_->problem(set);
        // Records changed since are overwritten by Undo anyway, unless that would take back half
        // of a later change: then nothing undoes the set until that change is undone.
        if (problem && problem->errorCase() == HistoryError::Case::changedSince) problem = checks_->forcedProblem(set);
        // Only these three cases lock a row. A set whose records changed since, but which can
        // still be forced, has lost its problem above and stays unlocked.
        if (problem && (problem->errorCase() == HistoryError::Case::closedPeriod ||
                        problem->errorCase() == HistoryError::Case::reconciled ||
                        problem->errorCase() == HistoryError::Case::splitsLater))
            made.blocking = problem;
    }
    return facts_.emplace(&set, std::move(made)).first->second;
}

// `newestIndex` must be a position in `newestFirst`, as the texts are kept in that same order. The
// first search that is not blank makes the facts of every set, not just of the sets the other
// filters let through.
bool ActivityBasis::matches(std::size_t newestIndex, const QString& trimmed) const {
    if (trimmed.isEmpty()) return true;
    if (searchable_.empty()) {
        // One text per set, its parts apart by a line break so no match spans two of them.
        searchable_.reserve(newest_.size());
        for (const ChangeSet* set : newest_) {
            const ActivitySetFacts& known = facts(*set);
            // The author by the name the texts show and by the whole name the agent gave.
            QStringList parts{known.title, known.details, authorName(set->author),
                              QString::fromStdString(set->author.name)};
            if (set->prompt) parts << QString::fromStdString(*set->prompt);
            for (const RecordChange& change : set->changes)
                if (const std::optional<std::string> label = recordLabel(change)) parts << QString::fromStdString(*label);
            searchable_.push_back(SearchText::folded(parts.join(QLatin1Char('\n'))).text);
        }
    }
    return searchable_[newestIndex].contains(SearchText::folded(trimmed).text);
}

namespace ActivityPage {

std::vector<std::string> tabs() { return {allTab, reviewTab, undoneTab}; }

// An agent's short name is used unless another option shortens to the same text; then each of them
// appears by its whole name.
QString authorLabel(const ActivityBasis& basis, const std::string& author) {
    if (author == everyone || author == you) return kelvo::tr(author);
    const QString shown = agentName(author);
    const std::vector<std::string>& options = basis.authorOptions();
    const bool shared = std::any_of(options.begin() + 2, options.end(), [&](const std::string& other) {
        return other != author && agentName(other) == shown;
    });
    return shared ? QString::fromStdString(author) : shown;
}

// Other white space, such as a line break, stays. For "  ab " the bounds end at 2 and 4, which
// leaves "ab"; a query of blanks gives an empty text, which counts as no search.
QString trimmed(const std::string& query) {
    std::size_t from = 0;
    std::size_t to = query.size();
    while (from < to && (query[from] == ' ' || query[from] == '\t')) ++from;
    while (to > from && (query[to - 1] == ' ' || query[to - 1] == '\t')) --to;
    return QString::fromStdString(query.substr(from, to - from));
}

std::vector<const ChangeSet*> shownSets(const ActivityBasis& basis, const ActivityPageState& state) {
    const QString search = trimmed(state.query);
    std::vector<const ChangeSet*> shown;
    const std::vector<const ChangeSet*>& newest = basis.newestFirst();
    for (std::size_t i = 0; i < newest.size(); ++i) {
        const ChangeSet& set = *newest[i];
        if (!inTab(basis.states(), set, state.tab) || !byAuthor(set, state.who) || !ActivityKinds::includes(state.kind, set)) continue;
        // The search comes last, because its first use builds the texts of all sets. The index
        // must be the one in `newest`, not the one in `shown`.
        if (!basis.matches(i, search)) continue;
        shown.push_back(&set);
    }
    return shown;
}

// Moment 0 becomes 978307200000 ms, which is 1 January 2001 in UTC but still 31 December 2000 on a
// computer set west of it.
LocalDate dayOf(double moment) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((moment + referenceDateInUnixSeconds) * 1000),
                                                     Qt::LocalTime)
                          .date();
    return LocalDate(day.year(), day.month(), day.day());
}

// Each item is compared with the last group only, so the items must come ordered by day; a day
// that returns later would get a second header.
std::vector<ActivityDay> days(std::vector<ActivityItem> items) {
    std::vector<ActivityDay> grouped;
    for (ActivityItem& item : items) {
        const LocalDate day = dayOf(item.first().date);
        if (grouped.empty() || grouped.back().day != day) grouped.push_back({day, {}});
        grouped.back().items.push_back(std::move(item));
    }
    return grouped;
}

QString dayTitle(LocalDate day, LocalDate today) {
    if (day == today) return kelvo::tr("Today");
    if (day == today.addingDays(-1)) return kelvo::tr("Yesterday");
    return QString::fromStdString(Format::date(day, "yMMMd"));
}

// Members of folded groups are included, so folding a group does not by itself drop a selected
// member.
std::vector<Uuid> shownIDs(const std::vector<ActivityItem>& items) {
    std::vector<Uuid> ids;
    for (const ActivityItem& item : items) {
        ids.push_back(item.id());
        if (item.sets.size() > 1)
            for (const ChangeSet* set : item.sets) ids.push_back(set->id);
    }
    return ids;
}

// With before A, B, C, D and B selected, an `after` of A, D selects D, and an `after` of A alone
// selects A.
std::optional<Uuid> keepSelectionVisible(const std::optional<Uuid>& selected, const std::vector<Uuid>& before,
                                         const std::vector<Uuid>& after) {
    if (!selected) return std::nullopt;
    const auto listed = [&](const Uuid& id) { return std::find(after.begin(), after.end(), id) != after.end(); };
    if (listed(*selected)) return selected;
    const auto at = std::find(before.begin(), before.end(), *selected);
    if (at == before.end()) return std::nullopt;
    for (auto next = at + 1; next != before.end(); ++next)
        if (listed(*next)) return *next;
    for (auto previous = at; previous != before.begin();) {
        // Stepping back before reading lets the first id be tested too, without moving ahead of
        // `begin`.
        --previous;
        if (listed(*previous)) return *previous;
    }
    return std::nullopt;
}

// Groups are tried first, so an id that names both a group and a set opens the group. An empty
// result must not reach `ChangePanelModel::panel`, which reads the first set unconditionally.
std::vector<const ChangeSet*> panelSets(const ActivityBasis& basis, const std::vector<ActivityItem>& items,
                                        const std::optional<Uuid>& selected) {
    if (!selected) return {};
    for (const ActivityItem& item : items)
        if (item.sets.size() > 1 && item.id() == *selected) return item.sets;
    for (const ChangeSet* set : basis.newestFirst())
        if (set->id == *selected) return {set};
    return {};
}

// A search decides first, then the kind, then the tab. A query of only blanks is no search here,
// as in `shownSets`.
ActivityEmpty empty(const ActivityPageState& state) {
    const bool filtered = state.kind != ActivityKind::all;
    if (!trimmed(state.query).isEmpty())
        return {true, nullptr, filtered ? textKey("Try another kind or person, or clear the search.") : nullptr};
    if (filtered) return {false, textKey("Nothing matches"), textKey("Try another word, kind or person.")};
    const char* message =
        textKey("Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.");
    if (state.tab == reviewTab) return {false, textKey("Nothing to review"), message};
    return {false, textKey("No changes yet"), message};
}

// The count covers the whole books, so the author, kind and search filters do not hide the banner.
bool showsBanner(const ActivityBasis& basis, const ActivityPageState& state) {
    return !basis.awaitingReview().empty() && state.tab != undoneTab;
}

QString bannerText(std::size_t awaiting) {
    return kelvo::trn("%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any "
                      "you don’t want.",
                      "1 change by AI apps is waiting for you to look over. It’s already in your books; undo it if you "
                      "don’t want it.",
                      static_cast<long>(awaiting));
}

QString countText(std::size_t shown) {
    return kelvo::trn("%ld changes", "1 change", static_cast<long>(shown));
}

} // namespace ActivityPage

} // namespace kelvo
