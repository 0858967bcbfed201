#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <QString>

#include "app/views/reports/model/ReportCaptions.h"
#include "core/chat/AgentBackend.h"
#include "core/records/ReportNote.h"

namespace kelvo {

/// What the report analysis panel shows: the period line of its header, which of its three
/// states it is in, the note's author line and sections, the warnings of figures a line quotes
/// that the report does not hold, and the texts that name the analyst's back end.
namespace AnalysisPanelModel {

/// The panel's state for a report.
enum class State : std::uint8_t {
    running,  ///< the analyst is reading this report
    firstRun, ///< no note yet (with the failure, when the analyst stored one for this report)
    note,     ///< the saved note
};
/// The state from the key the analyst is running and the note the books hold.
[[nodiscard]] State state(const Report& report, const std::optional<std::string>& runningKey, bool hasNote);

/// The header's line: the whole range of a sliced report; else the first column's title for a
/// period kind, else its date.
[[nodiscard]] QString coverage(const ReportContext& context, const Report& report);
/// "Drafted by %@ from this report’s figures · %@" with "edited by you" after an edit.
[[nodiscard]] QString meta(const ReportNote& note);

/// One section of the note: its title and lines, and whether they take dashes.
struct Section {
    /// English key of the title.
    const char* title = "";
    /// Which list of the note it edits: 0 summary, 1 changes, 2 watch, 3 next steps.
    int list = 0;
    std::vector<std::string> lines;
    bool bullets = false;
    friend bool operator==(const Section&, const Section&) = default;
};
/// The summary, then each of the three lists that holds a line.
[[nodiscard]] std::vector<Section> sections(const ReportNote& note);
/// The note with line `index` of list `list` replaced by `text` and marked edited.
[[nodiscard]] ReportNote edited(ReportNote note, int list, std::size_t index, std::string text);
/// One warning per number `line` quotes that the report does not hold.
[[nodiscard]] std::vector<QString> warnings(const std::string& line, const std::unordered_set<Decimal>& figures);

/// "Analyse with %@".
[[nodiscard]] QString analyseTitle(const std::string& drafter);
/// The other command-line back end of the switch button; none for the API.
[[nodiscard]] std::optional<AgentBackend> otherBackend(AgentBackend backend);
/// The switch button's title: "Choose another model" for the API, else "Use %@ instead".
[[nodiscard]] QString switchTitle(AgentBackend backend);
/// The "What’s sent" text; `provider` names the API's provider when it is known, `withKey` says
/// whether the API is reached with the user's key (not a local model server used without one).
[[nodiscard]] QString whatsSent(AgentBackend backend, const std::string& drafter, const std::optional<std::string>& provider,
                                bool withKey = true);

} // namespace AnalysisPanelModel

} // namespace kelvo
