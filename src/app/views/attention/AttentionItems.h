#pragma once

#include <cstddef>
#include <vector>

#include "app/views/attention/model/AttentionItem.h"
#include "app/views/attention/model/DraftItems.h"

namespace kelvo {

class AppStore;
struct Workspace;
class LocalDate;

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
