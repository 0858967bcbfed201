#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/ai/AIProviderStore.h"
#include "app/store/Screen.h"
#include "core/chat/AgentBackend.h"
#include "core/chat/ChatRecords.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

/// What the chat panel shows around its messages, without widgets: the header's title and
/// cost, the line of what a question sees, the welcome of an empty thread, the button back to
/// the newest message and which bubble each message gets.
namespace PanelModel {

/// The id of the last question of the thread.
[[nodiscard]] std::optional<Uuid> lastQuestion(const std::vector<ChatMessage>& messages);

/// The header's title: the thread's title once it has messages, else "New chat" (translated).
[[nodiscard]] QString title(const std::vector<ChatMessage>& messages, const std::string& threadTitle);
/// "This chat · US$…" for the API back end with a cost above zero; none otherwise.
[[nodiscard]] std::optional<QString> cost(AgentBackend backend, const std::optional<double>& cost);

/// "Sees: <screen> · <period>": the period the page shows (a whole month by its name and year,
/// another range as the period pickers write it), the month of `today` for a page without one.
[[nodiscard]] QString contextLine(Screen screen, const std::optional<DateRange>& shown, LocalDate today);

/// The welcome's lines.
[[nodiscard]] QString welcomeTitle(const std::string& booksName);
[[nodiscard]] QString welcomeLine(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection);
[[nodiscard]] QString welcomeFor(Screen screen);

/// "Jump to latest", with " · writing" while a reply is written.
[[nodiscard]] QString jumpLabel(bool writing);

/// How one message of the thread is shown.
struct Bubble {
    enum class Kind { question, reply, error };
    Kind kind = Kind::question;
    /// A question: its Edit action (the last question, while nothing runs).
    bool canEdit = false;
    /// A reply: whether its bubble shows (not for a message that is only a limit notice).
    bool reply = true;
    /// A reply: the provider whose limit stopped it.
    std::optional<Uuid> limit;
    /// The limit card says the reply had begun.
    bool midReply = false;
    /// An error: "Try again" (the last message, while nothing runs).
    bool tryAgain = false;
    bool isLast = false;
    friend bool operator==(const Bubble&, const Bubble&) = default;
};
[[nodiscard]] Bubble bubble(const ChatMessage& message, bool isLast, bool isLastQuestion, bool running);

/// What a screen reader says of a message of the thread: a question as typed, a reply's text
/// without its markup (while it has none: that it is thinking, that the user stopped it, else
/// the summary of its work), an error's sentence (translated). `writing`: the reply is still
/// being written.
[[nodiscard]] QString spoken(const ChatMessage& message, bool writing);
/// Who a message is from, said after it: "You" for a question, the agent or model of a reply;
/// empty for an error.
[[nodiscard]] QString from(const ChatMessage& message);

/// The files among dropped addresses, in order: only local files count.
[[nodiscard]] std::vector<std::string> droppedFiles(const std::vector<QString>& urls);

} // namespace PanelModel

} // namespace kelvo
