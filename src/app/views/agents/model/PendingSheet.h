#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"

/// What the sheet of the changes agents left waiting shows: its title, one line per change in
/// the books' order, and the words of its buttons and question. Plain functions of the books.
namespace kelvo::PendingSheet {

/// One waiting change: its id, the symbol of its tool, its title (`pendingTitle`), the document
/// or entry it works on as the user knows it (`ChangeRecordText::line`; empty for a change that
/// names its subject in the title) and the line under them: the agent (when several agents
/// wait), the area's title and the agent's reason.
struct Line {
    Uuid id;
    QString symbol;
    QString title;
    QString record;
    QString detail;
    friend bool operator==(const Line&, const Line&) = default;
};

/// The whole sheet.
struct Model {
    /// "%@ is waiting for you" with one agent, "Agents are waiting for you" otherwise.
    QString title;
    std::vector<Line> lines;
    /// "Approve all (%ld)"; empty without lines.
    QString approveAll;
    /// The ids of the lines, in order.
    [[nodiscard]] std::vector<Uuid> ids() const;
    friend bool operator==(const Model&, const Model&) = default;
};

/// The symbol of a waiting change made by `tool` ("checkmark.circle" for a tool of no group).
[[nodiscard]] QString symbol(std::string_view tool);
/// The agents that left changes waiting, each once, in plain text order.
[[nodiscard]] std::vector<std::string> agents(const Workspace& books);
/// The sheet over the books' waiting changes.
[[nodiscard]] Model build(const Workspace& books);

/// The question "Decline all" asks: its title with the number of changes, and its message.
struct DeclineAll {
    QString title;
    QString message;
    friend bool operator==(const DeclineAll&, const DeclineAll&) = default;
};
[[nodiscard]] DeclineAll declineAll(std::size_t count);

} // namespace kelvo::PendingSheet
