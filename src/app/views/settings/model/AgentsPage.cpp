/*
 * Supplies the AI agents settings with their tabs, labels, summaries and connection cards, read
 * from the preferences, the books and the agent settings passed in. Fixed choices live in static
 * tables, so the references and spans handed out stay valid after the call. Apart from
 * `toggleHidden`, which edits the settings it is given, nothing here writes. The hidden-accounts
 * button, its list and the toggle all work on the same id list, `hiddenAccountIDs`.
 */
#include "app/views/settings/model/AgentsPage.h"

#include <algorithm>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/Tr.h"
#include "app/services/AgentAreaText.h"
#include "app/views/settings/model/LanguagePage.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/Account.h"

namespace kelvo::AgentsPage {

const std::vector<const char*>& tabs() {
    static const std::vector<const char*> made{textKey("Chat models"), textKey("Apps & permissions"), textKey("Usage")};
    return made;
}

QString storedTab(const Preferences& preferences) {
    // The stored value is compared with the untranslated keys, so it still matches after the
    // interface language changes. Renaming a tab's key makes a stored choice fall back to the
    // first tab.
    const std::optional<std::string> stored = preferences.value("aiAgentsTab").string();
    if (stored)
        for (const char* tab : tabs())
            if (*stored == tab) return QString::fromUtf8(tab);
    return QString::fromUtf8(tabs().front());
}

std::span<const PermissionChoice> permissionChoices(AgentArea area) {
    static constexpr PermissionChoice all[] = {{AgentPermission::off, textKey("Off")},
                                               {AgentPermission::ask, textKey("Ask first")},
                                               {AgentPermission::allow, textKey("Allow")}};
    static constexpr PermissionChoice reading[] = {{AgentPermission::off, textKey("Off")},
                                                   {AgentPermission::allow, textKey("Allow")}};
    if (area == AgentArea::read) return reading;
    return all;
}

QString areaHint(AgentArea area, const AgentSettings& settings) {
    const QString holds = tr(AgentAreaText::detail(area));
    // The longer text is for reading set to Ask first, a value that `permissionChoices` doesn't
    // offer for this area; the hint explains why agents read nothing.
    if (area != AgentArea::read || !settings.readAsksFirst()) return holds;
    return tr("%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read "
              "nothing until you choose Allow.",
              holds.toStdString());
}

const std::vector<AccessChoice>& accessChoices() {
    static const std::vector<AccessChoice> made{{AgentAccess::full, textKey("Full access")},
                                                {AgentAccess::readOnly, textKey("Read only")},
                                                {AgentAccess::off, textKey("Off")}};
    return made;
}

QString lastUsed(double lastSeen, double now) {
    return tr("Connected · last used %@", Format::relative(lastSeen, now));
}

QString replyLanguage(const Preferences& preferences) {
    // The language's own name is shown untranslated, while the fallback text follows the interface
    // language.
    if (const std::optional<AppLanguage> language = LanguagePage::agentLanguage(preferences))
        return QString::fromStdString(nativeName(*language));
    return tr("Same as app");
}

QString hiddenSummary(const Workspace& books) {
    const std::vector<Uuid>& ids = books.agentSettings.hiddenAccountIDs;
    const Account* only = nullptr;
    std::int64_t count = 0;
    // Walking the accounts and not the ids counts an account once even if its id is stored twice,
    // and skips ids that match no account. With ids A, A and X, where X was removed, the count is
    // 1 and the title is A's name.
    for (const Account& account : books.accounts)
        if (std::find(ids.begin(), ids.end(), account.id) != ids.end()) {
            only = &account;
            ++count;
        }
    if (count == 0) return tr("None");
    // `only` holds the last match, so it names the right account just when the count is 1; it is
    // null when nothing matched, which the line before has handled.
    if (count == 1) return QString::fromStdString(only->displayName());
    return trn("%ld accounts", "1 account", count);
}

std::vector<HiddenChoice> hiddenChoices(const Workspace& books) {
    const std::vector<Uuid>& ids = books.agentSettings.hiddenAccountIDs;
    std::vector<HiddenChoice> choices;
    // Archived accounts are skipped here but counted in `hiddenSummary`, so the button can say two
    // accounts while the list ticks one.
    for (const Account& account : books.accounts)
        if (!account.isArchived)
            choices.push_back({account.id, QString::fromStdString(account.displayName()),
                               std::find(ids.begin(), ids.end(), account.id) != ids.end()});
    return choices;
}

void toggleHidden(AgentSettings& settings, const Uuid& account, bool wasHidden) {
    // Erasing comes first, so the list never ends with two copies of the id. The outcome depends
    // on `wasHidden` and not on the list: passing false for an id already stored leaves it there
    // once, at the end.
    std::erase(settings.hiddenAccountIDs, account);
    if (!wasHidden) settings.hiddenAccountIDs.push_back(account);
}

std::vector<ConnectChoice> connectChoices(const std::string& executable) {
    using McpSnippets::Client;
    const auto card = [&executable](const char* title, const char* symbol, Client client) {
        return ConnectChoice{title, symbol, McpSnippets::instruction(client), McpSnippets::snippet(client, executable)};
    };
    // Product names are passed as plain strings; just the last title is marked as a key to
    // translate.
    return {card("Claude Code", "terminal", Client::claudeCode), card("Codex", "terminal", Client::codex),
            card("Claude Desktop", "macwindow", Client::claudeDesktop),
            card(textKey("Any other MCP app"), "puzzlepiece.extension", Client::other)};
}

} // namespace kelvo::AgentsPage
