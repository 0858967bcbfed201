#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/ToolFailureText.h"
#include "core/chat/ChatRecords.h"

namespace kelvo {

/// What the bubbles of a question and a reply show, without widgets: a reply's steps, its work
/// block's summary, its facts line and which of its parts show, and the plain titles of tool
/// steps.
namespace MessageModel {

/// The plain title of a step of `tool`: the running or the done text of the known tools,
/// translated; for any other tool its title (`ToolTitles::title`), never its internal name.
[[nodiscard]] QString stepTitle(std::string_view tool, bool done);

/// The steps a reply shows: its own, or for an older message one done step per tool name
/// (ids "0", "1", …).
[[nodiscard]] std::vector<ChatStep> steps(const ChatMessage& message);
/// The number of failed steps.
[[nodiscard]] int failures(const std::vector<ChatStep>& steps);

/// A duration: whole seconds below a minute ("59s", halves rounded away from zero), then
/// minutes and seconds of the whole part ("2m 5s").
[[nodiscard]] QString seconds(double value);

/// The work block's header: the tools used, the failures or "Thought it through", the
/// duration, joined with " · ".
[[nodiscard]] QString summary(const ChatMessage& message, const std::vector<ChatStep>& steps);

/// The facts of a finished reply: its model, its duration and its cost above zero, joined with
/// " · "; none when it has none of them.
[[nodiscard]] std::optional<QString> meta(const ChatMessage& message);

/// What a message's buttons are called by beside their action, as every message has them: its
/// first line of words without their markup, cut at a word's end after about 40 characters
/// with an ellipsis.
[[nodiscard]] QString opening(const std::string& text);

/// The title of a step's row: "Couldn’t finish: …" with its running title when it failed.
[[nodiscard]] QString stepRowTitle(const ChatStep& step);
/// What a failed step's row says under its title: its error in the interface language as the
/// result cards word it, a closed period named with the books' `closedThrough`; none for a step
/// that did not fail or gave no error.
[[nodiscard]] std::optional<ToolFailureText> stepFailure(const ChatStep& step, std::optional<LocalDate> closedThrough);

/// Which parts of a reply show, top to bottom, and how.
struct Reply {
    /// "Thinking…" while nothing has arrived of a reply being written.
    bool waiting = false;
    /// The work block (steps or thinking).
    bool work = false;
    /// The work is still going: the box is open and has no header.
    bool active = false;
    /// The box of steps is open (active, opened by the user, or opened by the panel).
    bool box = false;
    bool text = false;
    /// The result cards (not while writing).
    bool cards = false;
    bool stopped = false;
    /// "Try again" in the stopped note.
    bool stoppedRetry = false;
    /// "Changes it made before you stopped stay." with "See Activity".
    bool changedBeforeStop = false;
    /// The row of Copy, Retry and facts.
    bool actions = false;
    bool retry = false;
    /// The thinking button reads "Thinking…" rather than "Thinking".
    bool thinkingActive = false;
    bool hasThinking = false;
    int failures = 0;
    /// The work block's header (`summary`) and the facts line (`meta`), as they read now: a
    /// reply's time and cost come after its run ended, and the parts are made again with them.
    QString summary;
    std::optional<QString> meta;
    friend bool operator==(const Reply&, const Reply&) = default;
};

/// The parts of `message` while `writing` (it is the message being written), `isLast` (the
/// thread's last), `running` (a reply runs), with the user's `showSteps` and the panel's
/// `openSteps`.
[[nodiscard]] Reply reply(const ChatMessage& message, const std::vector<ChatStep>& steps, bool writing, bool isLast,
                          bool running, bool showSteps, bool openSteps);

} // namespace MessageModel

} // namespace kelvo
