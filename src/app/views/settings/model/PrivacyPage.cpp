/*
 * Turns what is known about the lock, the disk and the decided programs into texts and rows for
 * the privacy settings. Each function works from its arguments alone: the caller supplies the
 * result of the disk check, the home folder and the list of programs, and carries out the actions
 * the rows name.
 */
#include "app/views/settings/model/PrivacyPage.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"

namespace kelvo::PrivacyPage {

std::vector<LockOption> lockOptions() {
    // The order is that of the list, not of the numbers: 0 stands last because it means no idle
    // limit.
    return {{5, trn("%ld minutes", "1 minute", 5)},
            {15, trn("%ld minutes", "1 minute", 15)},
            {30, trn("%ld minutes", "1 minute", 30)},
            {60, tr("1 hour")},
            {0, tr("Never while open")}};
}

const char* lockHint(bool canCheckPasswords) noexcept {
    return canCheckPasswords
               ? textKey("Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.")
               : textKey("Kelvo can’t check passwords on this computer, so it can’t be locked.");
}

DiskStatus diskStatus(const std::optional<std::optional<bool>>& answer) noexcept {
    // The outer optional must be tested before the inner one, and that before the bool, as each
    // test makes the next dereference valid.
    if (!answer) return {true, "", "", ColorRole::textTertiary, false};
    if (!*answer) return {false, textKey("Unknown"), "questionmark.circle", ColorRole::textTertiary, false};
    if (**answer) return {false, textKey("Enabled"), "checkmark.shield", ColorRole::positive, false};
    return {false, textKey("Off"), "exclamationmark.triangle", ColorRole::warning, true};
}

std::vector<ConnectionRow> connectionRows(const std::vector<AgentConnection>& decided,
                                          const std::filesystem::path& home) {
    // Normalising works on the text alone and does not touch the disk. An empty home stays empty,
    // which turns the abbreviation off; otherwise each path would count as starting with it.
    const std::string homeText = home.empty() ? std::string() : home.lexically_normal().string();
    std::vector<ConnectionRow> rows;
    rows.reserve(decided.size());
    for (const AgentConnection& connection : decided) {
        // A copy, so the connection in the row keeps its full path. With home /home/ann,
        // /home/ann/bin/tool is shown as ~/bin/tool.
        std::string path = connection.path;
        // Only a whole folder name counts: /home/ann does not abbreviate /home/anna.
        if (!homeText.empty() && path.starts_with(homeText) &&
            (path.size() == homeText.size() || path[homeText.size()] == '/'))
            path = "~" + path.substr(homeText.size());
        const QString detail = BidiText::joined(
            {QString::fromStdString(path), QString::fromStdString(connection.signer.value_or(std::string()))});
        // A record of a program that could not be recognised lets nothing in, and allowing it
        // again would keep nothing either: it can only be forgotten.
        const bool recognised = connection.recognised();
        // The state looks at `allowed` first and the action at `recognised` first, so a refused
        // program that cannot be recognised reads "Not allowed" and still offers no action.
        rows.push_back({connection, detail,
                        !connection.allowed ? textKey("Not allowed")
                        : recognised        ? textKey("Allowed")
                                            : textKey("Can’t be recognised"),
                        !recognised ? "" : connection.allowed ? textKey("Block") : textKey("Allow")});
    }
    return rows;
}

} // namespace kelvo::PrivacyPage
