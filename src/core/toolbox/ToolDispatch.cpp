#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/books/BooksStart.h"

namespace kelvo {

namespace {

// Marks the entries a call made (ids `before` did not hold) that say they were entered by hand
// as the agent's: the document, payment and tax engines post what they make as the window's
// sheets do, by hand, and an agent's change carries the entry source of its agent. Only the
// stretch of the list the call changed is read (the lists share the rest), and the opening
// entry keeps its own source.
void markAgentEntries(const RecordList<JournalEntry>& before, Workspace& books, std::string_view agent) {
    if (books.entries.sharesStorageWith(before)) return;
    const auto [front, back] = books.entries.sharedEnds(before);
    if (front + back >= books.entries.size()) return;
    std::unordered_set<Uuid> held;
    for (std::size_t i = front; i + back < before.size(); ++i) held.insert(before[i].id);
    const JournalEntry* opening = openingEntry(books);
    const std::optional<Uuid> openingID = opening != nullptr ? std::optional(opening->id) : std::nullopt;
    for (std::size_t i = front; i + back < books.entries.size(); ++i) {
        const JournalEntry& entry = books.entries[i];
        if (entry.source.kind() != EntrySource::Kind::manual || held.contains(entry.id) || entry.id == openingID)
            continue;
        JournalEntry marked = entry;
        marked.source = EntrySource::agent(std::string(agent));
        books.entries.replace(i, std::move(marked));
    }
}

} // namespace

ToolOutcome AgentToolbox::perform(std::string_view name, const JSONValue& input, Workspace& books, LocalDate today,
                                  std::string_view agent, AgentPermission permission) {
    const RecordList<JournalEntry> before = books.entries;
    const ToolCall call{name, input, books, today, agent, permission};
    for (const ToolFamily& family : families()) {
        if (std::optional<ToolOutcome> outcome = family.run(call)) {
            if (outcome->changed) markAgentEntries(before, books, agent);
            return std::move(*outcome);
        }
    }
    throw ToolError("Unknown tool " + std::string(name));
}

} // namespace kelvo
