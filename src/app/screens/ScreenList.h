#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EntryPanelParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/SettingsParts.h"
#include "core/base/Uuid.h"

namespace kelvo {

class AgentChat;

/// What the program's run gives the screens: the window app its chat, notifications and
/// launcher; the snapshot renderer the chats of its shots, and nothing that asks an agent,
/// opens mail, tells the launcher or writes a file.
struct ScreenListInputs {
    /// The chat the guided setup and the chat panel speak to, asked each time one is made
    /// (the window app's one chat; in the renderer the chat of the shot being taken).
    std::function<AgentChat&()> chat;
    /// The chat the settings screen's AI agents page reads, kept for the run; must be given.
    AgentChat* agentsPageChat = nullptr;
    /// Opens the chat panel and sends it a question; none: the screens ask no agent.
    AskAgent askAgent;
    /// The goals' reminders of overdue invoices open in the mail program (`MailProgram`);
    /// false: their button opens no mail.
    bool opensMail = false;
    /// Plans the reminders of the open books again; none: the settings plan none.
    std::function<void(const AppStore& store)> rescheduleReminders;
    /// Asks in the background whether the disk is encrypted; none: the settings do not ask.
    std::function<void(std::function<void(std::optional<bool>)> done)> diskEncryption;
    /// Told the attention centre's count when it changes (the launcher icon); none: nobody.
    std::function<void(int count)> attentionCount;
    /// The export sheet and the chat write files (PDF passwords, the ledger's lines, tax return
    /// papers, documents' PDFs); false (shots): the sheets show, nothing is written.
    bool writesFiles = true;
};

/// The one list of the program's screens: every screen area's pages, editors and parts,
/// registered here alone (only this class makes the `ScreenListKey` a registration needs),
/// for the window app and the snapshot renderer alike. It keeps the parts the pages refer to,
/// so it outlives every window built over its services; it is neither copied nor moved.
class ScreenList {
public:
    explicit ScreenList(ScreenListInputs inputs);
    ScreenList(const ScreenList&) = delete;
    ScreenList& operator=(const ScreenList&) = delete;

    /// The services the main window and the renderer's root views read.
    [[nodiscard]] const ShellServices& services() const noexcept { return services_; }
    /// The same services with the page of `screen` built by `page` instead: a snapshot state
    /// showing a page in a state of its own. The copy refers to this list's parts.
    [[nodiscard]] ShellServices withPage(Screen screen, PageFactory page) const;

private:
    EntryPanelParts entryParts_;
    DocumentPaperParts paperParts_;
    SettingsParts settingsParts_;
    ShellServices services_;
};

} // namespace kelvo
