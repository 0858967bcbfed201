/*
 * Builds everything the side panel shows for one recurring item as a plain value, from the basis,
 * the item's facts and the order of the list. The item's records are read once, newest first, and
 * handed to the helpers for the notice, the facts and the rows of what was made, so these parts
 * agree with one another. Run numbers from the schedule count from the item's current start, so
 * runs made before that start are added to give totals over its whole life. Nothing is changed
 * here; the buttons only carry the action to be taken.
 */
#include <QStringList>

#include "app/views/recurring/model/RecurringPanelModel.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Contact.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo::RecurringPanelModel {

namespace {

using RecurringWording::date;
using RecurringWording::shortWeekdayDate;
using RecurringWording::weekdayDate;
using View = RecurringPanelView;

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency));
}

QString plain(const Decimal& amount, const CurrencyCode& currency) { return RecurringWording::plainAmount(amount, currency); }

// An item whose amount varies never records itself, whatever its due action says, since its amount
// is only approximate.
bool recordsItself(const RecurringItem& item) { return !item.varies() && item.dueAction == DueAction::record; }

// A reminder reads the same whatever its due action, while an entry and a transfer share one
// wording.
QString makesLine(const RecurringFacts& facts) {
    const bool itself = recordsItself(*facts.item);
    switch (facts.makes) {
    case RecurringMakes::invoice: return itself ? tr("makes an invoice and issues it") : tr("makes a draft invoice for you");
    case RecurringMakes::bill: return itself ? tr("makes a bill and enters it") : tr("makes a draft bill for you");
    case RecurringMakes::reminder: return tr("only a reminder");
    case RecurringMakes::entry:
    case RecurringMakes::transfer: return itself ? tr("records itself") : tr("waits as a draft for you");
    }
    return {};
}

// The date of the last run from the start through today, or through the runs made ahead of
// today, after the shift.
std::optional<LocalDate> lastRunSoFar(const RecurringItem& item, LocalDate today) {
    // The range reaches to the later of today and the last day made, so a run made ahead for 1
    // June is found on 20 May too. `back` is the latest run only because the dates come in
    // ascending order. With no run in the range the result is none, and both callers then show a
    // dash.
    const auto runs = runDates(item, item.start, std::max(today, madeThrough(item)));
    if (runs.empty()) return std::nullopt;
    return runs.back().date;
}

// The first case that fits wins: due runs, then paused, then ended, and last the active item with
// nothing due. `nonVoid` is used only for an ended item.
View::Status status(const RecurringBasis& basis, const RecurringFacts& facts, std::size_t nonVoid) {
    const RecurringItem& item = *facts.item;
    const LocalDate today = basis.today();
    if (!facts.due.empty()) {
        // One due run reads without a number, three read as 3 due. The day after it is the first
        // in the list, the one waiting longest.
        const QString count = facts.due.size() == 1 ? trc("Due", "recurring")
                                                    : tr("%ld due", static_cast<std::int64_t>(facts.due.size()));
        return {tr("%@ · since %@", count, shortWeekdayDate(facts.due.front())), QStringLiteral("clock"),
                ColorRole::warning};
    }
    if (facts.state == RecurringState::paused)
        return {tr("Paused · nothing is made until you resume it"), QStringLiteral("pause.circle"), ColorRole::textSecondary};
    if (facts.state == RecurringState::ended) {
        // The end the books hold, also when runs made ahead of today put it after today.
        const std::optional<LocalDate> endDay = item.end ? item.end : lastRunSoFar(item, today);
        QString text = tr("Ended %@", endDay ? date(*endDay, "yMMMd") : QStringLiteral("—"));
        // The count is left out at zero, so an item that ended without making anything shows only
        // its end.
        if (nonVoid > 0) text = BidiText::joined({text, tr("made %ld", static_cast<std::int64_t>(nonVoid))});
        return {text, QStringLiteral("stop.circle"), ColorRole::textSecondary};
    }
    const QString line = makesLine(facts);
    // An active item may have no next run; the line then says only what a run does.
    if (facts.next)
        return {BidiText::joined({tr("Next %@", weekdayDate(*facts.next)), line}), QStringLiteral("calendar"),
                ColorRole::textSecondary};
    return {line, QStringLiteral("calendar"), ColorRole::textSecondary};
}

// Gives at most one notice, by rank: waiting drafts come before the state, and the state before
// the kind. A paused transfer with one draft therefore shows only the draft, and without it only
// that it is paused.
std::optional<View::Notice> notice(const RecurringBasis& basis, const RecurringFacts& facts,
                                   const std::vector<RecurringRecord>& records) {
    const RecurringItem& item = *facts.item;
    std::int64_t drafts = 0;
    std::optional<RecurringRecord> oldestDraft;
    for (const RecurringRecord& record : records)
        if (record.isDraft) {
            ++drafts;
            // Overwritten at each draft on purpose: the records run from newest to oldest, so the
            // last one written is the oldest. Drafts of 1 May, 1 April and 1 March leave 1 March.
            oldestDraft = record;
        }
    if (drafts >= 1)
        return View::Notice{
            QStringLiteral("doc.badge.ellipsis"),
            trn("%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.",
                "1 draft it made is waiting for you. It isn’t in the books until you confirm it.", drafts),
            NoticeTone::warning, oldestDraft};
    if (facts.state == RecurringState::paused)
        return View::Notice{QStringLiteral("pause.circle"),
                            tr("Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made."),
                            NoticeTone::neutral, std::nullopt};
    if (facts.state == RecurringState::ended) {
        const LocalDate today = basis.today();
        // An item with an end ended on it (End now stores one), else after its last time.
        if (!item.times || item.end)
            return View::Notice{QStringLiteral("stop.circle"),
                                tr("Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.",
                                   date(item.end.value_or(today), "yMMMd")),
                                NoticeTone::neutral, std::nullopt};
        return View::Notice{QStringLiteral("stop.circle"),
                            tr("Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date."),
                            NoticeTone::neutral, std::nullopt};
    }
    if (facts.makes == RecurringMakes::transfer)
        return View::Notice{QStringLiteral("arrow.left.arrow.right"),
                            tr("A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances."),
                            NoticeTone::neutral, std::nullopt};
    if (facts.makes == RecurringMakes::reminder)
        return View::Notice{QStringLiteral("bell"),
                            tr("Only a reminder: nothing is made. You record it yourself when it’s paid."),
                            NoticeTone::neutral, std::nullopt};
    return std::nullopt;
}

// Answers only when the amount is in the reporting currency and the receiving account's first
// currency is another one. Any other pair, an unknown account or an account without currencies
// gives none, and the panel then leaves the line out.
std::optional<QString> arrivesAs(const RecurringBasis& basis, const RecurringItem& item) {
    const Account* debit = basis.account(item.debitAccountID);
    if (!debit || debit->currencies.empty()) return std::nullopt;
    const CurrencyCode& currency = debit->currencies.front();
    const CurrencyCode& reporting = basis.books().reporting;
    if (currency == item.amount.currency || item.amount.currency != reporting) return std::nullopt;
    const std::optional<Decimal> rate = basis.books().rates.rate(currency, basis.today());
    // A rate of zero or below cannot give a meaningful amount, so it is treated like a missing
    // one.
    if (!rate || rate->signum() <= 0) return std::nullopt;
    // The rate is units of the account's currency for one unit of the reporting currency, hence
    // the multiplication: 100 at a rate of 0.9 arrive as 90. `panel` converts the other way and
    // divides.
    const Decimal converted = (item.amount.amount * *rate).rounded(currency.minorUnits(), RoundingMode::plain);
    return BidiText::joined({QStringLiteral("≈ ") + money(converted, currency), RateText::rateText(*rate, currency, reporting)});
}

// Builds the lines in the order they are shown: the rule, one line that depends on the state, the
// accounts or the document's details, and for some items the start. Due runs are tested before the
// state, as in `status`.
std::vector<View::Fact> factsOf(const RecurringBasis& basis, const RecurringFacts& facts,
                                const std::vector<RecurringRecord>& records) {
    const RecurringItem& item = *facts.item;
    const LocalDate today = basis.today();
    std::vector<View::Fact> lines;
    const bool ended = facts.state == RecurringState::ended;
    lines.push_back({ended ? textKey("Repeated") : textKey("Repeats"),
                     ended ? RecurringWording::ruleLine(item) : RecurringWording::ruleSentence(item)});
    if (!facts.due.empty()) {
        lines.push_back({textKey("Each run"),
                         BidiText::joined({money(item.amount.amount, item.amount.currency), makesLine(facts)})});
    } else if (facts.state == RecurringState::paused) {
        // Asks for a single run. A paused item whose schedule has no run left gets no line instead
        // of an empty one.
        const auto next = nextRuns(item, today, 1, true);
        if (!next.empty()) lines.push_back({textKey("If resumed"), tr("Next %@", weekdayDate(next.front()))});
    } else if (ended) {
        // From the first thing it made to the last, as the books hold them (newest first): a
        // change of schedule moves the start past runs already made.
        std::optional<LocalDate> first;
        // In the loop `last` is set once, by the newest record that is not void, while `first` is
        // overwritten until the oldest remains. Records of June, May (void) and April give April
        // to June.
        std::optional<LocalDate> last;
        for (const RecurringRecord& record : records)
            if (!record.isVoid) {
                if (!last) last = record.date;
                first = record.date;
            }
        // Reached with a missing `last` only when nothing unvoided was made; the range then comes
        // from the schedule, beginning at the item's start.
        if (!last) last = lastRunSoFar(item, today);
        lines.push_back({textKey("Ran"), date(first.value_or(item.start), "yMMMd") + QStringLiteral(" – ") +
                                             (last ? date(*last, "yMMMd") : QStringLiteral("—"))});
    } else {
        lines.push_back({textKey("Ends"), endsText(item, runsBeforeStart(item, records))});
    }
    // Without a document the two accounts tell the story: money leaves the credit account and
    // reaches the debit account. Only the labels and their order change between a transfer, income
    // and a cost.
    if (!item.invoice) {
        if (facts.makes == RecurringMakes::transfer) {
            lines.push_back({textKey("From"), basis.accountName(item.creditAccountID)});
            lines.push_back({textKey("To"), basis.accountName(item.debitAccountID)});
            if (const auto arrives = arrivesAs(basis, item)) lines.push_back({textKey("Arrives as"), *arrives});
        } else if (facts.incoming) {
            lines.push_back({textKey("From"), basis.accountName(item.creditAccountID)});
            lines.push_back({textKey("Paid into"), basis.accountName(item.debitAccountID)});
        } else {
            lines.push_back({textKey("For"), basis.accountName(item.debitAccountID)});
            lines.push_back({textKey("Paid from"), basis.accountName(item.creditAccountID)});
        }
    } else {
        // The contact may not be found in the books; a dash then keeps the line in place.
        const Contact* who = basis.contact(item.invoice->contactID);
        lines.push_back({item.invoice->isBill() ? textKey("Supplier") : textKey("Customer"),
                         who ? QString::fromStdString(who->name) : QStringLiteral("—")});
        QStringList descriptions;
        for (const DocumentLine& line : item.invoice->lines) descriptions << QString::fromStdString(line.description);
        lines.push_back({textKey("Lines"), BidiText::joined(descriptions)});
        // Zero days is a term of its own, due on receipt, and not a count for the plural text.
        lines.push_back({textKey("Terms"), item.invoice->dueDays != 0
                                               ? trn("%ld days to pay", "1 day to pay", item.invoice->dueDays)
                                               : tr("Due on receipt")});
    }
    // It started with the first run it made, also when a change of schedule moved its start on.
    if (facts.state == RecurringState::active && facts.due.empty()) {
        LocalDate started = item.start;
        // Takes the earliest of the start and all records, void ones included: a start moved to 1
        // June with a first record of 1 March shows 1 March.
        for (const RecurringRecord& record : records) started = std::min(started, record.date);
        lines.push_back({textKey("Started"), date(started, "yMMMd")});
    }
    return lines;
}

// Describes one record as a row. Void is tested before draft, so a voided draft reads as voided
// and takes the symbol of its kind, without the warning colour.
View::MadeRow madeRow(const RecurringFacts& facts, const RecurringRecord& record) {
    const RecurringItem& item = *facts.item;
    View::MadeRow row;
    row.record = record;
    row.title = BidiText::joined({date(record.date, "yMMMd"), QString::fromStdString(record.number)});
    QString status;
    if (record.isVoid) {
        status = tr("Voided");
    } else if (record.isDraft) {
        status = tr("Draft");
        row.statusColor = ColorRole::warning;
    } else {
        status = record.kind.document ? tr("Issued") : tr("Posted");
    }
    // Looks for the record's day in the item's present schedule, over a range of that one day. A
    // run that the shift rule moved gets a note of its original day. A record made under an
    // earlier schedule may find no run here and then gets no note.
    const auto runs = runDates(item, record.date, record.date);
    for (const RecurringRunDate& run : runs)
        if (run.moved()) {
            status = BidiText::joined({status, RecurringWording::movedFrom(run.scheduled)});
            break;
        }
    row.status = status;
    if (record.isDraft && !record.isVoid) {
        row.symbol = QStringLiteral("doc.badge.ellipsis");
        row.symbolColor = ColorRole::warning;
    } else if (record.kind.document) {
        row.symbol = QStringLiteral("doc.text");
    } else {
        row.symbol = facts.makes == RecurringMakes::transfer ? QStringLiteral("arrow.left.arrow.right") : QStringLiteral("book");
    }
    row.amount = plain(record.amount, item.amount.currency);
    return row;
}

} // namespace

// A number of times goes before an end date, so an item with both shows only its times. `before`
// is added to the total but not to what is left, because earlier runs are already made: with 3
// before, 12 times and 8 remaining it reads 15 times, 8 left. When `remaining` gives nothing, all
// the times count as left.
QString endsText(const RecurringItem& item, std::int64_t before) {
    if (!item.times) return item.end ? tr("On %@", date(*item.end, "yMMMd")) : tr("Never");
    const std::optional<std::int64_t> left = remaining(item, madeThrough(item));
    return BidiText::joined({trn("After %ld times", "After 1 time", before + *item.times),
                             trn("%ld left", "1 left", left.value_or(*item.times))});
}

// Collects up to two remarks on a coming run, that it was moved and where it stands in the count,
// and returns none when there is neither, so the row has no empty note.
std::optional<QString> runNote(const RecurringItem& item, const RecurringRunDate& run, std::int64_t before) {
    QStringList parts;
    if (run.moved()) parts << RecurringWording::movedFrom(run.scheduled);
    bool numbered = false;
    if (item.times)
        if (const auto number = runNumber(item, run.date)) {
            numbered = true;
            // Counted among all the item's runs, those made before a change of schedule included.
            const std::int64_t k = before + *number;
            // Both numbers are raised by `before`, so they stay comparable: with 3 earlier runs
            // and 12 times, the second run is 5 of 15 and the twelfth is 15 of 15, the last.
            const std::int64_t all = before + *item.times;
            const QString label = RecurringWording::dayLabel(k);
            parts << (k == all ? tr("last, %@ of %ld", label, all) : tr("%@ of %ld", label, all));
        }
    // For a run without a number, it is the last when no other falls from the day after it through
    // the end date. A monthly run on 1 August with an end on 15 August finds none from 2 to 15
    // August. Numbered runs have already said so through their count.
    if (!numbered && item.end && runDates(item, run.date.addingDays(1), *item.end).empty()) parts << tr("last");
    if (parts.isEmpty()) return std::nullopt;
    return BidiText::joined(parts);
}

// Fills the view from top to bottom. The records must be read before the status, notice and facts,
// which need them or their count. `order` holds the ids as the list shows them and serves only to
// find the neighbours.
RecurringPanelView panel(const RecurringBasis& basis, const RecurringFacts& facts, const std::vector<Uuid>& order) {
    const RecurringItem& item = *facts.item;
    const LocalDate today = basis.today();
    const CurrencyCode& reporting = basis.books().reporting;
    View view;
    view.kindTitle = RecurringWording::makesTitle(facts.makes);
    // An item that is not in the order gets no neighbours. The ends are checked before stepping,
    // so the first item has no previous and the last no next.
    const auto at = std::find(order.begin(), order.end(), item.id);
    if (at != order.end()) {
        if (at != order.begin()) view.previous = *(at - 1);
        if (at + 1 != order.end()) view.next = *(at + 1);
    }
    view.name = QString::fromStdString(item.name);
    // The headline amount covers all due runs: three due runs of 40 show 120. With nothing due the
    // factor is held at 1, so the amount of one run is shown instead of zero.
    const auto multiple = std::max<std::int64_t>(1, static_cast<std::int64_t>(facts.due.size()));
    const Decimal shown = item.amount.amount * Decimal(multiple);
    view.amount = money(shown, item.amount.currency);
    // Due runs decide the colour first, so a transfer with due runs still shows the warning
    // colour.
    view.amountColor = !facts.due.empty() ? ColorRole::warning
                       : facts.makes == RecurringMakes::transfer || facts.state != RecurringState::active
                           ? ColorRole::textSecondary
                           : ColorRole::textPrimary;
    // The line is left out when the item is in the reporting currency or no rate is found. The
    // rate is units of the item's currency for one reporting unit, hence the division, with
    // rounding only after it: 120 at 1.2 gives 100.
    if (item.amount.currency != reporting)
        if (const std::optional<Decimal> rate = recurringRate(basis.books(), item, today))
            view.converted = BidiText::joined(
                {QStringLiteral("≈ ") + money((shown / *rate).rounded(reporting.minorUnits(), RoundingMode::plain), reporting),
                 RateText::rateText(*rate, item.amount.currency, reporting)});

    const std::vector<RecurringRecord> records = basis.records(item);
    view.madeCount = records.size();
    // `madeCount` includes voided records, while this count leaves them out and is used only for
    // the status line.
    const auto nonVoid = static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const RecurringRecord& r) { return !r.isVoid; }));
    view.status = status(basis, facts, nonVoid);
    view.notice = notice(basis, facts, records);
    view.facts = factsOf(basis, facts, records);

    // Each due row shows the amount of a single run; only the headline above is multiplied.
    for (const LocalDate day : facts.due)
        view.due.push_back({day, weekdayDate(day), RecurringWording::age(day, today), plain(item.amount.amount, item.amount.currency)});

    if (facts.state == RecurringState::active) {
        // Starts after both today and the last day made, so a run made ahead is not offered again:
        // on 10 May with runs made through 1 June the search begins on 2 June.
        const LocalDate from = std::max(today.addingDays(1), madeThrough(item).addingDays(1));
        // 84 months are seven years, enough for three rows even when a run comes only every second
        // year. All runs in that span are worked out first and then cut to three.
        auto runs = runDates(item, from, today.addingMonths(84));
        const std::int64_t before = runsBeforeStart(item, records);
        if (runs.size() > 3) runs.resize(3);
        if (!runs.empty()) {
            std::vector<View::NextRow> rows;
            for (const RecurringRunDate& run : runs)
                rows.push_back({weekdayDate(run.date), runNote(item, run, before),
                                (item.varies() ? QStringLiteral("≈ ") : QString()) +
                                    plain(item.amount.amount, item.amount.currency)});
            view.nextRuns = std::move(rows);
            // Skipping is offered only when a coming run is listed and no due run waits before it.
            view.showsSkipNext = facts.due.empty();
        }
    }

    if (!records.empty()) {
        // The last record is the oldest, which gives the month after "since". The count includes
        // voided records, like `madeCount`.
        view.madeDetail = BidiText::joined({QString::fromStdString(L10n::number(static_cast<std::int64_t>(records.size()))),
                                            trc("since %@", "a month", date(records.back().date, "yMMM", false))});
        view.madeLink = !item.invoice            ? tr("All in Transactions")
                        : item.invoice->isBill() ? tr("All in Bills")
                                                 : tr("All in Invoices");
        // The records are newest first, so these are the latest three at most.
        for (std::size_t i = 0; i < records.size() && i < 3; ++i) view.made.push_back(madeRow(facts, records[i]));
    } else if (item.dueAction == DueAction::remind) {
        view.madeEmpty = tr("A reminder makes nothing.");
    } else {
        std::optional<LocalDate> first;
        // Only an active item can promise a first date: its earliest due day, else its next run. A
        // paused or ended item, or one with no run ahead, gets the sentence without a date.
        if (facts.state == RecurringState::active) first = !facts.due.empty() ? std::optional(facts.due.front()) : facts.next;
        view.madeEmpty = first ? tr("Nothing made yet. The first will be on %@.", weekdayDate(*first)) : tr("Nothing made yet.");
    }

    using A = View::Action;
    // Each state gets two buttons. The second is the primary one, except for an active item with
    // nothing due, which has no primary button.
    switch (facts.state) {
    case RecurringState::paused:
        view.buttons = {{textKey("Edit"), QStringLiteral("pencil"), false, A::edit},
                        {textKey("Resume"), QStringLiteral("play"), true, A::resume}};
        break;
    case RecurringState::ended:
        view.buttons = {{textKey("Duplicate"), QStringLiteral("doc.on.doc"), false, A::duplicate},
                        {textKey("Extend…"), QStringLiteral("calendar.badge.plus"), true, A::extend}};
        break;
    case RecurringState::active:
        if (!facts.due.empty())
            view.buttons = {{textKey("Pause"), QStringLiteral("pause"), false, A::pause},
                            {tr("Create %ld", static_cast<std::int64_t>(facts.due.size())), QStringLiteral("plus"), true,
                             A::createDue}};
        else
            view.buttons = {{textKey("Pause"), QStringLiteral("pause"), false, A::pause},
                            {textKey("Edit"), QStringLiteral("pencil"), false, A::edit}};
        break;
    }
    // True exactly when the create button has taken the place of Edit, so that an active item can
    // be edited either by button or from the menu.
    view.menuIncludesEdit = facts.state == RecurringState::active && !facts.due.empty();
    return view;
}

} // namespace kelvo::RecurringPanelModel
