#include "core/documents/DocumentIndex.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/base/IdIndex.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentLists.h"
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

// What one state of the document list has learnt besides its id index (an `IdIndex`, attached
// to the state on its own): how often ids were looked up, and the highest number of each group
// and prefix asked for. Attached to that state (so it lives and dies with it). Readers of the
// same state on several threads share it: every use holds `mutex`.
struct DocumentLookups {
    std::mutex mutex;
    int lookups = 0;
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

// The folded numbers of one state of the documents, each with its kind, counted under a key of
// 128 bits made from them (see `numberKey`). Attached to the state like the id index.
struct NumberCounts {
    std::shared_ptr<IdIndex> counts;
};

// The key a document's number counts under: two independent 64-bit hashes of the kind and the
// number case-folded, so numbers equal ignoring case share a key. Two different numbers may
// share one in principle, so a number found taken is confirmed on the documents themselves.
Uuid numberKey(DocumentKind kind, std::string_view number) {
    std::string text;
    if (std::all_of(number.begin(), number.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        text.assign(number);
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
    } else {
        text = UnicodeText::folded(number, false);
    }
    text.push_back(static_cast<char>(kind));
    const std::uint64_t high = std::hash<std::string_view>{}(text);
    std::uint64_t low = 0xcbf29ce484222325ULL; // FNV-1a
    for (const char c : text) low = (low ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 8; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high >> (8 * i));
        bytes[static_cast<std::size_t>(8 + i)] = static_cast<std::uint8_t>(low >> (8 * i));
    }
    return Uuid(bytes);
}

// The documents of one state that the unpaid lists show, judged under `codes`: their positions,
// ascending. Attached to the state like the id index; never changed once attached, except by
// an edit of a list that alone holds it (see `DocumentIndex::append`).
struct OpenDocuments {
    std::vector<TaxCode> codes;
    std::vector<std::size_t> positions;
};

// The open documents of `documents` after the document at `at` became `added` (an append when
// `at` is the size before), judged under the codes the state before was judged under; the same
// data when the document's standing did not change, so both states share it; null when the
// state before had none.
std::shared_ptr<OpenDocuments> movedOpen(const RecordList<BusinessDocument>& documents, std::size_t at,
                                         const BusinessDocument& added) {
    std::shared_ptr<OpenDocuments> open = documents.attachment<OpenDocuments>();
    if (!open) return nullptr;
    const bool was = at < documents.size() && listedAsUnpaid(documents[at], open->codes);
    const bool is = listedAsUnpaid(added, open->codes);
    if (was == is) return open;
    auto moved = std::make_shared<OpenDocuments>(*open);
    const auto place = std::lower_bound(moved->positions.begin(), moved->positions.end(), at);
    if (is) {
        moved->positions.insert(place, at);
    } else {
        moved->positions.erase(place);
    }
    return moved;
}

// The look-ups of `documents` before an edit, copied for the state after it; none when the
// state had none.
std::shared_ptr<DocumentLookups> copiedLookups(const RecordList<BusinessDocument>& documents) {
    const auto state = documents.attachment<DocumentLookups>();
    if (!state) return nullptr;
    auto copy = std::make_shared<DocumentLookups>();
    const std::lock_guard lock(state->mutex);
    copy->lookups = state->lookups;
    copy->highest = state->highest;
    return copy;
}

} // namespace

std::optional<std::size_t> DocumentIndex::firstPosition(const RecordList<BusinessDocument>& documents, const Uuid& id) {
    std::shared_ptr<IdIndex> index = documents.attachment<IdIndex>();
    if (!index) {
        // The first look-up in a state scans; a second builds the index.
        const auto state = lookupsOf(documents);
        const std::lock_guard lock(state->mutex);
        if (++state->lookups > 1) {
            index = documents.attachment<IdIndex>([](const RecordList<BusinessDocument>& list) {
                std::vector<Uuid> ids;
                ids.reserve(list.size());
                for (const BusinessDocument& document : list) ids.push_back(document.id);
                return IdIndex::build(ids);
            });
        }
    }
    if (index) return index->first(id);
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

bool DocumentIndex::numberTaken(const RecordList<BusinessDocument>& documents, DocumentKind kind,
                                std::string_view number, const std::optional<Uuid>& excluding) {
    if (documents.empty()) return false;
    const auto numbers = documents.attachment<NumberCounts>([](const RecordList<BusinessDocument>& list) {
        std::vector<Uuid> keys;
        keys.reserve(list.size());
        for (const BusinessDocument& document : list) {
            if (!document.number.empty()) keys.push_back(numberKey(document.kind, document.number));
        }
        return std::make_shared<NumberCounts>(NumberCounts{IdIndex::build(keys)});
    });
    if (numbers->counts->count(numberKey(kind, number)) == 0) return false;
    return std::any_of(documents.begin(), documents.end(), [&](const BusinessDocument& document) {
        return document.kind == kind && !(excluding && document.id == *excluding) &&
               UnicodeText::equalIgnoringCase(document.number, number);
    });
}

std::vector<std::size_t> DocumentIndex::openPositions(const RecordList<BusinessDocument>& documents,
                                                      std::span<const TaxCode> codes) {
    const auto judged = [codes](const RecordList<BusinessDocument>& list) {
        auto open = std::make_shared<OpenDocuments>();
        open->codes.assign(codes.begin(), codes.end());
        for (std::size_t at = 0; at < list.size(); ++at)
            if (listedAsUnpaid(list[at], codes)) open->positions.push_back(at);
        return open;
    };
    std::shared_ptr<OpenDocuments> open = documents.attachment<OpenDocuments>(judged);
    if (!std::equal(open->codes.begin(), open->codes.end(), codes.begin(), codes.end())) {
        // The tax codes changed since: judged again under these, for this state from now on.
        open = judged(documents);
        documents.attach(open);
    }
    return open->positions;
}

namespace {

// The number counts of `documents` after `removed`'s number left and `added`'s came (either
// may be none), when the state before had counts; null otherwise, or when the number that
// left was carried by more than one document (the counts are then made again when asked).
std::shared_ptr<NumberCounts> movedNumbers(const RecordList<BusinessDocument>& documents,
                                           const BusinessDocument* removed, const BusinessDocument* added) {
    const auto numbers = documents.attachment<NumberCounts>();
    if (!numbers) return nullptr;
    std::shared_ptr<IdIndex> counts = numbers->counts;
    // Unnumbered documents (drafts) are not counted: an empty number is never in use.
    if (removed && !removed->number.empty()) counts = counts->removing(numberKey(removed->kind, removed->number));
    if (counts && added && !added->number.empty()) counts = counts->appending(numberKey(added->kind, added->number));
    if (!counts) return nullptr;
    return std::make_shared<NumberCounts>(NumberCounts{std::move(counts)});
}

} // namespace

void DocumentIndex::append(RecordList<BusinessDocument>& documents, BusinessDocument document) {
    // The look-ups of the state before follow to the state after, updated by the one document,
    // whether or not other copies of the books still hold the state before. Held by this list
    // alone, the id index takes the id in place; otherwise the new state gets one derived from it.
    std::shared_ptr<IdIndex> index = documents.takeAttachment<IdIndex>();
    const bool taken = index != nullptr;
    if (!index) index = documents.attachment<IdIndex>();
    std::shared_ptr<DocumentLookups> state = copiedLookups(documents);
    std::shared_ptr<NumberCounts> numbers = movedNumbers(documents, nullptr, &document);
    // Held by this list alone, the open documents take the new one in place too.
    std::shared_ptr<OpenDocuments> open = documents.takeAttachment<OpenDocuments>();
    if (open) {
        if (listedAsUnpaid(document, open->codes)) open->positions.push_back(documents.size());
    } else {
        open = movedOpen(documents, documents.size(), document);
    }
    if (state) state->raise(document);
    std::shared_ptr<void> unpaid = movedUnpaidRows(documents, documents.size(), document);
    const Uuid id = document.id;
    documents.append(std::move(document));
    attachUnpaidRows(documents, std::move(unpaid));
    if (taken) {
        index->append(id);
        documents.attach(std::move(index));
    } else if (index) {
        documents.attach(index->appending(id));
    }
    if (state) documents.attach(std::move(state));
    if (numbers) documents.attach(std::move(numbers));
    if (open) documents.attach(std::move(open));
}

void DocumentIndex::replace(RecordList<BusinessDocument>& documents, std::size_t at, BusinessDocument document) {
    // The same id at the same place: the id index of the old state answers for the new one.
    const std::shared_ptr<IdIndex> index = documents.attachment<IdIndex>();
    std::shared_ptr<OpenDocuments> open = movedOpen(documents, at, document);
    std::shared_ptr<void> unpaid = movedUnpaidRows(documents, at, document);
    const BusinessDocument& old = documents[at];
    if (old.number == document.number && numberGroup(old) == numberGroup(document)) {
        // The same number too: every look-up of the old state answers for the new one, so both
        // states share them.
        const std::shared_ptr<DocumentLookups> state = documents.attachment<DocumentLookups>();
        const std::shared_ptr<NumberCounts> numbers =
            old.kind == document.kind ? documents.attachment<NumberCounts>() : movedNumbers(documents, &old, &document);
        documents.replace(at, std::move(document));
        attachUnpaidRows(documents, std::move(unpaid));
        if (index) documents.attach(index);
        if (state) documents.attach(state);
        if (numbers) documents.attach(numbers);
        if (open) documents.attach(std::move(open));
        return;
    }
    std::shared_ptr<NumberCounts> numbers = movedNumbers(documents, &old, &document);
    std::shared_ptr<DocumentLookups> state = copiedLookups(documents);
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
    attachUnpaidRows(documents, std::move(unpaid));
    if (index) documents.attach(index);
    if (state) documents.attach(std::move(state));
    if (numbers) documents.attach(std::move(numbers));
    if (open) documents.attach(std::move(open));
}

namespace {

// Removes the document at `first`, the first stored with its id, and when `all` every later
// document with that id too, carrying the look-ups over when no other document holds the id.
void removeDocuments(RecordList<BusinessDocument>& documents, std::size_t first, bool all) {
    // The removed document itself, kept alive while the list lets go of it.
    const std::shared_ptr<const BusinessDocument> removed = documents.element(first);
    const Uuid id = removed->id;
    const std::shared_ptr<IdIndex> index = documents.attachment<IdIndex>();
    const bool again = index ? index->count(id) > 1
                             : std::any_of(documents.begin() + static_cast<std::ptrdiff_t>(first) + 1, documents.end(),
                                           [&](const BusinessDocument& document) { return document.id == id; });
    if (again) {
        // Merged or hand-edited books: the changed list starts without look-ups.
        if (all) {
            documents.eraseIf([&](const BusinessDocument& document) { return document.id == id; });
        } else {
            documents.erase(first);
        }
        return;
    }
    std::shared_ptr<DocumentLookups> state = copiedLookups(documents);
    if (state && !removed->number.empty()) {
        // A group's highest number stays unless the removed document held it.
        const NumberGroup group = numberGroup(*removed);
        std::erase_if(state->highest, [&](const auto& known) {
            return known.first.first == group && known.second != 0 &&
                   NumberingSettings::highest(known.first.second, std::span<const std::string>(&removed->number, 1)) ==
                       known.second;
        });
    }
    std::shared_ptr<NumberCounts> numbers = movedNumbers(documents, removed.get(), nullptr);
    std::shared_ptr<OpenDocuments> open = documents.attachment<OpenDocuments>();
    if (open) {
        // The documents after the removed one move up a place.
        auto moved = std::make_shared<OpenDocuments>();
        moved->codes = open->codes;
        moved->positions.reserve(open->positions.size());
        for (const std::size_t at : open->positions) {
            if (at != first) moved->positions.push_back(at > first ? at - 1 : at);
        }
        open = std::move(moved);
    }
    documents.erase(first);
    if (index) {
        if (std::shared_ptr<IdIndex> next = index->removing(id)) documents.attach(std::move(next));
    }
    if (state) documents.attach(std::move(state));
    if (numbers) documents.attach(std::move(numbers));
    if (open) documents.attach(std::move(open));
}

} // namespace

void DocumentIndex::removeAll(RecordList<BusinessDocument>& documents, std::size_t first) {
    removeDocuments(documents, first, true);
}

void DocumentIndex::removeFirst(RecordList<BusinessDocument>& documents, std::size_t first) {
    removeDocuments(documents, first, false);
}

} // namespace kelvo
