#include "core/documents/DocumentIndex.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/records/NumberingSettings.h"

namespace kelvo {

NumberGroup numberGroup(const BusinessDocument& document) noexcept {
    if (document.isQuote()) return NumberGroup::quotes;
    if (document.isCreditNote()) {
        return document.kind == DocumentKind::invoice ? NumberGroup::invoiceCredits : NumberGroup::billCredits;
    }
    return document.kind == DocumentKind::invoice ? NumberGroup::invoices : NumberGroup::bills;
}

namespace {

struct Memo {
    // The list the memo answers for; holding it keeps its storage from changing unseen.
    RecordList<BusinessDocument> documents;
    bool indexed = false;
    int lookups = 0;
    std::unordered_map<Uuid, std::size_t> firstPosition;
    std::map<std::pair<NumberGroup, std::string>, std::int64_t, std::less<>> highest;

    void restart(const RecordList<BusinessDocument>& list) {
        documents = list;
        indexed = false;
        lookups = 0;
        firstPosition.clear();
        highest.clear();
    }
    void follow(const RecordList<BusinessDocument>& list) {
        if (!documents.sharesStorageWith(list)) restart(list);
    }
    void raise(const BusinessDocument& document) {
        const NumberGroup group = numberGroup(document);
        for (auto& [key, high] : highest) {
            if (key.first != group) continue;
            high = std::max(high,
                            NumberingSettings::highest(key.second, std::span<const std::string>(&document.number, 1)));
        }
    }
};

Memo& memo() {
    thread_local Memo state;
    return state;
}

} // namespace

std::optional<std::size_t> DocumentIndex::firstPosition(const RecordList<BusinessDocument>& documents, const Uuid& id) {
    Memo& state = memo();
    state.follow(documents);
    if (!state.indexed && ++state.lookups > 1) {
        state.firstPosition.reserve(documents.size());
        for (std::size_t i = 0; i < documents.size(); ++i) state.firstPosition.try_emplace(documents[i].id, i);
        state.indexed = true;
    }
    if (state.indexed) {
        const auto found = state.firstPosition.find(id);
        if (found == state.firstPosition.end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i].id == id) return i;
    }
    return std::nullopt;
}

std::int64_t DocumentIndex::highestNumber(const RecordList<BusinessDocument>& documents, NumberGroup group,
                                          std::string_view prefix) {
    Memo& state = memo();
    state.follow(documents);
    std::pair<NumberGroup, std::string> key{group, std::string(prefix)};
    if (const auto known = state.highest.find(key); known != state.highest.end()) return known->second;
    std::int64_t high = 0;
    for (const BusinessDocument& document : documents) {
        if (numberGroup(document) != group) continue;
        high = std::max(high, NumberingSettings::highest(prefix, std::span<const std::string>(&document.number, 1)));
    }
    state.highest.emplace(std::move(key), high);
    return high;
}

void DocumentIndex::append(RecordList<BusinessDocument>& documents, BusinessDocument document) {
    Memo& state = memo();
    const bool current = state.documents.sharesStorageWith(documents);
    state.documents = {}; // let an unshared list grow in place
    const Uuid id = document.id;
    state.raise(document);
    documents.append(std::move(document));
    if (!current) {
        state.restart(documents);
        return;
    }
    state.documents = documents;
    if (state.indexed) state.firstPosition.try_emplace(id, documents.size() - 1);
}

void DocumentIndex::replace(RecordList<BusinessDocument>& documents, std::size_t at, BusinessDocument document) {
    Memo& state = memo();
    const bool current = state.documents.sharesStorageWith(documents);
    state.documents = {};
    const BusinessDocument& old = documents[at];
    if (old.number != document.number || numberGroup(old) != numberGroup(document)) {
        // A number given to an unnumbered document only raises; one that changes or leaves its
        // group may lower a group's highest, which is then counted again.
        if (old.number.empty()) {
            state.raise(document);
        } else {
            state.highest.clear();
        }
    }
    documents.replace(at, std::move(document));
    if (current) {
        state.documents = documents;
    } else {
        state.restart(documents);
    }
}

} // namespace kelvo
