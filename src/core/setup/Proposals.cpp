/*
 * Folds an agent's new setup request into the proposal it already has open, and keeps a short log
 * of the decisions on requests. propose finds the stored proposal by agent, merges into a copy and
 * writes that copy back, while merge itself never touches the books. noteOutcome only adds to the
 * separate outcome list, so taking a decided proposal out of books.proposals is left to its
 * caller.
 */
#include "core/setup/Proposals.h"

#include <algorithm>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

/// Replaces the first change of `list` that `same` matches with `change`, else appends it.
template <typename Change, typename Same>
void replaceOrAppend(std::vector<Change>& list, const Change& change, Same same) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Change& each) { return same(each, change); });
    if (found != list.end()) {
        *found = change;
    } else {
        list.push_back(change);
    }
}

} // namespace

// The two must be different objects, because the rates loop removes from one while walking the
// other. A key repeated within `later` meets its own first copy on the second pass, so the last
// one wins.
void merge(AgentProposal& earlier, const AgentProposal& later) {
    for (const auto& change : later.accounts) {
        replaceOrAppend(earlier.accounts, change, [](const auto& a, const auto& b) { return a.code == b.code; });
    }
    for (const auto& change : later.contacts) {
        replaceOrAppend(earlier.contacts, change,
                        [](const auto& a, const auto& b) { return UnicodeText::equalIgnoringCase(a.name, b.name); });
    }
    for (const auto& change : later.taxCodes) {
        replaceOrAppend(earlier.taxCodes, change,
                        [](const auto& a, const auto& b) { return UnicodeText::equalIgnoringCase(a.code, b.code); });
    }
    // Unlike the lists above, a replaced rate moves to the end, and every earlier rate for that
    // currency and date goes, not just the first.
    for (const ExchangeRate& rate : later.rates) {
        std::erase_if(earlier.rates, [&](const ExchangeRate& each) {
            return each.currency == rate.currency && each.date == rate.date;
        });
        earlier.rates.push_back(rate);
    }
    // An absent optional leaves the earlier value alone; a given one replaces it whole, not field
    // by field.
    if (later.openingBalances) earlier.openingBalances = later.openingBalances;
    if (later.profile) earlier.profile = later.profile;
    if (later.settings) earlier.settings = later.settings;
    if (later.note) earlier.note = later.note;
    earlier.created = later.created;
}

AgentProposal propose(Workspace& books, const AgentProposal& proposal) {
    for (std::size_t i = 0; i < books.proposals.size(); ++i) {
        if (books.proposals[i].agent != proposal.agent) continue;
        AgentProposal stored = books.proposals[i];
        merge(stored, proposal);
        books.proposals.replace(i, stored);
        // The returned proposal carries the id of the one already stored, not the id passed in.
        return stored;
    }
    books.proposals.append(proposal);
    return proposal;
}

void noteOutcome(Workspace& books, const Uuid& id, std::string agent, std::optional<std::string> note,
                 ProposalOutcome::Result result, double now) {
    // The newest is at the end, so index 0 is the oldest: a 21st outcome pushes out the first.
    books.proposalOutcomes.append(ProposalOutcome{id, std::move(agent), std::move(note), result, now});
    while (books.proposalOutcomes.size() > keptOutcomes) books.proposalOutcomes.erase(0);
}

void noteOutcome(Workspace& books, const AgentProposal& proposal, ProposalOutcome::Result result, double now) {
    noteOutcome(books, proposal.id, proposal.agent, proposal.note, result, now);
}

} // namespace kelvo
