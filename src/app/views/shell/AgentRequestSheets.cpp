#include "app/views/shell/AgentRequestSheets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/Painting.h"
#include "app/views/shell/RequestDetailBox.h"
#include "app/views/shell/model/AgentRequestRows.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

constexpr int requestSheetWidth = 520;

// A borderless link of the button row, in small tertiary text.
class SettingsLink : public KitButton {
public:
    SettingsLink(const QString& title, QWidget* parent) : KitButton(parent), title_(title) {
        setFixedSize(Painting::textWidth(Theme::uiSmall(), title), 22);
        setAccessibleName(title);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(rect(), Qt::AlignCenter, title_);
    }

private:
    QString title_;
};

QVBoxLayout* frame(QWidget* sheet, const QString& name, const QString& title) {
    sheet->setFixedWidth(requestSheetWidth);
    sheet->setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new AIBadge(name, false, sheet));
    auto* heading = new TextLabel(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, sheet);
    heading->setWraps(true);
    heading->setText(title);
    header->addWidget(heading, 1);
    column->addLayout(header);
    return column;
}

// The button row: the settings link, then "Don't allow" and the accepting button; Escape
// refuses. The accepting button takes no key.
void buttons(QWidget* sheet, QVBoxLayout* column, const QString& link, std::function<void()> openSettings,
             const QString& accept, std::function<void(bool)> answer) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* settings = new SettingsLink(link, sheet);
    settings->setObjectName(QStringLiteral("requestSettings"));
    settings->onClick = std::move(openSettings);
    row->addWidget(settings);
    row->addStretch(1);
    auto* refuse = new StyledButton(sheet);
    refuse->setObjectName(QStringLiteral("dontAllow"));
    refuse->setProps({kelvo::tr("Don’t allow")});
    refuse->onClick = [answer] { answer(false); };
    row->addWidget(refuse);
    auto* allow = new StyledButton(sheet);
    allow->setObjectName(QStringLiteral("allow"));
    allow->setProps({accept, true});
    allow->onClick = [answer] { answer(true); };
    row->addWidget(allow);
    column->addLayout(row);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, sheet, [answer] { answer(false); });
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
    QVBoxLayout* column =
        frame(this, QString::fromStdString(request.agent), workspaceRequestTitle(request));
    const auto taken = [](const std::filesystem::path& path) { return exists(path); };
    column->addWidget(new RequestDetailBox(
        workspaceRequestRows(request, AgentFolders::standard().documents, taken, homeFolder()), false, this));
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    note->setWraps(true);
    note->setText(kelvo::tr("It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents."));
    column->addWidget(note);
    AppStore* target = &store;
    buttons(
        this, column, kelvo::tr("Change in Settings → AI agents"),
        [target] {
            // The request stays waiting in its file: only the sheet goes.
            target->setAgentRequest(std::nullopt);
            target->preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
            target->openSettings(SettingsSection::agents);
        },
        kelvo::tr("Create workspace"), [target, request](bool create) { target->answerAgentRequest(request, create); });
    Painting::followTheme(this);
}

QSize AgentWorkspaceRequestSheet::sizeHint() const { return QSize(requestSheetWidth, layout()->heightForWidth(requestSheetWidth)); }

void AgentWorkspaceRequestSheet::paintEvent(QPaintEvent*) { paintFrame(this); }

AgentConnectionSheet::AgentConnectionSheet(AppStore& store, AgentConnection connection, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("connectionSheet"));
    QVBoxLayout* column = frame(this, QString::fromStdString(connection.name), connectionTitle(connection));
    AgentConnections connections(store.preferences(), AgentFolders::standard().data, {});
    const bool taken = connectionNameTaken(connection, connections.decided());
    auto* intro = new TextLabel(Theme::ui(), taken ? ColorRole::warning : ColorRole::textSecondary, this);
    intro->setObjectName(QStringLiteral("connectionIntro"));
    intro->setWraps(true);
    intro->setText(connectionIntro(taken));
    column->addWidget(intro);
    const bool reachAll = store.preferences().value("agentReachAllWorkspaces").flag().value_or(true);
    column->addWidget(new RequestDetailBox(connectionRows(connection, reachAll, homeFolder()), true, this));
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    note->setWraps(true);
    note->setText(kelvo::tr("You’re asked once for each program. If another program uses the same name, Kelvo asks again."));
    column->addWidget(note);
    AppStore* target = &store;
    buttons(
        this, column, kelvo::tr("Settings → Privacy & security"),
        [target] {
            target->setConnectionRequest(std::nullopt);
            target->openSettings(SettingsSection::privacy);
        },
        kelvo::tr("Allow"), [target, connection](bool allow) { target->answerConnection(connection, allow); });
    Painting::followTheme(this);
}

QSize AgentConnectionSheet::sizeHint() const { return QSize(requestSheetWidth, layout()->heightForWidth(requestSheetWidth)); }

void AgentConnectionSheet::paintEvent(QPaintEvent*) { paintFrame(this); }

} // namespace kelvo
