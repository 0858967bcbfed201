/*
 * Explains the change in net income between two months by splitting revenue into recurring and
 * one-off parts and expenses by account. `incomeDrivers` gathers the figures of both months,
 * `topContact` and the counts from `expenseFigures` supply a contact for each driver, and small
 * changes are dropped before sorting. Each change is signed by its effect on income, so revenue
 * and expense drivers can be ranked together.
 */
#include "core/analytics/IncomeDrivers.h"

#include <algorithm>
#include <unordered_map>

#include "core/analytics/ProfitPeriods.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo {
namespace {

struct Range {
    LocalDate from;
    LocalDate to;
};

// The name of the contact whose rows add up to the most; the first such contact on a tie.
std::optional<std::string> topContact(const AnalyticsBooks& books, const std::vector<const RevenueRow*>& rows) {
    // Remembers the order in which contacts first appear, since the hash map has none. Rows of 300
    // for A, 500 for B and 200 for A tie at 500, and A wins.
    std::vector<Uuid> order;
    std::unordered_map<Uuid, Decimal> totals;
    for (const RevenueRow* row : rows) {
        if (!row->entry->contactID) continue;
        auto [it, added] = totals.try_emplace(*row->entry->contactID);
        if (added) order.push_back(*row->entry->contactID);
        it->second += row->amount;
    }
    const Uuid* best = nullptr;
    for (const Uuid& id : order) {
        if (best == nullptr || totals[id] > totals[*best]) best = &id;
    }
    if (best == nullptr) return std::nullopt;
    // If the books do not know the winning contact, the result is none; the runner-up is not
    // tried.
    const Contact* contact = books.contact(*best);
    return contact ? std::optional<std::string>(contact->name) : std::nullopt;
}

// Per expense account of the range: its net debit and, per contact, the entries naming it.
struct AccountFigures {
    Decimal amount;
    std::vector<std::pair<Uuid, std::int64_t>> contacts; // first-seen order
};

std::unordered_map<Uuid, AccountFigures> expenseFigures(const AnalyticsBooks& books, Range range) {
    std::unordered_map<Uuid, AccountFigures> figures;
    for (const EntryFacts& f : books.posted(range.from, range.to)) {
        // Holds one line per account, so an entry with three lines on the same account adds all
        // three amounts but counts once for its contact.
        std::unordered_map<Uuid, const JournalLine*> firstLine;
        for (const JournalLine& l : f.entry->lines) {
            const Account* a = books.account(l.accountID);
            if (a == nullptr || a->type != AccountType::expense || books.isInvestmentResult(a->id)) continue;
            figures[a->id].amount += l.reportingAmount(books.scale());
            firstLine.try_emplace(a->id, &l);
        }
        for (const auto& [accountID, line] : firstLine) {
            // The entry's own contact takes precedence. Otherwise the first line on the account
            // decides, and contacts on its later lines are not looked at.
            const std::optional<Uuid> contact = f.entry->contactID ? f.entry->contactID : line->contactID;
            if (!contact) continue;
            auto& counts = figures[accountID].contacts;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == *contact; });
            if (it == counts.end()) {
                counts.push_back({*contact, 1});
            } else {
                ++it->second;
            }
        }
    }
    return figures;
}

} // namespace

std::vector<IncomeDriver> incomeDrivers(const AnalyticsBooks& books, LocalDate month, LocalDate today) {
    const LocalDate start = month.startOfMonth();
    // The current month is cut at today while the month before is taken whole, so early in a month
    // the figures compare a part with a full month.
    const Range now{start, cutAtToday(start, start.endOfMonth(), today)};
    const LocalDate previousStart = start.addingMonths(-1);
    const Range before{previousStart, previousStart.endOfMonth()};

    std::vector<IncomeDriver> drivers;
    const std::vector<RevenueRow> nowRows = revenueByEntry(books, now.from, now.to);
    const std::vector<RevenueRow> beforeRows = revenueByEntry(books, before.from, before.to);
    for (const bool recurring : {true, false}) {
        IncomeDriver d;
        d.kind = recurring ? IncomeDriver::Kind::recurringRevenue : IncomeDriver::Kind::oneOffRevenue;
        d.name = recurring ? "Recurring revenue" : "One-off revenue";
        std::vector<const RevenueRow*> nowKind;
        std::vector<const RevenueRow*> beforeKind;
        for (const RevenueRow& r : nowRows) {
            if (r.recurring == recurring) {
                d.now += r.amount;
                nowKind.push_back(&r);
            }
        }
        for (const RevenueRow& r : beforeRows) {
            if (r.recurring == recurring) {
                d.before += r.amount;
                beforeKind.push_back(&r);
            }
        }
        d.change = d.now - d.before;
        // The contact comes from the month with the larger revenue: after a fall, it is the one
        // who brought the most before.
        d.contactName = topContact(books, d.now < d.before ? beforeKind : nowKind);
        drivers.push_back(std::move(d));
    }

    const auto nowFigures = expenseFigures(books, now);
    const auto beforeFigures = expenseFigures(books, before);
    for (const Account& account : books.ledger().accounts()) {
        const auto n = nowFigures.find(account.id);
        const auto b = beforeFigures.find(account.id);
        // An account whose debits and credits cancel out counts as having no figure for that
        // month.
        const bool hasNow = n != nowFigures.end() && !n->second.amount.isZero();
        const bool hasBefore = b != beforeFigures.end() && !b->second.amount.isZero();
        if (!hasNow && !hasBefore) continue;
        IncomeDriver d;
        d.kind = IncomeDriver::Kind::account;
        d.accountID = account.id;
        d.name = account.name;
        d.now = hasNow ? n->second.amount : Decimal();
        d.before = hasBefore ? b->second.amount : Decimal();
        // Reversed from the revenue case, because higher expenses lower income: rent going from
        // 1000 to 1200 gives a change of -200.
        d.change = d.before - d.now;
        const auto& side = d.now < d.before ? beforeFigures : nowFigures;
        // The chosen month may lack the account. With -50 before and nothing now, 0 is not below
        // -50, so the current month is searched and no contact is found.
        if (const auto found = side.find(account.id); found != side.end()) {
            const std::pair<Uuid, std::int64_t>* best = nullptr;
            for (const auto& c : found->second.contacts) {
                // Ranks contacts by number of entries, not by amount; on a tie the one seen first
                // stays.
                if (best == nullptr || c.second > best->second) best = &c;
            }
            if (best != nullptr) {
                if (const Contact* contact = books.contact(best->first)) d.contactName = contact->name;
            }
        }
        drivers.push_back(std::move(d));
    }

    const Decimal threshold = *Decimal::parse("0.005");
    // A change of exactly 0.005 is kept, in either direction.
    std::erase_if(drivers, [&](const IncomeDriver& d) { return d.change.magnitude() < threshold; });
    // Sorts by size regardless of sign, so -500 comes before 300. Equal sizes keep the order of
    // insertion: recurring revenue, one-off revenue, then accounts as the books list them.
    std::stable_sort(drivers.begin(), drivers.end(), [](const IncomeDriver& a, const IncomeDriver& b) {
        return a.change.magnitude() > b.change.magnitude();
    });
    return drivers;
}

} // namespace kelvo
