/*
 * Turns the state of the books into the list of things that need the user, each item with its
 * texts, group, amount and an action on the store. `gathered` runs the builders for held requests,
 * agents' work, documents, drafts, planning, taxes and investments in a fixed order.
 * `attentionItems` then sorts the result by group, while `attentionCount` runs the same builders
 * but takes the number of drafts from the table of posted amounts. The builders read one copy of
 * the books; the actions run later, so they carry ids and a weak pointer to the store instead of
 * references into that copy.
 */
#include "app/views/attention/AttentionItems.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include <QPointer>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/store/state/ActivityState.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/attention/model/AttentionTexts.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentFigures.h"
#include "core/history/AgentReview.h"
#include "core/investments/HoldingPositions.h"
#include "core/investments/PaymentSchedule.h"
#include "core/investments/Revaluation.h"
#include "core/ledger/JournalIndex.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/PostedAmounts.h"
#include "core/money/Format.h"
#include "core/planning/Budgets.h"
#include "core/planning/GoalStatus.h"
#include "core/records/AgentProposal.h"
#include "core/records/PendingChange.h"
#include "core/tax/TaxAccountOwed.h"

namespace kelvo {

namespace {

using Items = std::vector<AttentionItem>;

// An item's action on the store, run only while the store lives.
std::function<void()> onStore(AppStore& store, std::function<void(AppStore&)> action) {
    // `QPointer` turns null when the store is destroyed, so an action kept by a list that outlives
    // the store does nothing.
    return [weak = QPointer<AppStore>(&store), action = std::move(action)] {
        if (weak) action(*weak);
    };
}

std::function<void()> opening(AppStore& store, Screen screen) {
    return onStore(store, [screen](AppStore& s) { s.setScreen(screen); });
}

std::function<void()> showing(AppStore& store, EditorSheet sheet) {
    return onStore(store, [sheet = std::move(sheet)](AppStore& s) { s.setSheet(sheet); });
}

// What the program opened by itself while the user typed, held back until they open it: a
// program's request to connect, an agent's request to make books, an alert.
void addHeldAsks(Items& items, AppStore& store) {
    // The id and the action both go by the kind, not by the single request, so two held requests
    // of one kind would share an id. A request without a title function gets an empty title.
    for (const HeldAsk& held : store.heldAsks()) {
        const bool alert = held.kind == UnaskedAsk::alert;
        items.push_back({"held-" + std::to_string(static_cast<int>(held.kind)),
                         alert ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("sparkles"),
                         alert ? ColorRole::warning : ColorRole::info, held.title ? held.title() : QString(), QString(),
                         textKey("Review"), alert ? AttentionGroup::books : AttentionGroup::ai, std::nullopt, false,
                         std::nullopt, onStore(store, [kind = held.kind](AppStore& s) { s.showHeldAsk(kind); })});
    }
}

// Kinds 1 to 3: what agents left for the user.
void addAgentWork(Items& items, AppStore& store, const Workspace& books) {
    for (const AgentProposal& proposal : books.proposals) {
        items.push_back({"proposal-" + proposal.id.toString(), QStringLiteral("sparkles"), ColorRole::accentText,
                         tr("%@ proposed a setup for %@", agentName(proposal.agent), books.name),
                         BidiText::joined(proposalParts(proposal, books.profile.openingDate)),
                         textKey("Review"), AttentionGroup::ai, std::nullopt, false, std::nullopt,
                         showing(store, EditorSheet{sheets::Proposal{proposal.id}})});
    }

    // Agents by name, compared by character code; each agent's changes in the books' order.
    std::map<std::string, std::vector<const PendingChange*>> byAgent;
    // The map holds pointers into `books.pending`, so the books must stay unchanged until the loop
    // below is done.
    for (const PendingChange& change : books.pending) byAgent[change.agent].push_back(&change);
    for (const auto& [agent, changes] : byAgent) {
        // A single change is named by its own title, several by their number: three changes of one
        // agent make one item that says 3, not three items.
        const QString sub = changes.size() == 1
                                ? pendingTitle(*changes.front(), books)
                                : trn("%ld changes to approve or decline", "1 change to approve or decline", static_cast<long>(changes.size()));
        items.push_back({"pending-" + agent, QStringLiteral("sparkles"), ColorRole::info,
                         tr("%@ is waiting for you", agentName(agent)), sub, textKey("Review"), AttentionGroup::ai, std::nullopt,
                         false, std::nullopt, showing(store, EditorSheet{sheets::Pending{}})});
    }

    const RecordList<ChangeSet> review = awaitingReview(books);
    // Must come before `front()`, which needs a list that isn't empty. However many change sets
    // wait, they make one item.
    if (!review.empty()) {
        const ChangeSet& only = review.front();
        const QString title = review.size() == 1
                                  ? tr("%@: %@", authorName(only.author), store.changeTitle(only))
                                  : trn("%ld changes by AI apps to look over", "1 change by AI apps to look over", static_cast<long>(review.size()));
        items.push_back({"review", QStringLiteral("sparkles"), ColorRole::info, title,
                         tr("Already in your books · each can be undone"), textKey("Review"), AttentionGroup::ai,
                         std::nullopt, false, std::nullopt, onStore(store, [](AppStore& s) {
                             // The tab is chosen before the screen is switched, so it is already
                             // set when the agents screen opens.
                             s.editState<ActivityState>([](ActivityState& state) { state.activityTab = "To review"; });
                             s.setScreen(Screen::agents);
                         })});
    }
}

// The overdue invoices (kind 4) and the bills due within a week (kind 6), in one walk of the
// documents.
struct DocumentItems {
    std::optional<AttentionItem> overdue;
    Items bills;
};

// Looks at issued documents alone. Overdue invoices are gathered into one item with a total, while
// a document of another kind that is due soon gets an item of its own. An invoice never reaches
// the bill branch, even when it isn't overdue.
DocumentItems documentItems(AppStore& store, const Workspace& books, LocalDate today, std::span<const TaxCode> codes) {
    DocumentItems result;
    QStringList overdueNumbers;
    Decimal overdueTotal;
    // The last due date that still counts: on 10 March it is 17 March, that day included. There is
    // no lower limit, so an unpaid bill whose due date has passed stays in the list.
    const LocalDate billHorizon = today.addingDays(7);
    // The contacts by id, made when the first bill needs its contact's name.
    std::optional<std::unordered_map<Uuid, const Contact*>> contacts;
    for (const BusinessDocument& document : books.documents) {
        if (document.status != DocumentStatus::issued) continue;
        if (document.kind == DocumentKind::invoice) {
            const Decimal overdue = overdueAmount(document, today, codes);
            if (overdue <= Decimal() || isPaid(document, codes)) continue;
            // Isolated as left-to-right, so the digits and dashes of a number keep their order
            // inside right-to-left text.
            overdueNumbers << BidiText::leftToRight(QString::fromStdString(document.number));
            // Each amount is brought into the reporting currency before it is added, since the
            // invoices may be in different currencies and one total is shown for them all.
            overdueTotal += overdueInReporting(overdue, document, books.reporting);
        } else if (document.dueDate <= billHorizon && !isPaid(document, codes)) {
            if (!contacts) {
                contacts.emplace();
                // `try_emplace` keeps the first contact should two share an id. The map points
                // into `books.contacts`, which outlives it.
                for (const Contact& contact : books.contacts) contacts->try_emplace(contact.id, &contact);
            }
            const Contact* contact = nullptr;
            if (document.contactID) {
                const auto found = contacts->find(*document.contactID);
                // A contact id that isn't in the books leaves the pointer null, and the title then
                // uses the document's number in place of a name.
                if (found != contacts->end()) contact = found->second;
            }
            // What is left to pay, in the bill's own currency: 500 billed less 200 paid and 50
            // credited leaves 250. It is shown as −250, because the money goes out.
            const Decimal open = document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
            result.bills.push_back(
                {"bill-" + document.id.toString(), QStringLiteral("doc.plaintext"), ColorRole::warning,
                 tr("%@ bill due %@", contact ? contact->name : document.number, shortDate(document.dueDate)),
                 QString::fromStdString(document.number), textKey("Pay"), AttentionGroup::money,
                 moneyText(-open, document.currency), true, std::nullopt,
                 showing(store, EditorSheet{sheets::Payment{document.id}}), true});
        }
    }
    if (!overdueNumbers.isEmpty()) {
        const long count = overdueNumbers.size();
        result.overdue = AttentionItem{"overdue",
                                       QStringLiteral("exclamationmark.shield"),
                                       ColorRole::negative,
                                       trn("%ld invoices overdue", "1 invoice overdue", count),
                                       ListText::joined(overdueNumbers),
                                       textKey("Open"),
                                       AttentionGroup::money,
                                       moneyText(overdueTotal, books.reporting),
                                       false,
                                       std::nullopt,
                                       opening(store, Screen::invoices)};
    }
    return result;
}

// The books' draft entries in their order, from the table of posted amounts every reader of the
// books' state shares, which follows an edit by the entries it changed: an edit costs the
// drafts, not a walk of the journal.
std::vector<std::shared_ptr<const JournalEntry>> draftsInBooksOrder(const Workspace& books) {
    // Pairs each draft with its position in the books, because the order of the table's drafts
    // isn't relied on.
    std::vector<std::pair<std::size_t, std::shared_ptr<const JournalEntry>>> placed;
    const std::shared_ptr<const PostedAmounts> table = PostedAmounts::of(books.entries, books.reporting.minorUnits());
    for (const std::shared_ptr<const JournalEntry>& draft : table->draftEntries()) {
        const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, draft->id);
        // Compares addresses, not ids: the position found is that of the first record with this
        // id, which may be a different record from the draft. In that case the result comes wholly
        // from the walk, and what was placed so far is dropped.
        if (!at || &books.entries[*at] != draft.get()) {
            // A draft behind another record of its id (merged books): its place takes the walk.
            std::vector<std::shared_ptr<const JournalEntry>> walked;
            for (auto it = books.entries.begin(); it != books.entries.end(); ++it)
                if (it->status == EntryStatus::draft) walked.push_back(it.element());
            return walked;
        }
        placed.emplace_back(*at, draft);
    }
    // Each draft that got here sits at its own position, so no two are equal and the position
    // alone settles the order.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<const JournalEntry>> drafts;
    drafts.reserve(placed.size());
    for (auto& [at, draft] : placed) drafts.push_back(std::move(draft));
    return drafts;
}

// Kind 5: every draft entry, an agent's under "From AI apps".
AttentionItem draftItem(AppStore& store, const Workspace& books, const JournalEntry& entry) {
    // Decides the symbol, the title and the group together, so that an agent's draft reads the
    // same way in all three. An agent's title names the agent; any other draft is named by its
    // entry number alone.
    const bool byAgent = entry.source.kind() == EntrySource::Kind::agent;
    return {"draft-" + entry.id.toString(), byAgent ? QStringLiteral("sparkles") : QStringLiteral("doc.badge.clock"),
            ColorRole::accentText,
            byAgent ? tr("%@ drafted %@", agentName(entry.source.text()), entry.number) : tr("%@ is a draft", entry.number),
            QString::fromStdString(entry.memo), textKey("Review"),
            byAgent ? AttentionGroup::ai : AttentionGroup::books, moneyText(entry.totalDebits(2), books.reporting),
            false, std::nullopt, onStore(store, [id = entry.id](AppStore& s) {
                ScreenHandOver::showEntry(s, id);
            })};
}

// With `kept` the items go through that cache, which gets `make` to build an item from an entry;
// without it each draft's item is built anew.
void addDrafts(Items& items, AppStore& store, const Workspace& books, DraftItems* kept) {
    const std::vector<std::shared_ptr<const JournalEntry>> drafts = draftsInBooksOrder(books);
    const auto make = [&](const JournalEntry& entry) { return draftItem(store, books, entry); };
    if (kept) {
        std::vector<AttentionItem> made = kept->items(drafts, books.reporting, make);
        // `made` is this function's own vector, so moving the items out of it takes nothing from a
        // list held elsewhere.
        std::move(made.begin(), made.end(), std::back_inserter(items));
        return;
    }
    for (const std::shared_ptr<const JournalEntry>& draft : drafts) items.push_back(make(*draft));
}

// Kinds 7 to 9: budgets over, taxes owed and goals needing action, read from one ledger view.
void addPlanningAndTax(Items& items, AppStore& store, const Workspace& books, LocalDate today) {
    const bool hasGoals =
        std::any_of(books.goals.begin(), books.goals.end(), [](const Goal& g) { return !g.isArchived; });
    // Asks just whether a tax code has an account to pay from, which is cheap to tell. Whether
    // anything is owed on it shows later, from the balances.
    const bool owesTax = std::any_of(books.taxCodes.begin(), books.taxCodes.end(),
                                     [](const TaxCode& code) { return code.payableAccountID.has_value(); });
    // The analytic view, which carries a ledger of its own, only where budgets or goals need it.
    std::optional<AnalyticsBooks> analytics;
    std::optional<Ledger> plain;
    if (!books.budgets.empty() || hasGoals) {
        analytics.emplace(books);
    } else if (owesTax) {
        plain.emplace(ledgerOf(books));
    }
    // Null only when there are no budgets, no open goals and no tax code with a payable account.
    // So it can be dereferenced under `owesTax`, and `analytics` is set wherever the budget and
    // goal blocks below use it.
    const Ledger* ledger = analytics ? &analytics->ledger() : plain ? &*plain : nullptr;

    if (!books.budgets.empty()) {
        for (const BudgetStatus& status : budgetStatus(*analytics, today)) {
            if (!status.isOver()) continue;
            // Spending 500 of a monthly 400 gives 125. A budget of zero can be over as well, and
            // it shows 0 instead of dividing by zero.
            const Decimal percent =
                status.budget.monthly > Decimal() ? status.actual / status.budget.monthly * Decimal(100) : Decimal();
            const QString sub = BidiText::joined(
                {tr("%@ of %@", moneyText(status.actual, books.reporting), moneyText(status.budget.monthly, books.reporting)),
                 isolated(QString::fromStdString(Format::percentFigure(percent, 0)))});
            items.push_back({"budget-" + status.budget.id.toString(),
                             QStringLiteral("gauge.with.dots.needle.67percent"), ColorRole::warning,
                             tr("%@ over budget", status.account.name), sub, textKey("Review"), AttentionGroup::money,
                             std::nullopt, false, std::nullopt, opening(store, Screen::planner)});
        }
    }

    if (owesTax) {
        for (const auto& [code, balance] : taxAccountsOwed(books, *ledger, today)) {
            // A code whose account is settled, or has a balance below zero, makes no item.
            if (balance <= Decimal()) continue;
            // "owed" says which way the money goes, so the amount carries no sign, as the
            // Accounts card writes a card's balance.
            items.push_back({"tax-" + code->id.toString(), QStringLiteral("building.columns"), ColorRole::textSecondary,
                             trc("%@ owed", "a tax", code->name), tr("Code %@", code->code), textKey("Pay"),
                             AttentionGroup::money, moneyText(balance, books.reporting), true, std::nullopt,
                             opening(store, Screen::taxes)});
        }
    }

    if (hasGoals) {
        for (const Goal& goal : books.goals) {
            if (goal.isArchived) continue;
            const GoalStatus::State state = goalStatus(*analytics, goal, today).state;
            // Goals in any other state need nothing from the user and are passed over.
            if (state != GoalStatus::State::behind && state != GoalStatus::State::breached) continue;
            items.push_back({"goal-" + goal.id.toString(), QStringLiteral("target"), ColorRole::warning,
                             state == GoalStatus::State::behind ? tr("Goal behind") : tr("Guardrail breached"),
                             goalDisplayName(goal, books.reporting), textKey("Open"), AttentionGroup::books,
                             std::nullopt, false, std::nullopt, opening(store, Screen::goals)});
        }
    }
}

} // namespace

// The last day of the month before today's, even when today is itself a month end: 15 March and 31
// March both give the end of February, and 1 January gives 31 December.
LocalDate revaluationMonthEnd(LocalDate today) { return today.startOfMonth().addingDays(-1); }

// Gives, in this order, the positions that need a price, the holdings that mature soon and at most
// one item for revaluing at the month end. The later returns skip just that last item and keep
// those already made.
std::vector<AttentionItem> investmentAttention(AppStore& store, const Workspace& books, LocalDate today) {
    std::vector<AttentionItem> items;
    if (books.holdings.empty()) return items;

    // Kind 10: market-valued positions whose price is missing or over a month old.
    for (const HoldingPosition& position : positions(books, today, std::nullopt, false)) {
        // Positions valued by another method are passed over even when stale. For those left, a
        // price that exists is described by its age in days, and a missing one by its absence.
        if (!position.isStale || position.valuation != InvestmentValuation::market) continue;
        const std::string& name = position.holding.name;
        items.push_back(
            {"price-" + position.holding.id.toString(), QStringLiteral("tag"), ColorRole::warning,
             position.price
                 ? trn("%2$@ price is %1$ld days old", "%2$@ price is 1 day old",
                       static_cast<long>(today.daysSince(position.price->date)), name)
                 : tr("%@ has no price yet", name),
             tr("Its value on Investments and in your reports is out of date"), textKey("Update"),
             AttentionGroup::books, std::nullopt, false, std::nullopt, showing(store, EditorSheet{sheets::Prices{}}),
             true});
    }

    // Kind 11: repayments within 30 days, with the interest paid on the same day.
    const std::vector<InvestmentCashEvent> events = investmentCashEvents(books, today, today.addingDays(30));
    // Goes through the events once more for each maturity to add up the income of the same holding
    // on the same day. With 10,000 coming back and 150 of income that day, the note names both;
    // with no income it names the repayment alone. The figures stand in the note and the item's
    // amount stays empty, so `attentionItems` sorts it behind the money items that have one.
    for (const InvestmentCashEvent& event : events) {
        if (event.kind != InvestmentCashEvent::Kind::maturity) continue;
        Decimal interest;
        for (const InvestmentCashEvent& other : events) {
            if (other.kind == InvestmentCashEvent::Kind::income && other.holding.id == event.holding.id &&
                other.date == event.date)
                interest += other.amount;
        }
        const QString back = moneyText(event.amount, books.reporting);
        items.push_back({"maturity-" + event.holding.id.toString(), QStringLiteral("calendar.badge.clock"),
                         ColorRole::info, tr("%@ matures %@", event.holding.name, shortDate(event.date)),
                         interest > Decimal()
                             ? tr("%@ + %@ interest back · or renew it", back, moneyText(interest, books.reporting))
                             : tr("%@ back · or renew it", back),
                         textKey("Open"), AttentionGroup::money, std::nullopt, false, std::nullopt,
                         onStore(store, [id = event.holding.id](AppStore& s) {
                             // The holding is put in focus before the screen is switched, so the
                             // focus is already set when the investments screen opens.
                             s.setFocusRecordID(id);
                             s.setScreen(Screen::investments);
                         })});
    }

    // Kind 12: the last month end, unless closed or before the books open, when prices moved.
    const LocalDate monthEnd = revaluationMonthEnd(today);
    // With a month end of 31 March, books closed through 31 March or later have nothing left to
    // revalue there. Books that open on 31 March itself are left out by the next line too, not
    // just those that open later.
    if (books.closedThrough && *books.closedThrough >= monthEnd) return items;
    if (books.profile.openingDate && monthEnd <= *books.profile.openingDate) return items;
    // Works out the changes without applying them, just to count them; none means no item.
    const long count = static_cast<long>(revaluationChanges(books, monthEnd).size());
    if (count == 0) return items;
    const QString day = shortDate(monthEnd);
    items.push_back(
        {"revalue-" + monthEnd.toString(), QStringLiteral("arrow.triangle.2.circlepath"), ColorRole::textSecondary,
         tr("Revalue investments for %@", Format::date(monthEnd, "LLLL", false)),
         trn("%ld holdings at market haven’t been revalued for the month end",
             "1 holding at market hasn’t been revalued for the month end", count),
         textKey("Revalue"), AttentionGroup::books, std::nullopt, false,
         AttentionConfirm{count == 1 ? tr("Revalue 1 holding at %@ market prices?", day)
                                     : trn("Revalue %ld holdings at %@ market prices?",
                                           "Revalue 1 holding at %2$@ market prices?", count, day),
                          tr("Revalue")},
         onStore(store, [monthEnd](AppStore& s) {
             // Uses the month end captured when the item was made, so the action covers the day
             // its question names even if the date has moved on. The holdings are worked out
             // afresh from the books as they are when the user confirms.
             s.perform(QStringLiteral("Couldn’t revalue the investments"),
                       [monthEnd](Workspace& books) { (void)revalueHoldings(books, monthEnd, EntrySource::manual()); });
         }),
         true});
    return items;
}

namespace {

// The items of every kind in the order of their kinds, the drafts' put in by `addDrafts(items)`
// at their place.
template <class AddDrafts>
Items gathered(AppStore& store, const Workspace& books, AddDrafts addDrafts) {
    // Read once, so that all the builders judge due dates, prices and goals by the same day.
    const LocalDate today = store.today();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    Items items;
    addHeldAsks(items, store);
    addAgentWork(items, store, books);
    // One walk gives both the overdue item and the bills, but the drafts belong between them, so
    // the bills are held back until the drafts are in.
    DocumentItems documents = documentItems(store, books, today, codes);
    if (documents.overdue) items.push_back(std::move(*documents.overdue));
    addDrafts(items);
    std::move(documents.bills.begin(), documents.bills.end(), std::back_inserter(items));
    addPlanningAndTax(items, store, books, today);
    Items investments = investmentAttention(store, books, today);
    std::move(investments.begin(), investments.end(), std::back_inserter(items));
    return items;
}

} // namespace

// `drafts` is the cache for the items of draft entries, and may be null. The items are gathered by
// kind first and sorted by group afterwards.
std::vector<AttentionItem> attentionItems(AppStore& store, DraftItems* drafts) {
    // One copy of the books for the whole build: it shares every list with the store's.
    const Workspace books = store.workspace();
    Items items = gathered(store, books, [&](Items& into) { addDrafts(into, store, books, drafts); });
    // By group; in the money group the items with an amount before those without.
    const auto rank = [](const AttentionItem& item) {
        // Doubling leaves a free place after each group: group 1 would take ranks 2 and 3, and
        // group 2 starts at 4. The money group uses the second place for items without an amount,
        // so they come last in it without running into the next group.
        const int group = static_cast<int>(item.group);
        return group * 2 + (item.group == AttentionGroup::money && !item.amount ? 1 : 0);
    };
    // Must be stable: items of equal rank keep the order in which `gathered` put them, which is by
    // kind and, within a kind, the order of its builder.
    std::stable_sort(items.begin(), items.end(),
                     [&rank](const AttentionItem& a, const AttentionItem& b) { return rank(a) < rank(b); });
    return items;
}

// Has to agree with the size of `attentionItems`. It runs the same builders, so a kind added to
// `gathered` is counted too, and it skips the sorting, which doesn't alter the number.
std::size_t attentionCount(AppStore& store) {
    const Workspace books = store.workspace();
    // Every draft entry has its item, its record behind another of its id or not.
    const std::size_t drafts = PostedAmounts::of(books.entries, books.reporting.minorUnits())->drafts();
    // The empty function stands in the drafts' place, so no draft item is built; their number is
    // added from the table instead.
    return gathered(store, books, [](Items&) {}).size() + drafts;
}

} // namespace kelvo
