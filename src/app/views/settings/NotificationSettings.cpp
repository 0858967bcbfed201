/*
 * Makes the notifications page from the stored preferences on every refresh: build() reads the
 * values and creates the controls, and refresh() hands the result to replace() in exchange for the
 * old content. A control's callback calls a setter, which writes one preference, plans the
 * reminders again where the change can move one, and requests a refresh. The preferences are
 * therefore the only state the controls share, and a setter has to write before it replans. The
 * page title and the closing note are made once and stay outside this cycle.
 */
#include "app/views/settings/NotificationSettings.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/SettingsParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/ReminderChip.h"
#include "app/views/settings/model/NotificationsPage.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Wraps each value in a QVariant, which the select hands back to its callback; the callbacks in
// build() read it with toInt().
std::vector<AnyOption> reminderOptions(const std::vector<NotificationsPage::Choice>& choices) {
    std::vector<AnyOption> options;
    for (const NotificationsPage::Choice& choice : choices)
        options.push_back({QVariant(choice.value), choice.label.toStdString()});
    return options;
}

// An empty optional becomes -1, so the select still gets an integer variant and not an invalid
// one; a stored 9 becomes QVariant(9).
QVariant selection(const std::optional<int>& stored) { return stored ? QVariant(*stored) : QVariant(-1); }

} // namespace

NotificationSettings::NotificationSettings(AppStore& store, ViewContext& context, const SettingsParts& parts,
                                           QWidget* parent)
    : SettingsPage(store, context, parent), parts_(parts) {
    // `parts_` is kept as a reference, so the parts have to live as long as the page: replan()
    // reads them at every later change.
    setObjectName(QStringLiteral("notificationSettings"));
    addItem(SettingsLayout::pageTitle(
        kelvo::tr("Notifications"),
        kelvo::tr("Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. "
                  "One place for every reminder; notifications stay on this computer."),
        this));
    // An empty widget that marks the place between the title and the note. refresh() needs it
    // there, as it replaces content_ and does not add an item of its own.
    content_ = new QWidget(this);
    addItem(content_);
    addItem(text(kelvo::tr("Your desktop decides whether Kelvo may show notifications. Change that any time in its "
                           "notification settings."),
                 Theme::uiSmall(), ColorRole::textTertiary, true, this));
    // The investments row comes and goes with the books' holdings.
    followBooks();
    // Runs after content_ is set, since it replaces that widget. Called from the constructor, it
    // is this class's refresh() that runs, not one of a further subclass.
    refresh();
}

// Counts each request, also when no `rescheduleReminders` is set. The callback receives only the
// store, so callers write their preference first; otherwise the plan would be made from the old
// value.
void NotificationSettings::replan() {
    ++replans_;
    if (parts_.rescheduleReminders) parts_.rescheduleReminders(store_);
}

// The hour is stored as a JSON number, so 14 goes in as 14.0. It ends with requestRefresh() and
// not refresh(): the call comes from a select that build() made, and refresh() replaces that
// select.
void NotificationSettings::setHour(int hour) {
    store_.preferences().set("notifyHour", JSONValue(static_cast<double>(hour)));
    replan();
    requestRefresh();
}

// Writes the day whatever the state of the close switch; it is the disabled select in build() that
// keeps the user from changing it while the reminder is off.
void NotificationSettings::setCloseDay(int day) {
    store_.preferences().set("notifyCloseDay", JSONValue(static_cast<double>(day)));
    replan();
    requestRefresh();
}

// Leaves `notifyCloseDay` alone, so turning the reminder on again finds the day chosen before. The
// refresh also enables or disables the day select to match.
void NotificationSettings::setClose(bool on) {
    store_.preferences().set("notifyCloseMonth", JSONValue(on));
    replan();
    requestRefresh();
}

// The key comes from Notifier::switchKey(), the same one the row reads in build(). The lead days
// have a key of their own and survive switching the kind off and on.
void NotificationSettings::setKindOn(Notifier::Kind kind, bool on) {
    store_.preferences().set(Notifier::switchKey(kind), JSONValue(on));
    replan();
    requestRefresh();
}

// Works on the whole set of days: with 1 and 7 chosen, a tap on 7 stores just 1, and a further tap
// on 1 yields no set because the last chosen chip stays.
void NotificationSettings::tapChip(Notifier::Kind kind, std::int64_t days) {
    const std::optional<std::set<std::int64_t>> next =
        NotificationsPage::tapped(Notifier::days(store_.preferences(), kind), days);
    // Tests the optional, not the set inside it. A refused tap leaves here, so nothing is written,
    // planned or refreshed.
    if (!next) return;
    store_.preferences().set(Notifier::daysKey(kind), JSONValue(NotificationsPage::storedText(*next)));
    replan();
    requestRefresh();
}

// Skips replan(): this notice follows what an agent does and has no planned day or hour.
void NotificationSettings::setAgentWaiting(bool on) {
    store_.preferences().set("notifyAgentWaiting", JSONValue(on));
    requestRefresh();
}

void NotificationSettings::setAgentReview(bool on) {
    store_.preferences().set("notifyAgentReview", JSONValue(on));
    requestRefresh();
}

// Returns a new tree without a parent, which the caller has to place. The control callbacks
// capture `this`, so the controls must not outlive the page.
QWidget* NotificationSettings::build() {
    const Preferences& preferences = store_.preferences();
    auto* content = new QWidget;
    auto* blocks = column(content, 24);

    auto* when = new SettingsBox;
    auto* hour = SettingsControls::select(reminderOptions(NotificationsPage::hours()),
                                          selection(NotificationsPage::storedNumber(preferences, "notifyHour", 9)),
                                          110, [this](const QVariant& value) { setHour(value.toInt()); });
    hour->setObjectName(QStringLiteral("notifyHour"));
    when->addRow(new SettingRow(kelvo::tr("Remind me at"), kelvo::tr("Every reminder arrives at this time on its day"),
                                hour, true));
    blocks->addWidget(SettingsLayout::titled(kelvo::tr("When"), when, content));

    // Builds one reminder's row. The lambda holds `preferences` by reference, which is fine
    // because it is called only inside build(); the callbacks it creates run later and capture
    // copies instead.
    const auto reminderRow = [this, &preferences](const NotificationsPage::Reminder& reminder, bool last) {
        auto* line = new SettingsLine(Painting::LineEdge::bottom, !last);
        // The kind in the row's name tells the rows apart, since the chips and the switch inside
        // use the same names in each row. fromUtf8() gets a bare pointer here and reads up to the
        // terminating zero.
        line->setObjectName(QStringLiteral("reminder-") + QString::fromUtf8(enumName(reminder.kind).data()));
        // The title and its hint with the switch on their right, then the days below them: the
        // keys go from the switch to the days, as the row reads.
        auto* lineColumn = column(line, 6);
        lineColumn->setContentsMargins(16, 11, 16, 11);
        auto* head = new QWidget(line);
        auto* headRow = row(head, 16);
        auto* texts = new QWidget(head);
        auto* textColumn = column(texts, 4);
        textColumn->addWidget(text(kelvo::tr(reminder.title), Theme::ui(), ColorRole::textPrimary, false, texts));
        textColumn->addWidget(text(kelvo::tr(reminder.hint), Theme::system(11), ColorRole::textTertiary, true, texts));
        headRow->addWidget(texts, 1, Qt::AlignTop);
        lineColumn->addWidget(head);
        auto* chips = new QWidget(line);
        auto* chipRow = row(chips, 6);
        const bool on = Notifier::isOn(preferences, Notifier::switchKey(reminder.kind));
        const std::set<std::int64_t> chosen = Notifier::days(preferences, reminder.kind);
        std::vector<ReminderChip*> made;
        // Each offered day gets a chip, chosen or not. The state of the switch is passed
        // separately, so a kind that is off still shows which days it would use.
        for (std::int64_t days : Notifier::choices(reminder.kind)) {
            auto* chip = new ReminderChip(chips);
            made.push_back(chip);
            chip->setObjectName(QStringLiteral("chip%1").arg(days));
            chip->setState(NotificationsPage::chipLabel(days), chosen.contains(days), on);
            // Every reminder offers the same days: each is called by its reminder as well.
            nameByRow(chip, NotificationsPage::chipLabel(days), kelvo::tr(reminder.title));
            // Copied out because `reminder` refers to an element of a list local to build(), or to
            // a temporary, which is gone when a chip is tapped.
            const Notifier::Kind kind = reminder.kind;
            chip->onToggle = [this, kind, days] { tapChip(kind, days); };
            chipRow->addWidget(chip, 0, Qt::AlignVCenter);
        }
        chipRow->addStretch(1);
        // The days are one stop of the keys: the arrows go among them, Space turns one on or off.
        new ChoiceGroup(chips, made, ChoiceArrows::move);
        const Notifier::Kind kind = reminder.kind;
        auto* toggle = SettingsLayout::settingsSwitch(on, true, [this, kind](bool value) { setKindOn(kind, value); });
        toggle->setObjectName(QStringLiteral("switch"));
        toggle->setAccessibleName(kelvo::tr(reminder.title));
        headRow->addWidget(toggle, 0, Qt::AlignTop);
        lineColumn->addWidget(chips);
        return line;
    };

    auto* money = new SettingsBox;
    // Asked anew at each build, so the investments row appears with the first holding and leaves
    // with the last.
    const std::vector<NotificationsPage::Reminder> due =
        NotificationsPage::moneyDue(!store_.workspace().holdings.empty());
    // The last row goes without its bottom hairline: with three reminders, `at` 2 gives 3 == 3. An
    // empty list adds no row.
    for (std::size_t at = 0; at < due.size(); ++at) money->addRow(reminderRow(due[at], at + 1 == due.size()));
    blocks->addWidget(SettingsLayout::titled(kelvo::tr("Money due"), money, content));

    auto* repeating = new SettingsBox;
    repeating->addRow(reminderRow(NotificationsPage::recurring(), true));
    blocks->addWidget(SettingsLayout::titled(kelvo::tr("Recurring"), repeating, content));

    auto* books = new SettingsBox;
    // Read once for both controls, so the switch and the day select beside it cannot disagree
    // within one build.
    const bool close = Notifier::isOn(preferences, "notifyCloseMonth");
    auto* pair = new QWidget;
    auto* pairRow = row(pair, 10);
    auto* day = SettingsControls::select(reminderOptions(NotificationsPage::closeDays()),
                                         selection(NotificationsPage::storedNumber(preferences, "notifyCloseDay", 5)),
                                         130, [this](const QVariant& value) { setCloseDay(value.toInt()); }, 260, pair);
    day->setObjectName(QStringLiteral("notifyCloseDay"));
    // While the reminder is off, the day stays visible but cannot be changed.
    day->setEnabled(close);
    pairRow->addWidget(day, 0, Qt::AlignVCenter);
    auto* closeSwitch = SettingsLayout::settingsSwitch(close, true, [this](bool on) { setClose(on); }, pair);
    closeSwitch->setObjectName(QStringLiteral("notifyCloseMonth"));
    pairRow->addWidget(closeSwitch, 0, Qt::AlignVCenter);
    books->addRow(new SettingRow(kelvo::tr("Close last month"),
                                 kelvo::tr("If last month isn’t closed yet: reconcile the banks and lock it"), pair, true));
    blocks->addWidget(SettingsLayout::titled(kelvo::tr("Books"), books, content));

    auto* agents = new SettingsBox;
    auto* waiting = SettingsLayout::settingsSwitch(Notifier::isOn(preferences, "notifyAgentWaiting"), true,
                                                   [this](bool on) { setAgentWaiting(on); });
    waiting->setObjectName(QStringLiteral("notifyAgentWaiting"));
    agents->addRow(new SettingRow(kelvo::tr("Agent waiting for you"),
                                  kelvo::tr("A setup to review or changes to approve, when Kelvo isn’t in front"),
                                  waiting, false));
    // This row passes true as its last argument and the one above false, as only this one ends the
    // box.
    auto* review = SettingsLayout::settingsSwitch(Notifier::isOn(preferences, "notifyAgentReview"), true,
                                                  [this](bool on) { setAgentReview(on); });
    review->setObjectName(QStringLiteral("notifyAgentReview"));
    agents->addRow(new SettingRow(kelvo::tr("Agent changes to review"),
                                  kelvo::tr("Changes an agent made while Kelvo isn’t in front"), review, true));
    blocks->addWidget(SettingsLayout::titled(kelvo::tr("AI agents"), agents, content));
    return content;
}

// build() finishes before replace() runs, so the new controls are complete when they go in.
// Pointers to controls of the earlier content must not be kept across this call; the object names
// stay the same.
void NotificationSettings::refresh() { replace(content_, build()); }

} // namespace kelvo

#include "moc_NotificationSettings.cpp"
