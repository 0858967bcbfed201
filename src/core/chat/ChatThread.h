#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/chat/AgentBackend.h"
#include "core/chat/ChatRecords.h"
#include "core/json/JSONValue.h"

namespace kelvo {

/// One saved conversation of a set of books.
struct ChatThread {
    Uuid id;
    std::string title;
    /// When it was last saved (seconds since 2001-01-01 00:00 UTC).
    double updated = 0;
    AgentBackend backend = AgentBackend::claudeCode;
    /// The outside program's conversation id, to resume it.
    std::optional<std::string> sessionID;
    std::vector<ChatMessage> messages;
    std::int64_t tokens = 0;
    /// US dollars.
    std::optional<double> cost;
    /// The conversation in the provider's wire format (threads of the API back end only).
    std::optional<std::vector<JSONValue>> apiMessages;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The history of one set of books: its threads in one JSON array, the most recently saved first,
/// in "Chats/<books id>.json" of the program's data folder.
namespace ChatHistory {

/// What reading a history gave: its threads, and when the file was there but did not read, the
/// sentence that says where it was set aside.
struct Read {
    std::vector<ChatThread> threads;
    std::optional<std::string> problem;
};

/// The history file of the books `booksID` in `dataFolder` ("Chats" made, mode 0700, when missing;
/// a failure to make it shows at the first write).
[[nodiscard]] std::filesystem::path file(const std::filesystem::path& dataFolder, const Uuid& booksID);
/// The threads of `file`. A missing file gives none; a file that does not read whole is renamed
/// to "<name>.broken" (a number added when that is taken) and never deleted or written over.
[[nodiscard]] Read read(const std::filesystem::path& file);
/// Writes `threads` to `file` atomically. Throws `FileError` when it cannot be written.
void write(const std::filesystem::path& file, const std::vector<ChatThread>& threads);
/// Drops the threads last saved more than `days` days before `now`, except `keep`; a `days`
/// below 1 keeps every thread.
void prune(std::vector<ChatThread>& threads, std::int64_t days, double now, const Uuid& keep);

} // namespace ChatHistory

extern template struct RecordCoding<ChatThread>;

} // namespace kelvo
