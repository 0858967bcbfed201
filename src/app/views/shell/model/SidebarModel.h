#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/Screen.h"
#include "app/store/state/SettingsSection.h"

namespace kelvo {

/// What the sidebar shows, read from the store: the current screen and settings section, the
/// folded sections, whether the books hold investments, and the form drawn.
struct SidebarInputs {
    Screen screen = Screen::overview;
    SettingsSection settingsSection = SettingsSection::business;
    std::set<std::string> collapsed;
    bool hasHoldings = false;
    /// The 52-point rail rather than the full sidebar.
    bool rail = false;
};

/// One row of the sidebar: a screen, or (without a screen) the Help row that stands for the
/// help section of the settings.
struct SidebarRow {
    std::optional<Screen> screen;
    /// English title and symbol name.
    std::string_view title;
    std::string_view symbol;
    bool active = false;
    friend bool operator==(const SidebarRow&, const SidebarRow&) = default;
};

/// One section: its English title (none for the first), how many rows it offers, whether it is
/// folded, and the rows it shows.
struct SidebarSection {
    std::optional<std::string_view> title;
    int count = 0;
    bool folded = false;
    std::vector<SidebarRow> rows;
};

/// What a click on a row does: show a screen, or open the settings at a section.
struct SidebarClick {
    std::optional<Screen> screen;
    std::optional<SettingsSection> settings;
    friend bool operator==(const SidebarClick&, const SidebarClick&) = default;
};

/// The help section of the settings is shown.
[[nodiscard]] bool showsHelp(Screen screen, SettingsSection section) noexcept;

/// The sections of the sidebar with their rows. "Investment gains" is offered only with
/// holdings; a folded section shows only the row of the screen shown; the rail folds nothing;
/// the Help row follows Settings unless the section is folded and help is not shown. A row is
/// active for its screen, Transactions also for the journal, Settings not while help is shown.
[[nodiscard]] std::vector<SidebarSection> sidebarSections(const SidebarInputs& inputs);

/// The effect of clicking `row`: its screen; Settings while help is shown opens the business
/// section; Help opens the help section.
[[nodiscard]] SidebarClick sidebarClick(const SidebarRow& row, bool onHelp) noexcept;

/// The tooltip of a section header: "Show %@" while folded, else "Hide %@", with the title
/// translated.
[[nodiscard]] QString sectionHeaderTip(std::string_view title, bool folded);

/// The tooltip of the workspace button: the books' name, " · ", "Switch workspace".
[[nodiscard]] QString workspaceButtonTip(const std::string& booksName);

/// The tooltip of the Ask AI button, naming its shortcut.
[[nodiscard]] QString askAITip(bool chatOpen);

} // namespace kelvo
