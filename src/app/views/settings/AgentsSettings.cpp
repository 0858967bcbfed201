/*
 * Builds the AI agents page as a strip of tabs over the content of the chosen one, and builds both
 * anew on every refresh. The tab is kept in the preferences, while app access, area permissions
 * and hidden accounts are written to the open books through `store_.perform`. Callbacks call the
 * small setters, which change the stored state rather than the widgets; `refresh()` then reads
 * that state again. What has to survive a rebuild, such as the open setup cards or the open list
 * of hidden accounts, is therefore held in members of the page.
 */
#include "app/views/settings/AgentsSettings.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/services/AgentAreaText.h"
#include "app/services/McpSnippets.h"
#include "app/store/AppStoreCore.h"
#include "app/store/SettingsParts.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ConnectCard.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/AgentUsageSettings.h"
#include "app/views/settings/WorkspaceAccessSettings.h"
#include "app/views/settings/model/AgentsPage.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

} // namespace

AgentsSettings::AgentsSettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent)
    : SettingsPage(store, context, parent), parts_(parts), tab_(AgentsPage::storedTab(store.preferences())) {
    setObjectName(QStringLiteral("agentsSettings"));
    addItem(SettingsLayout::pageTitle(
        kelvo::tr("AI agents"),
        kelvo::tr("Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked "
                  "with an AI badge and can be undone in Activity."),
        this));
    // Two empty widgets hold the places of the strip and the content in the page, in this order;
    // `refresh()` swaps the real ones in, so both must be added before it runs.
    tabs_ = new QWidget(this);
    addItem(tabs_);
    content_ = new QWidget(this);
    addItem(content_);
    followBooks();
    refresh();
}

// `tab_` is set before the refresh is requested because `refresh()` chooses the content by it. The
// preference lets a page built later open on the same tab through `storedTab`.
void AgentsSettings::chooseTab(const QString& tab) {
    tab_ = tab;
    store_.preferences().set("aiAgentsTab", JSONValue(tab.toStdString()));
    requestRefresh();
}

// Apps are found by name, so the edit works on the books as they are when it runs and does not
// depend on a position in the list. If the app is no longer there, nothing is changed.
void AgentsSettings::setAccess(const std::string& app, AgentAccess access) {
    store_.perform(kelvo::tr("Couldn’t save"), [app, access](Workspace& books) {
        for (AgentApp& known : books.agentSettings.apps)
            if (known.name == app) known.access = access;
    });
}

// `AgentSettings::set` takes the permission first and the area second, the reverse of this method.
void AgentsSettings::setPermission(AgentArea area, AgentPermission permission) {
    store_.perform(kelvo::tr("Couldn’t save"),
                   [area, permission](Workspace& books) { books.agentSettings.set(permission, area); });
}

// Unlike the tab, this is not written to the preferences, so a page built anew starts from the
// member's default.
void AgentsSettings::toggleSetup() {
    showSetup_ = !showSetup_;
    requestRefresh();
}

void AgentsSettings::toggleHidden(const Uuid& account, bool wasHidden) {
    // The list stays open while items are toggled: the rebuilt page opens its new one again.
    reopenHidden_ = hidden_ && hidden_->isOpen();
    // `wasHidden` is the state the list showed when it was built, passed along so the edit can go
    // by what the user saw.
    store_.perform(kelvo::tr("Couldn’t save"), [account, wasHidden](Workspace& books) {
        AgentsPage::toggleHidden(books.agentSettings, account, wasHidden);
    });
}

// One entry for each choice, ticked when the account is hidden. The list is a snapshot of the
// books: it is made again with the tab, not updated in place.
std::vector<DropdownItem> AgentsSettings::hiddenItems() {
    std::vector<DropdownItem> items;
    for (const AgentsPage::HiddenChoice& choice : AgentsPage::hiddenChoices(store_.workspace())) {
        DropdownItem item;
        item.title = choice.title;
        item.isOn = choice.hidden;
        // Copied out because the action runs long after `choice`, a reference into the temporary
        // list, is gone.
        const Uuid account = choice.account;
        const bool wasHidden = choice.hidden;
        item.action = [this, account, wasHidden] { toggleHidden(account, wasHidden); };
        item.changesBooks = true;
        items.push_back(std::move(item));
    }
    return items;
}

std::string AgentsSettings::programPath() const {
    // Shots show a fixed path, so they do not depend on where the program was built.
    return store_.rendersSnapshots() ? std::string("/opt/Kelvo/bin/kelvo") : McpSnippets::programPath();
}

// Builds the whole tab from the current books and preferences and returns it without a parent;
// `refresh()` puts it into the page. The blocks go from connected apps and workspace access to
// permissions, fixed rules and privacy.
QWidget* AgentsSettings::permissionsTab() {
    // A reference into the store's books, meant for building only. The callbacks below capture
    // names, areas and choices instead, since the books can change while the widgets live.
    const AgentSettings& settings = store_.workspace().agentSettings;
    auto* tab = new QWidget;
    auto* blocks = column(tab, 24);

    auto* connected = new QWidget(tab);
    auto* connectedColumn = column(connected, 8);
    auto* header = new QWidget(connected);
    auto* headerRow = row(header, 12);
    headerRow->addWidget(
        SettingsLayout::sectionTitle(
            kelvo::tr("Connected apps"),
            kelvo::tr("Connect once: agents reach every workspace in your list, so switching books never needs a "
                      "reconnect. Each app can have full access, read only, or be off."),
            header),
        1, Qt::AlignVCenter);
    auto* setup = new HeaderButton(HeaderButton::Kind::secondary, header);
    setup->setObjectName(QStringLiteral("connectApp"));
    setup->setProps(showSetup_ ? HeaderButton::Props{QString::fromUtf8(textKey("Hide setup")), QStringLiteral("chevron.up")}
                               : HeaderButton::Props{QString::fromUtf8(textKey("Connect an app")), QStringLiteral("plus")});
    setup->onClick = [this] { toggleSetup(); };
    headerRow->addWidget(setup, 0, Qt::AlignVCenter);
    connectedColumn->addWidget(header);
    // The cards exist only while setup is open; opening and closing it rebuilds the tab instead of
    // hiding them.
    if (showSetup_) {
        auto* cards = new QWidget(connected);
        cards->setObjectName(QStringLiteral("connectCards"));
        auto* cardsColumn = column(cards, 10);
        for (const AgentsPage::ConnectChoice& choice : AgentsPage::connectChoices(programPath()))
            cardsColumn->addWidget(new ConnectCard(choice.title, QString::fromUtf8(choice.symbol), choice.detail,
                                                   QString::fromStdString(choice.snippet), cards));
        connectedColumn->addWidget(cards);
    }
    auto* apps = new SettingsBox(connected);
    // With no apps the box holds this note alone, as the loop below then adds no lines.
    if (settings.apps.empty()) {
        auto* none = text(kelvo::tr("No app has connected yet. Use “Connect an app”, then ask it something about your "
                                    "books."),
                          Theme::uiSmall(), ColorRole::textTertiary, true, apps);
        none->setContentsMargins(16, 16, 16, 16);
        apps->addRow(none);
    }
    // Read once, so all the lines tell their last use from the same moment.
    const double now = store_.toldFrom();
    for (std::size_t at = 0; at < settings.apps.size(); ++at) {
        const AgentApp& app = settings.apps[at];
        // The line is drawn under each app but the last: with three apps, at 0 and 1 but not at 2.
        auto* line = new SettingsLine(Painting::LineEdge::bottom, at + 1 != settings.apps.size(), apps);
        auto* lineRow = row(line, 12);
        lineRow->setContentsMargins(16, 10, 16, 10);
        auto* badge = new SettingsCard(SettingsCard::Look{ColorRole::info, 0.12, std::nullopt, 1, 0, 7}, line);
        badge->setFixedSize(30, 30);
        auto* badgeRow = row(badge, 0);
        badgeRow->addWidget(new SymbolIcon(QStringLiteral("sparkles"), 13, ColorRole::info, Icons::Weight::regular, badge),
                            0, Qt::AlignCenter);
        lineRow->addWidget(badge, 0, Qt::AlignVCenter);
        auto* names = new QWidget(line);
        auto* namesColumn = column(names, 2);
        namesColumn->addWidget(
            text(QString::fromStdString(app.name), Theme::uiMedium(), ColorRole::textPrimary, false, names));
        namesColumn->addWidget(
            text(AgentsPage::lastUsed(app.lastSeen, now), Theme::system(11), ColorRole::textTertiary, false, names));
        lineRow->addWidget(names, 1, Qt::AlignVCenter);
        std::vector<AnyOption> options;
        // The access travels as an int inside the QVariant and is cast back to `AgentAccess` in
        // the callback, so the option values and the selection below must use the same cast.
        for (const AgentsPage::AccessChoice& choice : AgentsPage::accessChoices())
            options.push_back({QVariant(static_cast<int>(choice.access)), kelvo::tr(choice.label).toStdString()});
        // Copied for the callback, because `app` refers to an entry of the books that may be moved
        // or removed before the user picks something.
        const std::string name = app.name;
        auto* access = SettingsControls::select(
            std::move(options), QVariant(static_cast<int>(app.access)), 150,
            [this, name](const QVariant& value) { setAccess(name, static_cast<AgentAccess>(value.toInt())); }, 260,
            line);
        access->setObjectName(QStringLiteral("access-") + QString::fromStdString(app.name));
        BooksLock::mark(access);
        // Called by the app it sets the access of, as the line shows it.
        access->setAccessibleName(QString::fromStdString(app.name));
        lineRow->addWidget(access, 0, Qt::AlignVCenter);
        apps->addRow(line);
    }
    connectedColumn->addWidget(apps);
    blocks->addWidget(connected);
    // Given the preferences rather than the store, so what it sets is not part of the open books.
    blocks->addWidget(new WorkspaceAccessSettings(store_.preferences(), tab));

    auto* areas = new QWidget(tab);
    auto* areasColumn = column(areas, 8);
    areasColumn->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr("What full access allows"),
        kelvo::tr("Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only "
                  "apps can look but not change anything."),
        areas));
    auto* box = new SettingsBox(areas);
    const std::span<const AgentAreaText::Row> list = AgentAreaText::rows();
    for (std::size_t at = 0; at < list.size(); ++at) {
        const AgentArea area = list[at].area;
        // The choices differ by area, so a segment's index means nothing without the area's own
        // list; the labels, the selection and the callback all use this one.
        const std::span<const AgentsPage::PermissionChoice> choices = AgentsPage::permissionChoices(area);
        // Reading stored as Ask first shows as Off, which it counts as.
        const AgentPermission current = settings.permission(area);
        std::vector<QString> labels;
        // Stays 0 when the stored permission is not among the area's choices, so the first choice
        // is what such a value shows as. The order of `permissionChoices` matters for that reason.
        std::size_t selected = 0;
        for (std::size_t index = 0; index < choices.size(); ++index) {
            labels.push_back(kelvo::tr(choices[index].label));
            if (choices[index].permission == current) selected = index;
        }
        // The lambda copies the span, which is only a pointer and a length. The choices it points
        // to must therefore outlive the control, so `permissionChoices` can't return a view of
        // something temporary.
        auto* control = SettingsControls::segmented(labels, selected, 220, [this, area, choices](std::size_t index) {
            setPermission(area, choices[index].permission);
        });
        // Named by position, so the first area is `permission-0`; reordering the rows moves the
        // names to other areas.
        control->setObjectName(QStringLiteral("permission-") + QString::number(at));
        BooksLock::mark(control);
        box->addRow(new SettingRow(kelvo::tr(list[at].title), AgentsPage::areaHint(area, settings), control,
                                   at + 1 == list.size()));
    }
    areasColumn->addWidget(box);
    blocks->addWidget(areas);

    auto* rules = new SettingsCard(SettingsCard::Look{ColorRole::bgSurface, 1, std::nullopt, 1, 0, 8}, tab);
    auto* rulesRow = row(rules, 0);
    rulesRow->setContentsMargins(12, 12, 12, 12);
    rulesRow->addWidget(new SymbolCaption(QStringLiteral("checkmark.shield"),
                                          kelvo::tr("Always, whatever you choose: agents can’t change closed periods, "
                                                    "they void or reverse posted entries instead of deleting them, and "
                                                    "they never move money. Kelvo isn’t connected to any bank."),
                                          Theme::uiSmall(), ColorRole::textSecondary, true, rules),
                        1);
    blocks->addWidget(rules);

    auto* privacy = new QWidget(tab);
    auto* privacyColumn = column(privacy, 8);
    privacyColumn->addWidget(
        SettingsLayout::sectionTitle(kelvo::tr("Privacy"), kelvo::tr("What agents see, and how they answer."), privacy));
    auto* privacyBox = new SettingsBox(privacy);
    auto* hiddenLabel = new DropdownButtonLabel(QStringLiteral("eye.slash"), AgentsPage::hiddenSummary(store_.workspace()));
    auto* hidden = new ADropdown(hiddenLabel, privacyBox);
    hidden->setObjectName(QStringLiteral("hiddenAccounts"));
    hidden->setProps(ADropdown::Props{hiddenItems(), 280, true});
    // Kept for `toggleHidden`, which asks whether the list is open, and for `refresh()`, which
    // opens it again. Each build of the tab points it to the new dropdown.
    hidden_ = hidden;
    auto* hiddenHolder = new QWidget(privacyBox);
    row(hiddenHolder, 0)->addWidget(hidden, 0, Qt::AlignVCenter);
    privacyBox->addRow(new SettingRow(kelvo::tr("Hidden from agents"),
                                      kelvo::tr("Lines in these accounts show only totals to agents"), hiddenHolder, false));
    auto* language = new SettingsTextButton(AgentsPage::replyLanguage(store_.preferences()), Theme::uiSmall(),
                                            ColorRole::accentText, std::nullopt, privacyBox);
    language->setObjectName(QStringLiteral("replyLanguage"));
    // Only the section in the shared settings state is changed; the language itself is set on the
    // page this leads to.
    language->onClick = [this] {
        store_.editState<SettingsState>([](SettingsState& state) { state.settingsSection = SettingsSection::language; });
    };
    privacyBox->addRow(new SettingRow(kelvo::tr("Agent replies are written in"), kelvo::tr("Set in Language & region"),
                                      language, true));
    privacyColumn->addWidget(privacyBox);
    blocks->addWidget(privacy);
    return tab;
}

// Builds a new strip and new content for `tab_`, then swaps them for the ones on the page. Nothing
// is updated in place, so pointers to widgets inside the old content must not be used after it.
void AgentsSettings::refresh() {
    auto* holder = new QWidget;
    auto* holderRow = row(holder, 0);
    auto* strip = new Tabs(holder);
    strip->setObjectName(QStringLiteral("agentTabs"));
    Tabs::Props props;
    // These names also serve as the tabs' identity: the selection, the stored preference and the
    // comparisons below all use the same text. Renaming a tab means changing the literals here
    // too, and a preference stored under the old name no longer matches.
    for (const char* tab : AgentsPage::tabs()) props.items.push_back(QString::fromUtf8(tab));
    props.selection = tab_;
    strip->setProps(props);
    strip->onSelect = [this](const QString& tab) { chooseTab(tab); };
    // The strip keeps its natural width at the leading edge.
    holderRow->addWidget(strip, 0);
    holderRow->addStretch(1);

    QWidget* content = nullptr;
    // Any name other than the two compared here gets the chat models. "Usage" shows the usage
    // summary with the chat history under it.
    if (tab_ == QStringLiteral("Apps & permissions")) {
        content = permissionsTab();
    } else {
        content = new QWidget;
        auto* parts = column(content, 24);
        const bool usage = tab_ == QStringLiteral("Usage");
        const SettingsParts::Part& first = usage ? parts_.usageSummary : parts_.chatModels;
        // A part is a function handed in by the page's maker and may be empty; its block is then
        // left out and the rest of the tab still appears.
        if (first) parts->addWidget(first(store_, context_, content));
        if (usage) {
            auto* history = new QWidget(content);
            auto* historyColumn = column(history, 8);
            historyColumn->addWidget(SettingsLayout::sectionTitle(
                kelvo::tr("Chat history"), kelvo::tr("Chats in Kelvo, whichever model you used."), history));
            // `parts_.chat` may be null: the block then still sets the length but disables
            // clearing.
            historyColumn->addWidget(new AgentUsageSettings(store_, parts_.chat, history));
            parts->addWidget(history);
        }
    }
    // The tab's content goes in first, so the page stands as it will when the keys go over to
    // the strip built anew (a shorter tab scrolls the page back); a first build puts the strip on top.
    if (tabs_) {
        replace(content_, content);
        replace(tabs_, holder);
    } else {
        replace(tabs_, holder);
        replace(content_, content);
    }
    // The flag is cleared first, so one toggle reopens the list once and later refreshes leave it
    // closed.
    if (reopenHidden_) {
        reopenHidden_ = false;
        // By now `hidden_` is the dropdown of the tab just built. The guarded copy covers a
        // further refresh that deletes it before the timer fires.
        QPointer<ADropdown> fresh = hidden_;
        // Waits for the next turn of the event loop, after the new widgets are in place, and is
        // dropped if the page goes away first. The check for an open list matters because a click
        // on an open one could close it.
        QTimer::singleShot(0, this, [fresh] {
            if (fresh && !fresh->isOpen()) fresh->click();
        });
    }
}

} // namespace kelvo

#include "moc_AgentsSettings.cpp"
