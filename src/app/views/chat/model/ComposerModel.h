#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/ai/AIProviderStore.h"
#include "core/chat/AgentBackend.h"

namespace kelvo {

struct Workspace;

/// What the chat composer shows and does with its text, without widgets: the @-mention being
/// typed and its candidates, the mention button, the chips, the send rules and the icons of
/// attached files.
namespace Composer {

/// The most mention candidates the list shows.
inline constexpr std::size_t mentionLimit = 6;

/// The mention at the end of `input`: its last piece split at spaces (only " " splits), when
/// it begins with "@", without the "@" and in lower case; it may be empty. None otherwise.
[[nodiscard]] std::optional<QString> mentionQuery(const QString& input);

/// The names a mention offers, in order: every account not archived as "code · name", then
/// every contact's name (archived ones too), in the books' order. Each with its lower-case
/// form, which the filter compares.
struct Candidates {
    std::vector<QString> texts;
    std::vector<QString> lowered;
};
[[nodiscard]] Candidates candidates(const Workspace& books);

/// The first `mentionLimit` candidates whose lower-case text contains `query` (all for an
/// empty query), in candidate order.
[[nodiscard]] std::vector<QString> matches(const Candidates& candidates, const QString& query);

/// `input` with its last space-separated piece replaced by "@" and `candidate`, and one space
/// after it; empty pieces are kept.
[[nodiscard]] QString pick(const QString& input, const QString& candidate);

/// What the mention button makes of `input`: "@" after an empty text or one ending in a space,
/// else " @" appended.
[[nodiscard]] QString mentionButton(const QString& input);

/// The symbol of an attachment chip by the file's extension: "doc.text" for PDF, "tablecells"
/// for spreadsheets and CSV, "doc" otherwise.
[[nodiscard]] QString attachmentSymbol(const std::filesystem::path& file);

/// The question field's placeholder, translated.
[[nodiscard]] QString placeholder(bool hasMessages);

/// Whether Send is enabled: text left after trimming spaces and tabs, or an attached file.
[[nodiscard]] bool canSend(const QString& input, bool hasAttachments);

/// The question `send` hands over: the text as typed, or "Look at the attached files."
/// (translated) when only spaces and tabs were typed and files are attached.
[[nodiscard]] QString question(const QString& input, bool hasAttachments);

/// Whether the effort chip shows: for the programs, and for an API provider that is neither on
/// this computer nor of the custom kind.
[[nodiscard]] bool showsEffort(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection);

/// What sits above the attachments: the mention list while a mention is typed, else the
/// suggestion chips once the thread has a message and nothing runs, else nothing.
enum class Slot { nothing, mentions, suggestions };
[[nodiscard]] Slot slot(const QString& input, bool hasMessages, bool running);

/// The suggestion chips of a screen: its first two starter questions (English source texts).
[[nodiscard]] std::vector<std::string> chips(const std::vector<std::string>& starters);

} // namespace Composer

} // namespace kelvo
