/*
 * Turns posted lines, tax codes and stored filings into tax returns. The overload of taxReturns
 * that takes a day lays out each account's periods and gets their returns from the payment
 * matching, while the overload that takes requests adds up the figures in a single ledger walk.
 * The TaxReturn methods derive amounts and status from those figures anew on each call.
 * TaxAccountChecks then sets what finished returns say is owed beside the ledger balance of the
 * same day. A posted debit is positive and a credit negative, which is why collected tax and sales
 * are subtracted into their sums.
 */
#include "core/tax/TaxReturn.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>

#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/records/BusinessDocument.h"
#include "core/tax/TaxPaymentMatching.h"

namespace kelvo {

namespace {

// Both ends count, so a period of a single day contains that day.
bool contains(const TaxPeriod& period, LocalDate date) noexcept { return period.start <= date && date <= period.end; }

// The schedule an account's periods follow: that of its first code with one, else monthly
// with day 31 (whose due dates the caller drops, since such an account has no deadlines).
std::pair<FilingSchedule, bool> scheduleFor(const std::vector<TaxCode>& codes) {
    for (const TaxCode& code : codes) {
        if (code.filing) return {*code.filing, true};
    }
    return {FilingSchedule{FilingSchedule::Every::monthly, 31, 4}, false};
}

// The requests of one `TaxAccount`, ordered by period start, with what every line needs to
// know about them. `reachesUntil[i]` is the latest end among requests 0...i, so a search for
// the periods containing a date can stop as soon as no earlier period reaches it.
struct RequestGroup {
    const TaxAccount* taxAccount = nullptr;
    std::unordered_set<Uuid> codes;
    TaxCode::Kind kind = TaxCode::Kind::sales;
    std::vector<std::size_t> byStart;
    std::vector<LocalDate> reachesUntil;

    template <typename Visit>
    void forEachContaining(std::span<const TaxReturnRequest> requests, LocalDate date, Visit&& visit) const {
        // Finds the first request that starts after the date; only those before it can contain the
        // date, and they are visited from the latest start backwards.
        auto after = std::upper_bound(byStart.begin(), byStart.end(), date,
                                      [&](LocalDate d, std::size_t index) { return d < requests[index].period.start; });
        for (auto i = static_cast<std::size_t>(after - byStart.begin()); i-- > 0;) {
            // With January, February and March requested and a date of 10 March, March is visited,
            // then February's reach of 28 February ends the search. If the first request were the
            // whole year, every reach would be 31 December, so the walk would go on past February
            // and still find the year.
            if (reachesUntil[i] < date) break;
            if (date <= requests[byStart[i]].period.end) visit(byStart[i]);
        }
    }
};

} // namespace

Decimal TaxReturn::paid() const { return countsAsPaidIn() ? filing->amount : Decimal(); }

// A payment without an entry id has no trace in the ledger. One such payment with a nonzero amount
// is enough to make the whole return count as settled, whatever its size.
bool TaxReturn::paidOutside() const {
    if (!filing) return false;
    const std::vector<TaxPayment> payments = filing->payments();
    return std::any_of(payments.begin(), payments.end(),
                       [](const TaxPayment& payment) { return !payment.entryID && !payment.amount.isZero(); });
}

bool TaxReturn::isPaid() const {
    if (!countsAsPaidIn()) return false;
    if (paidOutside()) return true;
    const Decimal net = computedOwed();
    // A filing of 0 settles the return only while the figures still net to 0; a later edit of an
    // old entry can undo that.
    if (filing->amount.isZero()) return net.isZero();
    // addPaymentCredits has already lowered the net by each unapplied credit, so the credit is
    // added back before comparing. With 100 collected, a credit of 20 and a filing of 100, the net
    // is 80, and 80 + 20 - 100 is 0: paid.
    return (net + unappliedCredit - filing->amount).isZero();
}

// The result is signed: below 0 means that more was paid than is owed, or that tax is due back.
// The methods remaining and refundDue each take one side of it.
Decimal TaxReturn::stillOwed() const { return paidOutside() ? Decimal() : computedOwed() - paid(); }

// isPaid is true only when a filing is present, so reading the filing here is valid.
Decimal TaxReturn::netOwed() const { return isPaid() ? filing->amount : stillOwed(); }

bool TaxReturn::isPartPaid() const {
    return countsAsPaidIn() && !paidOutside() && !filing->amount.isZero() && !isPaid();
}

Decimal TaxReturn::remaining() const {
    if (isPaid()) return Decimal();
    const Decimal owed = stillOwed();
    return owed.signum() > 0 ? owed : Decimal();
}

Decimal TaxReturn::refundDue() const {
    if (isPaid()) return Decimal();
    const Decimal back = -stillOwed();
    return back.signum() > 0 ? back : Decimal();
}

// Payments dated after the day are still owed on it. With a net of 100, 60 paid on 10 April and 40
// on 5 May, the result for 30 April is 40, although the return is settled by now.
Decimal TaxReturn::stillOwed(LocalDate day) const {
    const Decimal net = computedOwed();
    if (!countsAsPaidIn()) return net;
    if (paidOutside()) return Decimal();
    Decimal owed = net;
    for (const TaxPayment& payment : filing->payments()) {
        if (payment.date <= day) owed -= payment.amount;
    }
    return owed;
}

// The order of the tests matters. Without a filing the calendar decides; with one, the day no
// longer plays a part, so a period filed before its end is not reported as collecting.
TaxReturn::Status TaxReturn::status(LocalDate today) const {
    if (!filing) {
        if (today <= period.end) return Status::collecting;
        if (collected.isZero() && reclaimed.isZero()) return Status::nothingToPay;
        // The comparison is strict: on the due date itself the return is due, and it turns overdue
        // the day after. A period without a due date can't become overdue.
        if (period.due && *period.due < today) return Status::overdue;
        return Status::due;
    }
    if (filing->notPaid == true) return Status::filed;
    // This must come before the isPaid test: a zero filing whose net is 0 also passes isPaid and
    // would otherwise be reported as paid.
    if (filing->amount.isZero()) return computedOwed().isZero() ? Status::filed : Status::changed;
    if (!isPaid()) return Status::partPaid;
    return filing->amount.isNegative() ? Status::refunded : Status::paid;
}

bool TaxReturn::isOpen(LocalDate today) const {
    switch (status(today)) {
    case Status::paid:
    case Status::refunded:
    case Status::nothingToPay: return false;
    // Two cases share the filed status: a filing marked as not paid still needs a payment and
    // stays open, while one with nothing owed is closed.
    case Status::filed: return filing && filing->notPaid == true;
    default: return true;
    }
}

TaxCode::Kind TaxReturn::kind() const {
    for (const TaxCode& code : codes) {
        if (code.kind != TaxCode::Kind::exempt) return code.kind;
    }
    return TaxCode::Kind::sales;
}

std::vector<TaxAccount> taxAccounts(const Workspace& books) {
    std::unordered_map<Uuid, std::vector<TaxCode>> groups;
    for (const TaxCode& code : books.taxCodes) {
        // A code without a payable account belongs to no tax account and is left out.
        if (code.payableAccountID) groups[*code.payableAccountID].push_back(code);
    }
    std::vector<TaxAccount> result;
    for (const Account& account : books.accounts) {
        auto found = groups.find(account.id);
        if (found == groups.end()) continue;
        result.push_back(TaxAccount{account, found->second});
        // An account listed twice in the chart gets one tax account.
        groups.erase(found);
    }
    return result;
}

std::vector<TaxReturn> taxReturns(const Workspace& books, const Ledger& ledger,
                                  std::span<const TaxReturnRequest> requests) {
    std::vector<TaxReturn> results;
    results.reserve(requests.size());
    if (requests.empty()) return results;

    // What every return of the books leaves out or reads the same way.
    std::unordered_set<Uuid> filingPayments;
    std::map<std::pair<Uuid, LocalDate>, const TaxFiling*> storedFilings;
    for (const TaxFiling& filing : books.taxFilings) {
        // A payment debits the tax account, so without this set it would be read as reclaimed tax
        // and lower the net a second time, beside the filing's own amount.
        for (const Uuid& id : filing.paymentEntryIDs()) filingPayments.insert(id);
        // emplace keeps the first filing when several share an account and a start. The period's
        // end is not part of the key, so a request with the same start but another end gets this
        // filing too.
        storedFilings.emplace(std::pair{filing.accountID, filing.period.start}, &filing);
    }
    std::unordered_set<Uuid> salesCreditNotes;
    std::unordered_set<Uuid> purchaseCreditNotes;
    for (const BusinessDocument& document : books.documents) {
        if (!document.creditFor || !document.entryID) continue;
        (document.kind == DocumentKind::bill ? purchaseCreditNotes : salesCreditNotes).insert(*document.entryID);
    }
    std::unordered_set<Uuid> zeroRated;
    for (const TaxCode& code : books.taxCodes) {
        // An exempt code counts as zero-rated whatever its rate says.
        if (code.kind == TaxCode::Kind::exempt || code.rate.isZero()) zeroRated.insert(code.id);
    }

    // The requests grouped by tax account, and the groups each account and code concerns.
    std::vector<RequestGroup> groups;
    std::unordered_map<const TaxAccount*, std::size_t> groupOf;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const TaxAccount* taxAccount = requests[i].taxAccount;
        // Requests are grouped by the address of their TaxAccount, not by account id. Two objects
        // for one account make two groups, which is why the maps below hold lists of groups.
        auto [found, isNew] = groupOf.emplace(taxAccount, groups.size());
        if (isNew) {
            RequestGroup group;
            group.taxAccount = taxAccount;
            for (const TaxCode& code : taxAccount->codes) group.codes.insert(code.id);
            groups.push_back(std::move(group));
        }
        groups[found->second].byStart.push_back(i);
    }
    std::unordered_map<Uuid, std::vector<std::size_t>> groupsOnAccount;
    std::unordered_map<Uuid, std::vector<std::size_t>> groupsWithCode;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        RequestGroup& group = groups[g];
        // forEachContaining needs byStart in ascending order of start, and reachesUntil is built
        // from that order, so the sort has to come first.
        std::stable_sort(group.byStart.begin(), group.byStart.end(), [&](std::size_t a, std::size_t b) {
            return requests[a].period.start < requests[b].period.start;
        });
        for (std::size_t index : group.byStart) {
            const LocalDate end = requests[index].period.end;
            // This is a running maximum: ends of 31 March, 31 January and 30 April give 31 March,
            // 31 March and 30 April.
            group.reachesUntil.push_back(group.reachesUntil.empty() ? end : std::max(group.reachesUntil.back(), end));
        }
        groupsOnAccount[group.taxAccount->account.id].push_back(g);
        for (const Uuid& code : group.codes) groupsWithCode[code].push_back(g);
    }

    for (const TaxReturnRequest& request : requests) {
        TaxReturn result;
        result.account = request.taxAccount->account;
        result.codes = request.taxAccount->codes;
        result.period = request.period;
        auto stored = storedFilings.find(std::pair{result.account.id, request.period.start});
        if (stored != storedFilings.end()) result.filing = *stored->second;
        results.push_back(std::move(result));
    }
    // All requests of a group share the same codes, so the first one's kind holds for the whole
    // group.
    for (RequestGroup& group : groups) group.kind = results[group.byStart.front()].kind();

    // The one walk. An entry's flags are worked out on its first line and kept for the rest.
    const JournalEntry* current = nullptr;
    bool leftOut = false;
    bool salesCreditNote = false;
    bool purchaseCreditNote = false;
    // Matched payments are tested per request, unlike filing payments, so one entry can be left
    // out of one return and still count in another.
    const auto counts = [&](std::size_t index) {
        const TaxPaymentMatch* match = requests[index].match;
        return !match || !match->matched.contains(current->id);
    };
    ledger.forEachPostedLine(std::nullopt, std::nullopt, [&](const PostedLine& posted) {
        if (posted.entry != current) {
            current = posted.entry;
            leftOut = filingPayments.contains(current->id);
            salesCreditNote = salesCreditNotes.contains(current->id);
            purchaseCreditNote = purchaseCreditNotes.contains(current->id);
        }
        if (leftOut) return;
        const JournalLine& line = *posted.line;
        const LocalDate date = current->date;
        const Decimal& value = posted.amount;

        if (auto on = groupsOnAccount.find(line.accountID); on != groupsOnAccount.end()) {
            for (std::size_t g : on->second) {
                groups[g].forEachContaining(requests, date, [&](std::size_t index) {
                    if (!counts(index)) return;
                    TaxReturn& result = results[index];
                    // A credit note corrects the side it belongs to. A sales credit note that
                    // debits the tax account by 20 lowers collected by 20 instead of raising
                    // reclaimed by 20; the net is the same, but the two totals would be wrong. A
                    // purchase credit note that credits 5 likewise lowers reclaimed by 5.
                    if (salesCreditNote) {
                        result.collected -= value;
                    } else if (purchaseCreditNote) {
                        result.reclaimed += value;
                    } else if (value.isNegative()) {
                        result.collected -= value;
                    } else {
                        result.reclaimed += value;
                    }
                });
            }
        }

        // The sums of sales and purchases depend on the line's tax code and not on its account, so
        // a line can count both here and above.
        if (!line.taxCodeID) return;
        const Uuid& code = *line.taxCodeID;
        const bool isZeroRated = zeroRated.contains(code);
        auto tagged = groupsWithCode.find(code);
        if (tagged == groupsWithCode.end() && !isZeroRated) return;
        const Account* lineAccount = ledger.account(line.accountID);
        // A line whose account the ledger does not find is not income; with one of the group's own
        // codes it goes to the purchases.
        const bool onIncome = lineAccount && lineAccount->type == AccountType::income;
        const auto visitGroup = [&](const RequestGroup& group) {
            const bool own = group.codes.contains(code);
            // A code from outside the group matters only as a zero-rated sale, and only to a group
            // whose kind is sales. The group's own zero-rated codes go to the taxable sums
            // instead.
            if (!own && !(isZeroRated && onIncome && group.kind == TaxCode::Kind::sales)) return;
            group.forEachContaining(requests, date, [&](std::size_t index) {
                if (!counts(index)) return;
                TaxReturn& result = results[index];
                if (!own) {
                    result.exemptSales -= value;
                } else if (onIncome) {
                    result.taxableSales -= value;
                } else {
                    result.taxablePurchases += value;
                }
            });
        };
        // A zero-rated line can concern any sales group, so all groups are visited. The code may
        // also belong to no group at all, in which case tagged is the end iterator and must not be
        // read on this path.
        if (isZeroRated) {
            for (const RequestGroup& group : groups) visitGroup(group);
        } else {
            for (std::size_t g : tagged->second) visitGroup(groups[g]);
        }
    });

    for (std::size_t index = 0; index < requests.size(); ++index) {
        // Matched entries were skipped whole in the walk, so the part that no return took is put
        // back here. If 100 of a payment of 120 was applied, the credit of 20 goes to reclaimed in
        // the period holding the payment's date.
        if (const TaxPaymentMatch* match = requests[index].match) {
            addPaymentCredits(results[index], match->credits, [&](const Uuid& id) { return ledger.entry(id); });
        }
    }
    return results;
}

TaxReturn taxReturn(const Workspace& books, const Account& account, const std::vector<TaxCode>& codes,
                    const TaxPeriod& period, const TaxPaymentMatch& match) {
    // The request only points at this local and at match; that is enough because the returned
    // TaxReturn holds copies of the account and codes.
    const TaxAccount taxAccount{account, codes};
    const TaxReturnRequest request{&taxAccount, period, &match};
    return std::move(taxReturns(books, ledgerOf(books), std::span(&request, 1)).front());
}

std::optional<TaxPeriod> periodDue(const Workspace& books, const TaxAccount& taxAccount, LocalDate due) {
    const auto [schedule, hasDeadlines] = scheduleFor(taxAccount.codes);
    if (!hasDeadlines) return std::nullopt;
    // Periods fall due after they end, in order: walk back from the one holding the day before
    // until a period falls due on or before `due` (a yearly one at most a year and a half back).
    TaxPeriod period = schedule.period(due.addingDays(-1), books.tax.fiscalYearStartMonth);
    while (*period.due > due) period = schedule.period(period.start.addingDays(-1), books.tax.fiscalYearStartMonth);
    // Say each month falls due at the end of the next. For 30 April the walk starts in April, due
    // 31 May, and steps back to March, due 30 April: a match. For 29 April it goes on to February,
    // due 31 March, and the answer is none.
    if (*period.due != due) return std::nullopt;
    return period;
}

std::vector<TaxReturn> taxReturns(const Workspace& books, LocalDate today) {
    return taxReturns(books, ledgerOf(books), today);
}

std::vector<TaxReturn> taxReturns(const Workspace& books, const Ledger& ledger, LocalDate today) {
    // Without a start of the books, only the month of today is considered, besides stored filings
    // and the opening entry.
    const LocalDate firstDay = booksStart(books).value_or(today.startOfMonth());
    const int fiscalStartMonth = books.tax.fiscalYearStartMonth;
    const JournalEntry* opening = openingEntry(books);

    const std::vector<TaxAccount> accounts = taxAccounts(books);
    std::vector<TaxAccountPeriods> periodsOf;
    periodsOf.reserve(accounts.size());
    for (const TaxAccount& taxAccount : accounts) {
        const auto chosen = scheduleFor(taxAccount.codes);
        const auto& schedule = chosen.first;
        const bool hasDeadlines = chosen.second;
        const auto periodContaining = [&](LocalDate date) {
            TaxPeriod period = schedule.period(date, fiscalStartMonth);
            if (!hasDeadlines) period.due.reset();
            return period;
        };
        // The pointer leads into accounts, which must stay unchanged until the payment matching
        // below has run.
        TaxAccountPeriods& own = periodsOf.emplace_back(TaxAccountPeriods{&taxAccount, {}});
        // A period filed under another schedule (the code was yearly, now monthly) keeps the
        // dates it was filed for, so its payments settle the days they covered; the schedule's
        // own periods fill the days around it, cut where a filed period begins or ends.
        std::vector<const TaxPeriod*> filed;
        for (const TaxFiling& filing : books.taxFilings) {
            if (filing.accountID == taxAccount.account.id) filed.push_back(&filing.period);
        }
        std::stable_sort(filed.begin(), filed.end(),
                         [](const TaxPeriod* a, const TaxPeriod* b) { return a->start < b->start; });
        std::unordered_set<LocalDate> starts;
        std::size_t nextFiled = 0;
        // day is the first day not yet covered, and nextFiled the first filed period not yet used
        // or passed. Both only move forward, which is why filed is sorted by start.
        for (LocalDate day = periodContaining(firstDay).start; day <= today;) {
            while (nextFiled < filed.size() && filed[nextFiled]->end < day) ++nextFiled;
            const TaxPeriod* covering =
                nextFiled < filed.size() && filed[nextFiled]->start <= day ? filed[nextFiled] : nullptr;
            TaxPeriod period = periodContaining(covering ? covering->start : day);
            if (covering) {
                // A filed period the schedule also has takes the schedule's due date, as ever.
                if (period.start != covering->start || period.end != covering->end) period = *covering;
                ++nextFiled;
            } else {
                period.start = std::max(period.start, day);
                // Take a monthly schedule from 1 January and a filed period of 15 January to 14
                // February. The first period is cut to 1 to 14 January, the filed one follows as
                // it was filed, and the next runs from 15 to 28 February. A cut period keeps the
                // due date of the full one.
                if (nextFiled < filed.size() && filed[nextFiled]->start <= period.end) {
                    period.end = filed[nextFiled]->start.addingDays(-1);
                }
            }
            starts.insert(period.start);
            own.periods.push_back(period);
            if (period.end >= today) break;
            day = period.end.addingDays(1);
        }
        // Adds filings the walk did not reach, such as those before the first day, after today or
        // overlapped by another filed period. Starts already present are skipped, because a return
        // finds its filing by account and start, and a second one would show the same filing
        // twice.
        for (const TaxFiling& filing : books.taxFilings) {
            if (filing.accountID != taxAccount.account.id || starts.contains(filing.period.start)) continue;
            starts.insert(filing.period.start);
            own.periods.push_back(filing.period);
        }
        if (opening && std::any_of(opening->lines.begin(), opening->lines.end(),
                                   [&](const JournalLine& line) { return line.accountID == taxAccount.account.id; })) {
            const bool covered = std::any_of(own.periods.begin(), own.periods.end(),
                                             [&](const TaxPeriod& p) { return contains(p, opening->date); });
            // An opening balance on the tax account dated outside all periods would otherwise
            // appear in no return.
            if (!covered) own.periods.push_back(periodContaining(opening->date));
        }
    }

    std::vector<TaxReturn> results;
    for (std::vector<TaxReturn>& returns : taxReturnsMatchingPayments(books, ledger, periodsOf)) {
        std::move(returns.begin(), returns.end(), std::back_inserter(results));
    }
    // The sort is stable, so returns with equal start and account code keep the order of the tax
    // accounts.
    std::stable_sort(results.begin(), results.end(), [](const TaxReturn& a, const TaxReturn& b) {
        if (a.period.start != b.period.start) return a.period.start > b.period.start;
        return a.account.code < b.account.code;
    });
    return results;
}

TaxAccountChecks::TaxAccountChecks(const Workspace& books, std::span<const TaxReturn> returns, LocalDate today)
    : today_(today) {
    std::vector<LocalDate> days;
    for (const TaxReturn& taxReturn : returns) {
        AccountIndex& index = accounts_[taxReturn.account.id];
        index.account = taxReturn.account;
        // Stores the address of the caller's element, so the returns must be neither moved nor
        // destroyed while checks are made.
        index.returns.push_back(&taxReturn);
        days.push_back(checkDay(taxReturn));
    }
    if (accounts_.empty()) return;
    posted_ = PostedAmounts::of(books.entries, books.reporting.minorUnits());
    const std::vector<Uuid>& numbered = posted_->accounts();
    for (std::uint32_t i = 0; i < numbered.size(); ++i) {
        const auto found = accounts_.find(numbered[i]);
        // The position in this list is also the index into each vector of sums. An account that no
        // posted line names gets no number and carries 0 through every day.
        if (found != accounts_.end() && !found->second.number) found->second.number = i;
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // The spans between the days, each summed once, add up to the net debits through each day.
    std::optional<LocalDate> after;
    for (const LocalDate day : days) {
        // For check days of 31 March and 30 June, the first sum runs from the beginning to 31
        // March and the second from 1 April to 30 June; adding the two gives the net debit through
        // 30 June.
        const std::vector<PostedAmounts::Sum> sums =
            posted_->sums(after ? std::optional(after->addingDays(1)) : std::nullopt, day);
        for (auto& [id, account] : accounts_) {
            Decimal through = account.throughDays.empty() ? Decimal() : account.throughDays.back().second;
            if (account.number) through += sums[*account.number].amount;
            account.throughDays.emplace_back(day, std::move(through));
        }
        after = day;
    }
}

LocalDate TaxAccountChecks::checkDay(const TaxReturn& taxReturn) const {
    return std::min(today_, taxReturn.period.end);
}

TaxAccountCheck TaxAccountChecks::check(const TaxReturn& taxReturn) const {
    const LocalDate day = checkDay(taxReturn);
    TaxAccountCheck check;
    const auto found = accounts_.find(taxReturn.account.id);
    if (found == accounts_.end()) return check;
    const AccountIndex& account = found->second;
    // throughDays was filled in ascending order of day, as this binary search requires.
    const auto at = std::lower_bound(account.throughDays.begin(), account.throughDays.end(), day,
                                     [](const auto& through, LocalDate d) { return through.first < d; });
    Decimal netDebit;
    if (at != account.throughDays.end() && at->first == day) {
        netDebit = at->second;
    } else if (account.number) {
        // A return of the account that was not indexed: its own sum.
        netDebit = posted_->sums(std::nullopt, day)[*account.number].amount;
    }
    // Turns the net debit into the account's natural sign, so that for a liability a credit
    // balance is positive, like tax still owed in the returns.
    check.ledger = Ledger::naturalSign(account.account.type, netDebit);
    for (const TaxReturn* other : account.returns) {
        // The ledger side stops at this day, so returns that start later are left out, and
        // stillOwed(day) ignores payments made after it.
        if (other->period.start <= day) check.returns += other->stillOwed(day);
    }
    return check;
}

TaxAccountCheck taxAccountCheck(const Workspace& books, const TaxReturn& taxReturn, LocalDate today) {
    // The index keeps pointers into this vector, so it needs a name and must live until the check
    // is done.
    const std::vector<TaxReturn> returns = taxReturns(books, today);
    return TaxAccountChecks(books, returns, today).check(taxReturn);
}

} // namespace kelvo
