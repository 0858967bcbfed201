#include "core/chat/ChatThread.h"

#include <algorithm>
#include <system_error>

#include "core/json/JSONValueCoding.h"
#include "core/json/JsonCoding.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"

namespace kelvo {

constexpr auto ChatThread::jsonFields() {
    return jsonFieldList(jsonRequired<&ChatThread::id>("id"), jsonRequired<&ChatThread::title>("title"),
                         jsonRequired<&ChatThread::updated>("updated"), jsonRequired<&ChatThread::backend>("backend"),
                         jsonDefaulted<&ChatThread::sessionID>("sessionID"),
                         jsonRequired<&ChatThread::messages>("messages"), jsonRequired<&ChatThread::tokens>("tokens"),
                         jsonDefaulted<&ChatThread::cost>("cost"), jsonDefaulted<&ChatThread::apiMessages>("apiMessages"));
}

template struct RecordCoding<ChatThread>;

namespace ChatHistory {

std::filesystem::path file(const std::filesystem::path& dataFolder, const Uuid& booksID) {
    const std::filesystem::path folder = dataFolder / "Chats";
    try {
        makePrivateFolders(folder);
    } catch (const FileError&) {
    }
    return folder / (booksID.toString() + ".json");
}

Read read(const std::filesystem::path& file) {
    Read result;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return result;
    std::string reason;
    try {
        result.threads = decodeJson<std::vector<ChatThread>>(readFile(file));
        return result;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        // The reader's own sentence, naming the place (a key given twice, a value cut short).
        reason = std::string(" ") + error.what();
    }
    // Kept aside whole, so nothing in it is lost; the next save starts a new file.
    const std::optional<std::filesystem::path> aside = keepAside(file);
    result.problem = (!aside ? "The chat history " + file.string() + " could not be read and is left as it is."
                             : "The chat history " + file.string() + " could not be read; it is kept as " +
                                   aside->filename().string() + " beside it.") +
                     reason;
    return result;
}

void write(const std::filesystem::path& file, const std::vector<ChatThread>& threads) {
    // The file never keeps a secret argument of a call: the steps' inputs and the provider
    // messages of the API threads are written with their secrets masked. Most histories name
    // no secret at all, and are written as they are.
    std::string text = encodeJson(threads);
    if (text.find("assword") == std::string::npos) {
        writeFileAtomically(file, text);
        return;
    }
    std::vector<ChatThread> kept = threads;
    for (ChatThread& thread : kept) {
        for (ChatMessage& message : thread.messages) {
            if (!message.steps) continue;
            for (ChatStep& step : *message.steps)
                if (step.input) step.input = ChatStep::withoutSecrets(std::move(*step.input));
        }
        if (thread.apiMessages)
            for (JSONValue& message : *thread.apiMessages) message = ChatStep::withoutSecrets(message);
    }
    writeFileAtomically(file, encodeJson(kept));
}

void prune(std::vector<ChatThread>& threads, std::int64_t days, double now, const Uuid& keep) {
    if (days < 1) return;
    const double cutoff = now - static_cast<double>(days) * 86'400;
    std::erase_if(threads, [&](const ChatThread& thread) { return thread.updated < cutoff && thread.id != keep; });
}

} // namespace ChatHistory

} // namespace kelvo
