#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/views/attention/model/AttentionItem.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class AppStore;
struct JournalEntry;
struct Workspace;
class LocalDate;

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

/// What in the open books needs the user, in the order the attention list shows it: the money
/// items with an amount, then those without, then the items from AI apps, then the books' own.
/// Within a group the items keep the order of their kinds (setup proposals, changes waiting
/// for approval, agent changes to look over, overdue invoices, drafts, bills due, budgets over,
/// taxes owed, goals needing action, stale prices, maturities, the month-end revaluation) and,
/// within a kind, the books' order. No cap: every matching record has its item.
///
/// A pure function of the store's books, its day and the members it reads (`contact`,
/// `changeTitle`), but for the drafts' items taken from `drafts` when given; nothing else is
/// kept, so call it once per refresh and hand the list on. One walk of the documents, one ledger
/// view for the taxes owed, budgets and goals; the drafts come from the posted amounts' table
/// of the books' state; investments are valued only when the books hold any. Each item's
/// `perform` holds the store through a `QPointer`.
[[nodiscard]] std::vector<AttentionItem> attentionItems(AppStore& store, DraftItems* drafts = nullptr);

/// How many items `attentionItems` gives for the store now, without making the drafts' items
/// (their number is the count of draft entries the posted amounts' table keeps): what the bell
/// of a closed list shows, on books of many drafts.
[[nodiscard]] std::size_t attentionCount(AppStore& store);

/// The investment items (stale prices, maturities, the month-end revaluation) of `books` on
/// `today`, in that order; empty without holdings. Part of `attentionItems`.
[[nodiscard]] std::vector<AttentionItem> investmentAttention(AppStore& store, const Workspace& books, LocalDate today);

/// The last day of the month before `today`'s: the month end a revaluation is offered for.
[[nodiscard]] LocalDate revaluationMonthEnd(LocalDate today);

} // namespace kelvo
