#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/setup/model/SetupStage.h"
#include "core/chat/ChatRecords.h"
#include "core/records/Setup.h"

namespace kelvo {

struct Workspace;

/// The texts and derived values of the guided setup's host and stages that are not the
/// checklist's. Plain functions of their inputs; every text in the interface language.
namespace SetupStageTexts {

/// What the host shows above a stage: the welcome line, the title, the text and the stepper's
/// step (1 to 3); the ready stage has none of them.
struct Heading {
    QString welcome;
    QString title;
    QString text;
    int step = 1;
    friend bool operator==(const Heading&, const Heading&) = default;
};
[[nodiscard]] std::optional<Heading> heading(SetupStage stage, const Workspace& books, const QString& agentName,
                                             bool usesChat);

/// The stepper's three titles, English source texts.
[[nodiscard]] const std::vector<const char*>& stepperTitles();

// The working stage.

/// The notes the progress card lists: the last six, oldest first.
[[nodiscard]] std::vector<SetupNote> shownNotes(const Workspace& books);
/// The later of the last note's date and the hand-over time, of those that exist.
[[nodiscard]] std::optional<double> lastHeard(const Workspace& books, std::optional<double> startedAt);
/// More than 60 s have passed since the last-heard time.
[[nodiscard]] bool isSilent(std::optional<double> lastHeard, double now);
/// The chat's last message is the agent's and ends, once trimmed, in a question mark, while the
/// setup runs in the chat and no reply is being written.
[[nodiscard]] bool asksQuestion(bool usesChat, bool chatRunning, const std::vector<ChatMessage>& messages);
/// "just now" within 10 s (and for the future), else the relative time of the interface language.
[[nodiscard]] QString relativeTime(double date, double now);
/// The notice under the progress card.
enum class Notice { none, question, silence };
[[nodiscard]] Notice notice(bool question, bool silent, bool usesChat);

// The review stage.

/// The notes the review recalls: the last four, oldest first.
[[nodiscard]] std::vector<SetupNote> reviewNotes(const Workspace& books);

// The ready stage.

/// "%@ is set up. ..." with the names of whoever marked steps, each once, in ascending order.
[[nodiscard]] QString readyLine(const Workspace& books);
/// The right-hand text of a step row: the name, "Done", "Not needed · %@", "Not needed" or
/// "Optional".
[[nodiscard]] QString who(const SetupStatus& status);

} // namespace SetupStageTexts

} // namespace kelvo
