/*
 * Shows the privacy settings and writes each change straight to the preferences, the app lock or
 * the record of decided AI apps. The lock, disk and apps blocks are not updated in place:
 * `refresh` builds them anew from the stored values, so a handler stores its value and then calls
 * `requestRefresh`. Two things are kept between refreshes, the decided connections in
 * `connections_` and the last disk answer in `disk_`, and both are renewed when the page is shown.
 * Answers that come through callbacks are guarded, since the page may be gone by then.
 */
#include "app/views/settings/PrivacySettings.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>

#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/store/SettingsParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/PrivacyPage.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// The status of the disk as a capsule in its colour on a 14 % tint of it, 24 high.
class StatusBadge : public QWidget {
public:
    // The status text is kept as a key in the props and translated in `shown_`, and the width is
    // measured on the translation. Size and text are fixed from here on; another status needs
    // another badge, which `diskBlock` makes on each refresh.
    StatusBadge(const PrivacyPage::DiskStatus& status, QWidget* parent)
        : QWidget(parent), props_{QString::fromUtf8(status.text), status.role, status.role, QString(status.symbol)} {
        shown_ = kelvo::tr(status.text);
        setAccessibleName(shown_);
        setFixedSize(Badge::widthFor(props_, shown_) + 8, 24);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Badge::paint(painter, rect(), props_, shown_, layoutDirection(), devicePixelRatioF(), 0.14);
    }

private:
    Badge::Props props_;
    QString shown_;
};

// Gives an empty path when HOME is not set, as building a path from a null pointer is not allowed.
std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) : std::filesystem::path();
}

} // namespace

// Items are added in the order they appear on the page. The connections are loaded before the
// first `refresh` because `appsBlock` draws from `connections_`.
PrivacySettings::PrivacySettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent)
    : SettingsPage(store, context, parent), parts_(parts) {
    setObjectName(QStringLiteral("privacySettings"));
    addItem(SettingsLayout::pageTitle(
        kelvo::tr("Privacy & security"),
        kelvo::tr("Your books are a file on this computer. These keep them private when someone else is at your desk, "
                  "when your computer is lost, and when an AI app asks to connect."),
        this));
    // Empty widgets hold the places of the three changing blocks between the title and the Sending
    // part. `refresh` then passes each slot to `replace` with its real content.
    for (QPointer<QWidget>* slot : {&lock_, &diskBox_, &apps_}) {
        *slot = new QWidget(this);
        addItem(*slot);
    }
    // This part depends on no setting, so it is built once here and left out of `refresh`.
    auto* sending = new QWidget(this);
    auto* sendingColumn = column(sending, 8);
    sendingColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Sending"), std::nullopt, sending));
    auto* note = new SymbolCaption(QStringLiteral("info.circle"),
                                   kelvo::tr("PDFs can be locked with a password from the Export sheet, or by your "
                                             "agent. Send the password separately."),
                                   Theme::ui(), ColorRole::textSecondary, true, sending);
    note->setSymbolRole(ColorRole::textTertiary);
    sendingColumn->addWidget(note);
    addItem(sending);
    reloadConnections();
    refresh();
}

// Made afresh for each use, so the page holds no gate of its own. What it decides reaches the page
// only through `reloadConnections`.
AgentConnections PrivacySettings::gate() const {
    return AgentConnections(store_.preferences(), AgentFolders::standard().data, {});
}

void PrivacySettings::reloadConnections() { connections_ = gate().decided(); }

// The stored decisions are read and shown first, and the disk check comes after, so the page does
// not wait for it. Until a new answer arrives, `disk_` keeps the one from the last showing.
void PrivacySettings::showEvent(QShowEvent* event) {
    SettingsPage::showEvent(event);
    reloadConnections();
    requestRefresh();
    // The check may answer after the page was closed. The guard is null by then and the answer is
    // dropped, where a captured `this` would point to a deleted page.
    const QPointer<PrivacySettings> guard(this);
    const auto answered = [guard](std::optional<bool> answer) {
        if (guard) guard->setDiskAnswer(answer);
    };
    // With no check supplied the page records at once that it could not be told, rather than
    // leaving `disk_` without an answer.
    if (parts_.diskEncryption) parts_.diskEncryption(answered);
    else answered(std::nullopt);
}

void PrivacySettings::setDiskAnswer(std::optional<bool> answer) {
    // There are two levels: an empty `disk_` means no answer yet, while an answer with nothing
    // inside means the check ran but could not tell. Assigning an empty `answer` still fills the
    // outer level, so the two stay apart.
    disk_ = answer;
    requestRefresh();
}

void PrivacySettings::setLocked(bool on) {
    const QPointer<PrivacySettings> guard(this);
    // The switch shows what the lock stored once it answers: a password not given leaves it off.
    store_.lock().setEnabled(on, [guard](bool) {
        if (guard) guard->requestRefresh();
    });
}

void PrivacySettings::setMinutes(int minutes) {
    // The number is stored as a double, which is why `lockBlock` turns it back into a whole number
    // before matching it to a choice.
    store_.preferences().set("lockAfterMinutes", JSONValue(static_cast<double>(minutes)));
    requestRefresh();
}

void PrivacySettings::setOnSleep(bool on) {
    store_.preferences().set("lockOnSleep", JSONValue(on));
    requestRefresh();
}

void PrivacySettings::setRequireApproval(bool on) {
    store_.preferences().set("agentRequireApproval", JSONValue(on));
    requestRefresh();
}

// The new decision is the opposite of what the clicked row showed: a row with `allowed` true
// writes false. The list must be read again before the refresh, as the rows are drawn from
// `connections_` and would otherwise show the old state.
void PrivacySettings::flip(const AgentConnection& connection) {
    gate().decide(connection, !connection.allowed);
    reloadConnections();
    requestRefresh();
}

// As in `flip`, the list is read again so that the forgotten program's row goes away.
void PrivacySettings::forget(const AgentConnection& connection) {
    gate().forget(connection);
    reloadConnections();
    requestRefresh();
}

QWidget* PrivacySettings::lockBlock() {
    const AppLock& lock = store_.lock();
    const bool canLock = lock.checksPasswords();
    const bool locked = lock.isEnabled();
    auto* box = new SettingsBox;
    auto* lockSwitch = SettingsLayout::settingsSwitch(locked, canLock, [this](bool on) { setLocked(on); });
    lockSwitch->setObjectName(QStringLiteral("lockEnabled"));
    box->addRow(new SettingRow(kelvo::tr("Lock Kelvo with your login password"),
                               kelvo::tr(PrivacyPage::lockHint(canLock)), lockSwitch, false));
    std::vector<AnyOption> options;
    for (const PrivacyPage::LockOption& option : PrivacyPage::lockOptions())
        options.push_back({QVariant(option.minutes), option.label.toStdString()});
    // A stored 30.0 selects the choice 30, 7.5 becomes -1, and a missing value selects 15. The
    // variant has to hold an int, like those in `options`.
    const std::optional<double> stored = store_.preferences().value("lockAfterMinutes").number();
    // A stored number that is no whole number matches no choice; missing means 15.
    const QVariant minutes = !stored ? QVariant(15)
                             : *stored == static_cast<int>(*stored) ? QVariant(static_cast<int>(*stored))
                                                                     : QVariant(-1);
    auto* after = SettingsControls::select(std::move(options), minutes, 150,
                                           [this](const QVariant& value) { setMinutes(value.toInt()); });
    after->setObjectName(QStringLiteral("lockAfterMinutes"));
    // The idle time can be changed only while the lock is on; its stored value is still shown when
    // it is off.
    after->setEnabled(locked);
    box->addRow(new SettingRow(kelvo::tr("Lock after"), kelvo::tr("When Kelvo hasn’t been used for this long"), after,
                               false));
    auto* sleep = SettingsLayout::settingsSwitch(lock.onSleep(), locked, [this](bool on) { setOnSleep(on); });
    sleep->setObjectName(QStringLiteral("lockOnSleep"));
    box->addRow(new SettingRow(kelvo::tr("Lock when the computer sleeps or the screen locks"),
                               kelvo::tr("Coming back always asks first."), sleep, true));
    return SettingsLayout::titled(kelvo::tr("Lock"), box, nullptr);
}

// The block takes one of three shapes: a "…" while checking, a badge once there is a status, and
// the badge with a warning strip beneath when the status warns.
QWidget* PrivacySettings::diskBlock() {
    const PrivacyPage::DiskStatus status = PrivacyPage::diskStatus(disk_);
    auto* box = new SettingsBox;
    // The two branches give pointers to different widget classes, which the conditional operator
    // cannot join by itself, so one is cast to the shared base.
    QWidget* control = status.checking
                           ? static_cast<QWidget*>(text(QStringLiteral("…"), Theme::ui(), ColorRole::textTertiary))
                           : new StatusBadge(status, nullptr);
    control->setObjectName(QStringLiteral("diskStatus"));
    // The last argument is true on the row that ends the box, so it is false here when the warning
    // strip follows.
    box->addRow(new SettingRow(kelvo::tr("Disk encryption"),
                               kelvo::tr("Your books, backups and exports are encrypted on disk whenever this "
                                         "computer is off or locked."),
                               control, !status.warns));
    if (status.warns) {
        auto* strip = new SettingsCard(SettingsCard::Look{ColorRole::warning, 0.10, std::nullopt, 1, 0, 0}, box);
        strip->setObjectName(QStringLiteral("diskWarning"));
        auto* stripRow = row(strip, 12);
        stripRow->setContentsMargins(16, 11, 16, 11);
        stripRow->addWidget(new SymbolIcon(QStringLiteral("exclamationmark.triangle.fill"), 13, ColorRole::warning,
                                           Icons::Weight::regular, strip),
                            0, Qt::AlignVCenter);
        stripRow->addWidget(text(kelvo::tr("Anyone with this computer could read your books from its disk. Keep your "
                                           "home folder on an encrypted disk."),
                                 Theme::uiSmall(), ColorRole::textPrimary, true, strip),
                            1);
        box->addRow(strip);
    }
    return SettingsLayout::titled(kelvo::tr("This computer"), box, nullptr);
}

QWidget* PrivacySettings::appsBlock() {
    auto* box = new SettingsBox;
    // Asking is the default: it is off only when the preference holds an explicit false.
    const bool approval = store_.preferences().value("agentRequireApproval").flag().value_or(true);
    auto* ask = SettingsLayout::settingsSwitch(approval, true, [this](bool on) { setRequireApproval(on); });
    ask->setObjectName(QStringLiteral("agentRequireApproval"));
    // This row ends the box only when there are no connections, in which case the loop below adds
    // nothing.
    box->addRow(new SettingRow(kelvo::tr("New AI apps ask before they connect"),
                               kelvo::tr("The first time an app connects, Kelvo asks you to allow it, and remembers "
                                         "which program it was. Another program using the same name asks again."),
                               ask, connections_.empty()));
    for (const PrivacyPage::ConnectionRow& shown : PrivacyPage::connectionRows(connections_, homeFolder())) {
        auto* line = new SettingsLine(Painting::LineEdge::top, true, box);
        // The id in the name lets each program's line be found on its own.
        line->setObjectName(QStringLiteral("connection-") + QString::fromStdString(shown.connection.id()));
        auto* lineRow = row(line, 12);
        lineRow->setContentsMargins(16, 10, 16, 10);
        const bool allowed = shown.connection.allowed;
        // Allowed and refused differ in the symbol's shape as well as its colour, so the state can
        // be told without seeing colour.
        lineRow->addWidget(new SymbolIcon(allowed ? QStringLiteral("checkmark.circle.fill")
                                                  : QStringLiteral("xmark.circle.fill"),
                                          14, allowed ? ColorRole::positive : ColorRole::negative,
                                          Icons::Weight::regular, line),
                           0, Qt::AlignVCenter);
        auto* texts = new QWidget(line);
        auto* textColumn = column(texts, 2);
        textColumn->addWidget(
            text(QString::fromStdString(shown.connection.name), Theme::ui(), ColorRole::textPrimary, false, texts));
        // A path reads left to right in every language: its slashes stay where they are.
        const QChar ltr(0x200E);
        TextLabel* detail = text(ltr + shown.detail + ltr, Theme::system(11), ColorRole::textTertiary, false, texts);
        // Cutting in the middle keeps both the start of a long path and the program's name at its
        // end.
        detail->setElide(Qt::ElideMiddle);
        textColumn->addWidget(detail);
        lineRow->addWidget(texts, 1, Qt::AlignVCenter);
        lineRow->addWidget(text(kelvo::tr(shown.state), Theme::uiSmall(), ColorRole::textSecondary, false, line), 0,
                           Qt::AlignVCenter);
        // The handlers below run long after this loop, when `shown` is gone and `connections_` may
        // have been read again, so they hold their own copy.
        const AgentConnection connection = shown.connection;
        // An empty action means that this row has no button to flip it, though it can still be
        // forgotten. The pointer is read directly, so it must not be null.
        if (*shown.action != '\0') {
            auto* action = SettingsControls::button(kelvo::tr(shown.action), std::nullopt,
                                                    [this, connection] { flip(connection); }, false, false, line);
            action->setObjectName(QStringLiteral("flip"));
            lineRow->addWidget(action, 0, Qt::AlignVCenter);
        }
        auto* trash = new SymbolButton(QStringLiteral("trash"), 22, 11, Icons::Weight::regular, line);
        trash->setObjectName(QStringLiteral("forget"));
        trash->setRole(ColorRole::textTertiary);
        iconHelp(trash, kelvo::tr("Forget: it asks again next time"));
        trash->onClick = [this, connection] { forget(connection); };
        lineRow->addWidget(trash, 0, Qt::AlignVCenter);
        box->addRow(line);
    }
    return SettingsLayout::titled(kelvo::tr("AI apps"), box, nullptr);
}

// All three blocks are rebuilt whichever value changed. `connections_` and `disk_` are used as
// they stand, so they have to be brought up to date before this runs.
void PrivacySettings::refresh() {
    replace(lock_, lockBlock());
    replace(diskBox_, diskBlock());
    replace(apps_, appsBlock());
}

} // namespace kelvo

#include "moc_PrivacySettings.cpp"
