/*
 * Shows how long chats are kept and offers to clear those about the open books. The chosen length
 * lives in `days_`, is written to the preferences by `setDays` and is put back into the select by
 * `showDays`. Clearing goes through the store's confirmation and runs only when the user agrees,
 * with the chat first switched to the books then open.
 */
#include "app/views/settings/AgentUsageSettings.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/ChatHistoryPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

// What the chat keeps when it cannot be asked: its own rule for a missing length.
constexpr std::int64_t standardDays = 90;

} // namespace

AgentUsageSettings::AgentUsageSettings(AppStore& store, AgentChat* chat, QWidget* parent)
    : QWidget(parent), store_(store), chat_(chat), days_(chat ? chat->historyDays() : standardDays) {
    setObjectName(QStringLiteral("chatHistory"));
    auto* blocks = SettingsLayout::column(this, 0);
    auto* box = new SettingsBox(this);
    auto* control = new QWidget(box);
    auto* controlRow = SettingsLayout::row(control, 8);
    std::vector<AnyOption> options;
    for (const ChatHistoryPage::Length& length : ChatHistoryPage::lengths())
        options.push_back({QVariant(static_cast<qlonglong>(length.days)), kelvo::tr(length.label).toStdString()});
    // Made with no selection; `showDays()` at the end of the constructor fills it in, so the same
    // code sets it at the start and after each change.
    select_ = SettingsControls::select(
        std::move(options), QVariant(), 150,
        [this](const QVariant& value) { setDays(value.toLongLong()); }, 260, control);
    select_->setObjectName(QStringLiteral("chatHistoryDays"));
    controlRow->addWidget(select_, 0, Qt::AlignVCenter);
    auto* clear = SettingsControls::button(kelvo::tr("Clear history…"), std::nullopt, [this] { askToClear(); }, false,
                                           false, control);
    clear->setObjectName(QStringLiteral("clearChatHistory"));
    // Without a chat there is no history to clear, so the button is disabled, and `askToClear()`
    // checks again for callers other than the button.
    clear->setEnabled(chat_ != nullptr);
    controlRow->addWidget(clear, 0, Qt::AlignVCenter);
    box->addRow(new SettingRow(kelvo::tr("Keep chat history"),
                               kelvo::tr("Stored on this computer with each set of books, not in the books file."),
                               control, true));
    blocks->addWidget(box);
    showDays();
}

void AgentUsageSettings::setDays(std::int64_t days) {
    days_ = days;
    store_.preferences().set("chatHistoryDays", JSONValue(days));
    showDays();
}

void AgentUsageSettings::askToClear() {
    if (!chat_) return;
    // The question is answered later, when the chat or the store may be gone; guarded pointers
    // turn the answer into nothing in that case.
    QPointer<AgentChat> chat(chat_);
    QPointer<AppStore> store(&store_);
    store_.setConfirmation(ChatHistoryPage::clearQuestion([chat, store] {
        if (!chat || !store) return;
        // The books whose settings were shown when the user confirmed: the chat may have moved
        // to other books since.
        chat->use(store->workspace().id);
        chat->clearHistory();
    }));
}

void AgentUsageSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The books may have changed while the block was hidden, so the chat is pointed at the open
    // ones each time it is shown.
    if (chat_) chat_->use(store_.workspace().id);
}

void AgentUsageSettings::showDays() {
    ASelect::Props props = select_->props();
    const std::optional<std::size_t> chosen = ChatHistoryPage::chosen(days_);
    // `chosen` gives an index into `lengths()`, or none, which leaves the selection an invalid
    // QVariant. The value is wrapped as `qlonglong`, the same form the options were given in the
    // constructor.
    props.selection = chosen ? QVariant(static_cast<qlonglong>(ChatHistoryPage::lengths()[*chosen].days)) : QVariant();
    select_->setProps(props);
}

} // namespace kelvo

#include "moc_AgentUsageSettings.cpp"
