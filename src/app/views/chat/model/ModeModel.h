#pragma once

#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/chat/ChatCeiling.h"
#include "core/mcp/ChatMode.h"

namespace kelvo {

/// What the chat mode line under the question field and its menu show, without widgets: the
/// mode in force (Ask only whenever the books' settings let the agent only read), its pill and
/// hint, the three mode rows with their notes and the ceiling the settings put on every mode.
namespace ModeModel {

/// The fixed texts of a mode (English source texts).
struct ModeInfo {
    const char* title;
    const char* symbol;
    ColorRole color;
    const char* hint;
    const char* note;
};
[[nodiscard]] const ModeInfo& info(ChatMode mode);

/// The mode line.
struct Line {
    QString symbol;
    ColorRole symbolColor = ColorRole::textSecondary;
    QString title;
    bool chevron = true;
    /// The pill opens the menu (not while a reply runs).
    bool enabled = true;
    QString hint;
    friend bool operator==(const Line&, const Line&) = default;
};
[[nodiscard]] Line line(const ChatCeiling& ceiling, ChatMode mode, bool running);

/// One mode row of the menu.
struct Row {
    ChatMode mode = ChatMode::approve;
    QString symbol;
    ColorRole color = ColorRole::textSecondary;
    QString title;
    /// "Default" on Needs permission.
    bool defaultBadge = false;
    QString note;
    bool current = false;
    /// Not offered by the settings: disabled and drawn at 0.45.
    bool locked = false;
    bool enabled = true;
    friend bool operator==(const Row&, const Row&) = default;
};

/// One line of the ceiling section.
struct CeilingRow {
    QString symbol;
    QString text;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const CeilingRow&, const CeilingRow&) = default;
};

struct Menu {
    std::vector<Row> rows;
    std::vector<CeilingRow> ceiling;
    friend bool operator==(const Menu&, const Menu&) = default;
};
[[nodiscard]] Menu menu(const ChatCeiling& ceiling, ChatMode mode, bool running, const QString& agentName);

/// The translated titles of `areas` joined as a list in the interface language ("Reconciliation
/// and Investments").
[[nodiscard]] QString names(const std::vector<AgentArea>& areas);

/// The translated title of an agent area ("Accounts & settings").
[[nodiscard]] QString areaTitle(AgentArea area);

} // namespace ModeModel

} // namespace kelvo
