/*
 * Lays out a report note as titled sections or plain text, and keeps the stored notes findable by
 * report key. Saving leaves one note per key, and lookup returns a copy of it.
 */
#include "core/reports/ReportNotes.h"

namespace kelvo {

std::vector<std::pair<std::string, std::vector<std::string>>> noteSections(const ReportNote& note) {
    std::vector<std::string> summary;
    if (!note.summary.empty()) summary.push_back(note.summary);
    return {{"Summary", std::move(summary)},
            {"What changed", note.changes},
            {"Watch", note.watch},
            {"Next steps", note.nextSteps}};
}

std::string noteAllText(const ReportNote& note) {
    std::string text = note.summary;
    for (const auto* list : {&note.changes, &note.watch, &note.nextSteps}) {
        for (const std::string& point : *list) {
            text += '\n';
            text += point;
        }
    }
    return text;
}

std::optional<ReportNote> reportNote(const Workspace& books, const Report& report) {
    const std::string key = report.key();
    // Searches from the end so that the latest note wins where several share the key.
    for (std::size_t i = books.reportNotes.size(); i-- > 0;) {
        if (books.reportNotes[i].key == key) return books.reportNotes[i];
    }
    return std::nullopt;
}

void saveReportNote(Workspace& books, ReportNote note) {
    // Runs before the index search because removal shifts positions. A note with the same id is
    // spared, so it can be replaced in place below.
    books.reportNotes.eraseIf([&](const ReportNote& n) { return n.key == note.key && n.id != note.id; });
    for (std::size_t i = 0; i < books.reportNotes.size(); ++i) {
        if (books.reportNotes[i].id == note.id) {
            books.reportNotes.replace(i, std::move(note));
            return;
        }
    }
    books.reportNotes.append(std::move(note));
}

} // namespace kelvo
