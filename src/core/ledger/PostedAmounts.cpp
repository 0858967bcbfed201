#include "core/ledger/PostedAmounts.h"

#include <mutex>
#include <unordered_map>

namespace kelvo {

namespace {

// Attached to a state of the journal: the table a reader of that state made last, while some
// reader still holds it.
struct PostedAmountsSlot {
    std::mutex mutex;
    std::weak_ptr<const PostedAmounts> table;
};

// The table made or found last, kept so that the next reader of the same state (the next
// question an agent asks, the next screen shown) finds it although the readers before have
// let go of theirs. One table at most: states kept for undo hold none.
std::shared_ptr<const PostedAmounts> keptLast(std::shared_ptr<const PostedAmounts> table) {
    static std::mutex mutex;
    static std::shared_ptr<const PostedAmounts> last;
    const std::lock_guard guard(mutex);
    if (last != table) last = table;
    return table;
}

} // namespace

PostedAmounts::PostedAmounts(const RecordList<JournalEntry>& entries, int scale) : scale_(scale) {
    std::size_t lines = 0;
    for (const JournalEntry& entry : entries) {
        if (entry.status == EntryStatus::posted) lines += entry.lines.size();
    }
    rows_.reserve(lines);
    std::unordered_map<Uuid, std::uint32_t> numbers;
    for (const JournalEntry& entry : entries) {
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines) {
            const auto [found, added] =
                numbers.try_emplace(line.accountID, static_cast<std::uint32_t>(accounts_.size()));
            if (added) accounts_.push_back(line.accountID);
            rows_.push_back(Row{entry.date, found->second, line.reportingAmount(scale)});
        }
    }
}

std::shared_ptr<const PostedAmounts> PostedAmounts::of(const RecordList<JournalEntry>& entries, int scale) {
    const std::shared_ptr<PostedAmountsSlot> slot = entries.attachment<PostedAmountsSlot>(
        [](const RecordList<JournalEntry>&) { return std::make_shared<PostedAmountsSlot>(); });
    const std::lock_guard guard(slot->mutex);
    if (std::shared_ptr<const PostedAmounts> held = slot->table.lock(); held && held->scale() == scale) {
        return keptLast(std::move(held));
    }
    auto made = std::make_shared<const PostedAmounts>(entries, scale);
    slot->table = made;
    return keptLast(std::move(made));
}

} // namespace kelvo
