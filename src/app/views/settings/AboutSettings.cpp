/*
 * Builds the settings page with the version, updates, release notes, privacy notes and support
 * contact. The constructor lays out the fixed parts once and reserves three slots, for the header
 * card, the update card and the automatic check switch, whose content refresh builds anew from the
 * updater's state. Clicks go to the updater, and its change signals come back as refresh requests,
 * so the widgets keep no update state of their own.
 */
#include "app/views/settings/AboutSettings.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/services/Updater.h"
#include "app/store/AppStoreCore.h"
#include "app/store/MailProgram.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/AboutPage.h"
#include "app/views/settings/model/SettingsSections.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// A note: an en dash, then the note, at the top of the line.
QWidget* noteRow(const QString& note, const QString& mark, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* lineRow = row(line, 8);
    // Aligned to the top so that the mark stays beside the first line when the note runs over
    // several.
    lineRow->addWidget(text(mark, Theme::uiSmall(), ColorRole::textTertiary, false, line), 0, Qt::AlignTop);
    lineRow->addWidget(text(note, Theme::uiSmall(), ColorRole::textSecondary, true, line), 1, Qt::AlignTop);
    return line;
}

QWidget* notesBlock(const QString& title, const std::vector<const char*>& notes, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* blockColumn = column(block, 8);
    blockColumn->addWidget(SettingsLayout::sectionTitle(title, std::nullopt, block));
    // The notes arrive as translation keys and are translated here, unlike the notes of an update
    // feed, which updateCard shows as delivered.
    for (const char* note : notes) blockColumn->addWidget(noteRow(kelvo::tr(note), QStringLiteral("–"), block));
    return block;
}

// The card of an update the feed offers: its version, date, notes and the Download button.
QWidget* updateCard(const UpdateFeed& feed, const std::string& shortVersion) {
    // Created without a parent; refresh passes the finished card to `replace`, which puts it in
    // its slot.
    auto* card = new SettingsCard(SettingsCard::Look{ColorRole::accentSubtle, 1, ColorRole::accent, 1, 1, 8});
    card->setObjectName(QStringLiteral("updateCard"));
    auto* cardColumn = column(card, 10);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    auto* top = new QWidget(card);
    auto* topRow = row(top, 10);
    topRow->addWidget(new SymbolIcon(QStringLiteral("arrow.down.circle.fill"), 16, ColorRole::accent,
                                     Icons::Weight::regular, top),
                      0, Qt::AlignVCenter);
    auto* lines = new QWidget(top);
    auto* linesColumn = column(lines, 2);
    linesColumn->addWidget(text(kelvo::tr("Kelvo %@ is available", feed.version), Theme::system(13, QFont::DemiBold),
                                ColorRole::textPrimary, false, lines));
    linesColumn->addWidget(text(AboutPage::facts(feed.released, shortVersion), Theme::system(11.5),
                                ColorRole::textTertiary, false, lines));
    topRow->addWidget(lines, 1, Qt::AlignVCenter);
    const QUrl url(QString::fromStdString(feed.url));
    // The button's handler holds its own copy of the address, since `feed` refers to the updater's
    // state, which can change while the card is still on screen.
    topRow->addWidget(SettingsControls::primary(kelvo::tr("Download"), QStringLiteral("arrow.down.to.line"),
                                                [url] { QDesktopServices::openUrl(url); }, top),
                      0, Qt::AlignVCenter);
    cardColumn->addWidget(top);
    // The feed's notes are optional; without them the install hint follows directly under the top
    // row.
    if (feed.notes)
        for (const std::string& note : *feed.notes)
            cardColumn->addWidget(noteRow(QString::fromStdString(note), QStringLiteral("•"), card));
    cardColumn->addWidget(text(kelvo::tr("Download it from the page that opens and install it as you installed "
                                         "Kelvo. Your books aren’t touched."),
                               Theme::system(11.5), ColorRole::textTertiary, true, card));
    return card;
}

// The switch for the daily check; the updater outlives the page.
QWidget* automaticChecks(Updater& updater) {
    auto* box = new SettingsBox;
    // The switch starts from the updater's stored setting and writes straight back to it. The page
    // also listens for changes to that setting, so one made elsewhere reaches the switch through a
    // refresh.
    auto* toggle = SettingsLayout::settingsSwitch(updater.checksAutomatically(), true,
                                                  [&updater](bool on) { updater.setChecksAutomatically(on); });
    toggle->setObjectName(QStringLiteral("checkUpdates"));
    box->addRow(new SettingRow(kelvo::tr("Check for updates automatically"),
                               kelvo::tr("Once a day. Kelvo only reads the version number; nothing about your books "
                                         "is sent."),
                               toggle, true));
    return box;
}

} // namespace

AboutSettings::AboutSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("aboutSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("About Kelvo"), kelvo::tr("Version, updates and what’s new."), this));
    // Empty widgets hold the three places, and the order of this list is their order on the page.
    // They have to be added here, before the notes, because refresh only swaps what a slot holds
    // and does not decide where it stands.
    for (QPointer<QWidget>* slot : {&header_, &update_, &automatic_}) {
        *slot = new QWidget(this);
        addItem(*slot);
    }
    const auto [shortVersion, build] = SettingsSections::version();
    addItem(notesBlock(kelvo::tr("What’s new in %@", shortVersion), AboutPage::releaseNotes(), this));
    addItem(notesBlock(kelvo::tr("Privacy"), AboutPage::privacyNotes(), this));
    auto* support = new QWidget(this);
    auto* supportRow = row(support, 8);
    const QString address = QString::fromStdString(AboutPage::supportAddress());
    // The address is copied into the handler, as the local variable is gone by the time of a
    // click; the store is reached through the page.
    auto* contact = SettingsControls::secondary(
        kelvo::tr("Contact support"), QStringLiteral("envelope"),
        [this, address] { MailProgram::open(store_, MailMessage{address.toStdString(), {}, {}}); }, support);
    contact->setObjectName(QStringLiteral("aboutContactSupport"));
    supportRow->addWidget(contact, 0, Qt::AlignVCenter);
    supportRow->addWidget(text(address, Theme::uiSmall(), ColorRole::textTertiary, false, support), 0, Qt::AlignVCenter);
    supportRow->addStretch(1);
    addItem(support);
    Updater& updater = store_.updater();
    // With the page as the receiver, Qt drops both connections when the page is destroyed. That
    // matters because the updater lives on and would otherwise signal a page that is gone.
    connect(&updater, &Updater::stateChanged, this, &SettingsPage::requestRefresh);
    connect(&updater, &Updater::checksAutomaticallyChanged, this, &SettingsPage::requestRefresh);
    // Fills the slots for the first time, so it must come after they are created; without it the
    // page would show blanks until the updater next signals a change.
    refresh();
}

// Builds the three changing parts from scratch on each call, so no widget has to be updated from
// one state to the next. `state` is a reference into the updater and is read only during this
// call; handlers that outlast it go through the store or hold copies.
void AboutSettings::refresh() {
    Updater& updater = store_.updater();
    const Updater::State& state = updater.state();
    const bool configured = updater.isConfigured();
    const auto [shortVersion, build] = SettingsSections::version();

    auto* header = new SettingsCard(SettingsCard::Look{ColorRole::bgSurface, 1, ColorRole::border, 1, 1, 10});
    auto* headerColumn = column(header, 12);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    auto* top = new QWidget(header);
    auto* headerRow = row(top, 16);
    auto* icon = new KelvoAppIcon(52, header);
    headerRow->addWidget(icon, 0, Qt::AlignVCenter);
    auto* names = new QWidget(header);
    auto* namesColumn = column(names, 4);
    namesColumn->addWidget(text(QString::fromStdString("Kelvo " + shortVersion), Theme::system(16, QFont::DemiBold),
                                ColorRole::textPrimary, false, names));
    namesColumn->addWidget(text(AboutPage::versionDetail(shortVersion, build), Theme::amount(11),
                                ColorRole::textTertiary, false, names));
    headerRow->addWidget(names, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    auto* check = new QWidget(header);
    auto* checkColumn = column(check, 4);
    // Both the button's title and whether it can be clicked depend on the updater's state and on
    // whether an updater is configured.
    const AboutPage::Button shownButton = AboutPage::button(state.kind, configured);
    auto* button = SettingsControls::secondary(kelvo::tr(shownButton.title), QStringLiteral("arrow.clockwise"),
                                               [this] { store_.updater().check(); }, check);
    button->setObjectName(QStringLiteral("checkForUpdates"));
    button->setEnabled(shownButton.enabled);
    checkColumn->addWidget(button, 0, Qt::AlignTrailing);
    const AboutPage::Status shownStatus = AboutPage::status(state, configured);
    // Only the updater's own message is a sentence: it takes a line of the card's width under
    // the names and the button, where it wraps whole; the short ones sit under the button.
    const bool sentence = state.kind == Updater::State::Kind::failed;
    // Stays null when there is no status text, which is why it is tested again before being added
    // to the card.
    TextLabel* status = nullptr;
    if (!shownStatus.text.isEmpty()) {
        // The parent is the widget whose column will hold the text: the card itself for a
        // sentence, the small column under the button for a short status.
        status = text(shownStatus.text, Theme::system(11), shownStatus.role, sentence, sentence ? header : check);
        status->setObjectName(QStringLiteral("updateStatus"));
        status->setAlignment((sentence ? Qt::AlignLeading : Qt::AlignTrailing) | Qt::AlignVCenter);
        if (!sentence) checkColumn->addWidget(status, 0, Qt::AlignTrailing);
    }
    headerRow->addWidget(check, 0, Qt::AlignVCenter);
    headerColumn->addWidget(top);
    // Added after `top`, which puts the message below the names and the button.
    if (status && sentence) headerColumn->addWidget(status);
    replace(header_, header);

    // Where there is nothing to show, an empty placeholder holds the slot and takes no room,
    // nor the page's spacing.
    const bool available = state.kind == Updater::State::Kind::available && state.feed;
    QWidget* update = available ? updateCard(*state.feed, shortVersion) : new QWidget;
    replace(update_, update);
    // Set only after the widget is in its slot, because a Qt widget shown without a parent opens
    // as a window of its own.
    update->setVisible(available);

    // Without a configured updater there is no daily check to switch, so the slot stays hidden,
    // while the header card keeps its button in the form AboutPage::button gives it.
    QWidget* automatic = configured ? automaticChecks(updater) : new QWidget;
    replace(automatic_, automatic);
    automatic->setVisible(configured);
}

} // namespace kelvo

#include "moc_AboutSettings.cpp"
