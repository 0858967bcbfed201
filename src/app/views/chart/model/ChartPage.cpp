/*
 * Turns the books, the page's state and a built ChartTree into the plain values shown around the
 * chart list. The tab title held in the state goes through tabType, which reads tabTable, and the
 * type it finds narrows the filter. The filter then shapes the tree, and summary and scopeLine
 * take their counts and totals from that tree without going back to the books. Both let
 * trimmedQuery decide whether a search is on, so the strip and the scope line switch at the same
 * moment. No function here keeps anything between calls.
 */
#include "app/views/chart/model/ChartPage.h"

#include <algorithm>
#include <array>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/store/state/ChartState.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/DatePreset.h"
#include "core/money/Format.h"

namespace kelvo::ChartPage {

namespace {
constexpr std::array<Tab, 6> tabTable{{{textKey("All"), std::nullopt},
                                       {textKey("Assets"), AccountType::asset},
                                       {textKey("Liabilities"), AccountType::liability},
                                       {textKey("Equity"), AccountType::equity},
                                       {textKey("Income"), AccountType::income},
                                       {textKey("Expenses"), AccountType::expense}}};

// Sets label, amount and tone only; a caller that needs a short label adds it afterwards, as
// summary does for the net figure.
SummaryFigure amountFigure(SummaryLabel label, const Decimal& amount, ListTone tone = ListTone::neutral) {
    SummaryFigure figure;
    figure.label = std::move(label);
    figure.amount = amount;
    figure.tone = tone;
    return figure;
}
} // namespace

std::span<const Tab> tabs() { return tabTable; }

std::optional<AccountType> tabType(std::string_view tab) {
    for (const Tab& entry : tabTable)
        if (entry.title == tab) return entry.type;
    return std::nullopt;
}

// A title that is no tab also ends as expense, because tabType answers none for it just as for
// "All".
AccountType newAccountType(std::string_view tab) { return tabType(tab).value_or(AccountType::expense); }

// Books without entries count as new too: none_of holds for an empty range.
bool isNew(const Workspace& books) {
    return std::none_of(books.entries.begin(), books.entries.end(),
                        [](const JournalEntry& entry) { return entry.status == EntryStatus::posted; });
}

int archivedCount(const Workspace& books, std::optional<AccountType> type) {
    return static_cast<int>(std::count_if(books.accounts.begin(), books.accounts.end(), [&](const Account& account) {
        return account.isArchived && (!type || account.type == *type);
    }));
}

ChartFilter filter(const ChartState& state, const Workspace& books) {
    ChartFilter result;
    result.type = tabType(state.tab);
    result.showArchived = state.showArchived;
    result.hideUnused = state.hideUnused;
    result.query = state.query;
    // With archived accounts shown, the lookup is skipped and reveal stays unset. It also stays
    // unset when the selected ID belongs to no account or to one that is not archived.
    if (state.selectedID && !state.showArchived) {
        const auto selected = std::find_if(books.accounts.begin(), books.accounts.end(),
                                           [&](const Account& account) { return account.id == *state.selectedID; });
        if (selected != books.accounts.end() && selected->isArchived) result.reveal = selected->id;
    }
    return result;
}

// The callback gives chartTree a group's shown name as UTF-8, so the search can compare it without
// the core code knowing the interface's texts.
ChartTree tree(const Workspace& books, const ChartFilter& filter, const ChartBasis& basis) {
    return chartTree(books, filter, basis,
                     [](std::string_view stored) { return accountGroupText(stored).toStdString(); });
}

Presets presets(LocalDate today, int storedFiscalStartMonth) {
    Presets result;
    // A stored 0 becomes 1 and a stored 13 becomes 12, with clampedFrom holding 0 or 13. The clamp
    // has to come before the loop, which works out its dates from the clamped month.
    result.fiscalStartMonth = std::clamp(storedFiscalStartMonth, 1, 12);
    if (result.fiscalStartMonth != storedFiscalStartMonth) result.clampedFrom = storedFiscalStartMonth;
    for (AsOfPreset preset : AsOfPreset::allCases())
        result.dates.push_back({std::string(preset.rawValue()), preset.date(today, result.fiscalStartMonth)});
    return result;
}

std::optional<QString> clampNote(const Presets& presets) {
    if (!presets.clampedFrom) return std::nullopt;
    // The year and the day only complete the date: "LLLL" prints the month's stand-alone name and
    // nothing else. Day 1 exists in every month.
    const LocalDate month(2026, presets.fiscalStartMonth, 1);
    const QString name = QString::fromStdString(Format::date(month, "LLLL", true));
    return tr("The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.",
              *presets.clampedFrom, name);
}

bool asOfLocked(const Workspace& books, LocalDate date) {
    if (!books.closedThrough) return false;
    // Books closed through exactly their opening date lock nothing, not even days before it.
    // Otherwise the closing day itself is locked: closed through 31 March, 31 March is locked and
    // 1 April is not.
    if (books.profile.openingDate == books.closedThrough) return false;
    return date <= *books.closedThrough;
}

std::optional<LocalDate> pickedAsOf(LocalDate picked, LocalDate today) {
    if (picked == today) return std::nullopt;
    return picked;
}

std::string_view trimmedQuery(std::string_view query) { return UnicodeText::trimmingBlanks(query); }

QString countsText(int accountCount, int archivedHidden) {
    return BidiText::joined({trn("%ld accounts", "1 account", accountCount),
                             archivedHidden > 0 ? tr("%ld archived hidden", archivedHidden) : QString()});
}

Summary summary(const ChartTree& tree, std::optional<AccountType> tabType, std::string_view query,
                const CurrencyCode& reporting) {
    Summary result;
    // A search takes over the strip on every tab, so this comes before the split by type. The
    // early return leaves the badge unset and everyFigure false, since no totals are shown.
    if (!trimmedQuery(query).empty()) {
        const QString accounts = trn("%ld accounts", "1 account", tree.shownCount);
        const int groupCount = tree.shownGroups();
        const QString groups = trn("%ld groups", "1 group", groupCount);
        SummaryFigure matches;
        matches.label = textKey("Matches");
        // Matches that lie in no group drop the second half: "3 accounts in 2 groups", but plain
        // "3 accounts" instead of "in 0 groups".
        matches.text = (groupCount != 0 ? tr("%@ in %@", accounts, groups) : accounts).toStdString();
        result.figures.push_back(std::move(matches));
        result.trailing = tr("Searching names, codes and group names");
        return result;
    }
    const ChartSummary& totals = tree.summary;
    if (!tabType) {
        SummaryFigure net = amountFigure(textKey("Income − expenses"), totals.incomeLessExpenses, ListTone::net);
        // Where the row runs short the difference goes by the name of the one figure it is, so
        // all four keep their place beside the check (Spanish writes thousands as "mil").
        net.shortLabel = textKey("Net income");
        result.figures = {amountFigure(textKey("Assets"), totals.assets),
                          amountFigure(textKey("Liabilities"), totals.liabilities),
                          amountFigure(textKey("Equity"), totals.equity), std::move(net)};
        // "Balanced" beside three of the four would vouch for figures that do not add up.
        result.everyFigure = true;
        // The test is for exact zero, with no tolerance: a difference of 0.01 already brings the
        // warning badge.
        const Decimal difference = totals.difference();
        if (difference.isZero()) {
            result.badge = Summary::Badge{tr("Balanced"), QStringLiteral("checkmark"), ColorRole::positive,
                                          tr("Assets = Liabilities + Equity + Income − expenses")};
        } else {
            result.badge = Summary::Badge{
                tr("Off by %@", FigureText::money(difference, reporting)),
                QStringLiteral("exclamationmark.triangle"), ColorRole::warning,
                tr("Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.")};
        }
        result.trailing = countsText(tree.accountCount, tree.archivedHidden);
        return result;
    }
    const auto section = std::find_if(tree.sections.begin(), tree.sections.end(),
                                      [&](const ChartTree::Section& s) { return s.type == *tabType; });
    // A type without a section in the tree still gets its leading figure, with an amount of zero.
    // The iterator may be the end here, so it is checked before each use.
    result.figures.push_back(amountFigure(PickerOptions::sectionTitle(*tabType),
                                          section == tree.sections.end() ? Decimal() : section->total));
    if (*tabType == AccountType::equity && !totals.earlierYears.isZero())
        result.figures.push_back(amountFigure(textKey("Earlier years"), totals.earlierYears));
    if (section != tree.sections.end()) {
        // A group reads as its header row does: a name the program gives in the interface
        // language, an owner's name exactly as written, so neither goes through the tables again.
        for (const ChartTree::Group& group : section->groups)
            result.figures.push_back(
                amountFigure(SummaryLabel::asGiven(accountGroupText(group.name).toStdString()), group.total));
    }
    result.trailing = countsText(tree.accountCount, tree.archivedHidden);
    return result;
}

QString archiveNote(bool showArchived) {
    return showArchived ? tr("Archived accounts are searched too.")
                        : tr("Archived accounts are searched too when Show archived is on.");
}

std::optional<QString> scopeLine(const ChartTree& tree, std::string_view query, bool showArchived) {
    const std::string_view q = trimmedQuery(query);
    if (q.empty() || tree.shownCount == 0) return std::nullopt;
    // The size is passed along because a string_view need not end in a null character, and the
    // trimmed query may stop in the middle of the typed text.
    const QString typed = QString::fromUtf8(q.data(), static_cast<qsizetype>(q.size()));
    // The singular text spells out its number, so it names the typed text by position, "%2$@". A
    // plain "%@" there would stand for the first argument, the count.
    const QString matches = trn("%ld accounts match “%@” in their name, code or group.",
                                "1 account matches “%2$@” in its name, code or group.", tree.shownCount, typed);
    return matches + QLatin1Char(' ') + archiveNote(showArchived);
}

// Each flag has its own limit, so the forms change step by step. At 800 without a selection the
// search is unfolded, the title is hidden and the chips are compact. compactChips and wideAsOf
// share the limit of 900 and are always opposites.
Widths widths(double contentWidth, bool selected) {
    Widths result;
    result.searchFolds = contentWidth < 760;
    result.showsTitle = contentWidth >= 820;
    result.compactChips = contentWidth < 900;
    result.wideAsOf = contentWidth >= 900;
    // With a selection, the list has to keep 560 after 400 is taken off: 959 leaves 559 and the
    // panel replaces the list, 960 leaves 560 and both stay.
    result.panelReplacesList = selected && contentWidth - 400 < 560;
    return result;
}

// The wish of 960 is the smallest width at which widths leaves panelReplacesList false (960 − 400
// = 560). Change the numbers in both places together.
PageRoom room(bool selected) { return PageRoom{560, selected ? 960.0 : 560.0}; }

} // namespace kelvo::ChartPage
