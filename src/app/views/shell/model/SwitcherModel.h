#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include <QString>

#include "app/store/RecentWorkspace.h"
#include "app/store/SaveStatus.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The save status row at the foot of the workspace switcher.
struct SaveStatusFace {
    enum class Button : std::uint8_t { none, retry, reveal };
    ColorRole dot = ColorRole::textTertiary;
    /// What the row says; a failed save's says what the save reported, in full.
    QString label;
    Button button = Button::none;
    /// The open file's full path, or "Not saved to disk".
    QString tooltip;
    friend bool operator==(const SaveStatusFace&, const SaveStatusFace&) = default;
};

/// The status row for the store's save status and open file: a failed save offers Retry and
/// names its reason; an open file offers the file manager.
[[nodiscard]] SaveStatusFace saveStatusFace(const SaveStatus& status, const std::optional<std::filesystem::path>& file);

/// One recent workspace row.
struct RecentRowFace {
    QString name;
    /// The path with the home folder as "~".
    QString path;
    /// The key hint of its menu shortcut: "Ctrl+1" to "Ctrl+9".
    QString keyHint;
    /// The open books' file.
    bool checked = false;
    friend bool operator==(const RecentRowFace&, const RecentRowFace&) = default;
};

/// The rows of the recent workspaces, in the store's order; the one whose path is the open
/// file's (both standardized) carries the check mark.
[[nodiscard]] std::vector<RecentRowFace> recentRows(const std::vector<RecentWorkspace>& recent,
                                                    const std::optional<std::filesystem::path>& openFile,
                                                    std::string_view home);

/// The switcher's commands, in order, with their English titles, symbols and key hints.
enum class SwitcherCommand : std::uint8_t { newWorkspace, open, openSample, businessProfile };
struct SwitcherCommandFace {
    SwitcherCommand command;
    std::string_view title;
    std::string_view symbol;
    std::string_view keyHint;
};
[[nodiscard]] const std::vector<SwitcherCommandFace>& switcherCommands();

} // namespace kelvo
