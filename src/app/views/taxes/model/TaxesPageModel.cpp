/*
 * Computes the Taxes page's figures from the books and decides how its frame looks. figures() does
 * the work on the books once, and summaryBar and header then read its result without going back to
 * them. The rest are small rules over the page state, the returns or a width: which tab shows,
 * which return to export, whether a panel fits beside the list. Functions that return a TaxReturn
 * pointer point into the caller's vector, so the pointer lasts only as long as that vector is
 * unchanged.
 */
#include "app/views/taxes/model/TaxesPageModel.h"

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "core/money/Format.h"

namespace kelvo::TaxesPageModel {

// Returns one of the constants, not the argument, so the result stays valid after the caller's
// text is gone.
std::string_view shownTab(std::string_view tab) noexcept {
    if (tab == codesTab) return codesTab;
    if (tab == historyTab) return historyTab;
    return summaryTab;
}

TaxesState withTab(TaxesState state, std::string tab) {
    // Must run before the new tab is stored, or the two would always match and the panel would
    // stay open.
    if (state.tab != tab) state.selected.reset();
    state.tab = std::move(tab);
    return state;
}

Figures figures(const Workspace& books, LocalDate today) {
    Figures figures;
    // One ledger serves the returns, the reserve and the cash, so all three rest on the same
    // postings.
    const Ledger ledger = ledgerOf(books);
    figures.returns = taxReturns(books, ledger, today);
    // The steps below depend on their order: the reserve and the tax already paid need this start
    // date, and the summary needs the reserve.
    figures.fiscalStart = TaxTexts::fiscalYearStart(books.tax.fiscalYearStartMonth, today);
    figures.reserve = incomeTaxReserve(ledger, countedFrom(books, figures.fiscalStart), today, books.tax.incomeTaxRate,
                                       books.tax.paid(figures.fiscalStart));
    figures.summary = taxSummaryFigures(figures.returns, today, figures.reserve.stillToSetAside());
    figures.cash = ledger.cash(today);
    figures.hasCodes = !books.taxCodes.empty();
    return figures;
}

const TaxReturn* findReturn(const std::vector<TaxReturn>& returns, std::string_view id) {
    for (const TaxReturn& taxReturn : returns)
        if (taxReturn.id() == id) return &taxReturn;
    return nullptr;
}

namespace {

// The next deadline: its date, the return's name (cut at its first " · " past 28 characters),
// the period and how far it is; warning-coloured within a week.
SummaryFigure nextDue(const TaxSummaryFigures& summary, bool hasReturns, LocalDate today) {
    SummaryFigure figure;
    figure.label = textKey("Next due");
    // Short for "Next due", apart from the "Next" of the panels' buttons: a language whose
    // button reads "Weiter" names the due date otherwise.
    figure.shortLabel = textKey("Next [due date]");
    figure.tone = ListTone::neutral;
    // The summary may have no next return, or one without a due date; both are ruled out here,
    // before the dereferences below.
    if (!summary.next || !summary.next->period.due) {
        figure.text = (hasReturns ? tr("nothing else due yet") : tr("nothing due")).toStdString();
        figure.textColor = ColorRole::textSecondary;
        return figure;
    }
    const TaxReturn& next = *summary.next;
    const LocalDate due = *next.period.due;
    const std::int64_t days = today.daysUntil(due);
    const QString when = days == 0 ? tr("today") : days == 1 ? tr("in 1 day") : trn("in %ld days", "in 1 day", days);
    QString name = TaxTexts::returnTitle(next);
    // Only a name over 28 UTF-16 units is cut: "California sales tax · Los Angeles" has 34 and
    // becomes "California sales tax". A long name without the dot stays whole.
    if (name.size() > 28) {
        const qsizetype cut = name.indexOf(QString::fromUtf8(TaxTexts::dot.data()));
        if (cut >= 0) name = name.left(cut);
    }
    figure.text =
        TaxTexts::joined({TaxTexts::monthDay(due), name, TaxTexts::periodTitle(next.period), when}).toStdString();
    // A deadline exactly 7 days away already has the warning colour; at 8 days it does not.
    figure.textColor = days > 7 ? ColorRole::textPrimary : ColorRole::warning;
    return figure;
}

} // namespace

SummaryBar summaryBar(const Figures& figures, LocalDate today) {
    const TaxSummaryFigures& summary = figures.summary;
    SummaryBar bar;
    SummaryFigure toPay;
    toPay.label = textKey("To pay");
    toPay.amount = summary.toPay;
    toPay.tone = ListTone::moneyOut;
    bar.figures.push_back(std::move(toPay));
    SummaryFigure overdue;
    overdue.label = textKey("Overdue");
    // Without an overdue return the figure still stands in the bar, as zero and with no count
    // before it.
    overdue.amount = summary.overdueCount >= 1 ? summary.overdue : Decimal();
    if (summary.overdueCount >= 1)
        overdue.prefix = trn("%ld returns · ", "1 return · ", summary.overdueCount).toStdString();
    overdue.tone = ListTone::warning;
    bar.figures.push_back(std::move(overdue));
    bar.figures.push_back(nextDue(summary, figures.hasReturns(), today));
    SummaryFigure setAside;
    setAside.label = textKey("Set aside");
    setAside.amount = summary.setAside;
    setAside.tone = ListTone::neutral;
    bar.figures.push_back(std::move(setAside));

    if (!figures.hasReturns()) {
        // A tax code alone makes hasReturns true, so this text needs books with neither a return
        // nor a code.
        bar.trailing = tr("No returns yet");
    } else if (figures.cash.signum() > 0 && summary.setAside.signum() > 0) {
        // Both amounts are above zero here, which rules out a division by zero and a negative
        // share. Setting aside 3,000 with 12,000 in cash gives 0.25. Otherwise the trailing text
        // stays empty.
        bar.trailing = tr("%@ of cash · don’t spend this", CountText::percent(summary.setAside / figures.cash));
    }
    return bar;
}

Header header(const Figures& figures, std::string_view tab, double width) {
    Header header;
    header.showsTitle = width >= 700;
    header.newCode = shownTab(tab) == codesTab;
    // Looks at the returns themselves, not hasReturns: a tax code without a return leaves nothing
    // to export.
    header.exportEnabled = !figures.returns.empty();
    header.exportCompact = width < 900;
    header.exportHelp = header.exportEnabled
                            ? tr("Export for accountant")
                            : tr("Nothing to export yet: returns appear once a tax code is used.");
    return header;
}

const TaxReturn* exportReturn(const std::vector<TaxReturn>& returns, const std::optional<std::string>& selected,
                              LocalDate today) {
    // A selected key that matches no return is passed over, and the choice below applies.
    if (selected)
        if (const TaxReturn* found = findReturn(returns, *selected)) return found;
    const TaxReturn* firstOpen = nullptr;
    for (const TaxReturn& taxReturn : returns) {
        if (!taxReturn.isOpen(today)) continue;
        // The comparison is strict, so a period that ends today has not ended yet. On 10 July, an
        // open third quarter listed first is only remembered, and an open second quarter after it
        // is returned.
        if (taxReturn.period.end < today) return &taxReturn;
        if (!firstOpen) firstOpen = &taxReturn;
    }
    if (firstOpen) return firstOpen;
    return returns.empty() ? nullptr : &returns.front();
}

std::string exportTargetID(const TaxReturn& taxReturn) {
    return "tax-" + taxReturn.account.id.toString() + "-" + taxReturn.period.start.toString();
}

bool panelReplacesList(const TaxesState& state, double width) {
    // At a width of 960 the list keeps exactly 560 and the panel stands beside it; at 959 the
    // panel takes its place.
    return state.selected.has_value() && shownTab(state.tab) != codesTab && width - panelWidth < minListWidth;
}

double listWidth(const TaxesState& state, double width) {
    return state.selected && !panelReplacesList(state, width) ? width - panelWidth : width;
}

// The wanted 960 is panelWidth plus minListWidth, the least width at which panelReplacesList is
// false for any state. Change the three together.
PageRoom room(bool selected) { return PageRoom{minListWidth, selected ? wantsWithPanel : minListWidth}; }

std::optional<LocalDate> closeOffer(const std::optional<LocalDate>& closedThrough, LocalDate day, LocalDate today) {
    if (today < day) return std::nullopt;
    // The early date stands for books that were never closed, so a later `day` counts as still
    // open. Closed through 31 March, a `day` of 30 June is offered from 30 June on.
    const LocalDate closed = closedThrough.value_or(LocalDate(1900, 1, 1));
    if (closed < day) return day;
    return std::nullopt;
}

} // namespace kelvo::TaxesPageModel
