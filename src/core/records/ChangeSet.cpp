/*
 * Builds change sets, answers whether one concerns a given record, and defines the JSON form of a
 * set and its parts. A set nests its author, summary and record changes, each coded by its own
 * field list. The lists have deduced return types, so they must precede the instantiations at the
 * end.
 */
#include "core/records/ChangeSet.h"

#include <algorithm>
#include <string_view>

namespace kelvo {

constexpr auto ChangeAuthor::jsonFields() {
    return jsonFieldList(jsonRequired<&ChangeAuthor::kind>("kind"), jsonRequired<&ChangeAuthor::name>("name"),
                         jsonDefaulted<&ChangeAuthor::via>("via"));
}

// The kind of change is left out because kind() works it out from the two images. An absent image
// therefore carries meaning: with only "after" present the change reads as added.
constexpr auto RecordChange::jsonFields() {
    return jsonFieldList(jsonRequired<&RecordChange::collection>("collection"), jsonRequired<&RecordChange::id>("id"),
                         jsonDefaulted<&RecordChange::before>("before"), jsonDefaulted<&RecordChange::after>("after"));
}

constexpr auto ChangeSummary::jsonFields() {
    return jsonFieldList(jsonRequired<&ChangeSummary::action>("action"), jsonRequired<&ChangeSummary::target>("target"),
                         jsonRequired<&ChangeSummary::count>("count"),
                         jsonRequired<&ChangeSummary::collection>("collection"));
}

constexpr auto ChangeSet::jsonFields() {
    return jsonFieldList(jsonRequired<&ChangeSet::id>("id"), jsonRequired<&ChangeSet::date>("date"),
                         jsonRequired<&ChangeSet::author>("author"), jsonRequired<&ChangeSet::summary>("summary"),
                         jsonRequired<&ChangeSet::changes>("changes"), jsonRequired<&ChangeSet::reviewed>("reviewed"),
                         jsonDefaulted<&ChangeSet::prompt>("prompt"), jsonDefaulted<&ChangeSet::undoneBy>("undoneBy"),
                         jsonDefaulted<&ChangeSet::undoes>("undoes"),
                         jsonDefaulted<&ChangeSet::undoneRecords>("undoneRecords"),
                         jsonDefaulted<&ChangeSet::undoesRecord>("undoesRecord"));
}

ChangeSet ChangeSet::make(Uuid id, double date, ChangeAuthor author, ChangeSummary summary,
                          std::vector<RecordChange> changes, std::optional<bool> reviewed,
                          std::optional<std::string> prompt, std::optional<Uuid> undoes) {
    // An explicit flag wins; otherwise an agent's set starts unreviewed and the user's own set
    // reviewed. This is settled before author is moved into the set below, so no moved-from value
    // is read.
    const bool seen = reviewed.value_or(!author.isAgent());
    ChangeSet set;
    set.id = id;
    set.date = date;
    set.author = std::move(author);
    set.summary = std::move(summary);
    set.changes = std::move(changes);
    set.reviewed = seen;
    set.prompt = std::move(prompt);
    set.undoes = undoes;
    return set;
}

// Record ids are kept as text, so the UUID is converted once and compared exactly with each
// change. Ids such as "profile.legalName" cannot match, and a set without changes gives false.
bool ChangeSet::touches(const Uuid& recordID) const {
    const auto chars = recordID.toChars();
    // The view borrows from chars, which must outlive the search.
    const std::string_view text(chars.data(), chars.size());
    return std::any_of(changes.begin(), changes.end(), [&](const RecordChange& change) { return change.id == text; });
}

template struct RecordCoding<ChangeAuthor>;
template struct RecordCoding<RecordChange>;
template struct RecordCoding<ChangeSummary>;
template struct RecordCoding<ChangeSet>;

} // namespace kelvo
