#include "app/views/shell/AgentRequestSheets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/shell/RequestDetailBox.h"
#include "app/views/shell/model/AgentRequestRows.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

constexpr int requestSheetWidth = 520;
// The least height the request's details keep in a small window before the sheet scrolls them.
constexpr double requestLeastRoom = 120;

// The request's details in a column as wide as the sheet: it asks for the height its wrapping
// texts take at that width, so the part that scrolls them in a low window shows them whole
// wherever there is room (a column's own hint measures its texts wider, on fewer lines).
class RequestBody : public QWidget {
public:
    [[nodiscard]] QSize sizeHint() const override {
        return {requestSheetWidth, layout() ? layout()->totalHeightForWidth(requestSheetWidth) : 0};
    }
};

// The sheet's frame: the agent's badge and the title, then `body` (the request's details),
// which scrolls when the window is too low for it, then the kit's footer: the settings link,
// "Don't allow" and the accepting button (the link on a line of its own where they do not fit).
// The request comes by itself, so no key meant for something else may accept it: the sheet
// opens with the keys on "Don't allow", Return presses only the button that has them (nothing
// accepts from elsewhere in the sheet), and Escape refuses (the opener gives the layer the
// refusal). `link` and `accept` are English keys.
void frame(QWidget* sheet, const QString& name, const QString& title, QWidget* body, TextKey link,
           std::function<void()> openSettings, TextKey accept, std::function<void(bool)> answer) {
    sheet->setFixedWidth(requestSheetWidth);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 0, 24, 0);
    header->setSpacing(10);
    header->addWidget(new AIBadge(name, false, sheet));
    auto* heading = new TextLabel(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, sheet);
    heading->setWraps(true);
    heading->setText(title);
    header->addWidget(heading, 1);
    column->addLayout(header);
    body->layout()->setContentsMargins(24, 0, 24, 0);
    column->addWidget(new SheetScrollingPart(requestLeastRoom, body, sheet), 1);
    auto* footer =
        new SheetFooter({{QStringLiteral("requestSettings"), SheetFooter::Side::leading, std::move(openSettings)},
                         {QStringLiteral("dontAllow"), SheetFooter::Side::trailing, [answer] { answer(false); }},
                         {QStringLiteral("allow"), SheetFooter::Side::trailing, [answer] { answer(true); }}},
                        sheet);
    footer->setProps(
        {{{link, SheetFooter::Look::link}, {TextKey("Don’t allow")}, {accept, SheetFooter::Look::primary}}});
    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(24, 0, 24, 0);
    foot->setSpacing(8);
    // Where the link and the two answers do not fit side by side (the longer languages' words:
    // "In Einstellungen → KI-Agenten ändern", "Créer l’espace de travail"), the link takes a
    // line of its own above the answers, each shown whole.
    if (footer->sizeHint().width() > requestSheetWidth - 48) {
        StyledButton* settings = footer->button(QStringLiteral("requestSettings"));
        footer->layout()->removeWidget(settings);
        auto* linkRow = new QHBoxLayout;
        linkRow->addWidget(settings);
        linkRow->addStretch(1);
        foot->addLayout(linkRow);
    }
    foot->addWidget(footer);
    column->addLayout(foot);
    // Focused while the sheet is built, it keeps the keys as the sheet opens.
    footer->button(QStringLiteral("dontAllow"))->setFocus(Qt::OtherFocusReason);
}

// The request's details, laid out in a column 16 apart.
QVBoxLayout* details(QWidget* body) {
    auto* column = new QVBoxLayout(body);
    column->setSpacing(16);
    return column;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

void paintFrame(QWidget* sheet) {
    QPainter painter(sheet);
    Painting::roundedBox(painter, QRectF(sheet->rect()), 12, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::borderStrong), 1);
}

} // namespace

AgentWorkspaceRequestSheet::AgentWorkspaceRequestSheet(AppStore& store, AgentWorkspaceRequest request, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("agentRequestSheet"));
    auto* body = new RequestBody;
    QVBoxLayout* column = details(body);
    const auto taken = [](const std::filesystem::path& path) { return exists(path); };
    column->addWidget(new RequestDetailBox(
        workspaceRequestRows(request, AgentFolders::standard().documents, taken, homeFolder()), false, body));
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, body);
    note->setWraps(true);
    note->setText(kelvo::tr("It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents."));
    column->addWidget(note);
    AppStore* target = &store;
    frame(
        this, QString::fromStdString(request.agent), workspaceRequestTitle(request), body,
        TextKey("Change in Settings → AI agents"),
        [target] {
            // The request stays waiting in its file: only the sheet goes.
            target->setAgentRequest(std::nullopt);
            target->preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
            target->openSettings(SettingsSection::agents);
        },
        TextKey("Create workspace"), [target, request](bool create) { target->answerAgentRequest(request, create); });
    Painting::followTheme(this);
}

void AgentWorkspaceRequestSheet::paintEvent(QPaintEvent*) { paintFrame(this); }

AgentConnectionSheet::AgentConnectionSheet(AppStore& store, AgentConnection connection, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("connectionSheet"));
    auto* body = new RequestBody;
    QVBoxLayout* column = details(body);
    AgentConnections connections(store.preferences(), AgentFolders::standard().data, {});
    const ConnectionWarning warning = connectionWarning(connection, connections.decided());
    auto* intro = new TextLabel(Theme::ui(), warning == ConnectionWarning::none ? ColorRole::textSecondary
                                                                                : ColorRole::warning,
                                body);
    intro->setObjectName(QStringLiteral("connectionIntro"));
    intro->setWraps(true);
    intro->setText(connectionIntro(warning));
    column->addWidget(intro);
    const bool reachAll = store.preferences().value("agentReachAllWorkspaces").flag().value_or(true);
    column->addWidget(new RequestDetailBox(connectionRows(connection, reachAll, homeFolder()), true, body));
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, body);
    note->setWraps(true);
    note->setObjectName(QStringLiteral("connectionNote"));
    note->setText(connectionNote(connection));
    column->addWidget(note);
    AppStore* target = &store;
    frame(
        this, QString::fromStdString(connection.name), connectionTitle(connection), body,
        TextKey("Settings → Privacy & security"),
        [target] {
            target->setConnectionRequest(std::nullopt);
            target->openSettings(SettingsSection::privacy);
        },
        TextKey(connectionAcceptKey(connection)),
        [target, connection](bool allow) { target->answerConnection(connection, allow); });
    Painting::followTheme(this);
}

void AgentConnectionSheet::paintEvent(QPaintEvent*) { paintFrame(this); }

} // namespace kelvo
