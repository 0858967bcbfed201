/*
 * Works out what a row of the recurring list shows and says for one item, from the item's facts
 * and the books. row() starts from a fresh view and passes it to dateColumn and amountColumn,
 * which write their own fields into it, while badges and line2 return their parts. spokenText
 * works on the finished view alone, so speech follows what is painted. Nothing is kept between
 * calls, and facts.item is followed without a check, so it has to point to an item.
 */
#include <QStringList>

#include "app/views/recurring/model/RecurringRowView.h"

#include "core/recurring/RecurringRuns.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"

namespace kelvo::RecurringRows {

namespace {

using RecurringWording::age;
using RecurringWording::date;

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency));
}

// The first case that fits wins, and waiting runs come first: a paused or ended item with due
// dates still shows the first of them in the warning colour. When no case fits, both date texts
// stay empty.
void dateColumn(const RecurringBasis& basis, const RecurringFacts& facts, RecurringRowView& view) {
    const LocalDate today = basis.today();
    if (!facts.due.empty()) {
        view.dateLine = date(facts.due.front(), "MMMd");
        view.dateColor = ColorRole::warning;
        view.dateStrong = true;
        // One due date shows how old it is. With three, the line under the first date reads "3
        // dates" instead.
        view.dateDetail = facts.due.size() == 1
                              ? age(facts.due.front(), today)
                              : trn("%ld dates", "1 date", static_cast<std::int64_t>(facts.due.size()));
        view.detailColor = ColorRole::warning;
        return;
    }
    if (facts.state == RecurringState::paused) {
        view.dateLine = trc("Paused", "tab");
        // One run is enough here, as only its date is shown, worded as "was" because the item is
        // paused. A dash stands in when no run is left.
        const auto next = nextRuns(*facts.item, today, 1, true);
        view.dateDetail = next.empty() ? QStringLiteral("—") : tr("was %@", date(next.front(), "MMMd"));
        return;
    }
    if (facts.state == RecurringState::ended) {
        // Lists the runs from the item's start up to today and shows the last, which relies on
        // runDates returning them in date order. An item that ended without a run in that span
        // gets a dash.
        const auto runs = runDates(*facts.item, facts.item->start, today);
        view.dateLine = runs.empty() ? QStringLiteral("—") : date(runs.back().date, "MMMd");
        view.dateDetail = tr("ended");
        return;
    }
    if (facts.next) {
        view.dateLine = date(*facts.next, "MMMd");
        view.dateDetail = age(*facts.next, today);
    }
}

// The tests are independent, so badges add up in this order: a paused item with two due dates and
// one draft gets "2 due", "1 draft to confirm" and "Paused". spokenText reads them in the same
// order.
std::vector<RecurringRowView::Badge> badges(const RecurringFacts& facts) {
    std::vector<RecurringRowView::Badge> list;
    if (!facts.due.empty())
        list.push_back({facts.due.size() == 1 ? trc("Due", "recurring")
                                              : tr("%ld due", static_cast<std::int64_t>(facts.due.size())),
                        ColorRole::warning, ColorRole::warningSubtle, QStringLiteral("clock")});
    if (facts.drafts > 0)
        list.push_back({trn("%ld drafts to confirm", "1 draft to confirm", facts.drafts),
                        ColorRole::warning, ColorRole::warningSubtle, QStringLiteral("doc.badge.ellipsis")});
    if (facts.item->varies())
        list.push_back({tr("Varies"), ColorRole::textSecondary, ColorRole::bgActive, std::nullopt});
    if (facts.state == RecurringState::paused)
        list.push_back({trc("Paused", "tab"), ColorRole::textSecondary, ColorRole::bgActive, QStringLiteral("pause")});
    if (facts.state == RecurringState::ended)
        list.push_back({trc("Ended", "tab"), ColorRole::textSecondary, ColorRole::bgActive, std::nullopt});
    return list;
}

// Tells whether a figure per month adds anything to the amount. A rule of every single month is
// left out, since its caption would repeat the amount; every two months or more, quarterly and
// yearly qualify.
bool monthlyCaption(const RecurringItem& item) {
    if (std::holds_alternative<frequency::Quarterly>(item.frequency) ||
        std::holds_alternative<frequency::Yearly>(item.frequency))
        return true;
    return std::holds_alternative<frequency::Monthly>(item.frequency) && item.every() >= 2;
}

// Shows what is waiting as one sum: with three due runs of 50 the amount is 150 and the caption "3
// × 50". With one due run or none it is the amount of a single run.
void amountColumn(const RecurringBasis& basis, const RecurringFacts& facts, RecurringRowView& view) {
    const RecurringItem& item = *facts.item;
    const CurrencyCode& reporting = basis.books().reporting;
    // An item whose amount varies is shown at its last amount when there is one, else at the
    // amount set on the item.
    const Decimal base = item.varies() && facts.lastAmount ? *facts.lastAmount : item.amount.amount;
    const auto n = static_cast<std::int64_t>(facts.due.size());
    const Decimal total = n >= 2 ? base * Decimal(n) : base;
    // A transfer counts as neither incoming nor outgoing, whatever facts.incoming says: it gets no
    // minus sign and a muted colour.
    const bool incoming = facts.incoming && !facts.transfer;
    QString text = money(total, item.amount.currency);
    if (!incoming && !facts.transfer)
        text = QString::fromStdString(
            BidiText::signedNumber(Format::minusSign, text.toStdString(), Format::isRightToLeft(Format::state().language)));
    view.amount = text;
    view.amountColor = facts.transfer ? ColorRole::textSecondary : incoming ? ColorRole::positive : ColorRole::textPrimary;
    // Several due runs take the multiplication as caption even in a foreign currency, so the
    // converted amount appears only for fewer than two.
    if (item.amount.currency == reporting || n >= 2) {
        if (n >= 2)
            view.caption = QString::number(n) + QStringLiteral(" × ") + FigureText::money(base, item.amount.currency);
        else if (item.varies())
            view.caption = tr("last amount");
        else if (monthlyCaption(item))
            view.caption = FigureText::money(facts.monthly, reporting) + QStringLiteral(" / ") + tr("mo");
        return;
    }
    // At the item's rate, else the books' rate of today; with none the amount stands alone in
    // its own currency.
    const std::optional<Decimal> rate = recurringRate(basis.books(), item, basis.today());
    if (!rate) return;
    // The rate counts units of the item's currency for one unit of the reporting currency, hence
    // the division: 110 at a rate of 1.10 gives 100.
    view.caption = QStringLiteral("≈ ") + FigureText::money((total / *rate).rounded(reporting.minorUnits(), RoundingMode::plain), reporting);
}

// A name from the books kept in its own direction inside the line (a first-strong isolate), so
// an account's code stays with its name in a right-to-left line.
QString isolated(const QString& text) { return BidiText::isolated(text); }

} // namespace

// Each kind of item sets the wording of its run and the names beside it. A contact or account that
// is not found is left out, and the line still has its rule and run.
QString line2(const RecurringBasis& basis, const RecurringFacts& facts) {
    const RecurringItem& item = *facts.item;
    const bool records = item.dueAction == DueAction::record;
    QString run;
    QString detail;
    switch (facts.makes) {
    case RecurringMakes::entry:
    case RecurringMakes::reminder: {
        run = facts.makes == RecurringMakes::reminder ? tr("reminder only")
              : records                               ? tr("records itself")
                                                      : tr("draft entry");
        // Money received is credited to the account that explains it and money spent is debited to
        // it, so the side shown depends on the direction.
        if (const Account* account = basis.account(facts.incoming ? item.creditAccountID : item.debitAccountID))
            detail = isolated(QString::fromStdString(account->displayName()));
        break;
    }
    case RecurringMakes::transfer:
        run = records ? tr("records itself") : tr("draft entry");
        // The credited account is the one money leaves, so it stands before the arrow.
        detail = isolated(basis.accountName(item.creditAccountID)) + QStringLiteral(" → ") +
                 isolated(basis.accountName(item.debitAccountID));
        break;
    case RecurringMakes::invoice:
        run = records ? tr("invoice, issued") : tr("invoice, draft");
        // The invoice and bill cases read item.invoice without a check, so an item that makes
        // either must carry one.
        if (const Contact* who = basis.contact(item.invoice->contactID)) detail = isolated(QString::fromStdString(who->name));
        break;
    case RecurringMakes::bill: {
        run = records ? tr("bill, entered") : tr("bill, draft");
        QStringList parts;
        if (const Contact* who = basis.contact(item.invoice->contactID)) parts << isolated(QString::fromStdString(who->name));
        // Only the first line's account is named, however many lines the bill has.
        if (!item.invoice->lines.empty())
            if (const Account* account = basis.account(item.invoice->lines.front().accountID))
                parts << isolated(QString::fromStdString(account->displayName()));
        detail = BidiText::joined(parts);
        break;
    }
    }
    return BidiText::joined({RecurringWording::ruleLine(item), run, detail});
}

RecurringRowView row(const RecurringBasis& basis, const RecurringFacts& facts, double listWidth) {
    RecurringRowView view;
    view.id = facts.item->id;
    dateColumn(basis, facts, view);
    view.symbol = RecurringWording::makesSymbol(facts.makes);
    view.name = QString::fromStdString(facts.item->name);
    view.badges = badges(facts);
    view.badgesBelow = listWidth < 600;
    view.line2 = line2(basis, facts);
    amountColumn(basis, facts, view);
    return view;
}

// Colours are not spoken, so a due or paused state reaches the listener through the badge texts. A
// missing caption goes in as an empty text.
QString spokenText(const RecurringRowView& row) {
    QStringList parts{row.dateLine, row.dateDetail, row.name};
    for (const RecurringRowView::Badge& badge : row.badges) parts << badge.text;
    parts << row.line2 << row.amount << row.caption.value_or(QString());
    return SpokenText::joined(parts);
}

} // namespace kelvo::RecurringRows
