/*
 * Holds the planner frame's small rules and keeps the list of compared scenarios as text in the
 * preferences. On the way out storeCompare writes what compareRaw joins; on the way back the text
 * from storedCompare goes through compareIDs, which checks it against the scenarios there are now.
 * The other functions pick or build scenarios, convert between months and offsets, and produce
 * header texts. Nothing here holds state of its own.
 */
#include "app/views/planner/model/PlannerShell.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"

namespace kelvo::PlannerShell {

Tab tabOf(const QString& tab) {
    if (tab == QLatin1String(forecastTab.data(), static_cast<qsizetype>(forecastTab.size()))) return Tab::forecast;
    if (tab == QLatin1String(scenariosTab.data(), static_cast<qsizetype>(scenariosTab.size()))) return Tab::scenarios;
    return Tab::budgets;
}

std::vector<Uuid> compareIDs(std::string_view raw, const RecordList<Scenario>& scenarios) {
    std::vector<Uuid> ids;
    std::size_t from = 0;
    // The bound includes raw.size(), where substr still gives an empty piece, so empty text or a
    // trailing comma ends in one skipped piece. Without a further comma the min turns npos into
    // the size, and from then passes the end.
    while (from <= raw.size()) {
        const std::size_t comma = std::min(raw.find(',', from), raw.size());
        const std::string_view piece = raw.substr(from, comma - from);
        from = comma + 1;
        if (piece.empty()) continue;
        const std::optional<Uuid> id = Uuid::parse(piece);
        if (!id) continue;
        if (std::ranges::any_of(scenarios, [&](const Scenario& s) { return s.id == *id; })) ids.push_back(*id);
    }
    return ids;
}

std::string compareRaw(std::span<const Uuid> ids) {
    std::string raw;
    // Three matches the number of scenario colours, and a repeated id uses up one of the three
    // places.
    for (std::size_t i = 0; i < std::min<std::size_t>(ids.size(), 3); ++i) {
        if (i > 0) raw += ',';
        raw += ids[i].toString();
    }
    return raw;
}

std::string storedCompare(const Preferences& preferences) {
    return preferences.value(compareKey).string().value_or(std::string());
}

void storeCompare(Preferences& preferences, std::span<const Uuid> ids) {
    preferences.set(compareKey, JSONValue(compareRaw(ids)));
}

// A chosen id that is no longer in the list falls back to the first scenario. The pointer leads
// into the caller's list.
const Scenario* shownScenario(const RecordList<Scenario>& scenarios, const std::optional<Uuid>& chosen) {
    if (chosen)
        for (const Scenario& scenario : scenarios)
            if (scenario.id == *chosen) return &scenario;
    return scenarios.empty() ? nullptr : &scenarios.front();
}

Scenario blankScenario(std::size_t count) {
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = kelvo::tr("Scenario %ld", static_cast<std::int64_t>(count + 1)).toStdString();
    return scenario;
}

Scenario duplicate(const Scenario& scenario) {
    Scenario copy = scenario;
    copy.id = Uuid::random();
    copy.name = kelvo::tr("%@ copy", scenario.name).toStdString();
    // The changes need ids of their own too, while their links to accounts and recurring items
    // still name the same records.
    for (Adjustment& change : copy.adjustments) change.id = Uuid::random();
    return copy;
}

void append(Workspace& books, Scenario scenario) { books.scenarios.append(std::move(scenario)); }

LocalDate budgetMonth(LocalDate today, int offset) { return today.startOfMonth().addingMonths(offset); }

int offsetOf(LocalDate picked, LocalDate today) {
    // February 2026 to December 2025 is -1 * 12 + 10 = -2. Days play no part, so budgetMonth turns
    // the result back into the first of the picked month.
    return (picked.year() - today.year()) * 12 + (picked.month() - today.month());
}

std::optional<QString> booksStartNote(const std::optional<LocalDate>& earliest) {
    if (!earliest) return std::nullopt;
    return kelvo::tr("Books start %@", PlannerText::date(earliest->startOfMonth(), "yMMM", false));
}

QString updatedText(LocalDate today) { return kelvo::tr("Updated %@", PlannerText::date(today, "MMMd", false)); }

QString askTitle(double contentWidth) {
    return QString::fromLatin1(contentWidth < 1000 ? textKey("Ask AI") : textKey("Ask AI for a scenario"));
}

QString askPrompt() {
    return kelvo::tr("Build me a planner scenario: ask me what I’m considering, then add it with its changes.");
}

std::string exportTarget(const std::optional<Uuid>& scenario) {
    return scenario ? "insight-forecast-" + scenario->toString() : std::string("insight-forecast");
}

} // namespace kelvo::PlannerShell
