/*
 * Turns goal statuses into view structs whose texts are already translated and formatted. `build`
 * splits the goals with `goalLists`, settles the flags for width and selection, then fills the
 * cards of the chosen tab through `rows` and `row`. Those flags pick the shorter texts, so they
 * have to be known before a card is made. The rows share the overdue invoices cached in the
 * inputs, so one set of inputs must serve one state of the books and one day. `blank`,
 * `suggestions` and `allReached` supply what the page shows when goals or open targets have run
 * out.
 */
#include "app/views/goals/model/GoalsPage.h"

#include <QLocale>
#include <QStringList>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/planning/GoalSuggestions.h"
#include "core/planning/GoalValues.h"

namespace kelvo::GoalsPage {

namespace {

using S = GoalStatus::State;

// The caller has built the text either way; this only decides whether it is kept. Leaving it out
// gives an empty optional, not an empty string, so a card without a tally can be told from one
// with a blank tally.
std::optional<QString> unlessTight(bool tight, QString text) {
    if (tight) return std::nullopt;
    return text;
}

// Keeps the order of `list`. The day of meeting is looked up for met goals alone; other rows get
// none, and `row` then shows their deadline if they have one.
std::vector<GoalRowView> rows(const GoalsInputs& inputs, const std::vector<GoalStatus>& list,
                              const std::optional<Uuid>& selectedID) {
    std::vector<GoalRowView> result;
    result.reserve(list.size());
    for (const GoalStatus& status : list) {
        std::optional<LocalDate> metOn;
        if (status.state == S::met) metOn = stateSince(*inputs.analytics, status.goal, inputs.today);
        result.push_back(row(inputs, status, selectedID && *selectedID == status.goal.id, metOn));
    }
    return result;
}

// The platform's list of names: commas, and the locale's word before the last one. In a
// right-to-left interface each name is isolated, so a Latin name that starts with an amount
// ("$25K MRR") keeps its order after the Arabic "and" it follows.
QString joinedNames(const QStringList& names) {
    QStringList isolated;
    for (const QString& name : names) isolated.push_back(BidiText::firstStrong(name));
    // No names give an empty string and one name gives itself, so only lists of two or more go to
    // the locale's formatter.
    if (isolated.size() <= 1) return isolated.join(QString());
    // The language is the one the formats use, not the system's, so the "and" matches the sentence
    // around it.
    return QLocale(QString::fromStdString(Format::state().language)).createSeparatedList(isolated);
}

} // namespace

// The bound itself is wide: 1099.5 is narrow, 1100 is not.
bool isNarrow(double width) { return width < 1100; }

// Independent of `isNarrow`: a page of 1000 is narrow and still shows the caption.
bool showsChecked(double width) { return width >= 960; }

// The formats arrive as untranslated keys and are translated here with their count. Counts of 0
// and 3 for "%ld behind" and "%ld on pace" leave just "3 on pace".
QString tally(const std::vector<std::pair<int, const char*>>& parts) {
    QStringList kept;
    for (const auto& [count, format] : parts)
        if (count > 0) kept.push_back(kelvo::tr(format, count));
    return BidiText::joined(kept);
}

QString displayName(const Goal& goal, const CurrencyCode& currency) { return goalDisplayName(goal, currency); }

// Fills the texts of the wide and the two-line layout together, so the choice between them needs
// no second build.
GoalRowView row(const GoalsInputs& inputs, const GoalStatus& status, bool selected, std::optional<LocalDate> metOn) {
    const Workspace& books = inputs.books();
    const CurrencyCode& currency = books.reporting;
    const Goal& goal = status.goal;
    GoalRowView view;
    view.id = goal.id;
    view.status = status;
    view.name = displayName(goal, currency);
    view.caption = GoalWords::barCaption(status, currency);
    view.figure = formatMetric(status.current, goal.metric, currency);
    view.targetWords = GoalWords::targetWords(goal, currency);
    view.chip = GoalWords::chip(status);
    view.archived = goal.isArchived;
    // The state of an archived goal can still be breached, but its row must not be tinted.
    view.breached = status.state == S::breached && !goal.isArchived;
    view.selected = selected;
    view.hoverTitle = goal.isArchived ? kelvo::tr("Restore") : kelvo::tr("Edit");
    view.hoverSymbol = goal.isArchived ? QStringLiteral("arrow.counterclockwise") : QStringLiteral("pencil");

    const bool guardrail = goal.kind == Goal::Kind::guardrail;
    const QString archivedText = guardrail ? kelvo::tr("Guardrail · archived") : kelvo::tr("Target · archived");
    // Needs both the state and a day. A met goal without a day falls back to its deadline, and a
    // day passed for a goal in another state is ignored.
    const bool met = status.state == S::met && metOn;
    // The template shapes the deadline only; the day of meeting keeps its year in both layouts.
    // With neither day the piece is left out, so no stray separator appears.
    const auto datePiece = [&](const char* byTemplate) -> std::optional<QString> {
        if (met) return kelvo::tr("met %@", GoalWords::date(*metOn, "yMMMd"));
        if (goal.deadline) return kelvo::tr("by %@", GoalWords::date(*goal.deadline, byTemplate));
        return std::nullopt;
    };

    if (goal.isArchived) {
        view.sub = archivedText;
    } else {
        QStringList pieces{GoalWords::metricTitle(goal.metric)};
        if (goal.metric.kind() == GoalMetricKind::overdueShare) {
            // The first row with this metric makes the inputs search the books; later rows reuse
            // the list. An empty list adds no piece.
            const std::vector<GoalWords::OverdueInvoice>& overdue = inputs.overdueInvoices();
            const QString sum = FigureText::money(GoalWords::total(overdue), currency);
            if (!overdue.empty())
                pieces.push_back(kelvo::trn("%ld invoices, %@", "1 invoice, %2$@", overdue.size(), sum));
        } else if (const Uuid* accountID = goal.metric.spendingAccountID()) {
            // An account that is not found leaves the piece out instead of showing a blank name.
            if (const Account* account = inputs.analytics->account(*accountID))
                pieces.push_back(QString::fromStdString(account->displayName()));
        }
        if (const std::optional<QString> piece = datePiece("yMMMd")) pieces.push_back(*piece);
        view.sub = BidiText::joined(pieces);
    }

    // A target's headline is its share as a figure; an archived one keeps the caption's words.
    view.headline = guardrail          ? view.figure
                    : goal.isArchived ? GoalWords::captionHead(view.caption)
                                      : GoalWords::shareFigure(status);
    view.headlineWarns = status.state == S::behind;
    if (goal.isArchived) {
        view.detail = archivedText;
    } else {
        // A guardrail's two parts stand side by side ("12.0% · limit 15.0%"), while a target's
        // read on as one phrase ("$20,000 of $25,000").
        view.detail = view.figure + (guardrail ? BidiText::separator() : QStringLiteral(" ")) + view.targetWords;
        if (const std::optional<QString> piece = datePiece("MMMd")) view.detail += BidiText::separator() + *piece;
    }
    return view;
}

// A selection that is not among the achieved goals counts as no selection, so the result is empty
// only when nothing has been achieved.
std::optional<Goal> nextTargetBase(const GoalLists& lists, const std::optional<Uuid>& selectedID) {
    if (lists.achieved.empty()) return std::nullopt;
    if (selectedID)
        for (const GoalStatus& status : lists.achieved)
            if (status.goal.id == *selectedID) return status.goal;
    return lists.achieved.front().goal;
}

// A tab other than the achieved and archived keys gets the active cards. Each of those two tabs
// returns early with its single card.
GoalsPageView build(const GoalsInputs& inputs, const std::string& tab, const std::optional<Uuid>& selectedID) {
    const GoalLists lists = goalLists(*inputs.analytics, inputs.today);
    GoalsPageView page;
    // The counts are filled before the tab is looked at, so they are right whichever tab is shown.
    page.activeCount = static_cast<int>(lists.targets.size() + lists.guardrails.size());
    page.achievedCount = static_cast<int>(lists.achieved.size());
    page.archivedCount = static_cast<int>(lists.archived.size());
    if (showsChecked(inputs.contentWidth))
        page.checked = kelvo::tr("Checked against your books · %@", GoalWords::date(inputs.today, "MMMd"));
    page.narrow = isNarrow(inputs.contentWidth);
    page.achieved = lists.achieved;

    // The active list comes first, then achieved, then archived: the first match counts.
    if (selectedID) {
        // All four lists are searched whatever the tab, so the panel stays open for a goal the
        // current tab does not list.
        for (const std::vector<GoalStatus>* list : {&lists.targets, &lists.guardrails, &lists.achieved, &lists.archived}) {
            for (const GoalStatus& status : *list) {
                if (status.goal.id != *selectedID) continue;
                page.panel = status;
                break;
            }
            // The inner `break` leaves one list only; without this check a later list could
            // replace the match.
            if (page.panel) break;
        }
    }
    // The rows make room for the panel only while it is open: a selected goal that is gone
    // (deleted from its editor) opens no panel and leaves the list at its full width.
    page.compactRows = page.narrow || page.panel.has_value();
    // With a panel open, a width of 1000 is tight, while 1200 only gets compact rows.
    page.tight = page.narrow && page.panel.has_value();

    const bool tight = page.tight;
    if (tab == achievedTab) {
        GoalCardView card;
        card.title = kelvo::tr("Achieved");
        card.count = page.achievedCount;
        card.tally = unlessTight(tight, kelvo::tr("Met targets stay here until you archive them"));
        // The link needs a goal to start from, and `nextTargetBase` has none when this list is
        // empty.
        if (!lists.achieved.empty()) {
            card.link = GoalCardLink::nextTarget;
            card.linkTitle = tight ? kelvo::tr("Next target") : kelvo::tr("Set the next target");
        } else {
            card.emptyLine = kelvo::tr("Targets you reach show up here, with the day they were met.");
        }
        card.rows = rows(inputs, lists.achieved, selectedID);
        page.cards.push_back(std::move(card));
        return page;
    }
    if (tab == archivedTab) {
        GoalCardView card;
        card.title = kelvo::tr("Archived");
        card.count = page.archivedCount;
        card.tally = unlessTight(tight, kelvo::tr("Hidden from Active and Overview · no alerts · history kept"));
        if (lists.archived.empty())
            card.emptyLine = kelvo::tr(
                "Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.");
        card.rows = rows(inputs, lists.archived, selectedID);
        page.cards.push_back(std::move(card));
        return page;
    }

    // Archived goals don't count here: books with nothing but archived goals still show the empty
    // state on the active tab.
    if (page.activeCount == 0 && page.achievedCount == 0) {
        page.empty = true;
        return page;
    }
    if (!lists.targets.empty()) {
        int behind = 0;
        for (const GoalStatus& status : lists.targets)
            if (status.state == S::behind) ++behind;
        GoalCardView card;
        card.title = kelvo::tr("Targets");
        card.count = static_cast<int>(lists.targets.size());
        // Every target not behind is counted as on pace, so the two numbers add up to the card's
        // count: 5 targets with 2 behind read "2 behind · 3 on pace".
        card.tally = unlessTight(
            tight, tally({{behind, textKey("%ld behind")}, {card.count - behind, textKey("%ld on pace")}}));
        card.link = GoalCardLink::planner;
        card.linkTitle = page.narrow ? kelvo::tr("Planner") : kelvo::tr("Try changes in Planner");
        card.rows = rows(inputs, lists.targets, selectedID);
        page.cards.push_back(std::move(card));
    } else if (!lists.achieved.empty()) {
        // Stands where the targets card would be, with no rows or title of its own. Books with
        // guardrails but no open or achieved target get neither card.
        GoalCardView card;
        card.allReached = true;
        page.cards.push_back(std::move(card));
    }
    if (!lists.guardrails.empty()) {
        int breached = 0;
        for (const GoalStatus& status : lists.guardrails)
            if (status.state == S::breached) ++breached;
        GoalCardView card;
        card.title = kelvo::tr("Guardrails");
        card.count = static_cast<int>(lists.guardrails.size());
        // As with the targets, whatever is not breached counts as healthy, and a zero count drops
        // out of the text.
        card.tally = unlessTight(
            tight, tally({{breached, textKey("%ld breached")}, {card.count - breached, textKey("%ld healthy")}}));
        card.link = GoalCardLink::overview;
        card.linkTitle = page.narrow ? kelvo::tr("Overview") : kelvo::tr("Alerts on Overview");
        card.rows = rows(inputs, lists.guardrails, selectedID);
        page.cards.push_back(std::move(card));
    }
    return page;
}

// Only a target gets a deadline: the last day of the month six months on, so a start on January 15
// gives July 31. The goal has a fresh id but is not stored here.
Goal blank(Goal::Kind kind, LocalDate today) {
    Goal goal;
    goal.id = Uuid::random();
    goal.kind = kind;
    goal.direction = Goal::Direction::atLeast;
    goal.startDate = today;
    if (kind == Goal::Kind::target) {
        goal.metric = GoalMetric(GoalMetric::MonthlyRecurringRevenue{});
        goal.deadline = today.addingMonths(6).endOfMonth();
    } else {
        goal.metric = GoalMetric(GoalMetric::CashCoverMonths{});
    }
    return goal;
}

std::vector<SuggestionView> suggestions(const GoalsInputs& inputs) {
    const CurrencyCode& currency = inputs.books().reporting;
    std::vector<SuggestionView> result;
    for (const Goal& goal : goalSuggestions(*inputs.analytics, inputs.today)) {
        // Today's value is measured afresh for each suggestion, as the suggested goal carries no
        // current figure.
        const Decimal value = goalValue(*inputs.analytics, goal.metric, inputs.today);
        const bool target = goal.kind == Goal::Kind::target;
        SuggestionView view;
        view.goal = goal;
        view.symbol = target ? QStringLiteral("flag") : QStringLiteral("shield");
        view.title = displayName(goal, currency);
        if (goal.deadline) view.title += QStringLiteral(" ") + kelvo::tr("by %@", GoalWords::date(*goal.deadline, "yMMMd"));
        const QString figure = formatMetric(value, goal.metric, currency);
        // Among the words the value reads as a sentence writes it; the figure column keeps its own.
        const QString atNow = GoalWords::piece(GoalWords::sentenceMetric(value, goal.metric, currency));
        view.sub = target ? kelvo::tr("Target · you’re at %@", atNow) : kelvo::tr("Guardrail · you’re at %@", atNow);
        // Months of cover are cut to one decimal with halves going to the even digit, so 6.25
        // reads 6.2.
        view.amount = goal.metric.kind() == GoalMetricKind::cashCoverMonths
                          ? kelvo::tr("%@ mo", CountText::decimal(value.rounded(1, RoundingMode::bankers), 1))
                          : figure;
        result.push_back(std::move(view));
    }
    return result;
}

AllReachedView allReached(const std::vector<GoalStatus>& achieved, const CurrencyCode& currency, bool narrow) {
    AllReachedView view;
    QStringList names;
    // At most three names enter the sentence, while the tally counts them all: five achieved goals
    // give three names beside "All 5 met".
    for (std::size_t i = 0; i < achieved.size() && i < 3; ++i) {
        names.push_back(goalDisplayName(achieved[i].goal, currency));
    }
    if (!narrow) {
        if (achieved.size() == 1) view.tally = kelvo::tr("Met");
        else view.tally = kelvo::tr("All %ld met", static_cast<std::int64_t>(achieved.size()));
    }
    view.sentence = kelvo::tr("%@: all reached. Set the next one to keep the momentum.", joinedNames(names));
    view.offersNext = !achieved.empty();
    return view;
}

} // namespace kelvo::GoalsPage
