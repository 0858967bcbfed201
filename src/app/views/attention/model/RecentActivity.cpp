/*
 * Builds the short list of recent changes from the end of the history. recentActivity collects the
 * newest change sets, lets activityItems group them, and makes one row per group until the limit
 * is reached. The first set of a group gives the row its symbol, author, time and undone mark,
 * while the review mark looks at every set in it.
 */
#include "app/views/attention/model/RecentActivity.h"

#include "app/store/EntryHistory.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/history/ActivityItems.h"
#include "core/history/UndoStates.h"
#include "core/money/Format.h"

namespace kelvo {

QString activitySymbol(ChangeSummary::Action action) {
    using A = ChangeSummary::Action;
    switch (action) {
    case A::added: return QStringLiteral("plus");
    case A::changed:
    case A::edited: return QStringLiteral("pencil");
    case A::removed: return QStringLiteral("trash");
    case A::posted: return QStringLiteral("checkmark");
    case A::issued: return QStringLiteral("paperplane");
    case A::voided: return QStringLiteral("nosign");
    case A::paid: return QStringLiteral("banknote");
    case A::closedBooks: return QStringLiteral("lock");
    case A::reopenedBooks: return QStringLiteral("lock.open");
    case A::undid:
    case A::restored: return QStringLiteral("arrow.uturn.backward");
    case A::imported: return QStringLiteral("square.and.arrow.down");
    }
    // Reached only by an action outside the cases above, which then looks like an edit.
    return QStringLiteral("pencil");
}

std::vector<RecentActivityRow> recentActivity(const RecordList<ChangeSet>& history,
                                              const std::function<QString(const ChangeSet&)>& title, double now) {
    std::vector<const ChangeSet*> newest;
    // Walks back from the last set. The test comes before the decrement, so an empty history ends
    // at once and index 0 is still read. Sets that undo something are passed over and don't count
    // towards the limit.
    for (std::size_t i = history.size(); i-- > 0 && newest.size() < recentActivitySets;) {
        const ChangeSet& set = history[i];
        if (!set.undoes) newest.push_back(&set);
    }
    // Undone as the activity log reads it, through the undos and redos after each set.
    const std::shared_ptr<const UndoStates> states = undoStates(history);
    std::vector<RecentActivityRow> rows;
    for (const ActivityItem& item : activityItems(newest)) {
        if (rows.size() == recentActivityRows) break;
        const ChangeSet& first = item.first();
        const bool agent = first.author.isAgent();
        RecentActivityRow row;
        row.id = item.id();
        row.symbol = agent ? QStringLiteral("sparkles") : activitySymbol(first.summary.action);
        row.symbolRole = agent ? ColorRole::info : ColorRole::textSecondary;
        // A single set keeps its own title even when it has a prompt; only a group of two or more
        // is named by it.
        row.title = item.sets.size() > 1 && first.prompt ? ChangeTexts::quoted(QString::fromStdString(*first.prompt))
                                                         : title(first);
        // The states come from the whole history, because the sets that undo were left out of
        // `newest`.
        row.undone = states->isUndone(first);
        // A set is never later than now: one stamped ahead of this computer's clock (books
        // written on another computer) reads as just made rather than as still to come.
        row.byline = BidiText::joined({authorName(first.author),
                                       QString::fromStdString(Format::relative(std::min(first.date, now), now))});
        // One open set is enough: a group of three agent sets, one reviewed, one undone and one
        // neither, is still to review.
        row.toReview = std::any_of(item.sets.begin(), item.sets.end(), [&](const ChangeSet* set) {
            return set->author.isAgent() && !set->reviewed && !states->isUndone(*set);
        });
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kelvo
