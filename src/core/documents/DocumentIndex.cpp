#include "core/documents/DocumentIndex.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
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

// The look-ups of one state of the document list, attached to that state (so it lives and dies
// with it). Readers of the same state on several threads share it: every use holds `mutex`.
struct DocumentLookups {
    std::mutex mutex;
    bool indexed = false;
    int lookups = 0;
    std::unordered_map<Uuid, std::size_t> firstPosition;
    std::map<std::pair<NumberGroup, std::string>, std::int64_t, std::less<>> highest;

    void raise(const BusinessDocument& document) {
        const NumberGroup group = numberGroup(document);
        for (auto& [key, high] : highest) {
            if (key.first != group) continue;
            high = std::max(high,
                            NumberingSettings::highest(key.second, std::span<const std::string>(&document.number, 1)));
        }
    }
};

std::shared_ptr<DocumentLookups> lookupsOf(const RecordList<BusinessDocument>& documents) {
    return documents.attachment<DocumentLookups>(
        [](const RecordList<BusinessDocument>&) { return std::make_shared<DocumentLookups>(); });
}

} // namespace

std::optional<std::size_t> DocumentIndex::firstPosition(const RecordList<BusinessDocument>& documents, const Uuid& id) {
    const auto state = lookupsOf(documents);
    const std::lock_guard lock(state->mutex);
    if (!state->indexed && ++state->lookups > 1) {
        state->firstPosition.reserve(documents.size());
        std::size_t i = 0;
        for (const BusinessDocument& document : documents) state->firstPosition.try_emplace(document.id, i++);
        state->indexed = true;
    }
    if (state->indexed) {
        const auto found = state->firstPosition.find(id);
        if (found == state->firstPosition.end()) return std::nullopt;
        return found->second;
    }
    const auto found = std::find_if(documents.begin(), documents.end(),
                                    [&](const BusinessDocument& document) { return document.id == id; });
    if (found == documents.end()) return std::nullopt;
    return static_cast<std::size_t>(found - documents.begin());
}

std::int64_t DocumentIndex::highestNumber(const RecordList<BusinessDocument>& documents, NumberGroup group,
                                          std::string_view prefix) {
    const auto state = lookupsOf(documents);
    const std::lock_guard lock(state->mutex);
    std::pair<NumberGroup, std::string> key{group, std::string(prefix)};
    if (const auto known = state->highest.find(key); known != state->highest.end()) return known->second;
    std::int64_t high = 0;
    for (const BusinessDocument& document : documents) {
        if (numberGroup(document) != group) continue;
        high = std::max(high, NumberingSettings::highest(prefix, std::span<const std::string>(&document.number, 1)));
    }
    state->highest.emplace(std::move(key), high);
    return high;
}

void DocumentIndex::append(RecordList<BusinessDocument>& documents, BusinessDocument document) {
    // Held by this list alone, the look-ups follow the list; otherwise the new state starts
    // without them.
    const std::shared_ptr<DocumentLookups> state = documents.takeAttachment<DocumentLookups>();
    const Uuid id = document.id;
    if (state) state->raise(document);
    documents.append(std::move(document));
    if (!state) return;
    if (state->indexed) state->firstPosition.try_emplace(id, documents.size() - 1);
    documents.attach(state);
}

void DocumentIndex::replace(RecordList<BusinessDocument>& documents, std::size_t at, BusinessDocument document) {
    const BusinessDocument& old = documents[at];
    if (old.number == document.number && numberGroup(old) == numberGroup(document)) {
        // Same id, place and number: the look-ups of the old state answer for the new one too,
        // so both states share them.
        const std::shared_ptr<DocumentLookups> state = documents.attachment<DocumentLookups>();
        documents.replace(at, std::move(document));
        if (state) documents.attach(state);
        return;
    }
    const std::shared_ptr<DocumentLookups> state = documents.takeAttachment<DocumentLookups>();
    if (state) {
        // A number given to an unnumbered document only raises; one that changes or leaves its
        // group may lower a group's highest, which is then counted again.
        if (old.number.empty()) {
            state->raise(document);
        } else {
            state->highest.clear();
        }
    }
    documents.replace(at, std::move(document));
    if (state) documents.attach(state);
}

} // namespace kelvo
