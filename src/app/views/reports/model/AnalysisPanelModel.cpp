/*
 * Works out the texts and state of the report analysis panel from values passed in, keeping
 * nothing between calls. `state` picks what the panel shows, `sections` splits a saved note into
 * numbered lists, and `edited` takes the same numbers back to change one line. The remaining
 * functions word the header, the author line, the warnings and the texts about the chosen back
 * end.
 */
#include "app/views/reports/model/AnalysisPanelModel.h"

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/reports/model/ReportSettings.h"
#include "app/views/kit/model/BidiText.h"
#include "core/reports/ReportAnalysis.h"

namespace kelvo::AnalysisPanelModel {

State state(const Report& report, const std::optional<std::string>& runningKey, bool hasNote) {
    // A run counts only when its key is this report's, and it then wins over a saved note. A run
    // on another report leaves this one at its note or first-run state.
    if (runningKey && *runningKey == report.key()) return State::running;
    return hasNote ? State::note : State::firstRun;
}

QString coverage(const ReportContext& context, const Report& report) {
    // Without columns there is no date to name, and `front` below needs at least one.
    if (report.columns.empty()) return {};
    const ReportColumn& first = report.columns.front();
    // A report sliced into months, quarters or years is read as a whole, so its pane names the
    // whole range rather than the first slice.
    if (report.hasPeriodColumns() || report.isByYear()) return ReportCaptions::periodText(context, report);
    if (ReportSettings::isPeriod(report.kind)) return ReportCaptions::columnTitle(context, first);
    return ReportCaptions::date(first.to, "yMMMd");
}

QString meta(const ReportNote& note) {
    const LocalDate day = LocalDate::fromInstant(note.created, DateCalendar::current);
    QString text = tr("Drafted by %@ from this report’s figures · %@", note.drafter, ReportCaptions::date(day, "MMMd"));
    if (note.edited) text += BidiText::separator() + tr("edited by you");
    return text;
}

std::vector<Section> sections(const ReportNote& note) {
    // The summary is shown even when it is empty. The number in each section is the list that
    // `edited` expects, so the two functions must keep the same numbering.
    std::vector<Section> shown{{textKey("Summary"), 0, {note.summary}, false}};
    if (!note.changes.empty()) shown.push_back({textKey("What changed"), 1, note.changes, true});
    if (!note.watch.empty()) shown.push_back({textKey("Watch"), 2, note.watch, true});
    if (!note.nextSteps.empty()) shown.push_back({textKey("Next steps"), 3, note.nextSteps, true});
    return shown;
}

ReportNote edited(ReportNote note, int list, std::size_t index, std::string text) {
    std::vector<std::string>* lines = nullptr;
    switch (list) {
    // The summary is a single text, so `index` plays no part here.
    case 0: note.summary = std::move(text); break;
    case 1: lines = &note.changes; break;
    case 2: lines = &note.watch; break;
    case 3: lines = &note.nextSteps; break;
    // An unknown list, like an index past the end below, returns the note unchanged and without
    // the edited mark.
    default: return note;
    }
    if (lines) {
        if (index >= lines->size()) return note;
        (*lines)[index] = std::move(text);
    }
    note.edited = true;
    return note;
}

std::vector<QString> warnings(const std::string& line, const std::unordered_set<Decimal>& figures) {
    std::vector<QString> shown;
    for (const std::string& figure : ReportAnalysis::unknownFigures(line, figures))
        shown.push_back(tr("%@ isn’t in this report. Check it before exporting.", figure));
    return shown;
}

QString analyseTitle(const std::string& drafter) { return tr("Analyse with %@", drafter); }

std::optional<AgentBackend> otherBackend(AgentBackend backend) {
    switch (backend) {
    case AgentBackend::claudeCode: return AgentBackend::codex;
    case AgentBackend::codex: return AgentBackend::claudeCode;
    // The switch button swaps between the two command-line back ends; the API has no counterpart,
    // which makes `switchTitle` offer another model instead.
    case AgentBackend::api: return std::nullopt;
    }
    return std::nullopt;
}

QString switchTitle(AgentBackend backend) {
    if (const std::optional<AgentBackend> other = otherBackend(backend))
        return tr("Use %@ instead", std::string(AgentBackends::title(*other)));
    return tr("Choose another model");
}

QString whatsSent(AgentBackend backend, const std::string& drafter, const std::optional<std::string>& provider,
                  bool withKey) {
    // The test without a key must come first, because the next one matches the API whether or not
    // there is a key. Both name the drafter when the provider is unknown.
    if (backend == AgentBackend::api && !withKey)
        return tr("Only this report’s figures and period, sent to %@. No tools, no other data from your books.",
                  provider.value_or(drafter));
    if (backend == AgentBackend::api)
        return tr("Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your "
                  "books.",
                  provider.value_or(drafter));
    return tr("Only this report’s figures and period, through the %@ app on this computer and your own account. No "
              "tools, no other data from your books. Kelvo never uploads anything itself.",
              std::string(AgentBackends::title(backend)));
}

} // namespace kelvo::AnalysisPanelModel
