#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/views/attention/model/AttentionItem.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

struct JournalEntry;

/// The items of the drafts, kept by entry record across the states of the books one store passes
/// through: a draft an edit left alone keeps its item, so the list made after an edit costs a
/// look-up per draft and the items of the drafts that changed, not a money text and a
/// translation for each. The items hold for one language and number style: `clear` when either
/// changes. Owned by whoever makes the lists for the store (its feed).
class DraftItems {
public:
    /// The items of `drafts`, in their order, in books whose reporting currency is `reporting`:
    /// the kept item of each record asked for last time, else `make(draft)`. Keeps these and
    /// forgets the rest.
    template <class Make>
    std::vector<AttentionItem> items(const std::vector<std::shared_ptr<const JournalEntry>>& drafts,
                                     const CurrencyCode& reporting, Make make) {
        if (reporting != reporting_) clear();
        reporting_ = reporting;
        std::unordered_map<const JournalEntry*, Kept> next;
        next.reserve(drafts.size());
        std::vector<AttentionItem> result;
        result.reserve(drafts.size());
        for (const std::shared_ptr<const JournalEntry>& draft : drafts) {
            const auto found = kept_.find(draft.get());
            Kept kept = found != kept_.end() ? std::move(found->second) : Kept{draft, make(*draft)};
            result.push_back(kept.item);
            next.insert_or_assign(draft.get(), std::move(kept));
        }
        kept_ = std::move(next);
        return result;
    }
    /// Forgets every item.
    void clear() { kept_.clear(); }

private:
    // The record is held so that its address, the key, names no other record while kept.
    struct Kept {
        std::shared_ptr<const JournalEntry> record;
        AttentionItem item;
    };
    std::unordered_map<const JournalEntry*, Kept> kept_;
    CurrencyCode reporting_;
};

} // namespace kelvo
