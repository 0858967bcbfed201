#include "core/books/WorkspaceMerge.h"

#include <algorithm>
#include <unordered_set>

#include "core/base/HashCombine.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceMergeSteps.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// Change sets with an id not yet in the history join; then the history is ordered by date,
// stably, so sets of one date keep their order (these books' first).
void mergeHistory(RecordList<ChangeSet>& mine, const RecordList<ChangeSet>& theirs) {
    if (!mine.sharesStorageWith(theirs)) {
        std::unordered_set<Uuid> known;
        known.reserve(mine.size() + theirs.size());
        for (const ChangeSet& set : mine) known.insert(set.id);
        for (const auto& element : theirs.elements()) {
            if (known.insert(element->id).second) mine.append(element);
        }
    }
    const auto earlier = [](const RecordList<ChangeSet>::Element& a, const RecordList<ChangeSet>::Element& b) {
        return a->date < b->date;
    };
    if (std::is_sorted(mine.elements().begin(), mine.elements().end(), earlier)) return;
    std::vector<RecordList<ChangeSet>::Element> sorted = mine.elements();
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
    mine = RecordList<ChangeSet>::fromElements(std::move(sorted));
}

// A rate of the other books joins only where these books have no usable rate of its currency
// on or before its date (which also keeps out the reporting currency) and no rate of that
// currency and date at all: `set` would replace such a rate, and a merge overwrites nothing.
void mergeRates(RateTable& mine, const RateTable& theirs) {
    for (const ExchangeRate& rate : theirs.rates()) {
        if (mine.rate(rate.currency, rate.date)) continue;
        const auto& stored = mine.rates();
        const auto sameDay =
            std::equal_range(stored.begin(), stored.end(), rate,
                             [](const ExchangeRate& a, const ExchangeRate& b) { return a.date < b.date; });
        const bool taken = std::any_of(sameDay.first, sameDay.second,
                                       [&](const ExchangeRate& r) { return r.currency == rate.currency; });
        if (!taken) mine.set(rate);
    }
}

} // namespace

MergeReport merge(Workspace& books, const Workspace& other) {
    if (&books == &other) {
        // The loops below change `books` while reading `other`; read from a copy (cheap: the
        // lists are shared).
        const Workspace copy = other;
        return merge(books, copy);
    }
    MergeReport report;
    merging::mergeLedgerLists(books, other, report);
    mergeHistory(books.history, other.history);
    if (!books.controlAccounts) books.controlAccounts = other.controlAccounts;
    merging::mergePlanningLists(books, other, report);
    merging::mergeInvestmentLists(books, other, report);
    mergeRates(books.rates, other.rates);
    return report;
}

MergeReport mergeBooksFile(Workspace& books, const AttachmentFolder& folder, const Workspace& other,
                           const AttachmentFolder& otherFolder) {
    std::vector<AttachmentCopyFailure> notCopied = otherFolder.copy(other.attachments, folder);
    MergeReport report = merge(books, other);
    report.attachmentsNotCopied = std::move(notCopied);
    return report;
}

} // namespace kelvo

std::size_t std::hash<kelvo::MergeReport>::operator()(const kelvo::MergeReport& report) const noexcept {
    std::size_t seed = 0;
    kelvo::hashCombine(seed, std::hash<std::int64_t>{}(report.added));
    kelvo::hashCombine(seed, std::hash<std::int64_t>{}(report.unchanged));
    for (const kelvo::Uuid& id : report.conflicts) kelvo::hashCombine(seed, std::hash<kelvo::Uuid>{}(id));
    for (const auto& failure : report.attachmentsNotCopied) {
        kelvo::hashCombine(seed, std::hash<std::string>{}(failure.file));
    }
    return seed;
}
