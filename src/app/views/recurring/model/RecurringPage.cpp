/*
 * Turns the facts of a basis and the page state into what the recurring page shows. Items pass the
 * kind filter and the search, then the tab, then are split into groups, and the order of ids is
 * read off those groups. The lists hold pointers into the basis's own items, so the basis must
 * outlive every list and group taken from it. Tab counts and the due total look at all items,
 * while the monthly figures follow the filter and the search but not the chosen state. Nothing is
 * kept between calls except the constant tab names.
 */
#include "app/views/recurring/model/RecurringPage.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/SearchText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo::RecurringPage {

namespace {

// Names compare as plain text by code point: UTF-8 bytes keep that order.
bool nameBefore(const RecurringFacts* a, const RecurringFacts* b) { return a->item->name < b->item->name; }

// An item without a next run is given farDate, so the sort by date in `groups` needs no separate
// case for a missing day.
LocalDate nextOrFar(const RecurringFacts* facts) { return facts->next.value_or(farDate); }

// Counts runs, not items: an item with three due days adds 3.
std::int64_t dueCount(const Items& items) {
    std::int64_t count = 0;
    for (const RecurringFacts* facts : items) count += static_cast<std::int64_t>(facts->due.size());
    return count;
}

// Adds the monthly values as they stand and formats only the sum. Nothing is converted here, so
// each item's `monthly` must already be in the reporting currency.
QString monthlyTotal(const Items& items, const CurrencyCode& reporting) {
    Decimal sum;
    for (const RecurringFacts* facts : items) sum = sum + facts->monthly;
    return FigureText::money(sum, reporting) + QStringLiteral(" / ") + tr("mo");
}

bool isTab(std::string_view tab, std::string_view name) { return tab == name; }

} // namespace

// The order is shared with `tabCounts`, whose positions 0 to 3 follow it; change both together.
// The texts are compared with the state's tab, so they must stay untranslated, and `tabLabel`
// gives the wording to show.
const std::vector<std::string>& tabs() {
    static const std::vector<std::string> names = {"Active", "Paused", "Ended", "All"};
    return names;
}

// Unknown text falls through to the active label, just as `inTab` falls back to the active items,
// so label and list agree.
QString tabLabel(std::string_view tab) {
    if (tab == "Paused") return trc("Paused", "tab");
    if (tab == "Ended") return trc("Ended", "tab");
    if (tab == "All") return trc("All", "recurring tab");
    return trc("Active", "tab");
}

// Two indices close in from the ends: for "  rent " they stop at 2 and 6, which leaves "rent".
// With blanks only, `from` reaches the end, the second loop has nothing to do and the result is
// empty. Line breaks are not trimmed.
QString trimmedQuery(const std::string& query) {
    std::size_t from = 0;
    std::size_t to = query.size();
    while (from < to && (query[from] == ' ' || query[from] == '\t')) ++from;
    while (to > from && (query[to - 1] == ' ' || query[to - 1] == '\t')) --to;
    return QString::fromStdString(query.substr(from, to - from));
}

// A query of blanks alone trims to nothing and so is no search, which keeps the empty state and
// the trailing count from treating it as one.
bool searching(const RecurringPageState& state) { return !trimmedQuery(state.query).isEmpty(); }

// Only the query is folded here, so `searchText` must have been folded the same way when the facts
// were made. An empty query matches every item.
bool matchesQuery(const RecurringFacts& facts, const QString& trimmed) {
    return trimmed.isEmpty() || facts.searchText.contains(SearchText::folded(trimmed).text);
}

// Transfers and reminders are kinds of their own and do not pass as entries. `entriesOut` narrows
// the entries to those that are not incoming.
bool passesKind(const RecurringFacts& facts, RecurringKindFilter kind) {
    using K = RecurringKindFilter;
    switch (kind) {
    case K::all: return true;
    case K::entries: return facts.makes == RecurringMakes::entry;
    case K::entriesOut: return facts.makes == RecurringMakes::entry && !facts.incoming;
    case K::invoices: return facts.makes == RecurringMakes::invoice;
    case K::bills: return facts.makes == RecurringMakes::bill;
    case K::transfers: return facts.makes == RecurringMakes::transfer;
    case K::reminders: return facts.makes == RecurringMakes::reminder;
    }
    // Reached only by a value that is none of the enumerators, which then filters nothing out.
    return true;
}

// The query is trimmed once for all items. The pointers keep the basis's order, which later
// decides ties in the stable sorts.
Items filtered(const RecurringBasis& basis, const RecurringPageState& state) {
    const QString query = trimmedQuery(state.query);
    Items kept;
    for (const RecurringFacts& facts : basis.items())
        if (passesKind(facts, state.kind) && matchesQuery(facts, query)) kept.push_back(&facts);
    return kept;
}

// "All" hands back a copy of the whole list. Every other text picks one state, with active as the
// fallback.
Items inTab(const Items& items, std::string_view tab) {
    if (isTab(tab, "All")) return items;
    const RecurringState wanted = isTab(tab, "Paused")  ? RecurringState::paused
                                  : isTab(tab, "Ended") ? RecurringState::ended
                                                        : RecurringState::active;
    Items kept;
    for (const RecurringFacts* facts : items)
        if (facts->state == wanted) kept.push_back(facts);
    return kept;
}

Items all(const RecurringBasis& basis) {
    Items every;
    every.reserve(basis.items().size());
    for (const RecurringFacts& facts : basis.items()) every.push_back(&facts);
    return every;
}

std::int64_t dueTotal(const RecurringBasis& basis) { return dueCount(all(basis)); }

// Each item is counted twice, once under its state and once in the last slot, so five active, two
// paused and one ended item give 5, 2, 1, 8. The search and the kind filter play no part.
std::vector<int> tabCounts(const RecurringBasis& basis) {
    std::vector<int> counts(4, 0);
    for (const RecurringFacts& facts : basis.items()) {
        ++counts[facts.state == RecurringState::active ? 0 : facts.state == RecurringState::paused ? 1 : 2];
        ++counts[3];
    }
    return counts;
}

// The order of the tests puts each item in exactly one group. Paused and ended come first, so only
// the remaining items can be under Due now, and a transfer with due runs stands there instead of
// under Transfers. An item under Due now is not part of the money out or money in total of this
// list, though `stats` still counts it.
std::vector<Group> groups(const RecurringBasis& basis, const Items& items) {
    Items due, out, in, transfers, paused, ended;
    for (const RecurringFacts* facts : items) {
        if (facts->state == RecurringState::paused) {
            paused.push_back(facts);
        } else if (facts->state == RecurringState::ended) {
            ended.push_back(facts);
        } else if (!facts->due.empty()) {
            due.push_back(facts);
        } else if (facts->transfer) {
            transfers.push_back(facts);
        } else if (facts->incoming) {
            in.push_back(facts);
        } else {
            out.push_back(facts);
        }
    }
    // Earliest first due day first, then by name. Taking `front` is allowed because only items
    // with at least one due run were put in this list.
    std::stable_sort(due.begin(), due.end(), [](const RecurringFacts* a, const RecurringFacts* b) {
        if (a->due.front() != b->due.front()) return a->due.front() < b->due.front();
        return nameBefore(a, b);
    });
    const auto byNext = [](const RecurringFacts* a, const RecurringFacts* b) {
        const LocalDate na = nextOrFar(a);
        const LocalDate nb = nextOrFar(b);
        if (na != nb) return na < nb;
        return nameBefore(a, b);
    };
    // The lists are reached through pointers so that they are sorted in place; copies would leave
    // the originals unsorted.
    for (Items* list : {&out, &in, &transfers}) std::stable_sort(list->begin(), list->end(), byNext);
    std::stable_sort(paused.begin(), paused.end(), nameBefore);
    // Latest end first, the reverse of the other groups. An item that ended after its last time
    // may have no end date; it takes farDate and so stands ahead of the dated ones. On equal ends
    // the names run backwards too.
    std::stable_sort(ended.begin(), ended.end(), [](const RecurringFacts* a, const RecurringFacts* b) {
        const LocalDate ea = a->item->end.value_or(farDate);
        const LocalDate eb = b->item->end.value_or(farDate);
        if (ea != eb) return ea > eb;
        return nameBefore(b, a);
    });

    const CurrencyCode& reporting = basis.books().reporting;
    std::vector<Group> result;
    // Adds a group only when it has items, so the calls below need no checks and their order alone
    // is the order on the page.
    const auto add = [&](QString title, const char* symbol, ListTone tone, Items list, std::optional<QString> total,
                         std::optional<QString> note) {
        if (list.empty()) return;
        result.push_back({std::move(title), QString::fromLatin1(symbol), tone, std::move(list), std::move(total),
                          std::move(note)});
    };
    // The note counts runs: two items with one and three due days read as 4 to make.
    add(trc("Due now", "recurring"), "clock", ListTone::warning, due, tr("%ld to make · up to today", dueCount(due)),
        std::nullopt);
    add(tr("Money out"), "arrow.up.right", ListTone::moneyOut, out, monthlyTotal(out, reporting), std::nullopt);
    add(tr("Money in"), "arrow.down.left", ListTone::moneyIn, in, monthlyTotal(in, reporting), std::nullopt);
    add(tr("Transfers"), "arrow.left.arrow.right", ListTone::neutral, transfers, std::nullopt,
        tr("not in money in or out"));
    add(trc("Paused", "tab"), "pause.circle", ListTone::neutral, paused, std::nullopt, tr("in no total"));
    add(trc("Ended", "tab"), "stop.circle", ListTone::neutral, ended, std::nullopt, tr("in no total"));
    return result;
}

std::vector<Uuid> order(const std::vector<Group>& groups) {
    std::vector<Uuid> ids;
    for (const Group& group : groups)
        for (const RecurringFacts* facts : group.items) ids.push_back(facts->item->id);
    return ids;
}

// The bar has two shapes. Paused and Ended show one count, taken from the tab's items as handed
// in. The other tabs show monthly figures over the active items that pass filter and search, and
// use `tabItems` only for the trailing count.
Stats stats(const RecurringBasis& basis, const RecurringPageState& state, const Items& tabItems) {
    Stats result;
    const std::vector<int> counts = tabCounts(basis);
    if (state.tab == "Paused" || state.tab == "Ended") {
        const bool paused = state.tab == "Paused";
        SummaryFigure figure;
        figure.label = paused ? textKey("Paused") : textKey("Ended");
        figure.text = L10n::number(static_cast<std::int64_t>(tabItems.size()));
        result.figures.push_back(std::move(figure));
        // The two other states are counted over all the books, whatever the filter: with counts 5,
        // 2, 1, 8 the Paused tab says 5 active and 1 ended.
        result.trailing = BidiText::joined(
            {tr("%ld active", counts[0]), paused ? tr("%ld ended", counts[2]) : tr("%ld paused", counts[1])});
        return result;
    }
    Items incoming, outgoing;
    for (const RecurringFacts* facts : filtered(basis, state)) {
        // Transfers are skipped because they are neither income nor cost. On the All tab this also
        // keeps paused and ended items out of the sums.
        if (facts->state != RecurringState::active || facts->transfer) continue;
        (facts->incoming ? incoming : outgoing).push_back(facts);
    }
    Decimal in, out, week;
    for (const RecurringFacts* facts : incoming) in = in + facts->monthly;
    for (const RecurringFacts* facts : outgoing) out = out + facts->monthly;
    std::int64_t runs = 0;
    // The window starts tomorrow, so runs due today or earlier are not in the seven-day figure.
    // The expected amount is added once per run: two runs of an item expected at 40 add 80 to
    // `week` and 2 to `runs`.
    const LocalDate today = basis.today();
    for (const RecurringFacts* facts : outgoing) {
        const auto coming = upcoming(*facts->item, today.addingDays(1), today.addingDays(7));
        runs += static_cast<std::int64_t>(coming.size());
        for (std::size_t i = 0; i < coming.size(); ++i) week = week + facts->expected;
    }
    // Rounded once after adding, so that the rounding of single runs cannot pile up.
    week = week.rounded(basis.books().reporting.minorUnits(), RoundingMode::plain);
    if (RecurringWording::showsIncoming(state.kind))
        result.figures.push_back({textKey("Money in / month"), std::string(textKey("In / mo")), in, std::nullopt,
                                  std::nullopt, ListTone::moneyIn, std::nullopt, std::nullopt});
    if (RecurringWording::showsOutgoing(state.kind)) {
        result.figures.push_back({textKey("Money out / month"), std::string(textKey("Out / mo")), out, std::nullopt,
                                  std::nullopt, ListTone::moneyOut, std::nullopt, std::nullopt});
        SummaryFigure seven;
        seven.label = textKey("Money out · next 7 days");
        seven.shortLabel = std::string(textKey("Out · 7 d"));
        // The number of runs decides, not the sum, so runs that add up to zero still show an
        // amount and their count.
        if (runs >= 1) {
            seven.amount = week;
            seven.prefix = (BidiText::firstStrong(trn("%ld items", "1 item", runs)) + BidiText::separator())
                               .toStdString();
            seven.tone = ListTone::moneyOut;
        } else {
            seven.text = tr("Nothing due").toStdString();
        }
        result.figures.push_back(std::move(seven));
    }
    // A net needs both sides, so it is left out under any kind filter. A search keeps it, and it
    // then covers only the matching items: 3000 in and 1200 out give 1800.
    if (state.kind == RecurringKindFilter::all)
        result.figures.push_back({textKey("Net / month"), std::string(textKey("Net / mo")), in - out, std::nullopt,
                                  std::nullopt, ListTone::net, std::nullopt, std::nullopt});
    // Both numbers belong to the same tab, the second without filter and search, as in 3 of 12.
    // With neither set, the trailing text stays empty.
    if (state.kind != RecurringKindFilter::all || searching(state))
        result.trailing = tr("%ld of %ld", static_cast<std::int64_t>(tabItems.size()),
                             static_cast<std::int64_t>(inTab(all(basis), state.tab).size()));
    return result;
}

// The checks run from the narrowest cause to the widest: search, kind filter, then tab. The button
// therefore undoes the search first when both search and filter are set.
Empty empty(const RecurringPageState& state) {
    const QString again = tr("Try another name, account or kind.");
    if (searching(state)) {
        Empty result{QStringLiteral("magnifyingglass"), tr("No results for “%@”", trimmedQuery(state.query)),
                     std::nullopt, QString::fromUtf8(textKey("Clear search")), QStringLiteral("xmark"), false,
                     Empty::Effect::clearSearch, trimmedQuery(state.query)};
        // Clearing the search may still leave the filter hiding items, so the hint that also names
        // the kind is added only here.
        if (state.kind != RecurringKindFilter::all) result.message = again;
        return result;
    }
    if (state.kind != RecurringKindFilter::all)
        return {QStringLiteral("magnifyingglass"), tr("Nothing matches"), again, QString::fromUtf8(textKey("Clear filters")),
                QStringLiteral("xmark"), false, Empty::Effect::clearFilters, std::nullopt};
    if (state.tab == "Paused")
        return {QStringLiteral("pause"), tr("Nothing paused"),
                tr("Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it."),
                QString::fromUtf8(textKey("Show active items")), QStringLiteral("arrow.backward"), false, Empty::Effect::showActive,
                std::nullopt};
    if (state.tab == "Ended")
        return {QStringLiteral("stop.circle"), tr("Nothing ended"),
                tr("An item ends on its end date, after its last time, or when you end it now. It keeps its history here."),
                QString::fromUtf8(textKey("Show active items")), QStringLiteral("arrow.backward"), false, Empty::Effect::showActive,
                std::nullopt};
    return {QStringLiteral("repeat"), tr("Nothing active"), tr("Every item is paused or has ended."),
            QString::fromUtf8(textKey("New recurring")), QStringLiteral("plus"), true, Empty::Effect::newItem, std::nullopt};
}

// With something selected the list keeps width minus 400: at 959 that is 559 and the panel takes
// over, at 960 it is 560 and both fit.
bool panelReplacesList(double width, bool selected) { return selected && width - panelWidth < minListWidth; }

bool showsTitle(double width) { return width >= 760; }

bool compact(double width) { return width < 700; }

QString dueButtonTitle(double width, std::int64_t due) {
    // This 700 is the same limit as in `compact`, written out again; keep the two equal so that
    // the button shortens together with the header.
    if (width < 700) return QString::fromStdString(L10n::number(due));
    // Beside the title and its help button the long title leaves the tabs no room until 860.
    if (width < 860) return tr("%ld due", due);
    return tr("Create %ld due…", due);
}

// The minimum stays 560 even with a selection; only the wanted width grows to 560 + 400 = 960. A
// window that stays narrower is handled by `panelReplacesList`.
PageRoom room(bool selected) { return {minListWidth, selected ? minListWidth + panelWidth : minListWidth}; }

RecurringKindFilter handedKind(const std::string& raw) {
    return RecurringWording::kindFilter(raw).value_or(RecurringKindFilter::all);
}

} // namespace kelvo::RecurringPage
