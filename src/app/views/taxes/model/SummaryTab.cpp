/*
 * Turns the tax returns and the income tax reserve into the rows, headers and footer lines of a
 * list. tab() runs first: it groups the returns by the action they need and fixes the order of
 * their keys, and items() and footerLines() then read its result. items() walks the same groups in
 * the same order and ends with the reserve, so the rows line up with the keys. Amounts, statuses
 * and groups come from the tax types; the code here picks wording, colours and layout from them.
 */
#include "app/views/taxes/model/SummaryTab.h"

#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "app/views/taxes/model/TaxesPageModel.h"

namespace kelvo::SummaryTab {

namespace {

// The symbol is a bare pointer, which stays valid because groupLook fills it with string literals
// alone.
struct GroupLook {
    const char* symbol;
    ColorRole color;
};

// The switch has no default, so a compiler can warn when a group is added without a look; the
// return after it covers a value outside the listed ones with the look of a collecting group.
GroupLook groupLook(TaxActionGroup group) {
    switch (group) {
    case TaxActionGroup::overdue: return {"exclamationmark.circle", ColorRole::warning};
    case TaxActionGroup::readyToPay: return {"calendar.badge.clock", ColorRole::negative};
    case TaxActionGroup::filedToPay: return {"doc.badge.checkmark", ColorRole::negative};
    case TaxActionGroup::changedSinceFiling: return {"exclamationmark.triangle", ColorRole::warning};
    case TaxActionGroup::collecting: return {"circle.dashed", ColorRole::textTertiary};
    }
    return {"circle.dashed", ColorRole::textTertiary};
}

// The day of a filing's last payment, or its first payment's day when it lists none.
LocalDate lastPaymentDay(const TaxFiling& filing) {
    const std::vector<TaxPayment> payments = filing.payments();
    return payments.empty() ? filing.paidOn : payments.back().date;
}

} // namespace

// Copies the returns it keeps, so the result does not depend on the caller's vector staying alive.
Tab tab(const std::vector<TaxReturn>& returns, bool hasCodes, LocalDate today) {
    Tab tab;
    tab.groups = taxActionGroups(returns, today);
    for (const TaxActionGroupReturns& group : tab.groups)
        for (const TaxReturn& taxReturn : group.returns) tab.order.push_back(taxReturn.id());
    // The reserve's key goes last because items() puts its row last. The order therefore has at
    // least one entry, even without returns: groups of two and one returns give four keys.
    tab.order.emplace_back(TaxesPageModel::reserveKey);
    for (const TaxReturn& taxReturn : returns)
        if (taxReturn.status(today) == TaxReturn::Status::nothingToPay) tab.nothingToPay.push_back(taxReturn);
    // Codes without returns, or returns without codes, are enough for the tab not to count as
    // empty.
    tab.empty = !hasCodes && returns.empty();
    tab.lastSettled = lastSettled(returns);
    return tab;
}

// Each item holds either a header or a row, with the other side none. Headers have no key in the
// tab's order: groups of two and one returns give seven items, the reserve's header and row
// included, against four keys.
std::vector<TaxListItem> items(const Tab& tab, const IncomeTaxReserve& reserve, const Inputs& inputs) {
    std::vector<TaxListItem> lines;
    for (const TaxActionGroupReturns& group : tab.groups) {
        lines.push_back({groupHeader(group, inputs.reporting), std::nullopt});
        for (const TaxReturn& taxReturn : group.returns) lines.push_back({std::nullopt, returnRow(taxReturn, inputs)});
    }
    // This header has no returns to count or total, so its count is 0 and the place of the money
    // text holds the fiscal year.
    lines.push_back({TaxGroupHeader{tr("Income tax · estimate"), QStringLiteral("banknote"), ColorRole::textTertiary,
                                    0, TaxTexts::fiscalYearText(inputs.fiscalStart)},
                     std::nullopt});
    lines.push_back({std::nullopt, reserveRow(reserve, inputs)});
    return lines;
}

TaxGroupHeader groupHeader(const TaxActionGroupReturns& group, const CurrencyCode& reporting) {
    Decimal total;
    for (const TaxReturn& taxReturn : group.returns) total += taxReturn.remaining();
    const GroupLook look = groupLook(group.group);
    const QString money = TaxTexts::money(total, reporting);
    return TaxGroupHeader{TaxTexts::groupTitle(group.group), QString::fromUtf8(look.symbol), look.color,
                          static_cast<int>(group.returns.size()),
                          group.group == TaxActionGroup::collecting ? tr("%@ so far", money) : money};
}

// The status is worked out once for the given day and shared by the subtitle and the amount, so
// both describe the same state.
TaxRow returnRow(const TaxReturn& taxReturn, const Inputs& inputs) {
    const TaxReturn::Status status = taxReturn.status(inputs.today);
    const std::optional<LocalDate>& due = taxReturn.period.due;
    TaxRow row;
    row.key = taxReturn.id();
    row.date = due ? TaxTexts::monthDay(*due) : QStringLiteral("—");
    // Lateness is tested first, so a late return reads "was due" whatever its year. Otherwise the
    // year replaces the word "due" when it differs from today's: seen in December 2025, a due date
    // in January 2026 shows 2026. A return that is neither late nor has a due date gets no text
    // here.
    if (daysLate(taxReturn, inputs.today)) row.number = tr("was due");
    else if (due) row.number = due->year() == inputs.today.year() ? trc("due", "date") : TaxTexts::year(due->year());
    row.title = TaxTexts::returnTitle(taxReturn);
    row.selected = inputs.selected == row.key;
    row.chips = taxReturnChips(taxReturn, inputs.today, inputs.listWidth < 640);
    // The two widths act separately: at 620 the chips are built with the narrow flag set but stay
    // beside the title, and below 600 they move under it. A title of 45 characters or more moves
    // them at any width.
    row.chipsBelow = !row.chips.empty() && (inputs.listWidth < 600 || row.title.size() > 44);
    row.icon = TaxTexts::kindSymbol(taxReturn.kind());
    row.subtitle = returnSubtitle(taxReturn, status, inputs.reporting);
    // Part-paid and changed returns show what is left instead of the net figure. With 500 computed
    // and 300 still owed, a part-paid row reads 300 and "left of" 500.
    const bool showsStillOwed = taxReturn.isPartPaid() || status == TaxReturn::Status::changed;
    row.amount = TaxTexts::money(showsStillOwed ? taxReturn.stillOwed() : taxReturn.netOwed(), inputs.reporting);
    if (status == TaxReturn::Status::collecting) row.amountDetail = tr("so far");
    else if (taxReturn.isPartPaid())
        row.amountDetail = tr("left of %@", TaxTexts::money(taxReturn.computedOwed(), inputs.reporting));
    // Fitting needs a measurer, so without one the row keeps its full subtitle. The last argument
    // is the same subtitle without the date range, a shorter text for fitRow to work with.
    if (inputs.measures.measurer)
        fitRow(row, inputs.listWidth, inputs.measures, returnSubtitle(taxReturn, status, inputs.reporting, false));
    return row;
}

QString returnSubtitle(const TaxReturn& taxReturn, TaxReturn::Status status, const CurrencyCode& reporting,
                       bool withDates) {
    const TaxPeriod& period = taxReturn.period;
    std::vector<QString> parts{TaxTexts::periodTitle(period)};
    if (withDates) parts.push_back(TaxTexts::range(period.start, period.end));
    if (status == TaxReturn::Status::changed && taxReturn.filing) {
        const TaxFiling& filing = *taxReturn.filing;
        // The filed amount is a constant zero, not read from the filing, so this wording holds as
        // long as a changed return means one filed at zero. The filing day falls back to the
        // payment day when none was recorded.
        parts.push_back(tr("filed %@ with %@", TaxTexts::monthDay(filing.filedOn.value_or(filing.paidOn)),
                           TaxTexts::money(Decimal(), reporting)));
    } else if (status == TaxReturn::Status::collecting) {
        parts.push_back(tr("so far"));
    }
    parts.push_back(QString::fromStdString(taxReturn.account.displayName()));
    return TaxTexts::joined(parts);
}

TaxRow reserveRow(const IncomeTaxReserve& reserve, const Inputs& inputs) {
    const int endYear = TaxTexts::fiscalYearEnd(inputs.fiscalStart);
    const QString fy = TaxTexts::fiscalYearText(inputs.fiscalStart);
    const QString rate = TaxTexts::rateInWords(reserve.rate);
    TaxRow row;
    row.key = std::string(TaxesPageModel::reserveKey);
    row.date = TaxTexts::year(endYear);
    row.number = tr("estimate");
    row.title = tr("Income tax reserve");
    row.selected = inputs.selected == row.key;
    const int profit = reserve.profitToDate.signum();
    // The sign of the profit picks the sentence. A loss is negated because the words already say
    // it is one: -1,200 is written as a loss of 1,200.
    if (profit < 0)
        row.subtitle = tr("%@ of profit · %@ shows a loss of %@ so far", rate, fy,
                          TaxTexts::money(-reserve.profitToDate, inputs.reporting));
    else if (profit == 0)
        row.subtitle = tr("%@ of profit · no profit yet this fiscal year", rate);
    else
        row.subtitle = tr("%@ of profit · paid in %@: %@", rate, TaxTexts::fiscalYearInSentence(inputs.fiscalStart),
                          TaxTexts::money(reserve.alreadyPaid, inputs.reporting));
    // A chip appears once nothing is left to set aside, and isCovered() tells a reserve that has
    // been met from one that asks for nothing.
    if (reserve.stillToSetAside().signum() <= 0) {
        if (reserve.isCovered())
            row.chips.push_back(TaxChip{tr("Covered"), ColorRole::positive, ColorRole::positiveSubtle, 1, {}});
        else
            row.chips.push_back(TaxChip{tr("Nothing to set aside"), ColorRole::textSecondary, ColorRole::bgActive, 1, {}});
    }
    row.chipsBelow = !row.chips.empty() && inputs.listWidth < 600;
    row.icon = QStringLiteral("banknote");
    row.amount = TaxTexts::money(reserve.stillToSetAside(), inputs.reporting);
    fitRow(row, inputs.listWidth, inputs.measures, {});
    return row;
}

// Finds the paid return with the latest last payment. The comparison is strict, so on a shared day
// the earlier one in the input stays: payments on 10, 20 and 20 April give the second return. None
// qualifying gives none.
std::optional<std::pair<TaxReturn, LocalDate>> lastSettled(const std::vector<TaxReturn>& returns) {
    std::optional<std::pair<TaxReturn, LocalDate>> last;
    for (const TaxReturn& taxReturn : returns) {
        // The filing is checked before its amount is read. Returns settled at zero are passed
        // over, since no money moved that could be reported as last paid.
        if (!taxReturn.isPaid() || !taxReturn.filing || taxReturn.filing->amount.isZero()) continue;
        const LocalDate day = lastPaymentDay(*taxReturn.filing);
        if (!last || last->second < day) last = std::make_pair(taxReturn, day);
    }
    return last;
}

std::vector<TaxFooterLine> footerLines(const Tab& tab) {
    std::vector<TaxFooterLine> lines;
    // A single return is named in the line, while two or more are given as a count; with none the
    // line is left out.
    if (tab.nothingToPay.size() == 1) {
        const TaxReturn& only = tab.nothingToPay.front();
        lines.push_back({QStringLiteral("minus.circle"),
                         tr("%@ · %@ had nothing to pay.", TaxTexts::returnTitle(only), TaxTexts::periodTitle(only.period)),
                         tr("Mark it filed in History"), TaxFooterLine::Link::historyNothingToPay});
    } else if (tab.nothingToPay.size() > 1) {
        lines.push_back({QStringLiteral("minus.circle"),
                         trn("%ld periods had nothing to pay.", "1 period had nothing to pay.", static_cast<std::int64_t>(tab.nothingToPay.size())),
                         tr("See them in History"), TaxFooterLine::Link::historyNothingToPay});
    }
    if (tab.lastSettled) {
        // The names refer into the tab's own pair, so nothing is copied and they are valid while
        // the tab is.
        const auto& [taxReturn, day] = *tab.lastSettled;
        lines.push_back({QStringLiteral("clock.arrow.circlepath"),
                         tr("Paid and filed returns move to History. Last paid: %@ · %@ on %@.",
                            TaxTexts::returnTitle(taxReturn), TaxTexts::periodTitle(taxReturn.period),
                            TaxTexts::monthDay(day)),
                         tr("History"), TaxFooterLine::Link::history});
    }
    return lines;
}

} // namespace kelvo::SummaryTab
