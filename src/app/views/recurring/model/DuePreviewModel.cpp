/*
 * Turns the facts in a basis and a set of unticked ids into the finished text, amounts and counts
 * of the due sheet. `preview` collects the items with due runs, sorts them, then makes one row for
 * each while adding the ticked ones to their summary groups. The wording of a row can depend on
 * the ticks of the others, so a changed tick needs a whole new preview. Nothing is stored between
 * calls and the books are only read.
 */
#include <QStringList>

#include "app/views/recurring/model/DuePreviewModel.h"

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/documents/DocumentNumbering.h"
#include "core/money/Format.h"

namespace kelvo::DuePreviewModel {

namespace {

using RecurringWording::date;

// `facts` points into the basis's items, so a pair is good only while that basis lives. `preview`
// makes pairs only for items with at least one due run, which is why the helpers may call
// `due.front()` unchecked.
struct Pair {
    const RecurringFacts* facts;
    bool ticked;
};

// Multiplies first and rounds once: three runs of 33.333 give 99.999, which is then rounded to the
// reporting currency's minor units. Rounding each run first would multiply the rounding error by
// the number of runs.
Decimal value(const RecurringBasis& basis, const RecurringFacts& facts) {
    return (facts.expected * Decimal(static_cast<std::int64_t>(facts.due.size())))
        .rounded(basis.books().reporting.minorUnits(), RoundingMode::plain);
}

// Whether the ticked pairs hold fewer than two runs of documents of `kind`.
bool soleRun(const std::vector<Pair>& pairs, DocumentKind kind) {
    // Runs are counted, not items: one ticked bill item with two due runs already makes this
    // false.
    std::size_t runs = 0;
    for (const Pair& pair : pairs)
        if (pair.ticked && pair.facts->item->invoice && pair.facts->item->invoice->documentKind() == kind)
            runs += pair.facts->due.size();
    return runs < 2;
}

QString runsMake(const RecurringBasis& basis, const RecurringFacts& facts, const std::vector<Pair>& pairs) {
    const RecurringItem& item = *facts.item;
    const auto n = static_cast<std::int64_t>(facts.due.size());
    const bool direct = postsDirectly(item);
    if (!item.invoice) {
        if (direct) return trn("%ld entries, recorded", "1 entry, recorded", n);
        return n == 1 ? tr("draft entry") : trn("%ld draft entries", "1 draft entry", n);
    }
    const DocumentKind kind = item.invoice->documentKind();
    // Only what is issued now takes its number now: a draft is numbered when it is issued, so
    // it is named without one.
    std::optional<std::string> number;
    // A number is shown only when one run is at stake, since with two ticked invoices the next
    // number could belong to either. The brand is passed for invoices only; bills are numbered
    // without one.
    if (direct && n == 1 && soleRun(pairs, kind))
        number = nextDocumentNumber(basis.books(), kind,
                                    kind == DocumentKind::invoice ? item.invoice->brandID : std::nullopt,
                                    facts.due.front());
    const QString shown = number ? QString::fromStdString(*number) : QString();
    if (kind == DocumentKind::bill) {
        if (direct)
            return number ? tr("bill %@, entered (posts to the books)", shown)
                          : trn("%ld bills, entered (post to the books)", "1 bill, entered (posts to the books)", n);
        return number ? tr("bill %@, draft", shown) : trn("%ld draft bills", "1 draft bill", n);
    }
    if (direct)
        return number ? tr("invoice %@, issued (posts to the books)", shown)
                      : trn("%ld invoices, issued (post to the books)", "1 invoice, issued (posts to the books)", n);
    return number ? tr("invoice %@, draft", shown) : trn("%ld draft invoices", "1 draft invoice", n);
}

QString line2(const RecurringBasis& basis, const RecurringFacts& facts, const std::vector<Pair>& pairs) {
    std::vector<QString> dates;
    for (const LocalDate day : facts.due) dates.push_back(date(day, "MMMd"));
    QString third;
    if (facts.item->invoice) {
        // Counted from the first due run only, even when several are due: a first run on 1 March
        // with 30 `dueDays` shows 31 March.
        third = tr("due %@", date(facts.due.front().addingDays(facts.item->invoice->dueDays), "MMMd"));
    } else {
        // Entries have no due date, so the third part shows the accounts instead, debit on the
        // left and credit on the right. An account that isn't found becomes a dash.
        const Account* credit = basis.account(facts.item->creditAccountID);
        third = basis.accountName(facts.item->debitAccountID) + QStringLiteral(" ← ") +
                (credit ? QString::fromStdString(credit->name) : QStringLiteral("—"));
    }
    return BidiText::joined({RecurringWording::joinedList(dates), runsMake(basis, facts, pairs), third});
}

} // namespace

// The row wording, the summary group and the closing sentences all ask this one function, so they
// can't disagree. An item whose amount varies is treated as a draft even when it is set to record.
bool postsDirectly(const RecurringItem& item) noexcept { return item.dueAction == DueAction::record && !item.varies(); }

DuePreview preview(const RecurringBasis& basis, const std::unordered_set<Uuid>& unticked) {
    // The due items in the engine's order: first due run, then name.
    std::vector<Pair> pairs;
    for (const RecurringFacts& facts : basis.items())
        if (!facts.due.empty()) pairs.push_back({&facts, !unticked.contains(facts.item->id)});
    // Items with the same first run and the same name keep the order they have in the basis, so
    // rows don't jump when the sheet is rebuilt after a tick.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        if (a.facts->due.front() != b.facts->due.front()) return a.facts->due.front() < b.facts->due.front();
        return a.facts->item->name < b.facts->item->name;
    });

    const CurrencyCode& reporting = basis.books().reporting;
    const auto money = [&](const Decimal& amount) { return QString::fromStdString(Format::money(amount, reporting)); };
    DuePreview sheet;
    std::int64_t allRuns = 0;
    struct Sum {
        std::int64_t count = 0;
        Decimal value;
    };
    Sum draftEntries, recordedEntries, issuedInvoices, enteredBills, draftDocuments;
    std::int64_t directItems = 0;
    const RecurringItem* soleDirect = nullptr;
    bool anyDraft = false;
    for (const Pair& pair : pairs) {
        const RecurringFacts& facts = *pair.facts;
        const auto runs = static_cast<std::int64_t>(facts.due.size());
        allRuns += runs;
        const Decimal amount = value(basis, facts);
        DuePreview::Row row;
        row.id = facts.item->id;
        row.ticked = pair.ticked;
        row.symbol = RecurringWording::makesSymbol(facts.makes);
        row.name = QString::fromStdString(facts.item->name);
        row.line2 = line2(basis, facts, pairs);
        row.amount = money(amount);
        // A transfer keeps the plain colour even when it counts as incoming.
        row.amountColor = facts.incoming && !facts.transfer ? ColorRole::positive : ColorRole::textPrimary;
        sheet.rows.push_back(std::move(row));
        // An unticked item keeps its row, so that it can be ticked again, but adds nothing to the
        // figures below.
        if (!pair.ticked) continue;
        sheet.ticked.insert(facts.item->id);
        sheet.runs += runs;
        const bool direct = postsDirectly(*facts.item);
        // Each ticked item lands in exactly one group, with all its runs. A directly posted bill
        // with three runs of 40 adds 3 to the count and 120 to the value of `enteredBills`.
        Sum& group = !facts.item->invoice       ? (direct ? recordedEntries : draftEntries)
                     : !direct                  ? draftDocuments
                     : facts.item->invoice->isBill() ? enteredBills
                                                     : issuedInvoices;
        group.count += runs;
        group.value = group.value + amount;
        if (direct) {
            ++directItems;
            // Overwritten by each direct item, so it names the right one only when `directItems`
            // is 1, the sole case in which it is read.
            soleDirect = facts.item;
        } else {
            anyDraft = true;
        }
    }
    // Counts all rows whatever their ticks, unlike `sheet.runs`: three items with five runs stay 5
    // and 3 after one is unticked.
    sheet.title = trn("Create %2$ld due from %1$ld items", "Create %2$ld due from 1 item", pairs.size(), allRuns);
    sheet.subtitle = tr("Everything due up to today, %@. Untick what you don’t want now: it stays due.",
                        date(basis.today(), "yMMMd"));
    const auto addSum = [&](const Sum& sum, const QString& text, ColorRole color) {
        if (sum.count == 0) return;
        sheet.summary.push_back({text, money(sum.value), color});
    };
    addSum(draftEntries,
           trn("%ld draft entries to confirm in Transactions", "1 draft entry to confirm in Transactions", draftEntries.count),
           ColorRole::textPrimary);
    addSum(recordedEntries, trn("%ld entries recorded now", "1 entry recorded now", recordedEntries.count),
           ColorRole::textPrimary);
    addSum(issuedInvoices, trn("%ld invoices issued", "1 invoice issued", issuedInvoices.count), ColorRole::positive);
    addSum(enteredBills, trn("%ld bills entered", "1 bill entered", enteredBills.count), ColorRole::textPrimary);
    addSum(draftDocuments, trn("%ld draft invoices or bills", "1 draft invoice or bill", draftDocuments.count),
           ColorRole::textPrimary);
    // Counts items, not runs, and ignores the ticks. The search starts the day after
    // `generatedThrough`, or at the item's start if nothing was generated: with 10 May stored, it
    // starts on 11 May. This row is added even when the count is 0.
    std::int64_t reminders = 0;
    for (const RecurringFacts& facts : basis.items()) {
        const RecurringItem& item = *facts.item;
        if (item.dueAction != DueAction::remind || item.isPaused) continue;
        const LocalDate from = item.generatedThrough ? item.generatedThrough->addingDays(1) : item.start;
        if (!upcoming(item, from, basis.today()).empty()) ++reminders;
    }
    sheet.summary.push_back({tr("Reminders (nothing is made)"), QString::fromStdString(L10n::number(reminders)), ColorRole::textPrimary});
    QStringList why;
    if (anyDraft) why << tr("Drafts don’t touch the books until you confirm them.");
    if (directItems == 1)
        why << tr("“%@” posts now, as its item is set to record it.", QString::fromStdString(soleDirect->name));
    if (directItems > 1)
        why << trn("%ld items post now, as they are set to record them.",
                   "1 item posts now, as it is set to record it.", directItems);
    // Every ticked item is either a draft or direct, so `why` stays unset only when nothing is
    // ticked.
    if (!why.isEmpty()) sheet.why = why.join(QLatin1Char(' '));
    return sheet;
}

} // namespace kelvo::DuePreviewModel
