/*
 * Builds the sidebar's sections from plain values and works out what a click on a row means. Help
 * has no screen of its own: it is the settings screen at its help section, so the answer of
 * `showsHelp` steers the highlight, the folding and the clicks alike. Row and section titles stay
 * in English here, while the tooltip functions return translated text.
 */
#include "app/views/shell/model/SidebarModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo {

bool showsHelp(Screen screen, SettingsSection section) noexcept {
    return screen == Screen::settings && section == SettingsSection::help;
}

namespace {

// Help is shown on the settings screen, so without the first test the Settings and Help rows would
// both be highlighted.
bool isActive(Screen row, Screen shown, bool onHelp) {
    if (row == Screen::settings && onHelp) return false;
    return row == shown || (row == Screen::transactions && shown == Screen::journal);
}

SidebarRow helpRow(bool onHelp) { return SidebarRow{std::nullopt, "Help", "questionmark.circle", onHelp}; }

} // namespace

std::vector<SidebarSection> sidebarSections(const SidebarInputs& inputs) {
    const bool onHelp = showsHelp(inputs.screen, inputs.settingsSection);
    std::vector<SidebarSection> sections;
    for (const ScreenSection& source : screenSections()) {
        SidebarSection section;
        section.title = source.title;
        std::vector<Screen> offered;
        for (const Screen screen : source.screens) {
            if (screen == Screen::investmentGains && !inputs.hasHoldings) continue;
            offered.push_back(screen);
        }
        // Counted before folding is applied, so a folded section still reports how many rows it
        // offers, not how many it shows.
        section.count = static_cast<int>(offered.size());
        // Folding is keyed by the English title, so a section without a title cannot fold, and a
        // change to a title loses the match with names already in `collapsed`.
        section.folded = !inputs.rail && source.title && inputs.collapsed.contains(std::string(*source.title));
        for (const Screen screen : offered) {
            // This compares with the screen itself, not with `isActive`: a folded section keeps
            // its Settings row while help is shown, but drops Transactions while the journal is
            // shown.
            const bool shown = !section.folded || screen == inputs.screen;
            if (shown) {
                section.rows.push_back(
                    SidebarRow{screen, screenTitle(screen), screenSymbol(screen), isActive(screen, inputs.screen, onHelp)});
            }
            // Help follows Settings while the section is open, or while it is the page shown.
            if (screen == Screen::settings && (!section.folded || onHelp)) section.rows.push_back(helpRow(onHelp));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

SidebarClick sidebarClick(const SidebarRow& row, bool onHelp) noexcept {
    if (!row.screen) return SidebarClick{std::nullopt, SettingsSection::help};
    if (*row.screen == Screen::settings && onHelp) return SidebarClick{std::nullopt, SettingsSection::business};
    return SidebarClick{*row.screen, std::nullopt};
}

QString sectionHeaderTip(std::string_view title, bool folded) {
    const QString shown = tr(title);
    return folded ? tr("Show %@", shown) : tr("Hide %@", shown);
}

QString workspaceButtonTip(const std::string& booksName) {
    return BidiText::joined({QString::fromStdString(booksName), tr("Switch workspace")});
}

QString askAITip(bool chatOpen) {
    return chatOpen ? tr("Close the AI panel (Ctrl+J)") : tr("Open the AI panel (Ctrl+J)");
}

} // namespace kelvo
