#include "core/ledger/AccountLines.h"

namespace kelvo {

std::shared_ptr<const AccountLines> AccountLines::of(const RecordList<JournalEntry>& entries) {
    return entries.attachment<AccountLines>([](const RecordList<JournalEntry>& list) {
        auto index = std::make_shared<AccountLines>();
        std::size_t position = 0;
        for (auto it = list.begin(); it != list.end(); ++it, ++position) {
            const std::shared_ptr<const JournalEntry>& entry = it.element();
            for (std::uint32_t i = 0; i < entry->lines.size(); ++i)
                index->byAccount_[entry->lines[i].accountID].push_back({entry, i, position});
        }
        return index;
    });
}

std::span<const AccountLines::Line> AccountLines::lines(const Uuid& accountID) const {
    const auto found = byAccount_.find(accountID);
    if (found == byAccount_.end()) return {};
    return found->second;
}

std::size_t AccountLines::entryCount(const Uuid& accountID) const {
    std::size_t count = 0;
    const JournalEntry* last = nullptr;
    for (const Line& line : lines(accountID)) {
        if (line.entry.get() == last) continue;
        last = line.entry.get();
        ++count;
    }
    return count;
}

} // namespace kelvo
