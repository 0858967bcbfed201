/*
 * Flattens the grouped activity list into the lines a delegate paints. `lines` walks the days,
 * puts a header before each, has `row` build every item's line and adds member lines for open
 * groups. `row` puts together `title`, `detailText` and `highlighted`, and reads titles, details
 * and locks through the basis, whose cache makes a redraw cheap. An item's first set, the lead,
 * speaks for the whole row in its time, author and undone state.
 */
#include "app/views/activity/model/ActivityRows.h"

#include <algorithm>

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/store/EntryHistory.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/SearchText.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"
#include "core/money/Format.h"

namespace kelvo::ActivityRows {

// A listed row may have no mark: the search can have matched its prompt, details or author rather
// than its title.
std::optional<TextMark> highlighted(const QString& text, const QString& search) {
    const std::optional<SearchText::Match> match = SearchText::firstMatch(text, search);
    if (!match) return std::nullopt;
    return TextMark{match->start, match->length};
}

// A single set keeps its change title even when it has a prompt; a group without a prompt takes
// the title of its lead.
QString title(const ActivityBasis& basis, const ActivityItem& item) {
    const ChangeSet& lead = item.first();
    if (item.sets.size() > 1 && lead.prompt)
        return ChangeTexts::quoted(QString::fromStdString(*lead.prompt));
    return basis.facts(lead).title;
}

// The first case that fits wins: undone, then a group's count, then the details. An undone group
// therefore says who undid it and not how many changes it holds.
QString detailText(const ActivityBasis& basis, const ActivityItem& item) {
    const ChangeSet& lead = item.first();
    // Who undid it when last: after Ctrl+Z of a redo, that Ctrl+Z, not the first undo.
    if (const ChangeSet* undoing = basis.states().lastUndoing(lead)) {
        const QString time = MomentText::timeOfDay(undoing->date);
        if (undoing->author.isAgent()) return kelvo::tr("Undone by %@ at %@", authorName(undoing->author), time);
        return kelvo::tr("Undone by you at %@", time);
    }
    if (item.sets.size() > 1)
        return kelvo::trn("in the chat · %ld changes", "in the chat · 1 change", static_cast<long>(item.sets.size()));
    const QString& details = basis.facts(lead).details;
    if (lead.author.via == std::optional<std::string>("chat")) {
        const QString chat = kelvo::tr("in the chat");
        return BidiText::joined({chat, details});
    }
    return details;
}

ActivityLine row(const ActivityBasis& basis, const ActivityItem& item, const std::optional<Uuid>& selected,
                 const QString& search, bool expanded) {
    const ChangeSet& lead = item.first();
    const UndoStates& states = basis.states();
    const bool undone = states.isUndone(lead);
    ActivityLine line;
    line.kind = ActivityLine::Kind::row;
    line.id = item.id();
    line.title = title(basis, item);
    line.mark = highlighted(line.title, search);
    line.undone = undone;
    // An empty selection equals no id, so nothing is selected then.
    line.selected = selected == line.id;
    line.time = MomentText::timeOfDay(lead.date);
    line.byAgent = lead.author.isAgent();
    if (line.byAgent) line.agentName = authorName(lead.author);
    line.detail = detailText(basis, item);
    // Undone hides "to review". Otherwise one unreviewed agent set that still stands is enough to
    // mark the whole group.
    if (undone) line.status = ActivityLine::Status::undone;
    else if (std::any_of(item.sets.begin(), item.sets.end(), [&](const ChangeSet* set) {
                 return set->author.isAgent() && !set->reviewed && !states.isUndone(*set);
             }))
        line.status = ActivityLine::Status::toReview;
    line.group = item.sets.size() > 1;
    // The caller passes true for any id that is not folded, single sets included, so the flag is
    // limited to groups here.
    line.expanded = line.group && expanded;
    if (!undone && !lead.undoes) {
        // Points into the basis's cached facts, which stay in place while further facts are made.
        // The first blocked set of a group locks the whole row.
        const std::optional<HistoryError>* blocking = nullptr;
        for (const ChangeSet* set : item.sets) {
            const std::optional<HistoryError>& problem = basis.facts(*set).blocking;
            if (problem) {
                blocking = &problem;
                break;
            }
        }
        if (blocking) {
            // A lock shows whether or not the row is selected, while the undo button appears on
            // the selected row only.
            line.action = ActivityLine::Action::lock;
            line.lockHelp = ChangeTexts::undoProblemText(basis.books(), **blocking);
        } else if (line.selected) {
            line.action = line.group ? ActivityLine::Action::undoAll : ActivityLine::Action::undo;
        }
    }
    return line;
}

std::vector<ActivityLine> lines(const ActivityBasis& basis, const std::vector<ActivityDay>& days, LocalDate today,
                                const std::optional<Uuid>& selected, const QString& search,
                                const std::set<Uuid>& collapsed) {
    std::vector<ActivityLine> out;
    for (const ActivityDay& day : days) {
        ActivityLine header;
        header.kind = ActivityLine::Kind::day;
        header.title = ActivityPage::dayTitle(day.day, today);
        out.push_back(std::move(header));
        for (const ActivityItem& item : day.items) {
            // Only folded ids are stored, so a group that has just appeared starts open.
            const bool open = !collapsed.contains(item.id());
            out.push_back(row(basis, item, selected, search, open));
            if (item.sets.size() < 2 || !open) continue;
            // The item holds its sets newest first; walking them backwards gives the order in
            // which they were made.
            for (auto set = item.sets.rbegin(); set != item.sets.rend(); ++set) {
                const ActivitySetFacts& facts = basis.facts(**set);
                // Time, author, status and action keep their defaults: a member can be selected,
                // but its line offers no button of its own.
                ActivityLine member;
                member.kind = ActivityLine::Kind::member;
                member.id = (*set)->id;
                member.title = facts.title;
                member.mark = highlighted(member.title, search);
                member.undone = basis.states().isUndone(**set);
                member.selected = selected == member.id;
                member.detail = facts.details;
                out.push_back(std::move(member));
            }
        }
    }
    return out;
}

} // namespace kelvo::ActivityRows
