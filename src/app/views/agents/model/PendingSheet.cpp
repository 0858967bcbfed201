/*
 * Turns the pending changes of the books into the texts of a sheet. `build` first gathers the
 * distinct agents, whose number decides the title and whether the lines name their agent, then
 * makes one line per change. The books are only read, so a model is a snapshot and has to be built
 * again once they change.
 */
#include "app/views/agents/model/PendingSheet.h"

#include <algorithm>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/services/AgentAreaText.h"
#include "app/services/BooksLanguage.h"
#include "app/services/ChangeRecordText.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/BidiText.h"
#include "core/agent/AgentToolbox.h"
#include "core/records/PendingChange.h"

namespace kelvo::PendingSheet {

namespace {

// The tools whose changes have a symbol of their own; every other tool shows the check mark.
constexpr std::pair<std::string_view, const char*> toolSymbols[] = {
    {"void_entry", "slash.circle"},
    {"void_document", "slash.circle"},
    {"set_exchange_rate", "arrow.left.arrow.right"},
    {"save_budget", "gauge.with.dots.needle.67percent"},
    {"save_goal", "target"},
    {"save_scenario", "calendar.badge.clock"},
    {"save_recurring", "repeat"},
    {"save_import_rule", "line.3.horizontal.decrease"},
    {"remove_payment", "trash"},
    {"delete_draft_entry", "trash"},
    {"delete_draft_document", "trash"},
    {"record_payment", "banknote"},
    {"record_refund", "banknote"},
    {"save_contact", "person"},
};

} // namespace

// Read from the model and not from the books, so the ids match the lines built with them even if
// the books have changed since.
std::vector<Uuid> Model::ids() const {
    std::vector<Uuid> ids;
    ids.reserve(lines.size());
    for (const Line& line : lines) ids.push_back(line.id);
    return ids;
}

QString symbol(std::string_view tool) {
    // Names are compared whole and with their case; the first match wins.
    for (const auto& [name, shown] : toolSymbols)
        if (name == tool) return QString::fromUtf8(shown);
    return QStringLiteral("checkmark.circle");
}

std::vector<std::string> agents(const Workspace& books) {
    std::vector<std::string> names;
    for (const PendingChange& change : books.pending) names.push_back(change.agent);
    // `unique` drops only equal neighbours, so the sort has to come first: b, a, b becomes a, b, b
    // and then a, b.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Model build(const Workspace& books) {
    Model model;
    // Counts agents, not changes: three changes by one agent give one name, so the title names
    // that agent and the lines leave it out.
    const std::vector<std::string> waiting = agents(books);
    // With nothing waiting the sheet says so under a title that claims no one waits.
    model.title = waiting.empty()       ? tr("Pending changes")
                  : waiting.size() == 1 ? tr("%@ is waiting for you", BidiText::firstStrong(agentName(waiting.front())))
                                        : tr("Agents are waiting for you");
    const bool showAgent = waiting.size() >= 2;
    model.lines.reserve(books.pending.size());
    // In a right-to-left interface the line starts right to left and each part is isolated: else
    // a line led by an agent's Latin name ("Claude Code") reads left to right.
    const bool rightToLeft = BidiText::interfaceIsRightToLeft();
    for (const PendingChange& change : books.pending) {
        QStringList detail;
        if (showAgent) detail << agentName(change.agent);
        detail << tr(AgentAreaText::title(AgentToolbox::area(change.tool)));
        if (change.reason)
            detail << ChangeTexts::quoted(QString::fromStdString(*change.reason));
        QString line = BidiText::joined(detail);
        // U+200F is the invisible right-to-left mark; as the first strong character it sets the
        // direction of a text that takes it from its content.
        if (rightToLeft) line.prepend(QChar(0x200F));
        const std::optional<ChangeRecord> record = ChangeRecord::of(change, books);
        QString shownRecord = record ? ChangeRecordText::line(*record) : QString();
        // An empty record stays truly empty: a mark on its own would pass for a text wherever
        // emptiness is tested.
        if (rightToLeft && !shownRecord.isEmpty()) shownRecord.prepend(QChar(0x200F));
        model.lines.push_back(
            Line{change.id, symbol(change.tool), pendingTitle(change, books), std::move(shownRecord), line});
    }
    // The cast gives the count the type that %ld names.
    if (!model.lines.empty()) model.approveAll = tr("Approve all (%ld)", static_cast<long>(model.lines.size()));
    return model;
}

DeclineAll declineAll(std::size_t count) {
    return DeclineAll{trn("Decline %ld changes?", "Decline 1 change?", static_cast<long>(count)),
                      tr("Nothing in them is made. The agents are told they were declined.")};
}

} // namespace kelvo::PendingSheet
