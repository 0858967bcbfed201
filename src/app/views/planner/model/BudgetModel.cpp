/*
 * Works out the figures, colours and sentences of the budget views from budget statuses and the
 * ledger, and writes budgets back to the books. A status pairs an account and its monthly limit
 * with the amount spent; the cards, groups, rows and chips are computed from it without changing
 * it. One threshold, `nearShare`, separates calm from near in the colours, the filter and the
 * editor's preview, so these agree on the same budget. `tapped` picks the filter that `filtered`
 * applies, and `groups` totals what is left. `save` and `create` keep to one budget per account,
 * the first by refusing a second, the other by skipping it.
 */
#include "app/views/planner/model/BudgetModel.h"

#include <QStringList>

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RecordGone.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Budget.h"
#include "core/records/Contact.h"

namespace kelvo::BudgetModel {

namespace {

// The share of the limit from which a budget counts as near. The comparisons include the boundary
// itself: 80 spent of 100 is near, 79 is not. The "80%+" in the card's label repeats this value,
// so change both together.
const Decimal nearShare = *Decimal::parse("0.8");

Decimal spentOf(const BudgetStatus& status) { return status.actual; }
Decimal limitOf(const BudgetStatus& status) { return status.budget.monthly; }

// A month named inside a sentence ("Gastado en octubre"): as the language writes it there.
QString monthName(LocalDate month) { return PlannerText::date(LocalDate(2026, month.month(), 1), "LLLL", false); }

} // namespace

Decimal share(const BudgetStatus& status) { return status.usedFraction(); }

// Near excludes over, so a budget falls under one of the two cards at most. A budget spent exactly
// to its limit, if not over, is near.
bool isNear(const BudgetStatus& status) { return !status.isOver() && share(status) >= nearShare; }

// Over is tested first because an overspent budget passes the near threshold too. What remains
// uses the same boundary as `isNear`, so the colour and the filter agree.
ColorRole budgetColor(const BudgetStatus& status) {
    if (status.isOver()) return ColorRole::negative;
    if (share(status) < nearShare) return ColorRole::accentMark;
    return ColorRole::warning;
}

// The filled part of the bar, from 0 to 1. An overspent budget fills it whole, and `limitMark`
// then shows where the limit lay; an account with more refunds than costs has a negative share and
// shows an empty bar.
double fill(const BudgetStatus& status) {
    if (status.isOver()) return 1;
    return std::clamp(share(status).toDouble(), 0.0, 1.0);
}

// For an overspent budget the full bar stands for the amount spent, so the limit falls inside it:
// a limit of 100 with 125 spent is marked at 0.8. The check on the spent amount also keeps the
// division from a zero divisor.
std::optional<double> limitMark(const BudgetStatus& status) {
    if (!status.isOver() || spentOf(status).signum() <= 0) return std::nullopt;
    return (limitOf(status) / spentOf(status)).toDouble();
}

// A month before today's counts as closed even if the books weren't closed. The current or a later
// month needs a closing date that reaches its last day: closed through 30 May leaves May open,
// through 31 May closes it. The 1900 fallback stands for books that have no closing date.
bool isClosed(const Workspace& books, LocalDate month, LocalDate today) {
    if (month.startOfMonth() < today.startOfMonth()) return true;
    return books.closedThrough.value_or(LocalDate(1900, 1, 1)) >= month.endOfMonth();
}

// Excess and unused are summed apart, so overspending on one account doesn't reduce what others
// have left. With three limits of 100 and 120, 90 and 10 spent, the cards show 220 of 300 spent,
// one account over by 20, one near at 90%, and 100 unused across two accounts.
std::array<Card, 4> cards(const std::vector<BudgetStatus>& statuses, LocalDate month, bool closed,
                          const CurrencyCode& currency) {
    Decimal spent;
    Decimal limit;
    Decimal excess;
    Decimal unused;
    // These point into `statuses` and keep its order, so the account named on a card is the first
    // match in the given list, not the worst one.
    std::vector<const BudgetStatus*> over;
    std::vector<const BudgetStatus*> near;
    std::int64_t within = 0;
    for (const BudgetStatus& status : statuses) {
        spent += spentOf(status);
        limit += limitOf(status);
        if (status.isOver()) {
            over.push_back(&status);
            excess += spentOf(status) - limitOf(status);
        } else {
            // Near budgets count as within their limit too, so they add to the unused sum as well.
            ++within;
            unused += limitOf(status) - spentOf(status);
            if (isNear(status)) near.push_back(&status);
        }
    }
    // Without budgets the total limit is zero, and the share is then shown as zero instead of
    // dividing by it.
    const Decimal totalShare = limit.signum() > 0 ? spent / limit : Decimal();
    std::array<Card, 4> result;
    result[0] = {kelvo::tr("Spent in %@", monthName(month)), PlannerText::money(spent, currency),
                 CardChip{kelvo::tr("%@ of %@", PlannerText::percentInWords(totalShare), PlannerText::money(limit, currency)),
                          CardChip::Tone::neutral, QString()},
                 closed ? kelvo::tr("month closed") : kelvo::tr("so far"), std::nullopt, 0};
    result[1] = {kelvo::tr("Over the limit"), QString::fromStdString(L10n::number(static_cast<std::int64_t>(over.size()))),
                 over.empty() ? std::nullopt
                              : std::optional<CardChip>({PlannerText::money(excess, currency, true),
                                                         CardChip::Tone::negative, QString()}),
                 over.empty() ? kelvo::tr("None") : QString::fromStdString(over.front()->account.displayName()),
                 std::string(overFilter), static_cast<std::int64_t>(over.size())};
    result[2] = {kelvo::tr("Near the limit · 80%+"), QString::fromStdString(L10n::number(static_cast<std::int64_t>(near.size()))),
                 near.empty() ? std::nullopt
                              : std::optional<CardChip>({PlannerText::percent(share(*near.front())),
                                                         CardChip::Tone::warning, QString()}),
                 near.empty() ? kelvo::tr("None") : QString::fromStdString(near.front()->account.displayName()),
                 std::string(nearFilter), static_cast<std::int64_t>(near.size())};
    result[3] = {kelvo::tr("Left unused"), PlannerText::money(unused, currency),
                 CardChip{kelvo::trn("%ld accounts", "1 account", within),
                          CardChip::Tone::neutral, QString()},
                 kelvo::tr("under their limit"), std::nullopt, 0};
    return result;
}

// No filter shows every status; a filter value that matches neither card shows none.
std::vector<BudgetStatus> filtered(const std::vector<BudgetStatus>& statuses, const std::optional<std::string>& filter) {
    if (!filter) return statuses;
    std::vector<BudgetStatus> shown;
    for (const BudgetStatus& status : statuses)
        if ((*filter == overFilter && status.isOver()) || (*filter == nearFilter && isNear(status))) shown.push_back(status);
    return shown;
}

// Gives the filter after a tap; a card without a filter of its own leaves it unchanged. The order
// matters: tapping the active card clears the filter even if its count has since dropped to zero,
// while an inactive card with nothing to show can't be chosen.
std::optional<std::string> tapped(const std::optional<std::string>& filter, const Card& card) {
    if (!card.filter) return filter;
    if (filter == card.filter) return std::nullopt;
    if (card.count < 1) return filter;
    return card.filter;
}

// Splits the statuses by account code: expense accounts whose code starts with 5 are cost of
// revenue, the rest operating. Totals cover the statuses passed in, so with a filter on they
// describe the visible rows. A group without rows is left out.
std::vector<Group> groups(const std::vector<BudgetStatus>& shown, const CurrencyCode& currency) {
    Group cost{kelvo::tr("Cost of revenue"), {}, {}};
    Group operating{kelvo::tr("Operating"), {}, {}};
    for (const BudgetStatus& status : shown) {
        const bool isCost = status.account.type == AccountType::expense && status.account.code.starts_with('5');
        (isCost ? cost : operating).statuses.push_back(status);
    }
    std::vector<Group> result;
    for (Group* group : {&cost, &operating}) {
        if (group->statuses.empty()) continue;
        Decimal spent;
        Decimal limit;
        for (const BudgetStatus& status : group->statuses) {
            spent += spentOf(status);
            limit += limitOf(status);
        }
        group->totals = kelvo::tr("%@ of %@", PlannerText::money(spent, currency), PlannerText::money(limit, currency)) +
                        BidiText::separator() + PlannerText::percentInWords(limit.signum() > 0 ? spent / limit : Decimal());
        result.push_back(std::move(*group));
    }
    return result;
}

// Expects the statuses of all budgets, not a filtered list, or accounts whose budget is merely
// hidden would be listed as having no limit. The pointers lead into the accounts of `books` and
// must not outlive them.
std::vector<const Account*> withoutLimit(const PlannerBooks& books, const std::vector<BudgetStatus>& statuses) {
    std::vector<const Account*> accounts;
    for (const Account& account : books.books().accounts) {
        if (account.type != AccountType::expense || account.isArchived) continue;
        if (books.analytics().isInvestmentResult(account.id)) continue;
        if (std::ranges::any_of(statuses, [&](const BudgetStatus& s) { return s.account.id == account.id; })) continue;
        accounts.push_back(&account);
    }
    return accounts;
}

// Up to three accounts are all named; from four on, three are named and the others counted, so
// five accounts give three names and "2 more". The singular texts address their arguments by
// position because they leave out the count, which is the first one.
QString withoutLimitSentence(const std::vector<const Account*>& accounts) {
    if (accounts.empty()) return QString();
    const auto n = static_cast<std::int64_t>(accounts.size());
    QStringList names;
    for (std::size_t i = 0; i < accounts.size() && (n < 4 || i < 3); ++i)
        names << BidiText::firstStrong(QString::fromStdString(accounts[i]->name));
    if (n < 4)
        return kelvo::trn("%ld more expense accounts have no limit: %@", "1 more expense account has no limit: %2$@", n,
                          ListText::joined(names));
    return kelvo::trn("%ld more expense accounts have no limit: %@ and %ld more",
                      "1 more expense account has no limit: %2$@ and %3$ld more", n, ListText::joined(names), n - 3);
}

// The share stays pale below the near threshold and takes the bar's colour from there on. What is
// left is always written as a positive amount: past the limit the difference is turned round and
// labelled as over.
Row row(const BudgetStatus& status, const CurrencyCode& currency) {
    Row result;
    result.account = QString::fromStdString(status.account.displayName());
    const Decimal spent = spentOf(status);
    result.spent = PlannerText::money(spent, currency);
    result.spentColor = spent.isZero() ? ColorRole::textTertiary : ColorRole::textPrimary;
    result.spentBold = spent.signum() > 0;
    result.share = PlannerText::percent(share(status));
    result.shareColor = share(status) < nearShare ? ColorRole::textTertiary : budgetColor(status);
    result.limit = PlannerText::money(limitOf(status), currency);
    if (status.isOver()) {
        result.left = kelvo::tr("%@ over", PlannerText::money(spent - limitOf(status), currency));
        result.leftColor = ColorRole::negative;
    } else {
        result.left = PlannerText::money(limitOf(status) - spent, currency);
    }
    return result;
}

// With 150 spent of 200 the chip says 50 left and 75% in a neutral tone; with 170 it says 30 left
// and 85% in the warning tone.
CardChip panelChip(const BudgetStatus& status, const CurrencyCode& currency) {
    const Decimal spent = spentOf(status);
    const Decimal limit = limitOf(status);
    CardChip chip;
    chip.text = (limit < spent ? kelvo::tr("%@ over", PlannerText::money(spent - limit, currency))
                               : kelvo::tr("%@ left", PlannerText::money(limit - spent, currency))) +
                BidiText::separator() + PlannerText::percentInWords(share(status));
    chip.tone = status.isOver() ? CardChip::Tone::negative
                : share(status) < nearShare ? CardChip::Tone::neutral
                                            : CardChip::Tone::warning;
    return chip;
}

QString panelMonth(LocalDate month, bool closed) {
    const QString name = PlannerText::date(month.startOfMonth(), "LLLL", true);
    return closed ? kelvo::tr("%@, month closed", name) : name;
}

// Covers six months ending with `month`, each measured against the budget's present limit, also
// those before the limit was set. Heights are shares of the largest amount or the limit, whichever
// is greater, so bars and limit line share one scale. With a limit of 100 and months of 0, 0, 0,
// 80, 120 and 90, the scale is 120: the limit line stands at 0.83, the last bar at 0.75, and one
// month is over.
History history(const PlannerBooks& books, const BudgetStatus& status, LocalDate month) {
    History result;
    const Decimal limit = limitOf(status);
    Decimal top = limit;
    Decimal total;
    std::int64_t over = 0;
    for (int offset = -5; offset <= 0; ++offset) {
        const LocalDate first = month.startOfMonth().addingMonths(offset);
        const Decimal amount = books.analytics().ledger().netDebit(status.account.id, first, first.endOfMonth());
        result.months.push_back(first);
        result.amounts.push_back(amount);
        total += amount;
        top = std::max(top, amount);
        if (amount > limit) ++over;
    }
    result.average = kelvo::tr("avg %@", PlannerText::money(total / Decimal(6), books.reporting()));
    for (std::size_t i = 0; i < result.amounts.size(); ++i) {
        const Decimal& amount = result.amounts[i];
        // A month without costs, or with more refunds than costs, gets no bar.
        result.heights.push_back(top.signum() > 0 && amount.signum() > 0 ? (amount / top).toDouble() : 0);
        // Overspent months are red wherever they stand. Of the others, the last takes the budget's
        // own colour to stand out from the pale earlier ones.
        result.colors.push_back(amount > limit ? ColorRole::negative
                                : i + 1 < result.amounts.size() ? ColorRole::textTertiary
                                                                : budgetColor(status));
    }
    result.limitHeight = top.signum() > 0 ? (limit / top).toDouble() : 0;
    result.sentence = kelvo::tr("Over in %ld of 6 months", over);
    std::vector<std::size_t> empty;
    // Leaves out the last month, which may still be running, so a lack of costs there isn't
    // reported as a gap.
    for (std::size_t i = 0; i + 1 < result.amounts.size(); ++i)
        if (result.amounts[i].isZero()) empty.push_back(i);
    // The empty months are named as a range only if they are consecutive: indexes 0, 1, 2 span
    // three months and number three, while 0 and 2 span three but number two. A single empty month
    // isn't mentioned.
    if (empty.size() >= 2 && empty.back() - empty.front() + 1 == empty.size())
        result.sentence += BidiText::separator() +
                           kelvo::tr("nothing spent %@–%@", PlannerText::date(result.months[empty.front()], "LLL", false),
                                     PlannerText::date(result.months[empty.back()], "LLL", false));
    return result;
}

// Gives up to `count` entries of the month that touch the account, newest first; the stable sort
// keeps entries of one day in the order they were posted.
std::vector<EntryRow> entries(const PlannerBooks& books, const BudgetStatus& status, LocalDate month, std::size_t count) {
    const int scale = books.analytics().scale();
    std::vector<const JournalEntry*> found;
    for (const EntryFacts& facts : books.analytics().posted(month.startOfMonth(), month.endOfMonth())) {
        const JournalEntry& entry = *facts.entry;
        if (std::ranges::any_of(entry.lines, [&](const JournalLine& l) { return l.accountID == status.account.id; }))
            found.push_back(&entry);
    }
    std::ranges::stable_sort(found, [](const JournalEntry* a, const JournalEntry* b) { return a->date > b->date; });
    std::vector<EntryRow> rows;
    for (std::size_t i = 0; i < std::min(count, found.size()); ++i) {
        const JournalEntry& entry = *found[i];
        // An entry may have several lines on the account and others elsewhere, so the row sums
        // just its own account's lines, in the reporting currency.
        Decimal amount;
        for (const JournalLine& line : entry.lines)
            if (line.accountID == status.account.id) amount += line.reportingAmount(scale);
        const Contact* contact = entry.contactID ? books.analytics().contact(*entry.contactID) : nullptr;
        QStringList details{QString::fromStdString(entry.number), PlannerText::date(entry.date, "MMMd", false)};
        // Without a contact the memo already serves as the row's title, so it is added to the
        // details only when a contact's name takes that place.
        if (contact && !entry.memo.empty()) details << QString::fromStdString(entry.memo);
        rows.push_back({entry.id, QString::fromStdString(contact ? contact->name : entry.memo),
                        BidiText::joined(details), PlannerText::money(amount, books.reporting())});
    }
    return rows;
}

// Covers the whole calendar month, including entries dated after today.
Decimal thisMonth(const PlannerBooks& books, const Uuid& account) {
    const LocalDate first = books.today().startOfMonth();
    return books.analytics().ledger().netDebit(account, first, first.endOfMonth());
}

// Averages the three full months before the current one, which is left out because it may be
// incomplete. Months without costs still count: 90, 0 and 30 give 40.
Decimal average(const PlannerBooks& books, const Uuid& account) {
    Decimal total;
    for (int back = 1; back <= 3; ++back) {
        const LocalDate first = books.today().startOfMonth().addingMonths(-back);
        total += books.analytics().ledger().netDebit(account, first, first.endOfMonth());
    }
    return (total / Decimal(3)).rounded(books.analytics().scale(), RoundingMode::plain);
}

std::optional<Decimal> typedLimit(const std::string& text) { return NumberInput::parse(text, Format::state().locale); }

// Text that isn't a number gets the general hint, so an empty or half-typed field isn't met with
// an error; a typed 0 or -5 is.
QString limitHint(const std::string& text) {
    const std::optional<Decimal> limit = typedLimit(text);
    if (limit && limit->signum() <= 0) return kelvo::tr("Enter a limit above zero.");
    return kelvo::tr("Spending in other currencies counts at that day’s rate.");
}

// Needs a limit above zero, since the ratio divides by it. The states match those of a saved
// budget: with 170 spent, a limit of 200 gives 0.85, near, with 30 left, while a limit of 150
// gives over by 20 and a full bar. Spending exactly the limit is near, not over.
Preview preview(const Decimal& limit, const Decimal& spent, LocalDate month, const CurrencyCode& currency) {
    Preview result;
    const Decimal ratio = spent / limit;
    const bool over = spent > limit;
    const bool near = !over && ratio >= nearShare;
    result.header = kelvo::tr("%@ with this limit", PlannerText::date(month.startOfMonth(), "LLLL", true));
    QString chip = PlannerText::percentInWords(ratio);
    if (over) chip += BidiText::separator() + kelvo::tr("over");
    if (near) chip += BidiText::separator() + kelvo::tr("near");
    result.chip = {chip, over ? CardChip::Tone::negative : near ? CardChip::Tone::warning : CardChip::Tone::neutral,
                   QString()};
    result.fill = std::clamp(ratio.toDouble(), 0.0, 1.0);
    result.color = over ? ColorRole::negative : near ? ColorRole::warning : ColorRole::accentMark;
    result.summary = kelvo::tr("%@ of %@", PlannerText::money(spent, currency), PlannerText::money(limit, currency)) +
                     BidiText::separator() +
                     (over ? kelvo::tr("%@ over", PlannerText::money(spent - limit, currency))
                           : kelvo::tr("%@ left", PlannerText::money(limit - spent, currency)));
    return result;
}

// Adds a new budget when `opened` is empty. Otherwise it copies the stored budget and writes the
// fields that differ between `opened` and `edited`, so changes made elsewhere to the other fields
// stay. Errors are thrown before the books are touched.
void save(Workspace& books, const std::optional<Budget>& opened, const Budget& edited) {
    // The budget's own id is left out, or saving it with its account unchanged would clash with
    // itself.
    const auto taken = [&](const Uuid& account, const Uuid& self) {
        return std::ranges::any_of(books.budgets, [&](const Budget& b) { return b.accountID == account && b.id != self; });
    };
    if (!opened) {
        if (taken(edited.accountID, edited.id))
            throw WrittenError(kelvo::tr("That account already has a limit.").toStdString());
        books.budgets.append(edited);
        return;
    }
    for (std::size_t i = 0; i < books.budgets.size(); ++i) {
        if (books.budgets[i].id != opened->id) continue;
        Budget changed = books.budgets[i];
        if (edited.accountID != opened->accountID) changed.accountID = edited.accountID;
        if (edited.monthly != opened->monthly) changed.monthly = edited.monthly;
        if (edited.alerts != opened->alerts) changed.alerts = edited.alerts;
        // Checks the merged budget instead of `edited`, because its account may have been changed
        // in the books since it was opened.
        if (taken(changed.accountID, changed.id))
            throw WrittenError(kelvo::tr("That account already has a limit.").toStdString());
        books.budgets.replace(i, std::move(changed));
        return;
    }
    // The budget was removed while it was being edited; it isn't created anew.
    throw RecordGone();
}

// Keeps the computed suggestion beside its formatted texts, so a caller can show the texts and
// still work with the exact amounts.
std::vector<Suggestion> suggestions(const PlannerBooks& books) {
    std::vector<Suggestion> rows;
    for (const SuggestedBudget& suggestion : suggestedBudgets(books.analytics(), books.today()))
        rows.push_back({suggestion, QString::fromStdString(suggestion.account.displayName()),
                        PlannerText::money(suggestion.average, books.reporting()),
                        PlannerText::money(suggestion.limit, books.reporting())});
    return rows;
}

// Accounts that already have a budget are skipped without an error, so one of them doesn't hold up
// the rest. Each check also sees the budgets added earlier in this loop: if an account is listed
// twice, the first limit counts.
void create(Workspace& books, const std::vector<std::pair<Uuid, Decimal>>& chosen) {
    for (const auto& [account, monthly] : chosen) {
        if (std::ranges::any_of(books.budgets, [&](const Budget& b) { return b.accountID == account; })) continue;
        Budget budget;
        budget.id = Uuid::random();
        budget.accountID = account;
        budget.monthly = monthly;
        budget.alerts = true;
        books.budgets.append(std::move(budget));
    }
}

QString spokenText(const Card& card) {
    return SpokenText::joined({card.label, card.value, card.chip ? card.chip->text : QString(), card.context});
}

// The column names follow the order in which a row's values are spoken; keep the two in step when
// a column is added or moved.
QString spokenColumns() {
    return SpokenText::joined({tr("Account"), tr("Spent"), tr("Of the limit"), tr("Limit"), tr("Left")});
}

QString spokenText(const Group& group) {
    return SpokenText::joined({group.title,
                               QString::fromStdString(L10n::number(static_cast<std::int64_t>(group.statuses.size()))),
                               group.totals});
}

// Each value is spoken with its column's name, as a listener can't see the heading above it; the
// account comes first and needs none.
QString spokenText(const Row& row) {
    using SpokenText::labelled;
    return SpokenText::joined({row.account, labelled(tr("Spent"), row.spent), labelled(tr("Of the limit"), row.share),
                               labelled(tr("Limit"), row.limit), labelled(tr("Left"), row.left)});
}

} // namespace kelvo::BudgetModel
