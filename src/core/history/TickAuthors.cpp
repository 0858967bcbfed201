#include "core/history/TickAuthors.h"

#include "core/books/WorkspaceCore.h"
#include "core/history/RecordImage.h"

namespace kelvo {

std::unordered_map<Uuid, ChangeAuthor> tickAuthors(const Workspace& books, const Reconciliation& reconciliation) {
    // Every line ever ticked, with who ticked it last other than by an undo; unticking keeps the
    // name, so a later undo that ticks the line again can hand it back. An undo (or a redo) only
    // gives back a tick of an earlier state, whose hand is the one known for it, or none when it
    // was ticked before the history begins: it never makes the tick its own author's.
    std::unordered_map<Uuid, ChangeAuthor> known;
    const std::string id = reconciliation.id.toString();
    for (const ChangeSet& set : books.history) {
        for (const RecordChange& change : set.changes) {
            if (change.collection != "reconciliations" || change.id != id) continue;
            const std::optional<Reconciliation> after = readRecordSide<Reconciliation>(change.after);
            if (!after) break;
            const std::optional<Reconciliation> before = readRecordSide<Reconciliation>(change.before);
            for (const Uuid& line : after->clearedLineIDs) {
                if (before && before->clearedLineIDs.contains(line)) continue;
                if (set.undoes) continue;
                known.insert_or_assign(line, set.author);
            }
            break;
        }
    }
    std::unordered_map<Uuid, ChangeAuthor> ticked;
    for (const Uuid& line : reconciliation.clearedLineIDs)
        if (const auto found = known.find(line); found != known.end()) ticked.emplace(line, found->second);
    return ticked;
}

} // namespace kelvo
