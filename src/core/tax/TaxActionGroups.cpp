/*
 * Sorts tax returns by what has to be done next, and derives the page's totals and the history of
 * finished years from the same list. The grouping rule for a single return is the base: the group
 * lists call it for each return, and the summary calls it to decide what counts as overdue, so the
 * two agree. Each result depends on the day passed in, and one call should use one day throughout.
 * The overloads that take the books build the returns first and hand them to the overloads that
 * take a list.
 */
#include "core/tax/TaxActionGroups.h"

#include <algorithm>
#include <map>

#include "core/books/WorkspaceCore.h"
#include "core/dates/FiscalYear.h"

namespace kelvo {

namespace {

// The date a return is listed by: its due date, else its period end.
LocalDate keyDate(const TaxReturn& taxReturn) { return taxReturn.period.due.value_or(taxReturn.period.end); }

// A return not yet filed (or part paid without a filed date) follows its dates; one past its
// due date is overdue only with something still to pay, else it is ready to file (a refund to
// claim, or collected and reclaimed tax that nets to nothing).
TaxActionGroup byDates(const TaxReturn& taxReturn, LocalDate today) {
    // The last day of the period still counts as collecting; a period ending on 31 March can be
    // filed from 1 April.
    if (today <= taxReturn.period.end) return TaxActionGroup::collecting;
    if (taxReturn.period.due && *taxReturn.period.due < today && taxReturn.remaining().signum() > 0)
        return TaxActionGroup::overdue;
    return TaxActionGroup::readyToPay;
}

} // namespace

std::optional<TaxActionGroup> taxActionGroup(const TaxReturn& taxReturn, LocalDate today) {
    if (!taxReturn.isOpen(today)) return std::nullopt;
    switch (taxReturn.status(today)) {
    case TaxReturn::Status::collecting: return TaxActionGroup::collecting;
    case TaxReturn::Status::due:
    // The status alone doesn't settle these two: an overdue return with nothing left to pay, for
    // example, belongs with those ready to file.
    case TaxReturn::Status::overdue: return byDates(taxReturn, today);
    case TaxReturn::Status::filed: return TaxActionGroup::filedToPay;
    case TaxReturn::Status::partPaid:
        // A payment can be recorded without a filed date, and only a filed date puts the return
        // among the filed ones.
        if (taxReturn.filing && taxReturn.filing->filedOn) return TaxActionGroup::filedToPay;
        return byDates(taxReturn, today);
    case TaxReturn::Status::changed: return TaxActionGroup::changedSinceFiling;
    case TaxReturn::Status::paid:
    case TaxReturn::Status::refunded:
    case TaxReturn::Status::nothingToPay: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::int64_t> daysLate(const TaxReturn& taxReturn, LocalDate today) {
    const std::optional<LocalDate>& due = taxReturn.period.due;
    // The action group isn't asked here, so an open return that is filed and part paid can be days
    // late while it is listed as filed and not as overdue.
    if (!due || !(*due < today) || taxReturn.remaining().signum() <= 0 || !taxReturn.isOpen(today)) {
        return std::nullopt;
    }
    // Due on the 10th and seen on the 13th, a return is 3 days late.
    return std::max<std::int64_t>(1, due->daysUntil(today));
}

std::vector<TaxActionGroupReturns> taxActionGroups(std::span<const TaxReturn> returns, LocalDate today) {
    std::vector<TaxActionGroupReturns> groups;
    // One group is made per case, empty ones too, because the group's numeric value is used as the
    // index below. The cases must therefore be listed in the order of their values, without gaps.
    for (const EnumCase<TaxActionGroup>& c : enumCases(TaxActionGroup{})) {
        groups.push_back(TaxActionGroupReturns{c.value, {}});
    }
    for (const TaxReturn& taxReturn : returns) {
        if (const auto group = taxActionGroup(taxReturn, today)) {
            groups[static_cast<std::size_t>(*group)].returns.push_back(taxReturn);
        }
    }
    // Empty groups may go only after the filling, since removing one shifts the indexes of those
    // behind it.
    std::erase_if(groups, [](const TaxActionGroupReturns& g) { return g.returns.empty(); });
    for (TaxActionGroupReturns& group : groups) {
        std::stable_sort(group.returns.begin(), group.returns.end(), [](const TaxReturn& a, const TaxReturn& b) {
            // Returns with equal dates and equal account codes keep the order they came in, as the
            // sort is stable.
            if (keyDate(a) != keyDate(b)) return keyDate(a) < keyDate(b);
            return a.account.code < b.account.code;
        });
    }
    return groups;
}

std::vector<TaxActionGroupReturns> taxActionGroups(const Workspace& books, LocalDate today) {
    return taxActionGroups(taxReturns(books, today), today);
}

TaxSummaryFigures taxSummaryFigures(std::span<const TaxReturn> returns, LocalDate today,
                                    const Decimal& reserveToSetAside) {
    TaxSummaryFigures figures;
    const TaxReturn* next = nullptr;
    for (const TaxReturn& taxReturn : returns) {
        if (!taxReturn.isOpen(today)) continue;
        const Decimal remaining = taxReturn.remaining();
        // Remaining amounts are added with their sign, so a refund lowers the totals. Say 100
        // remains on an ended period and 40 on a running one: `toPay` gets 100 and `setAside` 140.
        if (taxReturn.period.end < today) figures.toPay += remaining;
        // The strip counts the returns the overdue group lists.
        if (taxActionGroup(taxReturn, today) == TaxActionGroup::overdue) {
            figures.overdue += remaining;
            ++figures.overdueCount;
        }
        figures.setAside += remaining;
        const std::optional<LocalDate>& due = taxReturn.period.due;
        // A return due today still qualifies. Those without a due date are passed over, so `next`
        // always has one to compare with below.
        if (remaining.signum() <= 0 || !due || *due < today) continue;
        // The earliest due date wins; then the smaller account code; then the first listed.
        if (!next || *due < *next->period.due ||
            (*due == *next->period.due && taxReturn.account.code < next->account.code)) {
            next = &taxReturn;
        }
    }
    // Until here `next` points into the caller's list; the figures take a copy and can outlive it.
    if (next) figures.next = *next;
    if (reserveToSetAside.signum() > 0) figures.setAside += reserveToSetAside;
    return figures;
}

TaxSummaryFigures taxSummaryFigures(const Workspace& books, LocalDate today, const Decimal& reserveToSetAside) {
    return taxSummaryFigures(taxReturns(books, today), today, reserveToSetAside);
}

std::vector<TaxHistoryYear> taxHistoryYears(std::span<const TaxReturn> returns, LocalDate today, int fiscalStartMonth) {
    std::map<LocalDate, std::vector<TaxReturn>> byYear;
    for (const TaxReturn& taxReturn : returns) {
        // A return that is still collecting is left out even when it isn't open, because its
        // period isn't finished.
        if (taxReturn.isOpen(today) || taxReturn.status(today) == TaxReturn::Status::collecting) continue;
        // The period's start decides the year: with a start month of 4, a period from February
        // 2024 goes under the year that began in April 2023.
        byYear[FiscalYear::start(taxReturn.period.start, fiscalStartMonth)].push_back(taxReturn);
    }
    std::vector<TaxHistoryYear> years;
    // The map is ordered by the year's first day, so walking it backwards gives the newest year
    // first.
    for (auto year = byYear.rbegin(); year != byYear.rend(); ++year) {
        std::vector<TaxReturn>& list = year->second;
        std::stable_sort(list.begin(), list.end(), [](const TaxReturn& a, const TaxReturn& b) {
            if (keyDate(a) != keyDate(b)) return keyDate(b) < keyDate(a);
            return b.account.code < a.account.code;
        });
        years.push_back(TaxHistoryYear{year->first, std::move(list)});
    }
    return years;
}

std::vector<TaxHistoryYear> taxHistoryYears(const Workspace& books, LocalDate today) {
    return taxHistoryYears(taxReturns(books, today), today, books.tax.fiscalYearStartMonth);
}

} // namespace kelvo
