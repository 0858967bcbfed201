#include "core/history/Renumbering.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentNumbering.h"
#include "core/history/RecordImage.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/NumberingError.h"

namespace kelvo {

namespace {

// A number as tools match it: trimmed of spaces and tabs, letter case folded (ASCII numbers,
// nearly all of them, without ICU).
std::string renumberingKey(std::string_view number) {
    const std::string_view trimmed = trimmingSpacesAndTabs(number);
    if (!std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return UnicodeText::folded(trimmed, false);
    }
    std::string key(trimmed);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

// Whether `c` may continue a number's text, so that "INV-0007" is not found inside "INV-00071".
bool continuesNumber(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// `text` with every whole occurrence of `from` replaced by `to`.
std::string replacingNumber(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string result;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string::npos;) {
        const std::size_t end = found + from.size();
        const bool whole =
            (found == 0 || !continuesNumber(text[found - 1])) && (end == text.size() || !continuesNumber(text[end]));
        result.append(text, at, (whole ? found : end) - at);
        if (whole) result += to;
        at = end;
    }
    result.append(text, at, std::string::npos);
    return result;
}

// An entry's memos with a document's old number replaced; whether anything changed.
bool retext(JournalEntry& entry, const Renumbering& document) {
    bool changed = false;
    const auto replace = [&](std::string& text) {
        std::string replaced = replacingNumber(text, document.from, document.to);
        if (replaced == text) return;
        text = std::move(replaced);
        changed = true;
    };
    replace(entry.memo);
    for (JournalLine& line : entry.lines) {
        if (line.memo) replace(*line.memo);
    }
    return changed;
}

// The ids this side added or gave another number in `list`, in the order of `ours`.
template <typename T, typename Position>
std::vector<Uuid> candidates(std::span<const RecordChange> ours, std::string_view collection,
                             const RecordList<T>& mine, const RecordList<T>& base, Position position) {
    std::vector<Uuid> ids;
    for (const RecordChange& change : ours) {
        if (change.collection != collection || !change.after) continue;
        const std::optional<Uuid> id = Uuid::parse(change.id);
        if (!id) continue;
        const std::optional<std::size_t> here = position(mine, *id);
        if (!here) continue;
        const std::string key = renumberingKey(mine[*here].number);
        if (key.empty()) continue;
        if (const std::optional<std::size_t> before = position(base, *id);
            before && renumberingKey(base[*before].number) == key) {
            continue; // on disk with this number already
        }
        ids.push_back(*id);
    }
    return ids;
}

// The image `image` of a record of type `T` with `renumbering` applied when it carries the old
// number, and `retexts` (documents' numbers in memos) for an entry; none when it stays.
template <typename T>
std::optional<std::string> rewritten(const std::string& image, const Renumbering* renumbering,
                                     const std::vector<const Renumbering*>& retexts) {
    std::optional<T> record = readRecordImage<T>(image);
    if (!record) return std::nullopt;
    bool changed = false;
    if (renumbering != nullptr && renumberingKey(record->number) == renumberingKey(renumbering->from)) {
        record->number = renumbering->to;
        changed = true;
    }
    if constexpr (std::is_same_v<T, JournalEntry>) {
        for (const Renumbering* document : retexts) changed = retext(*record, *document) || changed;
    }
    if (!changed) return std::nullopt;
    return recordImage(*record);
}

// Brings the change sets of this side that are not on disk in line with the records as they
// now are: images of renumbered records and of the entries whose memos changed, and titles.
void rewriteHistory(Workspace& merged, const Workspace& base, const std::vector<Renumbering>& done,
                    const std::unordered_map<Uuid, std::vector<const Renumbering*>>& retexted) {
    std::unordered_map<std::string, const Renumbering*> byID;
    for (const Renumbering& renumbering : done) byID.emplace(renumbering.id.toString(), &renumbering);
    std::unordered_map<std::string, std::vector<const Renumbering*>> retextByID;
    for (const auto& [id, documents] : retexted) retextByID.emplace(id.toString(), documents);
    std::unordered_set<Uuid> onDisk;
    onDisk.reserve(base.history.size());
    for (const ChangeSet& set : base.history) onDisk.insert(set.id);
    static const std::vector<const Renumbering*> none;
    for (std::size_t i = merged.history.size(); i-- > 0;) {
        if (onDisk.contains(merged.history[i].id)) continue;
        ChangeSet set = merged.history[i];
        bool changed = false;
        for (RecordChange& change : set.changes) {
            const bool entry = change.collection == "entries";
            if (!entry && change.collection != "documents") continue;
            const auto renumbered = byID.find(change.id);
            const auto texts = entry ? retextByID.find(change.id) : retextByID.end();
            if (renumbered == byID.end() && texts == retextByID.end()) continue;
            const Renumbering* renumbering = renumbered == byID.end() ? nullptr : renumbered->second;
            const std::vector<const Renumbering*>& retexts = texts == retextByID.end() ? none : texts->second;
            for (std::optional<std::string>* image : {&change.before, &change.after}) {
                if (!*image) continue;
                std::optional<std::string> replaced =
                    entry ? rewritten<JournalEntry>(**image, renumbering, retexts)
                          : rewritten<BusinessDocument>(**image, renumbering, retexts);
                if (!replaced) continue;
                *image = std::move(replaced);
                changed = true;
            }
            if (renumbering != nullptr) {
                std::string target = replacingNumber(set.summary.target, renumbering->from, renumbering->to);
                changed = changed || target != set.summary.target;
                set.summary.target = std::move(target);
            }
        }
        if (changed) merged.history.replace(i, std::move(set));
    }
}

} // namespace

std::vector<Renumbering> renumberClashes(Workspace& merged, const Workspace& base, const Workspace& mine,
                                         std::span<const RecordChange> ours) {
    std::vector<Renumbering> done;
    std::unordered_map<Uuid, std::vector<const Renumbering*>> retexted;

    const std::vector<Uuid> entries = candidates(ours, "entries", mine.entries, base.entries, JournalIndex::firstPosition);
    if (!entries.empty()) {
        // How many entries of the merged books carry each number this side gave.
        std::unordered_map<std::string, std::size_t> carriers;
        for (const Uuid& id : entries) {
            carriers.emplace(renumberingKey(mine.entries[*JournalIndex::firstPosition(mine.entries, id)].number), 0);
        }
        for (const JournalEntry& entry : merged.entries) {
            if (const auto found = carriers.find(renumberingKey(entry.number)); found != carriers.end()) {
                ++found->second;
            }
        }
        for (const Uuid& id : entries) {
            const std::optional<std::size_t> at = JournalIndex::firstPosition(merged.entries, id);
            if (!at) continue;
            JournalEntry entry = merged.entries[*at];
            std::size_t& carrying = carriers[renumberingKey(entry.number)];
            if (carrying < 2) continue;
            std::string next;
            try {
                next = nextEntryNumber(merged, entry.date);
            } catch (const NumberingError&) {
                continue; // the series is used up: the number stays, as the user would have to type one
            }
            --carrying;
            done.push_back(Renumbering{Renumbering::Kind::entry, id, entry.number, next});
            entry.number = std::move(next);
            JournalIndex::replace(merged.entries, *at, std::move(entry));
        }
    }

    const std::vector<Uuid> documents =
        candidates(ours, "documents", mine.documents, base.documents, DocumentIndex::firstPosition);
    // Pointers into `done` are taken once it no longer grows.
    std::vector<std::size_t> documentsDone;
    for (const Uuid& id : documents) {
        const std::optional<std::size_t> at = DocumentIndex::firstPosition(merged.documents, id);
        if (!at) continue;
        BusinessDocument document = merged.documents[*at];
        if (!numberInUse(merged, document.number, document.kind, document.id)) continue;
        std::optional<std::string> next = nextNumber(merged, document, document.issueDate);
        if (!next) continue;
        documentsDone.push_back(done.size());
        done.push_back(Renumbering{Renumbering::Kind::document, id, document.number, *next});
        document.number = std::move(*next);
        DocumentIndex::replace(merged.documents, *at, std::move(document));
    }
    for (const std::size_t index : documentsDone) {
        const Renumbering& renumbering = done[index];
        const BusinessDocument& document =
            merged.documents[*DocumentIndex::firstPosition(merged.documents, renumbering.id)];
        std::vector<Uuid> written = document.postedEntryIDs();
        for (const Payment& payment : document.payments) written.push_back(payment.entryID);
        for (const Uuid& entryID : written) {
            // Entries on disk keep their memos: they are the other program's, or were saved so.
            if (JournalIndex::firstPosition(base.entries, entryID)) continue;
            const std::optional<std::size_t> at = JournalIndex::firstPosition(merged.entries, entryID);
            if (!at) continue;
            JournalEntry entry = merged.entries[*at];
            if (!retext(entry, renumbering)) continue;
            JournalIndex::replace(merged.entries, *at, std::move(entry));
            retexted[entryID].push_back(&renumbering);
        }
    }

    if (!done.empty()) rewriteHistory(merged, base, done, retexted);
    return done;
}

} // namespace kelvo
