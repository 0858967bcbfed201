/*
 * Attaches a file named by an agent to the entry or document that carries a given number. The
 * books must have a file location first, because the attachment folder is built from it. Both
 * arguments are then read as required, the number is resolved to an id, and the shared attach step
 * reads and stores the file. The outcome reports the stored name and path.
 */
#include "core/agent/AgentFiles.h"
#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/books/AttachmentError.h"
#include "core/books/Attachments.h"
#include "core/platform/Clock.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

namespace {

/// The id of the first entry, else the first document, whose number is `number` ignoring case.
std::optional<Uuid> recordNumbered(const std::string& number, const Workspace& books) {
    // Entries are searched before documents, so where an entry and an invoice carry the same
    // number, the entry gets the file.
    for (const JournalEntry& entry : books.entries) {
        if (UnicodeText::equalIgnoringCase(entry.number, number)) return entry.id;
    }
    for (const BusinessDocument& document : books.documents) {
        if (UnicodeText::equalIgnoringCase(document.number, number)) return document.id;
    }
    return std::nullopt;
}

} // namespace

ToolOutcome attachFile(const ToolCall& call) {
    const std::optional<std::filesystem::path>& booksURL = AgentToolbox::booksURL();
    if (!booksURL) throw ToolError("These books aren't saved to a file, so files can't be attached.");
    const std::string number = AgentToolbox::requiredText(call.input, "number");
    const std::string path = AgentToolbox::requiredText(call.input, "path");
    const std::optional<Uuid> recordID = recordNumbered(number, call.books);
    if (!recordID) throw ToolError("No entry, invoice or bill " + number + ".");

    const AttachmentFolder folder(*booksURL);
    Attachment attachment;
    try {
        // The folder reads only a regular file and checks its size before reading it.
        attachment = attach(call.books, AgentFiles::readable(path, call.books), *recordID, folder, std::string(call.agent), Clock::now());
    } catch (const AttachmentError& error) {
        // Only an unreadable or too large file becomes a tool refusal with the same text; every
        // other attachment error travels on unchanged to the caller.
        if (error.errorCase() != AttachmentError::Case::unreadable &&
            error.errorCase() != AttachmentError::Case::tooLarge) {
            throw;
        }
        throw ToolError(error.what());
    }
    return ToolOutcome{JSONValue::makeObject({{"status", JSONValue("attached")},
                                              {"number", JSONValue(number)},
                                              {"name", JSONValue(attachment.name)},
                                              {"stored_at", JSONValue(folder.url(attachment).string())}}),
                       true};
}

} // namespace kelvo
