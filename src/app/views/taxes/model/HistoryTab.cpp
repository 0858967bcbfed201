/*
 * Sorts settled and filed returns into fiscal years and words them as list rows. The function tab
 * does the selection: it takes the years from taxHistoryYears, counts each filter and keeps the
 * returns that match the state. Its result then feeds items, which puts a header before each
 * year's rows, or empty, which explains why no section is left. Nothing is kept between calls, so
 * a caller must pass the same day and fiscal month to all of them for the parts to agree.
 */
#include "app/views/taxes/model/HistoryTab.h"

#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/records/Account.h"

namespace kelvo::HistoryTab {

// Gives each return exactly one filter and never filters[0], which stands for all of them. Any
// status not named here falls under filters[2].
std::string_view filterOf(const TaxReturn& taxReturn, LocalDate today) {
    switch (taxReturn.status(today)) {
    case TaxReturn::Status::paid:
    case TaxReturn::Status::refunded: return filters[1];
    case TaxReturn::Status::nothingToPay: return filters[3];
    default: return filters[2];
    }
}

Tab tab(const std::vector<TaxReturn>& returns, LocalDate today, int fiscalMonth, const TaxesState& state) {
    Tab tab;
    const std::vector<TaxHistoryYear> years =
        taxHistoryYears(returns, today, TaxTexts::fiscalStartMonth(fiscalMonth));
    // Every filter starts at 0, so one without returns still has a count to show.
    for (std::string_view filter : filters) tab.counts[std::string(filter)] = 0;
    int scope = 0;
    for (const TaxHistoryYear& year : years) {
        tab.years.push_back(year.year);
        // Counted before the year test, so it tells an empty history from one that the filter or
        // year has emptied.
        tab.allCount += year.returns.size();
        // Searched in every year before filter and year apply, so the selected return is found
        // even when its row is hidden.
        for (const TaxReturn& taxReturn : year.returns)
            if (!tab.selected && state.selected == taxReturn.id()) tab.selected = taxReturn;
        if (state.historyYear && *state.historyYear != year.year) continue;
        Section section{year.year, {}};
        for (const TaxReturn& taxReturn : year.returns) {
            const std::string_view filter = filterOf(taxReturn, today);
            // Counted before the filter is applied, so the counts do not depend on the chosen
            // filter. With 3 paid and 1 filed return in scope and the paid filter on, the counts
            // are 3 and 1, the total is 4 and the section holds 3.
            ++tab.counts[std::string(filter)];
            ++scope;
            if (state.historyFilter == filters[0] || state.historyFilter == filter) section.returns.push_back(taxReturn);
        }
        // A year with no match gets no header. The order is filled only past this point, so it
        // holds just the visible rows, from top to bottom.
        if (section.returns.empty()) continue;
        for (const TaxReturn& taxReturn : section.returns) tab.order.push_back(taxReturn.id());
        tab.sections.push_back(std::move(section));
    }
    tab.counts[std::string(filters[0])] = scope;
    return tab;
}

TaxGroupHeader sectionHeader(const Section& section, int fiscalMonth, const CurrencyCode& reporting) {
    // Only paid returns add to the total, while the count covers all. Paid returns of 300 and 200
    // beside an unpaid one of 100 give a total of 500 and a count of 3.
    Decimal total;
    for (const TaxReturn& taxReturn : section.returns)
        if (taxReturn.isPaid()) total += taxReturn.netOwed();
    return TaxGroupHeader{TaxTexts::historyYearText(section.year, fiscalMonth), QStringLiteral("calendar"),
                          ColorRole::textTertiary, static_cast<int>(section.returns.size()),
                          TaxTexts::money(total, reporting)};
}

namespace {

// The day a history row is dated by: a filing of 0 by its filing day, else by its last
// payment; without a filing, the due date.
std::optional<LocalDate> rowDay(const TaxReturn& taxReturn) {
    // An empty result is allowed; the row prints a dash for it.
    if (!taxReturn.filing) return taxReturn.period.due;
    const TaxFiling& filing = *taxReturn.filing;
    if (filing.amount.isZero()) return filing.filedOn.value_or(filing.paidOn);
    const std::vector<TaxPayment> payments = filing.payments();
    return payments.empty() ? filing.paidOn : payments.back().date;
}

// The tests run in order, so a filing of 0 reads as filed before any sign is looked at. A negative
// figure on either side means money came back: a computed -120 gives "received" even without a
// filing.
QString rowWord(const TaxReturn& taxReturn, TaxReturn::Status status) {
    if (status == TaxReturn::Status::nothingToPay) return {};
    if (taxReturn.filing && taxReturn.filing->amount.isZero()) return trc("filed", "date");
    const Decimal filed = taxReturn.filing ? taxReturn.filing->amount : Decimal();
    if (taxReturn.computedOwed().signum() < 0 || filed.signum() < 0) return tr("received");
    return trc("paid", "date");
}

// Where the last payment came from: its entry's number and memo and the account on the other
// side; "paid before these books" when a paid amount names no entry the books hold.
std::vector<QString> paymentParts(const TaxReturn& taxReturn, const RowInputs& inputs) {
    std::vector<QString> parts;
    if (!taxReturn.filing) return parts;
    const TaxFiling& filing = *taxReturn.filing;
    const std::vector<TaxPayment> payments = filing.payments();
    const JournalEntry* entry = nullptr;
    if (!payments.empty() && payments.back().entryID && inputs.entry) entry = inputs.entry(*payments.back().entryID);
    if (entry) {
        parts.push_back(QString::fromStdString(entry->number));
        if (!entry->memo.empty()) parts.push_back(QString::fromStdString(entry->memo));
        for (const JournalLine& line : entry->lines) {
            // The tax account's own line is skipped and the loop ends after the first other one.
            // An entry with lines for tax, bank and fee therefore names just the bank.
            if (line.accountID == taxReturn.account.id) continue;
            if (const Account* account = inputs.account ? inputs.account(line.accountID) : nullptr)
                parts.push_back(QString::fromStdString(account->displayName()));
            break;
        }
    } else if (!filing.amount.isZero()) {
        parts.push_back(tr("paid before these books"));
    }
    return parts;
}

} // namespace

TaxRow row(const TaxReturn& taxReturn, const RowInputs& inputs) {
    const TaxReturn::Status status = taxReturn.status(inputs.today);
    TaxRow row;
    row.key = taxReturn.id();
    const std::optional<LocalDate> day = rowDay(taxReturn);
    row.date = day ? TaxTexts::monthDay(*day) : QStringLiteral("—");
    row.number = rowWord(taxReturn, status);
    row.title = TaxTexts::returnAndPeriod(taxReturn);
    row.selected = inputs.selected == row.key;
    // A title of 44 characters still has its chips beside it at width 600; a 45th character or
    // width 599 moves them below.
    row.chipsBelow = inputs.listWidth < 600 || row.title.size() > 44;
    row.icon = TaxTexts::kindSymbol(taxReturn.kind());
    row.chips = taxReturnChips(taxReturn, inputs.today, inputs.listWidth < 640);
    // The date range must stay first: the fitting step below gets the same parts without the first
    // one as its shorter subtitle.
    std::vector<QString> parts{TaxTexts::range(taxReturn.period.start, taxReturn.period.end)};
    if (status == TaxReturn::Status::nothingToPay) parts.push_back(tr("not marked filed"));
    for (QString& part : paymentParts(taxReturn, inputs)) parts.push_back(std::move(part));
    row.subtitle = TaxTexts::joined(parts);
    // A paid return shows its net amount from the filing side, any other the amount computed from
    // the books. The colour is dimmed only if both are zero.
    const Decimal shown = taxReturn.isPaid() ? taxReturn.netOwed() : taxReturn.computedOwed();
    row.amount = TaxTexts::money(shown, inputs.reporting);
    row.amountRole = taxReturn.computedOwed().isZero() && taxReturn.netOwed().isZero() ? ColorRole::textTertiary
                                                                                      : ColorRole::textPrimary;
    // The title names the period already; its dates are the part a narrow line does without.
    if (inputs.measures.measurer)
        fitRow(row, inputs.listWidth, inputs.measures,
               TaxTexts::joined(std::vector<QString>(parts.begin() + 1, parts.end())));
    return row;
}

// Each list item fills one of its two halves, either a header or a row, and leaves the other
// empty.
std::vector<TaxListItem> items(const Tab& tab, int fiscalMonth, const RowInputs& inputs) {
    std::vector<TaxListItem> lines;
    for (const Section& section : tab.sections) {
        lines.push_back({sectionHeader(section, fiscalMonth, inputs.reporting), std::nullopt});
        for (const TaxReturn& taxReturn : section.returns) lines.push_back({std::nullopt, row(taxReturn, inputs)});
    }
    return lines;
}

Empty empty(const Tab& tab, std::string_view filter) {
    const QString funnel = QStringLiteral("line.3.horizontal.decrease.circle");
    // Tested first, so a history with nothing in it is not blamed on a filter. The last message
    // remains for all returns in a year that has none.
    if (tab.allCount == 0)
        return {QStringLiteral("clock.arrow.circlepath"), tr("Nothing here yet"),
                tr("Returns you pay or mark as filed move here, with periods that had nothing to pay."), false};
    if (filter == filters[2])
        return {funnel, tr("No returns are marked filed"),
                tr("Filed is for returns sent with nothing paid yet, or nothing to pay."), true};
    if (filter == filters[1])
        return {funnel, tr("No paid returns here"), tr("Returns move here once they are paid in full."), true};
    if (filter == filters[3])
        return {funnel, tr("No periods without tax here"),
                tr("A period with nothing charged or reclaimed shows here once it ends."), true};
    return {funnel, tr("No returns in this year"), tr("Pick another year, or show all years."), true};
}

std::vector<YearItem> yearMenu(const std::vector<LocalDate>& years, const std::optional<LocalDate>& chosen,
                               int fiscalMonth) {
    // The first item carries no year and is marked when none is chosen. A chosen year missing from
    // the list leaves every item unmarked.
    std::vector<YearItem> menu{{std::nullopt, tr("All years"), !chosen.has_value()}};
    for (const LocalDate& year : years)
        menu.push_back({year, TaxTexts::historyYearText(year, fiscalMonth), chosen == year});
    return menu;
}

QString yearTitle(const std::optional<LocalDate>& chosen, int fiscalMonth) {
    return chosen ? TaxTexts::historyYearText(*chosen, fiscalMonth) : tr("All years");
}

} // namespace kelvo::HistoryTab
