/*
 * Builds the general ledger as one flat list of display rows, in which each account's section
 * covers a continuous range. The constructors fill `registers_` first, and `SectionBuilder` then
 * turns one register after another into rows while gathering figures that span all of them. Line
 * rows point into the registers, so a register whose rows move needs its pointers set again. After
 * a change in the books, `following` makes a new all-accounts model from patched registers, while
 * `patchFor` and then `apply` change a one-account model in place. Both routes return nothing when
 * a change can't be followed, and a model then has to be built from the books.
 */
#include "app/views/ledger/model/LedgerModel.h"

#include <algorithm>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/ledger/model/LedgerText.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/FiscalYear.h"
#include "core/ledger/GeneralLedger.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerFilter.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"

namespace kelvo {

// Names are copied out of the books, and the lookups return pointers to these copies, so such a
// pointer must not outlive this object. An unknown id gives null.
LedgerNames::LedgerNames(const Workspace& books) {
    accounts_.reserve(books.accounts.size());
    for (const Account& account : books.accounts) {
        accounts_.emplace(account.id, account.displayName());
    }
    contacts_.reserve(books.contacts.size());
    for (const Contact& contact : books.contacts) {
        contacts_.emplace(contact.id, contact.name); // the first of a repeated id stays
    }
}

const std::string* LedgerNames::account(const Uuid& id) const {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

const std::string* LedgerNames::contact(const Uuid& id) const {
    const auto found = contacts_.find(id);
    return found == contacts_.end() ? nullptr : &found->second;
}

const std::string* LedgerNames::contactOf(const JournalEntry& entry, const JournalLine& line) const {
    // The contact on the line goes before the one on the entry. If the line names a contact that
    // has no name here the result is null; the entry's contact is not tried in its place.
    const std::optional<Uuid>& id = line.contactID ? line.contactID : entry.contactID;
    return id ? contact(*id) : nullptr;
}

namespace {

QString dayText(LocalDate day) { return QString::fromStdString(Format::date(day, "yMMMd")); }

bool lineMatches(const LedgerFilter& filter, const LedgerNames& names, const Workspace& books, const Account& account,
                 const RegisterRow& row) {
    const JournalEntry& entry = row.entry();
    const JournalLine& line = row.line();
    std::optional<std::string> contact;
    if (const std::string* name = names.contactOf(entry, line)) {
        contact = *name;
    }
    // The names of the other accounts in the entry, as offsets. The section's own account is left
    // out, or a search for its name would keep every one of its lines. An account without a known
    // name adds nothing.
    std::vector<std::string> accounts;
    for (const JournalLine& other : entry.lines) {
        if (other.accountID == account.id) {
            continue;
        }
        if (const std::string* name = names.account(other.accountID)) {
            accounts.push_back(*name);
        }
    }
    // The register's amounts are in the reporting currency. A line in another currency also offers
    // the amount it was entered with, so a line of 100 EUR shown as 108 USD is found by either
    // figure.
    std::vector<Decimal> amounts{row.debit(), row.credit()};
    if (line.currency != books.reporting) {
        amounts.push_back(line.debit > Decimal() ? line.debit : line.credit);
    }
    return filter.matches(entry.memo, entry.number, contact, accounts, amounts);
}

// The id of the row of `line` in the section of the account with id text `u`, made at its full
// length at once: grown piece by piece it was allocated three times.
std::string lineID(const std::string& u, const JournalLine& line) {
    std::string id;
    // Both ids have texts of the same length, so the account's length is counted twice, with one
    // more for the hyphen. `patchLines` makes its ids here too, which keeps patched rows findable
    // under the same ids as built ones.
    id.reserve(u.size() + 1 + u.size());
    id += u;
    id += '-';
    line.id.appendTo(id);
    return id;
}

// Whether the one account's rows are its opening and then its lines or its note alone.
bool plainRows(const Workspace& books, const LedgerModel::Inputs& inputs) {
    // Rules out what puts dividers between the lines: the yearly restart and the mark for closed
    // books. A search and the retained-earnings account also bring extra rows, but `patchFor`
    // turns both away before it relies on this.
    const std::optional<LocalDate>& closed = books.closedThrough;
    return inputs.account && !Ledger::restartsEachYear(*inputs.account) &&
           !(closed && inputs.start <= *closed && *closed < inputs.end);
}

// Builds one section after another into the model's lists.
class SectionBuilder {
public:
    // The books, names and inputs are held by reference, so they must outlive the builder, which
    // itself lives for one `addAccount` or `addAccounts` call.
    SectionBuilder(const Workspace& books, const LedgerNames& names, const LedgerModel::Inputs& inputs,
                   const Ledger& ledger)
        : books_(books), names_(names), inputs_(inputs), filter_(inputs.query),
          yearStarts_(fiscalYearStarts(ledger, inputs.start, inputs.end)),
          fiscalStart_(FiscalYear::start(inputs.start, ledger.fiscalYearStartMonth())) {
        // Books without a retained-earnings account leave `retainedID_` empty and `earlier_` at
        // its default, and no section then carries earlier years' profit.
        if (const std::optional<Account> retained = retainedEarningsAccount(ledger)) {
            retainedID_ = retained->id;
        }
        // Only the retained earnings section reads the earlier years' line, a walk of every
        // posted line: a ledger of another account goes without it.
        if (retainedID_ && (!inputs.account || inputs.account->id == *retainedID_))
            earlier_ = earlierYearsLine(ledger, inputs.start, inputs.end);
    }

    [[nodiscard]] bool searching() const { return !filter_.isEmpty(); }

    // The rows the search keeps, in register order.
    [[nodiscard]] std::vector<const RegisterRow*> shownLines(const Account& account,
                                                             const AccountRegister& reg) const {
        // The result points into `reg.rows`, so the register must not grow or move while the list
        // or rows made from it are in use.
        std::vector<const RegisterRow*> shown;
        shown.reserve(reg.rows.size());
        for (const RegisterRow& row : reg.rows) {
            if (!searching() || lineMatches(filter_, names_, books_, account, row)) {
                shown.push_back(&row);
            }
        }
        return shown;
    }

    void add(const Account& account, const AccountRegister& reg, const std::vector<const RegisterRow*>& shown,
             std::vector<LedgerSection>& sections, std::vector<LedgerItem>& items) {
        const bool allAccounts = !inputs_.account.has_value();
        // The index this section will have: it is appended at the end of this call, after its rows
        // have already been given the number.
        const int sectionIndex = static_cast<int>(sections.size());
        const std::string u = account.id.toString();
        const bool retained = retainedID_ && *retainedID_ == account.id;
        const bool restarts = Ledger::restartsEachYear(account);

        LedgerSection section;
        section.account = account;
        section.firstRow = items.size();
        // The reference returned is good only until the next push, which may move the list in
        // memory. Each row is therefore filled in before another one is added.
        const auto push = [&](LedgerItem::Kind kind, std::string id) -> LedgerItem& {
            LedgerItem& item = items.emplace_back();
            item.kind = kind;
            item.id = std::move(id);
            item.section = sectionIndex;
            return item;
        };

        if (allAccounts) {
            push(LedgerItem::Kind::header, u + "-h").lines =
                static_cast<int>(searching() ? shown.size() : reg.rows.size());
        }
        // For retained earnings the opening includes the profit carried from earlier years, which
        // the register alone does not hold. The closing balance is treated the same way further
        // down.
        const Decimal openingAmount = reg.opening + (retained ? earlier_.opening : Decimal());
        // Set only when the period begins on the first day of the fiscal year. With a year from
        // April, a period from 2024-04-01 gets the restart title, while one from 2024-05-01 gets
        // the plain opening title and a second line that names 2024-04-01.
        const bool restartFlag = restarts && inputs_.start == fiscalStart_;
        if (restartFlag) {
            section.openingTitle = tr("Since fiscal year start · %@", dayText(inputs_.start));
            // Twelve months on and one day back gives the last day of the year: 2024-04-01 leads
            // to 2025-03-31.
            section.openingSub =
                tr("Fiscal year %@ · %@", PeriodText::range(inputs_.start, inputs_.start.addingMonths(12).addingDays(-1)),
                   fiscalYearSettings());
        } else {
            section.openingTitle = tr("Opening balance · %@", dayText(inputs_.start));
            if (restarts) {
                section.openingSub = tr("Since fiscal year start · %@", dayText(fiscalStart_));
            }
        }
        {
            LedgerItem& opening = push(LedgerItem::Kind::opening, u + "-o");
            opening.title = section.openingTitle;
            opening.sub = section.openingSub;
            opening.amount = openingAmount;
            opening.restart = restartFlag;
        }
        // This row explains a part of the opening and adds nothing to it. With 1000 in the
        // register and 250 carried, the opening row shows 1250, and this one shows the amount 250
        // with the balance still 1250.
        if (retained && !earlier_.opening.isZero()) {
            LedgerItem& item = push(LedgerItem::Kind::earlier, u + "-e");
            item.title = tr(
                "Profit of every fiscal year before %@, worked out from income and expenses · included in the opening",
                dayText(fiscalStart_));
            item.amount = earlier_.opening;
            item.balance = openingAmount;
        }

        // Earlier years' profit carried on retained earnings by a day.
        const auto earlierAt = [&](LocalDate day) {
            Decimal sum;
            if (!retained) {
                return sum;
            }
            // A step counts from its own day on. With 250 at the opening and a step of 80 on
            // 2024-01-01, the result is 250 for 2023-12-31 and 330 for 2024-01-01.
            sum = earlier_.opening;
            for (const EarlierYearsLine::Step& step : earlier_.steps) {
                if (step.yearStart <= day) {
                    sum += step.amount;
                }
            }
            return sum;
        };
        const std::vector<LocalDate> none;
        // Only accounts whose balance changes at a year start get the dividers. `none` is a named
        // list so that both choices are existing objects and the reference binds without a copy.
        const std::vector<LocalDate>& pending = retained || restarts ? yearStarts_ : none;
        std::size_t nextYear = 0;
        // `base` is the register's balance before the new year, without carried profit. With a
        // base of 1000 and 330 carried by that day, the profit row shows a balance of 1330.
        const auto yearStart = [&](LocalDate year, const Decimal& base) {
            const std::string day = year.toString();
            LedgerItem& divider = push(LedgerItem::Kind::divider, u + "-y" + day);
            divider.symbol = QStringLiteral("arrow.counterclockwise");
            divider.title = restarts ? tr("New fiscal year · %@ · the balance starts again at 0", dayText(year))
                                     : tr("New fiscal year · %@", dayText(year));
            if (!retained) {
                return;
            }
            for (const EarlierYearsLine::Step& step : earlier_.steps) {
                if (step.yearStart != year) {
                    continue;
                }
                // A year that ended with a profit of exactly zero keeps its divider but gets no
                // profit row.
                if (!step.amount.isZero()) {
                    LedgerItem& item = push(LedgerItem::Kind::earlier, u + "-e" + day);
                    item.title = tr("Profit of the fiscal year that ended %@ · added on %@",
                                    dayText(year.addingDays(-1)), dayText(year));
                    item.amount = step.amount;
                    item.balance = base + earlierAt(year);
                }
                break;
            }
        };

        const std::optional<LocalDate>& closed = books_.closedThrough;
        // The mark needs room for lines on both sides, so the closing date must lie inside the
        // period and before its last day. In the all-accounts ledger it is left out.
        const bool markerPossible = !allAccounts && closed && inputs_.start <= *closed && *closed < inputs_.end;
        bool markerPlaced = false;
        // Starts from the register's opening and not from `openingAmount`, because `yearStart`
        // adds the carried profit itself and would otherwise count it twice.
        Decimal base = reg.opening;
        std::optional<LocalDate> previousDate;
        for (const RegisterRow* row : shown) {
            const LocalDate date = row->entry().date;
            // A loop, since several years can start between two shown lines: with lines on
            // 2022-11-05 and 2024-02-10 and years from January, two dividers go in before the
            // second line. The index only moves forward, so the year starts must be in ascending
            // order.
            while (nextYear < pending.size() && date >= pending[nextYear]) {
                yearStart(pending[nextYear++], base);
            }
            // Placed once, between the last shown line up to the closing date and the first one
            // after it. If no shown line stands before the boundary there is nothing above to call
            // closed, and no mark appears. A year divider at the same spot comes first.
            if (markerPossible && !markerPlaced && previousDate && *previousDate <= *closed && date > *closed) {
                LedgerItem& marker = push(LedgerItem::Kind::divider, u + "-c");
                marker.symbol = QStringLiteral("lock");
                marker.title = tr("Books closed through %@ · lines above can’t change", dayText(*closed));
                markerPlaced = true;
            }
            LedgerItem& item = push(LedgerItem::Kind::line, lineID(u, row->line()));
            item.balance = retained ? row->balance() + earlierAt(date) : row->balance();
            item.row = row;
            lineRows_.push_back(row);
            // The balance is compared by its size without the sign; whether any balance is
            // negative is kept apart in `anyNegative_`.
            widen(item.balance.magnitude());
            widen(row->debit());
            widen(row->credit());
            if (item.balance.isNegative()) {
                anyNegative_ = true;
            }
            section.matchedDebit += row->debit();
            section.matchedCredit += row->credit();
            // Taken from the register and not from `item.balance`, which already includes carried
            // profit on retained earnings.
            base = row->balance();
            previousDate = date;
        }
        // Years that start after the last shown line still get their divider and profit row, also
        // when no line is shown at all.
        while (nextYear < pending.size()) {
            yearStart(pending[nextYear++], base);
        }

        // Without a search every row was shown and summed above.
        if (searching()) {
            for (const RegisterRow& row : reg.rows) {
                section.debit += row.debit();
                section.credit += row.credit();
            }
        } else {
            section.debit = section.matchedDebit;
            section.credit = section.matchedCredit;
        }
        // Comes from the register, so it holds for all the lines even if a search shows only some
        // of them.
        section.closing = reg.closing + (retained ? earlier_.closing : Decimal());
        const bool debitNormal = normalBalance(account.type) == Side::debit;
        // Growth on the normal side is positive: debits of 300 and credits of 100 give 200 on an
        // asset account and -200 on an income account.
        section.net = debitNormal ? section.debit - section.credit : section.credit - section.debit;
        section.opening = openingAmount;

        // Shows how much of the section the search kept, for example 2 of 7 lines, with the debits
        // and credits of those 2.
        if (!reg.rows.empty() && searching() && !shown.empty()) {
            LedgerItem& total = push(LedgerItem::Kind::matchTotal, u + "-f");
            total.lines = static_cast<int>(shown.size());
            total.of = static_cast<int>(reg.rows.size());
            total.debit = section.matchedDebit;
            total.credit = section.matchedCredit;
        }
        // Depends on the register having no lines, not on the search finding none. It happens in
        // the one-account ledger, as `addAccounts` passes over such accounts.
        if (reg.rows.empty()) {
            LedgerItem& message = push(LedgerItem::Kind::message, u + "-m");
            if (inputs_.today < inputs_.start) {
                message.symbol = QStringLiteral("calendar.badge.clock");
                message.title = tr("%@ hasn’t started. Lines dated in it will show here as they are posted.",
                                   PeriodText::range(inputs_.start, inputs_.end));
            } else {
                message.symbol = QStringLiteral("minus");
                message.title = tr("No lines in %@. The balance didn’t move.",
                                   PeriodText::range(inputs_.start, inputs_.end));
            }
        }
        if (allAccounts) {
            LedgerItem& closing = push(LedgerItem::Kind::closing, u + "-z");
            closing.title = tr("Closing balance · %@", dayText(inputs_.end));
            closing.debit = section.debit;
            closing.credit = section.credit;
            closing.amount = section.closing;
        }
        // The totals are included because they can be wider than any single line: two debits of
        // 600 make 1200.
        widen(openingAmount.magnitude());
        widen(section.closing.magnitude());
        widen(section.debit);
        widen(section.credit);
        if (openingAmount.isNegative() || section.closing.isNegative()) {
            anyNegative_ = true;
        }
        section.lines = static_cast<int>(reg.rows.size());
        section.matched = static_cast<int>(shown.size());
        section.restartsAtStart = restartFlag;
        if (retained) {
            // Filled in even if it is zero, so a reader has to test the amount as well as its
            // presence.
            section.earlierAtStart = earlier_.opening;
        }
        // One past the section's last row, so the section covers `firstRow` up to but not
        // including `endRow`.
        section.endRow = items.size();
        sections.push_back(std::move(section));
    }

    void widen(const Decimal& value) {
        if (value > widest_) {
            widest_ = value;
        }
    }

    // The entries behind the line rows, each once, in the order of their first row. An entry of
    // the books is one record of their storage, so its address names it: the rows are sorted
    // by it to drop repeats, which costs far less than a hash set of as many entries.
    [[nodiscard]] std::vector<std::shared_ptr<const JournalEntry>> entries() const {
        if (inputs_.account) {
            // One register: an entry's rows on the account stand together, so a repeat is the
            // row before.
            std::vector<std::shared_ptr<const JournalEntry>> result;
            for (std::size_t i = 0; i < lineRows_.size(); ++i)
                if (i == 0 || &lineRows_[i]->entry() != &lineRows_[i - 1]->entry())
                    result.push_back(lineRows_[i]->sharedEntry());
            return result;
        }
        std::vector<std::pair<const JournalEntry*, std::size_t>> firsts;
        firsts.reserve(lineRows_.size());
        // Pairing the address with the row index makes the sort put the earliest row of each entry
        // first in its run. If B, A, B are the rows and A has the lower address, the pairs become
        // A1, B0, B2 and the kept indexes are 1 and 0.
        for (std::size_t i = 0; i < lineRows_.size(); ++i) firsts.emplace_back(&lineRows_[i]->entry(), i);
        std::sort(firsts.begin(), firsts.end());
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < firsts.size(); ++i)
            if (i == 0 || firsts[i].first != firsts[i - 1].first) kept.push_back(firsts[i].second);
        // Goes back from address order to row order, so the result does not depend on where the
        // entries lie in memory; in the example above it is B, A.
        std::sort(kept.begin(), kept.end());
        std::vector<std::shared_ptr<const JournalEntry>> result;
        result.reserve(kept.size());
        for (const std::size_t at : kept) result.push_back(lineRows_[at]->sharedEntry());
        return result;
    }

    Decimal widest_;
    bool anyNegative_ = false;

private:
    const Workspace& books_;
    const LedgerNames& names_;
    const LedgerModel::Inputs& inputs_;
    LedgerFilter filter_;
    EarlierYearsLine earlier_;
    std::vector<LocalDate> yearStarts_;
    LocalDate fiscalStart_;
    std::optional<Uuid> retainedID_;
    // Points into the registers of the model being built, so `entries` has to be called while
    // these are still in place.
    std::vector<const RegisterRow*> lineRows_;
};

} // namespace

LedgerModel::LedgerModel(const Workspace& books, const LedgerNames& names, const Inputs& inputs) {
    const Ledger ledger = ledgerOf(books);
    reporting_ = books.reporting;
    fiscalStartMonth_ = ledger.fiscalYearStartMonth();
    if (inputs.account) {
        // The one-account model holds exactly this register, which `patchFor` checks before it
        // agrees to a patch.
        registers_.emplace(inputs.account->id, registerOf(ledger, *inputs.account, inputs.start, inputs.end));
        addAccount(books, names, inputs, ledger);
        return;
    }
    registers_ = registers(ledger, inputs.start, inputs.end);
    addAccounts(books, names, inputs, ledger);
}

LedgerModel::LedgerModel(const Workspace& books, const LedgerNames& names, const Inputs& inputs, const Ledger& ledger,
                         std::unordered_map<Uuid, AccountRegister> registers)
    : registers_(std::move(registers)), reporting_(books.reporting), fiscalStartMonth_(ledger.fiscalYearStartMonth()) {
    // The registers have been moved into the model by now, so the rows made here point at its own
    // copies.
    addAccounts(books, names, inputs, ledger);
}

std::shared_ptr<LedgerModel> LedgerModel::following(const LedgerModel& before,
                                                    const RecordList<JournalEntry>& entriesBefore,
                                                    const Workspace& books, const LedgerNames& names,
                                                    const Inputs& inputs) {
    // `chart_` is set only by `addAccounts`, so a one-account model is turned away here. The
    // accounts must be equal as a whole, because an edited one can change its sections and names
    // without any entry changing.
    if (inputs.account || !before.chart_ || !(*before.chart_ == books.accounts)) return nullptr;
    const Ledger ledger = ledgerOf(books);
    // A new reporting currency or a new start of the fiscal year affects amounts and balances far
    // beyond the changed entries, so the old registers are of no use.
    if (before.reporting_ != books.reporting || before.fiscalStartMonth_ != ledger.fiscalYearStartMonth())
        return nullptr;
    const std::optional<EntryChanges> changes = entryChanges(entriesBefore, books.entries, mostFollowedChanges);
    if (!changes) return nullptr;
    std::unordered_map<Uuid, AccountRegister> patched;
    patched.reserve(before.registers_.size());
    // One register per account id of the chart, of the first account with it (`registers`).
    for (const Account& account : ledger.accounts()) {
        const auto was = before.registers_.find(account.id);
        if (was == before.registers_.end() || patched.contains(account.id)) continue;
        std::optional<AccountRegister> now =
            patchedRegister(was->second, *changes, ledger, account, inputs.start, inputs.end);
        if (!now) return nullptr;
        patched.emplace(account.id, std::move(*now));
    }
    // An old register that no account of the ledger claimed would drop out without a trace, so a
    // difference in count ends the attempt.
    if (patched.size() != before.registers_.size()) return nullptr;
    // Only the work on the registers is spared: sections and rows are built anew with the present
    // names and search, and `before` stays as it was.
    return std::shared_ptr<LedgerModel>(new LedgerModel(books, names, inputs, ledger, std::move(patched)));
}

void LedgerModel::addAccounts(const Workspace& books, const LedgerNames& names, const Inputs& inputs,
                              const Ledger& ledger) {
    // Kept for `following`, which compares it with the accounts of the changed books.
    chart_ = books.accounts;
    SectionBuilder builder(books, names, inputs, ledger);
    const std::unordered_map<Uuid, AccountRegister>& all = registers_;
    std::size_t rows = 0;
    // An estimate that saves moving the list as it grows; accounts without lines are left out of
    // it, and the list can still grow past it.
    for (const auto& [id, reg] : all) rows += reg.rows.empty() ? 0 : reg.rows.size() + 6;
    items_.reserve(rows);
    // Walks the accounts of the books because the registers are in a hash map without a useful
    // order; the sections thus follow the chart.
    for (const Account& account : books.accounts) {
        const auto found = all.find(account.id);
        if (found == all.end() || found->second.rows.empty()) {
            continue;
        }
        std::vector<const RegisterRow*> shown = builder.shownLines(account, found->second);
        if (shown.empty()) {
            // Counts accounts that have lines of which the search kept none. Accounts without
            // lines were skipped above and are not counted, so without a search this stays at
            // zero.
            ++hidden_;
            continue;
        }
        builder.add(account, found->second, shown, sections_, items_);
    }
    widest_ = builder.widest_;
    anyNegative_ = builder.anyNegative_;
    entries_ = builder.entries();
}

void LedgerModel::addAccount(const Workspace& books, const LedgerNames& names, const Inputs& inputs,
                             const Ledger& ledger) {
    SectionBuilder builder(books, names, inputs, ledger);
    const AccountRegister& kept = registers_.at(inputs.account->id);
    // `apply` calls this again on a model that already has rows, so the old ones are cleared
    // first.
    sections_.clear();
    items_.clear();
    items_.reserve(kept.rows.size() + 8);
    builder.add(*inputs.account, kept, builder.shownLines(*inputs.account, kept), sections_, items_);
    widest_ = builder.widest_;
    anyNegative_ = builder.anyNegative_;
    entries_ = builder.entries();
    // Remembered because `apply` must know how the present rows were laid out, even if the books
    // or the period have changed by then.
    plainRows_ = plainRows(books, inputs);
}

std::optional<LedgerModel::Patch> LedgerModel::patchFor(const RecordList<JournalEntry>& entriesBefore,
                                                        const Workspace& books, const Inputs& inputs) const {
    // Only the one-account ledger without a search can be patched: with a search, the rows shown
    // would no longer match the register's rows one for one.
    if (!inputs.account || !LedgerFilter(inputs.query).isEmpty()) return std::nullopt;
    const auto register_ = registers_.find(inputs.account->id);
    // The model must have been made for this very account, with equal details, since its heading
    // texts and its normal side are reused unchanged.
    if (register_ == registers_.end() || registers_.size() != 1 || sections_.size() != 1 ||
        !(sections_.front().account == *inputs.account))
        return std::nullopt;
    const Ledger ledger = ledgerOf(books);
    if (reporting_ != books.reporting || fiscalStartMonth_ != ledger.fiscalYearStartMonth()) return std::nullopt;
    // Retained earnings carry profit worked out from income and expense accounts, so an entry that
    // never touches the account can still change its balances.
    if (const std::optional<Account> retained = retainedEarningsAccount(ledger);
        retained && retained->id == inputs.account->id)
        return std::nullopt;
    std::optional<EntryChanges> changes = entryChanges(entriesBefore, books.entries, mostFollowedChanges);
    if (!changes) return std::nullopt;
    std::optional<RegisterPatch> rows =
        registerPatch(register_->second, *changes, ledger, *inputs.account, inputs.start, inputs.end);
    if (!rows) return std::nullopt;
    Patch patch{std::move(*changes), std::move(*rows), false};
    // True when the number of rows stays the same: both layouts are plain and as many lines come
    // as go, as when an entry with one line on the account is edited. `apply` does not need it to
    // be true.
    patch.keepsRows = plainRows_ && plainRows(books, inputs) &&
                      patch.rows.removed.size() == patch.rows.addedRows(inputs.account->id);
    return patch;
}

void LedgerModel::apply(const Patch& patch, const Workspace& books, const LedgerNames& names, const Inputs& inputs) {
    const Ledger ledger = ledgerOf(books);
    AccountRegister& reg = registers_.at(inputs.account->id);
    const bool wasEmpty = reg.rows.empty();
    // What the rows that go took with them, read before they move.
    Decimal debitChange;
    Decimal creditChange;
    std::vector<const JournalEntry*> gone;
    // The removed positions refer to the register as it stands now, so the patch must come from
    // `patchFor` on this model in its present state.
    for (const std::size_t at : patch.rows.removed) {
        const RegisterRow& row = reg.rows[at];
        debitChange -= row.debit();
        creditChange -= row.credit();
        // An entry's rows on the account stand together, so comparing with the last one is enough
        // to list it once. The plain pointers stay good after the rows have gone because
        // `entries_` still shares the entries until `patchEntries` drops them.
        if (gone.empty() || gone.back() != &row.entry()) gone.push_back(&row.entry());
    }
    // Kept only for comparison: a different address afterwards means the rows moved and the row
    // pointers in `items_` have to be set again.
    const RegisterRow* const storage = reg.rows.data();
    const std::size_t firstChange = applyRegisterPatch(reg, patch.rows, ledger, *inputs.account, inputs.start, inputs.end);
    // Row positions may shift, so the lookup is dropped, and `indexOf` makes it again when asked.
    positions_.clear();
    // Patching row by row needs an opening followed by lines, both before and after. An empty
    // register shows a message in place of lines, so the change to or from empty also rebuilds the
    // section from the patched register.
    if (!plainRows_ || !plainRows(books, inputs) || wasEmpty || reg.rows.empty()) {
        addAccount(books, names, inputs, ledger);
        return;
    }
    patchLines(patch, books, firstChange, reg.rows.data() != storage, debitChange, creditChange);
    patchEntries(patch, gone);
}

void LedgerModel::patchLines(const Patch& patch, const Workspace& books, std::size_t firstChange, bool rowsMoved,
                             const Decimal& debitChange, const Decimal& creditChange) {
    // The rows are the opening and then one line row per register row, in register order.
    const Account& account = sections_.front().account;
    const AccountRegister& reg = registers_.at(account.id);
    const std::string u = account.id.toString();
    // The offset 1 skips the opening row, so register row 0 is item 1. New items get only their
    // kind and id here; their register row and balance follow in the loop below.
    spliceRows(items_, patch.rows, 1, [&](const std::shared_ptr<const JournalEntry>& entry, std::vector<LedgerItem>& out) {
        for (const JournalLine& line : entry->lines) {
            if (line.accountID != account.id) continue;
            LedgerItem& item = out.emplace_back();
            item.kind = LedgerItem::Kind::line;
            item.id = lineID(u, line);
        }
    });
    // The widest figure and the sign are looked for over every row; the line rows from the first
    // change on (all of them where the register's rows moved in memory) point at their register
    // rows again and take their balances.
    LedgerSection& section = sections_.front();
    // Starts over from zero, because the widest figure or the only negative balance may have gone
    // with a removed row.
    widest_ = Decimal();
    anyNegative_ = false;
    const auto widen = [this](const Decimal& value) {
        if (value > widest_) widest_ = value;
    };
    for (const RegisterRow& row : reg.rows) {
        widen(row.balance().magnitude());
        widen(row.debit());
        widen(row.credit());
        if (row.balance().isNegative()) anyNegative_ = true;
    }
    // Rows before the first change keep their balances. With 100 rows and a first change at 97,
    // three are updated, unless the register's rows moved, in which case all 100 get new pointers.
    for (std::size_t at = rowsMoved ? 0 : firstChange; at < reg.rows.size(); ++at) {
        LedgerItem& item = items_[1 + at];
        item.row = &reg.rows[at];
        item.balance = reg.rows[at].balance();
    }
    const int scale = ledgerOf(books).scale();
    for (const RegisterPatch::Insert& insert : patch.rows.added) {
        for (const JournalLine& line : insert.entry->lines) {
            if (line.accountID != account.id) continue;
            const Decimal amount = line.reportingAmount(scale);
            if (amount.signum() > 0) section.debit += amount;
            // The amount is negative here, so subtracting it raises the credits: -40 adds 40.
            if (amount.signum() < 0) section.credit -= amount;
        }
    }
    // The changes are the removed rows' sums with a minus sign. Debits of 500, with 150 added
    // above and 120 removed, end at 530.
    section.debit += debitChange;
    section.credit += creditChange;
    // Patches are made only without a search, where the matched figures equal the full ones.
    section.matchedDebit = section.debit;
    section.matchedCredit = section.credit;
    section.opening = reg.opening;
    section.closing = reg.closing;
    const bool debitNormal = normalBalance(account.type) == Side::debit;
    section.net = debitNormal ? section.debit - section.credit : section.credit - section.debit;
    section.lines = static_cast<int>(reg.rows.size());
    section.matched = section.lines;
    section.endRow = items_.size();
    // A changed entry dated before the period moves the opening balance without touching any
    // listed line, so the opening row is set each time.
    items_.front().amount = reg.opening;
    widen(section.opening.magnitude());
    widen(section.closing.magnitude());
    widen(section.debit);
    widen(section.credit);
    if (section.opening.isNegative() || section.closing.isNegative()) anyNegative_ = true;
}

void LedgerModel::patchEntries(const Patch& patch, const std::vector<const JournalEntry*>& gone) {
    // The entries stand in register order, by date and then number; an added one ties with no
    // other (`registerPatch`), so each is found or placed by a search.
    const auto from = [this](const JournalEntry& entry) {
        return std::partition_point(entries_.begin(), entries_.end(), [&](const auto& other) {
            return other->date != entry.date ? other->date < entry.date : other->number < entry.number;
        });
    };
    // Removal goes first, so the old form of an edited entry is gone before the new one is placed
    // by the same date and number.
    for (const JournalEntry* entry : gone) {
        // The search lands on the first entry with this date and number; from there the address
        // decides, as entries that were there before may share both.
        auto at = from(*entry);
        while (at != entries_.end() && at->get() != entry) ++at;
        if (at != entries_.end()) entries_.erase(at);
    }
    // Each insertion keeps the list in order, which the search for the next one relies on.
    for (const RegisterPatch::Insert& insert : patch.rows.added) entries_.insert(from(*insert.entry), insert.entry);
}

std::optional<std::size_t> LedgerModel::indexOf(std::string_view id) const {
    // Made on the first question: most models are shown and dropped without one.
    if (positions_.empty() && !items_.empty()) {
        positions_.reserve(items_.size());
        // If an id occurred twice, the first row with it would be found, as `emplace` leaves an
        // existing key alone.
        for (std::size_t i = 0; i < items_.size(); ++i) positions_.emplace(items_[i].id, i);
    }
    const auto found = positions_.find(id);
    return found == positions_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

} // namespace kelvo
