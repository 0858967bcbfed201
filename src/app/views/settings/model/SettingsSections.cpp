/*
 * Describes the settings screen's frame: which sections exist in which group, their titles,
 * symbols and room, and the version line. The group lists are built once and shared, and the other
 * functions look a section up by its value. `showsReviewDot` alone reads the books, going through
 * their history. A new section needs a place in `groups` and a case in both `title` and `symbol`,
 * or it is not listed or has empty texts.
 */
#include "app/views/settings/model/SettingsSections.h"

#include <algorithm>

#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/UndoStates.h"
#include "core/records/ChangeSet.h"

#ifndef KELVO_APP_VERSION
// An empty default lets the file build without the macro; `version` replaces the empty text.
#define KELVO_APP_VERSION ""
#endif
#ifndef KELVO_APP_BUILD
#define KELVO_APP_BUILD ""
#endif

namespace kelvo::SettingsSections {

const std::vector<Group>& groups() {
    using S = SettingsSection;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Group> made{
        {textKey("Workspace"),
         {S::business, S::invoiceDesign, S::brands, S::language, S::currencies, S::fiscal, S::numbering,
          S::bankImport}},
        {textKey("Data & AI"), {S::backup, S::agents, S::privacy}},
        {textKey("App"), {S::notifications, S::appearance, S::help, S::about}},
    };
    return made;
}

const std::vector<Group>& appsOwnGroups() {
    using S = SettingsSection;
    // These sections are also in `groups`, where language sits under "Workspace" and privacy under
    // "Data & AI"; here they share one heading.
    static const std::vector<Group> made{
        {textKey("App"), {S::language, S::privacy, S::notifications, S::appearance, S::help, S::about}},
    };
    return made;
}

bool isTheAppsOwn(SettingsSection section) {
    // Looks in the first group only, which is enough while `appsOwnGroups` has a single group. The
    // list must never be empty, since `front` needs an element.
    const std::vector<SettingsSection>& own = appsOwnGroups().front().sections;
    return std::find(own.begin(), own.end(), section) != own.end();
}

const char* title(SettingsSection section) noexcept {
    using S = SettingsSection;
    // With no default case, a compiler that checks enum switches can point out a section without a
    // title. The return after the switch covers values outside the enumerators.
    switch (section) {
    case S::business: return textKey("Business");
    case S::invoiceDesign: return textKey("Invoice design");
    case S::brands: return textKey("Brands");
    case S::language: return textKey("Language & region");
    case S::currencies: return textKey("Currencies");
    case S::fiscal: return textKey("Fiscal year & closing");
    case S::numbering: return textKey("Numbering");
    case S::bankImport: return textKey("Bank import");
    case S::backup: return textKey("Backup & sharing");
    case S::agents: return textKey("AI agents");
    case S::privacy: return textKey("Privacy & security");
    case S::notifications: return textKey("Notifications");
    case S::appearance: return textKey("Appearance");
    case S::help: return textKey("Help");
    case S::about: return textKey("About Kelvo");
    }
    return "";
}

const char* symbol(SettingsSection section) noexcept {
    using S = SettingsSection;
    switch (section) {
    case S::business: return "building.2";
    case S::invoiceDesign: return "doc.richtext";
    case S::brands: return "square.stack.3d.up";
    case S::language: return "globe";
    case S::currencies: return "dollarsign.arrow.circlepath";
    case S::fiscal: return "calendar.badge.checkmark";
    case S::numbering: return "number";
    case S::bankImport: return "square.and.arrow.down.on.square";
    case S::backup: return "externaldrive";
    case S::agents: return "sparkles";
    case S::privacy: return "lock";
    case S::notifications: return "bell";
    case S::appearance: return "circle.lefthalf.filled";
    case S::help: return "questionmark.circle";
    case S::about: return "info.circle";
    }
    return "";
}

PageRoom room(SettingsSection section) noexcept {
    switch (section) {
    case SettingsSection::invoiceDesign: return PageRoom{810, 1124};
    // The rules table's four columns: beside the full sidebar at the least window they would
    // leave their names no room.
    case SettingsSection::bankImport: return PageRoom{810, 960};
    // A section without its own case asks for no more than the least width.
    default: return PageRoom{810, 810};
    }
}

// Built from the section alone, so the same section gives the same identity each time.
std::string pageIdentity(SettingsSection section) { return std::string(enumName(section)); }

bool showsReviewDot(SettingsSection section, const Workspace& books) {
    // Returns before the undo states are asked for, so the other rows do no work on the history.
    if (section != SettingsSection::agents) return false;
    // Newest first: a change awaiting review is most likely among the latest.
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    // The test comes before the decrement, so three changes are visited as 2, 1, 0 and an empty
    // history is skipped without the unsigned index wrapping inside the loop.
    for (std::size_t at = books.history.size(); at-- > 0;) {
        const ChangeSet& set = books.history[at];
        // A change stops counting once it is reviewed or undone, so undoing an agent's change
        // clears its dot too.
        if (set.author.isAgent() && !set.reviewed && !states->isUndone(set)) return true;
    }
    return false;
}

std::pair<std::string, std::string> version() {
    const std::string shortVersion = KELVO_APP_VERSION;
    const std::string build = KELVO_APP_BUILD;
    // Each part falls back by itself: version "1.2" without a build gives "1.2" and "dev".
    return {shortVersion.empty() ? "1.0.0" : shortVersion, build.empty() ? "dev" : build};
}

std::string versionLine(std::string_view shortVersion, std::string_view build) {
    return "Kelvo " + std::string(shortVersion) + " (" + std::string(build) + ")";
}

} // namespace kelvo::SettingsSections
