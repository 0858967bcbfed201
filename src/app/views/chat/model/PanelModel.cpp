/*
 * Supplies the texts around a chat thread and decides how each message appears in it. `bubble`
 * maps a message's role to a kind of bubble and sets the actions that kind allows, while `spoken`
 * and `from` give the same message in words for a screen reader. The rest words the header, the
 * context line, the welcome and the jump button. The results depend on the arguments and the
 * interface settings, and nothing is stored here.
 */
#include "app/views/chat/model/PanelModel.h"

#include <QUrl>

#include "app/l10n/Tr.h"
#include "app/views/chat/model/MessageModel.h"
#include "app/views/chat/model/PickerModel.h"
#include "app/views/chat/model/ReplyTextModel.h"
#include "app/views/kit/model/PeriodText.h"
#include "core/money/Format.h"

namespace kelvo::PanelModel {

std::optional<Uuid> lastQuestion(const std::vector<ChatMessage>& messages) {
    // Walks from the newest message back, so replies and errors after the last question are passed
    // over.
    for (auto message = messages.rbegin(); message != messages.rend(); ++message)
        if (message->role == ChatMessage::Role::user) return message->id;
    return std::nullopt;
}

QString title(const std::vector<ChatMessage>& messages, const std::string& threadTitle) {
    return messages.empty() ? tr("New chat") : QString::fromStdString(threadTitle);
}

std::optional<QString> cost(AgentBackend backend, const std::optional<double>& cost) {
    if (backend != AgentBackend::api || !cost || *cost <= 0) return std::nullopt;
    return tr("This chat · %@", Pickers::dollars(*cost));
}

QString contextLine(Screen screen, const std::optional<DateRange>& shown, LocalDate today) {
    // A page without a period falls back to the full current month: on 14 March that is 1 to 31
    // March.
    const DateRange period = shown.value_or(DateRange{today.startOfMonth(), today.endOfMonth()});
    return tr("Sees: %@ · %@", tr(screenTitle(screen)), PeriodText::range(period.from, period.to));
}

QString welcomeTitle(const std::string& booksName) { return tr("Ask anything about %@", booksName); }

QString welcomeLine(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection) {
    // Programs are handled before the selection is looked at, because they need no provider or
    // model chosen here.
    if (backend != AgentBackend::api)
        return tr("Runs %@ on this computer with your own sign-in, connected to these books over MCP.",
                  std::string(AgentBackends::title(backend)));
    if (!selection) return tr("Choose a model below, or add one in Settings → AI agents.");
    // Has to precede the test of the key hint: a local provider without a key would otherwise be
    // described as one the data is sent to.
    if (selection->first.isLocal()) return tr("Runs %@ on this computer. Nothing leaves it.", selection->second.title);
    // A server reached without a key (an Ollama elsewhere, a custom address) is no one's key.
    if (selection->first.keyHint.empty())
        return tr("Uses %@ through %@. What it reads from these books is sent there.", selection->second.title,
                  selection->first.name);
    return tr("Uses %@ with your %@ key. What it reads from these books is sent to %@.", selection->second.title,
              selection->first.name, selection->first.name);
}

QString welcomeFor(Screen screen) { return tr("For %@", tr(screenTitle(screen))); }

QString jumpLabel(bool writing) { return writing ? tr("Jump to latest · writing") : tr("Jump to latest"); }

// Only the fields of the message's own kind are set. The others keep their defaults, so `reply` is
// true for a question as well and means something only together with `Kind::reply`.
Bubble bubble(const ChatMessage& message, bool isLast, bool isLastQuestion, bool running) {
    Bubble result;
    result.isLast = isLast;
    switch (message.role) {
    case ChatMessage::Role::user:
        result.kind = Bubble::Kind::question;
        result.canEdit = isLastQuestion && !running;
        break;
    case ChatMessage::Role::assistant: {
        result.kind = Bubble::Kind::reply;
        const bool hasSteps = message.steps && !message.steps->empty();
        if (message.limit) result.limit = Uuid::parse(*message.limit);
        // Text or at least one step counts as a reply that had begun. An empty list of steps does
        // not.
        result.midReply = !message.text.empty() || hasSteps;
        // Hidden only when a limit is recorded and there is neither text nor a step. An empty
        // message without a limit keeps its bubble, so a reply that has just started has a place
        // to show.
        result.reply = !(message.text.empty() && message.limit && !hasSteps);
        break;
    }
    case ChatMessage::Role::error:
        result.kind = Bubble::Kind::error;
        result.tryAgain = isLast && !running;
        break;
    }
    return result;
}

std::vector<std::string> droppedFiles(const std::vector<QString>& urls) {
    std::vector<std::string> files;
    for (const QString& text : urls) {
        const QUrl url(text);
        // Other addresses, such as web links, are skipped, and a file dropped twice is listed
        // twice.
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

QString spoken(const ChatMessage& message, bool writing) {
    switch (message.role) {
    case ChatMessage::Role::user: return QString::fromStdString(message.text);
    // The stored sentence is itself the key for the translation, so it follows the language set
    // now.
    case ChatMessage::Role::error: return tr(std::string_view(message.text));
    case ChatMessage::Role::assistant: break;
    }
    // Trimming serves only the test for emptiness, and the text is returned untrimmed. From here
    // on the first thing that applies is spoken: the text, then the writing state, then the stop,
    // then the summary of the work.
    if (const QString text = ReplyTextModel::spokenText(ChatBlock::parse(message.text)); !text.trimmed().isEmpty()) return text;
    if (writing) return tr("Thinking…");
    if (message.stopped.value_or(false)) return tr("Stopped by you.");
    // `steps` also covers messages that store only tool names, so their work is summed up too.
    return MessageModel::summary(message, MessageModel::steps(message));
}

QString from(const ChatMessage& message) {
    switch (message.role) {
    case ChatMessage::Role::user: return tr("You");
    case ChatMessage::Role::error: return {};
    case ChatMessage::Role::assistant: break;
    }
    // The agent's name goes before the model's. With neither recorded the result is empty.
    return QString::fromStdString(message.agent ? *message.agent : message.model.value_or(""));
}

} // namespace kelvo::PanelModel
