#pragma once

// The store's class as screens include it: `AppStore` with its signals, accessors and small value
// types. The books, their file and the records the store holds or hands out are only declared
// here, so that including the store does not read every record header; a file that reads the
// books includes the core headers it uses ("core/books/WorkspaceCore.h", the records). AppStore.h
// gathers this header with all of those, as a precompiled header.

#ifndef Q_MOC_RUN
#include <concepts>
#endif
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/store/AlertMessage.h"
#include "app/store/Confirmation.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeldAsk.h"
#include "app/store/PreviewRequest.h"
#include "app/store/ReconcilingContext.h"
#include "app/store/SampleBooks.h"
#include "app/store/SaveStatus.h"
#include "app/store/Screen.h"
#include "app/store/ShellLayout.h"
#include "app/store/Toast.h"
#include "app/views/kit/model/AppearanceSetting.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/DateRange.h"
#include "core/dates/LocalDate.h"
#include "core/history/HistoryRecording.h"
#include "core/history/RecordPlace.h"

class QDateTime;
class QUndoGroup;
class QUndoStack;

namespace kelvo {

// The books and the parts of them the store takes or hands out by reference.
class SharedBooks;
struct Workspace;
class WorkspaceFile;
struct FileStatus;
template <typename T>
class RecordList;
struct Account;
struct AgentConnection;
struct AgentWorkspaceRequest;
struct BusinessDocument;
struct ChangeSet;
struct Contact;
struct JournalEntry;
struct RecordChange;
struct Renumbering;
class CurrencyCode;
class JSONValue;
class LastChangeIndex;
struct RecentWorkspace;
class WorkspaceSummaries;
struct CardOutcome;

class Preferences;
class AppStore;
class ChangeCommand;
class TodayPin;
enum class SettingsSection : std::uint8_t;
class ReportAnalyst;
class Updater;
class AppLock;
class TypedPassword;
struct PasswordAnswer;
struct AgentNews;
class AccountIndex;
class FileManager;
class FilePanels;
struct NewWorkspace;

/// What the store reaches in the parts of the app built elsewhere (the interface language, the
/// region's number style, reminder notifications, the activity log's titles, the view kit's
/// formats). Every hook may be left empty: the store then does without it.
struct AppStoreHooks {
    /// Switches the interface language to the given code ("system", "en", "fr" ...).
    std::function<void(const std::string&)> useLanguage;
    /// Applies the stored number and date style after the language.
    std::function<void()> applyRegion;
    /// Replaces the pending reminder notifications with those of the store's saved books (its
    /// day, file and whether they are the demo books decide which).
    std::function<void(const AppStore&)> reschedule;
    /// The activity log's one-line title of a change set; without it, the history's description.
    std::function<QString(const ChangeSet&)> changeTitle;
    /// Tells the formats the books' reporting currency and its decimal places.
    std::function<void(const CurrencyCode&, int)> reportingCurrency;
    /// Sets the accent colour in use (the raw value of an `AccentColor`).
    std::function<void(const std::string&)> accent;
    /// Sets the appearance the windows are drawn in.
    std::function<void(AppearanceSetting)> appearance;
    /// The fixed "today" of the sample books, none for other books.
    std::function<std::optional<LocalDate>(const Workspace&)> pinnedToday;
    /// Posts a desktop notification of agent activity, when the setting it names
    /// ("notifyAgentWaiting", "notifyAgentReview") is on and the program is not the active one.
    std::function<void(const std::string& setting, const QString& title, const QString& body)> notifyAgents;
    /// Whether the books are the demo sample books.
    std::function<bool(const Workspace&)> isSample;
};

/// How a store is made: where its preferences live, whether this is a snapshot run, and its hooks.
struct AppStoreOptions {
    /// The preferences read and written; none: `Preferences::standard()`. Must outlive the store.
    Preferences* preferences = nullptr;
    bool snapshotRun = false;
    /// The language the command line asks for ("--language", or French with "--stress"), in
    /// place of the stored one, in any launch; never written to the preferences.
    std::optional<std::string> snapshotLanguage;
    /// Any argument of the process is "--snapshot", with or without a folder after it: the
    /// report screen then neither reads nor stores its remembered view settings.
    bool rendersSnapshots = false;
    AppStoreHooks hooks;
    /// Makes the update check, a child of `parent`; none: the build's own feed over the network.
    std::function<Updater*(Preferences&, bool snapshotRun, QObject* parent)> makeUpdater;
    /// Checks the passwords typed to unlock the app lock (see `AppLock`); none: the lock can
    /// neither lock nor be switched on. The program gives the login password check.
    std::function<void(TypedPassword, std::function<void(PasswordAnswer)>)> checkPassword;
    /// Asks for the login password when the lock is switched on; none: it cannot be switched on.
    std::function<void(const QString& reason, std::function<void(TypedPassword, std::function<void(PasswordAnswer)>)>,
                       std::function<void(bool)>)>
        askPassword;
    /// The panels in which the user picks books files; none: panels that ask nothing.
    std::shared_ptr<FilePanels> panels;
    /// The file manager that shows files and the trash; none: the desktop's own.
    std::shared_ptr<FileManager> fileManager;
    /// The program's data folder, which holds the demo books; empty: `AppFolders::data()`.
    std::filesystem::path supportFolder;
    /// The demo books fresh sample books are made of.
    SampleBooks samples;
};

/// The moment a system date picker takes for `date`: 12:00 on that day in this computer's time
/// zone.
[[nodiscard]] QDateTime pickerDate(LocalDate date);

/// One row of the preview of the recurring items due: the item's name, the run's date and its
/// amount in the reporting currency, positive when money comes in.
struct DueRecurringRow {
    std::string name;
    LocalDate date;
    Decimal amount;
    /// The run is posted or issued at once rather than made a draft.
    bool recordsAtOnce = false;
    friend bool operator==(const DueRecurringRow&, const DueRecurringRow&) = default;
};

// moc does not read concepts.
#ifndef Q_MOC_RUN
/// What a screen area remembers, as `AppStore::state` keeps it: a plain value with `==` and its
/// area's name, the folder of its screens under views/ (`static constexpr std::string_view area`).
template <typename S>
concept AreaState = std::default_initializable<S> && std::equality_comparable<S> && std::movable<S> && requires {
    { S::area } -> std::convertible_to<std::string_view>;
};
#endif

/// The application state of the window app: the open books and their file, what the window
/// shows, the user's interface preferences, and the one road by which edits reach the books:
/// `perform` and `update` run an edit on a copy, record it in the change history, publish it,
/// save it 0.4 s later through the file's guarded save and give it one undo step.
///
/// Main thread only. Every observed field has its own signal, emitted only when the value really
/// changes; the step that follows an assignment (writing a preference) runs on every assignment.
/// Timers and callbacks that outlive the moment hold the store through `QPointer`.
///
/// Undo steps live in a `QUndoGroup` with one `QUndoStack` per books file (books kept only in
/// memory get one by their id): the active stack is always that of the open books, so Undo never
/// offers a step of other books, and coming back to books brings their steps back.
class StoreFileWork;
class AgentNoticeWatch;

class AppStore : public QObject {
    Q_OBJECT
public:
    AppStore(Workspace workspace, std::optional<WorkspaceFile> file, AppStoreOptions options = {},
             QObject* parent = nullptr);
    ~AppStore() override;

    // Books and time.
    [[nodiscard]] const Workspace& workspace() const noexcept { return workspace_; }
    /// The open books as one shared state, made at the first ask after each change and shared by
    /// all who ask until the next: what a screen works out from them and keeps (rows, a panel's
    /// model, an index) holds them with it and reads them alone, so it stays whole when the open
    /// books move on before the screen has taken the change in (see `SharedBooks`).
    [[nodiscard]] SharedBooks books() const;
    [[nodiscard]] const std::optional<WorkspaceFile>& file() const noexcept { return file_; }
    [[nodiscard]] const SaveStatus& saveStatus() const noexcept { return saveStatus_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    void setToday(LocalDate day);
    /// True for books without a file, else for the demo sample books.
    [[nodiscard]] bool isSampleBooks() const;
    /// Whether the open books can only be read here (`WorkspaceFile::canOnlyRead`): no edit
    /// reaches them, none of their editors opens, and each attempt says so again with the way to
    /// change them, a copy elsewhere, so nothing typed is taken in only to fail its save.
    [[nodiscard]] bool canOnlyRead() const noexcept;
    /// Whether the open books are the demo sample books themselves, with or without a file:
    /// what the sidebar's "Sample books" notice stands for. New books not yet saved are not.
    [[nodiscard]] bool isDemoBooks() const;
    /// The change set of an agent that last touched the record, none when the last change in
    /// force was the user's. Answered from an index of the history built once per history.
    [[nodiscard]] const ChangeSet* agentMark(const Uuid& recordID) const;
    /// Whether a change in force edited the journal entry after it was first recorded.
    [[nodiscard]] bool wasEdited(const Uuid& entryID) const;
    /// The contact with that id, none for no id or an unknown one.
    [[nodiscard]] const Contact* contact(const std::optional<Uuid>& id) const;

    // Screens and navigation.
    [[nodiscard]] Screen screen() const noexcept { return screen_; }
    /// Shows `screen`, remembering the one left on the back stack (at most 50) and emptying the
    /// forward stack; showing the screen already shown remembers nothing.
    void setScreen(Screen screen);
    [[nodiscard]] const std::vector<Screen>& backStack() const noexcept { return backStack_; }
    [[nodiscard]] const std::vector<Screen>& forwardStack() const noexcept { return forwardStack_; }
    void goBack();
    void goForward();
    /// The dates the page in sight shows (a list's period, a report's period), set by that page
    /// each time it shows them, so that the chat says and asks about what the user sees; none
    /// for a page without a period. Showing another screen clears it.
    [[nodiscard]] const std::optional<DateRange>& shownPeriod() const noexcept { return shownPeriod_; }
    void setShownPeriod(std::optional<DateRange> period);
    /// Closes any editor sheet and shows the settings at `section`; for a task (`keysOnFirstField`)
    /// the keys go to the section's first field, else to the section list.
    void openSettings(SettingsSection section, bool keysOnFirstField = false);
    /// Shows the settings at the section last open, as Settings… does. With no books open (the
    /// welcome view shows) it shows the app's own settings over the welcome, at Language &
    /// region, and leaves the welcome as it is (`showAppSettings`).
    void showSettings();
    /// Shows the app's own settings (`sheets::AppSettings`) at `section`, one of theirs, over
    /// whatever the window shows.
    void showAppSettings(SettingsSection section);

    // What each screen area remembers between visits, and what other screens hand to an area's
    // screen when they open it (its tab, filters, top row, the record to select): one small
    // plain struct per area in store/state/<Area>State.h, not fields here, so that adding a
    // screen area adds a header there instead of changing this one and rebuilding everything
    // that includes it. The store keeps one value per area, made with the struct's initial
    // values on first use; what the whole window shares stays in fields below.

    /// The state of area `S`. The reference lives as long as the store and always shows the
    /// area's current state.
    template <AreaState S>
    [[nodiscard]] const S& state() const;
    /// Replaces the state of area `S`; tells `stateChanged(S::area)` only when it differs.
    template <AreaState S>
    void setState(S value);
    /// Runs `edit` on a copy of the state of area `S`, then `setState`s the copy.
    template <AreaState S, typename Edit>
    void editState(Edit&& edit);
    /// Calls `changed` after each real change of the state of area `S`, while `context` lives.
    template <AreaState S, typename F>
    QMetaObject::Connection onStateChanged(const QObject* context, F changed);

    // State that many screens hand to each other or that the window shows, so no one area's:
    // the entry selected, the reconciliation new entries join, the record to bring into view,
    // the offer to close the books.
    [[nodiscard]] const std::optional<Uuid>& selectedEntryID() const noexcept { return selectedEntryID_; }
    void setSelectedEntryID(std::optional<Uuid> id);
    [[nodiscard]] const std::optional<ReconcilingContext>& reconciling() const noexcept { return reconciling_; }
    void setReconciling(std::optional<ReconcilingContext> context);

    /// A record to bring into view on the screen being opened.
    [[nodiscard]] const std::optional<Uuid>& focusRecordID() const noexcept { return focusRecordID_; }
    void setFocusRecordID(std::optional<Uuid> value);
    /// A date through which the window offers to close the books.
    [[nodiscard]] const std::optional<LocalDate>& closeOffer() const noexcept { return closeOffer_; }
    void setCloseOffer(std::optional<LocalDate> value);

    // Window-level presentations.
    /// The new-books sheet is open.
    [[nodiscard]] const bool& isCreatingWorkspace() const noexcept { return isCreatingWorkspace_; }
    void setCreatingWorkspace(bool value);
    /// The welcome window is open. Outside a snapshot run it is also stored while it shows
    /// ("welcomeOpen", `AgentWorkspaces::welcomeMark`; the key is removed when it closes or the
    /// store ends), so that an agent server following this window knows it shows no books.
    [[nodiscard]] const bool& isWelcomeOpen() const noexcept { return isWelcomeOpen_; }
    void setWelcomeOpen(bool value);
    /// The command palette is open.
    [[nodiscard]] const bool& isCommandMenuOpen() const noexcept { return isCommandMenuOpen_; }
    void setCommandMenuOpen(bool value);
    /// The attention list is open.
    [[nodiscard]] const bool& isAttentionOpen() const noexcept { return isAttentionOpen_; }
    void setAttentionOpen(bool value);
    /// The books switcher is open.
    [[nodiscard]] const bool& isSwitcherOpen() const noexcept { return isSwitcherOpen_; }
    void setSwitcherOpen(bool value);
    /// The recent workspace whose move to the Trash is being confirmed; the trash sheet shows
    /// while it is set.
    [[nodiscard]] const std::optional<RecentWorkspace>& trashing() const noexcept { return trashing_; }
    void setTrashing(std::optional<RecentWorkspace> value);
    /// An agent's request to create books, shown in its sheet while set.
    [[nodiscard]] const std::optional<AgentWorkspaceRequest>& agentRequest() const noexcept { return agentRequest_; }
    void setAgentRequest(std::optional<AgentWorkspaceRequest> value);
    /// A program's request to connect, shown in its sheet while set.
    [[nodiscard]] const std::optional<AgentConnection>& connectionRequest() const noexcept {
        return connectionRequest_;
    }
    void setConnectionRequest(std::optional<AgentConnection> value);
    /// The unasked presentations the window holds back while the user types (`HeldAsk`), the
    /// first held first. One of a kind: a kind's ask set anew (another request, another alert)
    /// or cleared is no longer held, and the window decides again.
    [[nodiscard]] const std::vector<HeldAsk>& heldAsks() const noexcept { return heldAsks_; }
    [[nodiscard]] bool holdsAsk(UnaskedAsk kind) const;
    /// Holds back the ask of `ask.kind` and announces it: a toast that stays while it waits,
    /// titled as the ask is, whose "Review" opens it.
    void holdAsk(HeldAsk ask);
    /// Lets the held ask of `kind` show now: the user asked for it.
    void showHeldAsk(UnaskedAsk kind);

    // Welcome, help and workspaces.
    /// Opens the new-books sheet; every control that starts new books calls this.
    void newWorkspace();
    /// Closes any editor sheet and shows the help pages of the settings at `topic` (none: no
    /// topic).
    void openHelp(std::optional<std::string> topic);
    /// Opens help on the page that explains the screen shown (on the settings screen, the
    /// section shown); without one, on the list of pages.
    void openHelpForScreen();

    // Answers to agents.
    /// The user's answer to an agent's request for new books: the request leaves the waiting
    /// file and the sheet closes; with `create` the books are made in the documents folder's
    /// "Kelvo" folder and a toast offers to open them (an alert says why they could not be).
    void answerAgentRequest(const AgentWorkspaceRequest& request, bool create);
    /// The user's answer to a program asking to connect: the decision is kept (the request
    /// leaves the waiting file), the sheet closes and a toast says what the program may do.
    void answerConnection(const AgentConnection& connection, bool allow);
    /// Starts hearing agents' requests for new books (and the books they made at once, which a
    /// toast offers to open), then looks for a waiting request. Once per store; nothing in a
    /// snapshot run.
    void watchAgentWorkspaces();
    /// Starts hearing programs' requests to connect, then looks for a waiting one. Once per
    /// store; nothing in a snapshot run.
    void watchAgentConnections();
    /// Shows the oldest waiting request for new books, unless one is shown already or this is a
    /// snapshot run.
    void checkAgentRequests();
    /// Shows the newest waiting request to connect, unless one is shown already or this is a
    /// snapshot run.
    void checkConnectionRequests();

    /// The preferences the store reads and writes. Outlive the store.
    [[nodiscard]] Preferences& preferences() const noexcept { return *preferences_; }

    // Window, panels and messages.
    [[nodiscard]] bool isLaunching() const noexcept { return isLaunching_; }
    /// Whether the process was started with "--snapshot" (see `AppStoreOptions`).
    [[nodiscard]] bool rendersSnapshots() const noexcept { return rendersSnapshots_; }
    /// The moment times are told from ("2 hours ago", "yesterday"): now, and in a snapshot run
    /// noon of the books' today, so that no shot depends on the day it is rendered.
    [[nodiscard]] double toldFrom() const;
    void setLaunching(bool launching);
    [[nodiscard]] bool isSidebarCollapsed() const noexcept { return isSidebarCollapsed_; }
    [[nodiscard]] bool keepsSidebarOpen() const noexcept { return keepsSidebarOpen_; }
    [[nodiscard]] const std::optional<PageRoom>& pageRoom() const noexcept { return pageRoom_; }
    /// A different room lets the automatic rail come back (`keepsSidebarOpen` false).
    void setPageRoom(std::optional<PageRoom> room);
    [[nodiscard]] bool isChatOpen() const noexcept { return isChatOpen_; }
    /// The window shell makes room for the chat while it is open (`ChatRoom`).
    void setChatOpen(bool open);
    /// Folds or unfolds the sidebar for now, leaving the user's stored choice as it was (the
    /// window shell folds it to make room for the chat).
    void setSidebarCollapsed(bool collapsed);
    /// The split of a window `windowWidth` points wide.
    [[nodiscard]] ShellLayout shellLayout(double windowWidth) const;
    /// Folds or unfolds the sidebar; with `autoRail`, only keeps the full sidebar against the
    /// automatic rail until the page's room next changes.
    void toggleSidebar(bool autoRail);
    /// Folds or unfolds one sidebar section.
    void toggleSection(const std::string& title);
    [[nodiscard]] double chatPanelWidth() const noexcept { return chatPanelWidth_; }
    void setChatPanelWidth(double width);
    [[nodiscard]] const std::set<std::string>& collapsedSections() const noexcept { return collapsedSections_; }
    void setCollapsedSections(std::set<std::string> sections);
    /// The open editor sheet; assigning another case replaces it, none closes it. In books
    /// that can only be read here a sheet that changes them does not open: the notice that
    /// they can only be read comes back instead.
    [[nodiscard]] const std::optional<EditorSheet>& sheet() const noexcept { return sheet_; }
    void setSheet(std::optional<EditorSheet> sheet);
    [[nodiscard]] const std::optional<AlertMessage>& alert() const noexcept { return alert_; }
    void setAlert(std::optional<AlertMessage> alert);
    /// Shows `alert`, which says that the books shown stand in for books that could not be
    /// opened: once other books are opened it no longer holds, and they take it down.
    void setStandInAlert(AlertMessage alert);
    [[nodiscard]] const std::optional<Toast>& toast() const noexcept { return toast_; }
    /// Shows `toast` in place of the one shown; none: the one shown leaves. While a `firm` toast
    /// shows, another waits behind it and shows once it leaves (of the toasts that are not
    /// firm only the last set waits: it tells what is so now).
    void setToast(std::optional<Toast> toast);
    /// Takes away the toast `id` names, shown or waiting; none, or another toast: nothing.
    void withdrawToast(const std::optional<Uuid>& id);
    [[nodiscard]] const std::optional<Confirmation>& confirmation() const noexcept { return confirmation_; }
    void setConfirmation(std::optional<Confirmation> confirmation);
    /// Asks the window app for the preview window of a document (`previewRequested`); the
    /// store keeps nothing of it.
    void openPreview(const PreviewRequest& request);

    // Preferences and display.
    [[nodiscard]] AppearanceSetting appearance() const noexcept { return appearance_; }
    void setAppearance(AppearanceSetting appearance);
    [[nodiscard]] const std::string& accent() const noexcept { return accent_; }
    void setAccent(std::string accent);
    [[nodiscard]] const std::string& language() const noexcept { return language_; }
    void setLanguage(std::string language);
    [[nodiscard]] int formatVersion() const noexcept { return formatVersion_; }
    void setFormatVersion(int version);
    [[nodiscard]] const std::vector<std::string>& recentPaths() const noexcept { return recentPaths_; }
    void setRecentPaths(std::vector<std::string> paths);

    // Services owned by the store, made with it and living as long as it.
    [[nodiscard]] ReportAnalyst& analyst() const noexcept { return *analyst_; }
    [[nodiscard]] Updater& updater() const noexcept { return *updater_; }
    [[nodiscard]] AppLock& lock() const noexcept { return *lock_; }

    /// The file-name patterns the open and save panels offer for books files, one per
    /// extension a books file may have ("*.kelvo").
    [[nodiscard]] static QStringList ledgerTypes();

    // Edit path.
    using Body = std::function<void(Workspace&)>;
    /// Runs `body` through `update`; on an error sets `alert` titled `title` and gives false
    /// (in books that can only be read here the notice says it instead); `unasked`: the body
    /// runs by itself, not from something the user did (`AlertMessage::unasked`).
    bool perform(const QString& title, const Body& body, bool unasked = false);
    /// The one mutation of the books: runs `body` on a copy, records the change as the user's
    /// (as `recording` says), publishes the copy, schedules the save and registers one undo
    /// step. Rethrows the body's error with nothing changed. In books that can only be read
    /// here nothing runs: the notice comes back and the refusal is thrown.
    void update(const Body& body, ChangeRecording recording = {});
    /// The user's sentence for an error an edit threw.
    [[nodiscard]] QString describe(const std::exception& error) const;
    /// Declines the pending agent changes with these ids, in order; records no change set.
    void declinePending(const std::vector<Uuid>& ids);

    // Agents' work waiting for the user. Each approval runs on a copy through the change
    // history as a change by the agent (`via` "mcp" here, "chat" from a chat card), reviewed at
    // once, published once, saved and undoable like any edit.

    /// Approves the pending changes with these ids, in order; the first that fails stops the
    /// rest (those before it stay approved, without undo steps) and raises the alert. False
    /// when one failed; true otherwise, also for an empty list. A toast offers "Undo" of the
    /// last recorded change.
    bool approvePending(const std::vector<Uuid>& ids);
    /// Approves one pending change from a chat card, which shows the outcome: no toast, no
    /// alert; a failure changes nothing.
    CardOutcome approveFromChat(const Uuid& id);
    /// Applies the setup proposal with this id, takes it out of the proposals and notes it
    /// applied. False when there is none or applying fails (then an alert says why).
    bool applyProposal(const Uuid& id);
    /// Takes the setup proposal with this id out of the books and notes it discarded: no change
    /// set, no undo step, no toast; saved. Nothing but the save for an id no proposal has.
    void discardProposal(const Uuid& id);
    /// A new quote draft for the document editor: today's date, valid for 30 days, the next
    /// quote number, the reporting currency. Nothing is stored until the editor saves it.
    [[nodiscard]] BusinessDocument newQuote() const;

    // A chat reply's drafts, from its result cards (each one undoable step by the user), and the
    // question stored on the agent's changes of a turn.

    /// Posts the draft entry; the change set that recorded it, or the problem ("That draft is no
    /// longer waiting." or the books' own sentence). No alert: the card shows it.
    CardOutcome approveDraftEntry(const Uuid& id);
    /// Issues the draft invoice or bill (not a quote) and bills the plan terms due by today, in
    /// one step; answers as `approveDraftEntry`.
    CardOutcome approveDraftDocument(const Uuid& id);
    /// Asks before deleting the draft document; `then` runs after a deletion that went through.
    void declineDraftDocument(const Uuid& id, std::function<void()> then);
    /// Stores `prompt` on the chat's agent change sets from `since` (seconds since 2001) on that
    /// carry none yet, and schedules a save; nothing when none matches.
    void attachPrompt(const std::string& prompt, double since);
    /// Marks the agents' change sets with these ids reviewed and schedules a save: bookkeeping
    /// of the review, so no change set and no undo step. Nothing when none changes.
    void markReviewed(const std::vector<Uuid>& ids);

    // One-step operations of the screens on the books.

    /// Deletes the draft entry; the selection lets go of it. An entry that is not a draft is
    /// refused with an alert.
    void deleteDraft(const Uuid& id);
    /// Turns the quote into a draft invoice; a toast offers to edit the invoice as it was made.
    void acceptQuote(const Uuid& id);
    /// The runs of the recurring items (not paused, not reminders) due from their next day
    /// through `today`, after the closed-through date, in date order (the books' order of items
    /// within a day). Computed on every call.
    [[nodiscard]] std::vector<DueRecurringRow> dueRecurringPreview() const;
    /// Makes the entries and documents of every recurring item due through `today` as one edit
    /// and says what was made in an alert (also when nothing was due).
    void createDueRecurring();
    /// Saves, then copies the books file into its backups folder under the moment in UTC
    /// ("Books 2026-03-05T14-07-09Z.kelvo"). False for books without a file or when the copy
    /// fails (then an alert says why).
    bool backUpNow();
    /// Posts the draft entry as the user's edit; a refusal raises the alert "Couldn’t post".
    /// Whether it was posted.
    bool post(const Uuid& draftID);
    /// The account with this id, none when there is none. Answered from an index built once
    /// per state of the account list.
    [[nodiscard]] const Account* account(const Uuid& id) const;
    /// The books' accounts by id, built once per state of the account list, for view models
    /// that look accounts up per row.
    [[nodiscard]] const AccountIndex& accountIndex() const;
    /// The same index shared, for a view that keeps it past the books' next change.
    [[nodiscard]] std::shared_ptr<const AccountIndex> sharedAccountIndex() const;
    /// The entry's effect on cash (money accounts of type asset), none when it touches no cash
    /// account; see `AccountIndex::cashEffect`.
    [[nodiscard]] std::optional<Decimal> cashEffect(const JournalEntry& entry) const;
    /// The account that stands for the entry in a list; see `AccountIndex::mainAccount`.
    [[nodiscard]] const Account* mainAccount(const JournalEntry& entry) const;

    // Books files as files.

    /// The remembered books files that exist, each once, most recently opened first: the open
    /// file's summary from the books in memory (unsaved changes included), the others' read
    /// from their files once per state of the file (the file's name where it does not read).
    [[nodiscard]] std::vector<RecentWorkspace> recentWorkspaces() const;
    /// Closes the switcher and opens the `index`th row of `recentWorkspaces()`; nothing for an
    /// index outside them.
    void switchToRecent(int index);
    /// Takes the file out of the recent list (it stays on disk); the open file is left first.
    void removeFromList(const std::filesystem::path& path);
    /// Moves the books file, and with `backups` its backups folder, to the trash; the open
    /// file is left first. A toast offers to show the trash; a failure raises an alert.
    void moveToTrash(const std::filesystem::path& path, bool backups);
    /// Writes fresh demo books to the first free sample file and opens them.
    void openFreshSample();
    /// Asks where to save new books made as `choice` says, writes them and opens them. False
    /// when the user cancelled the panel; true otherwise, also when writing failed (an alert
    /// says why and the open books stay). Choosing the open books file replaces those books by
    /// the new ones, never the other way round.
    bool createWorkspace(const NewWorkspace& choice);
    /// Asks for a books file and merges its records and attachment files into the open books
    /// as one undoable edit; an alert says what was added and what differed.
    void importAndMerge();
    /// Asks where to write a copy of the open books as they are in memory, with their
    /// attachment files; the open books stay open. True when the books were written there.
    bool exportCopy();
    /// Shows the open books file in the file manager.
    void revealInFinder();
    /// Shows `file` (a recent workspace's books file) in the file manager.
    void reveal(const std::filesystem::path& file);
    /// Opens the statement import sheet on a new, empty statement file for the money account
    /// `bankID`, as given; without one for the first unarchived money account by code (compared
    /// as text, stably), or none when the books have none. Changes nothing in the books.
    void importStatement(std::optional<Uuid> bankID = std::nullopt);
    /// Asks for a broker trades file with the open panel and reads it (`openTrades`); a
    /// cancelled panel does nothing.
    void importTrades();
    /// Reads the trades file at `path` and opens the trades import sheet on it, on the
    /// investments screen; a file that can't be read, or holds fewer than two rows, shows the
    /// alert "Couldn’t read the file" instead and opens nothing.
    void openTrades(const std::filesystem::path& path);
    /// Asks for one books file with the open panel; none when the user cancels.
    [[nodiscard]] std::optional<std::filesystem::path> openPanel(const QString& title);

    // Questions asked before a step; each replaces the open prompt.

    /// Asks before deleting the draft entry; `then` runs after the confirmed deletion.
    void confirmDeleteDraft(const Uuid& id, std::function<void()> then = {});
    /// Asks before undoing the change sets: one set goes to the narrower prompts, several to
    /// "Undo all", none asks nothing.
    void confirmUndo(const std::vector<ChangeSet>& sets);
    /// Asks before undoing the change set; `force` overwrites later changes of its records.
    void confirmUndo(const Uuid& id, bool force);
    /// Asks before taking out of the books the entry that the change set `change` recorded,
    /// offering to void it instead where it may be voided.
    void confirmRemoveRecording(const JournalEntry& entry, const Uuid& change);

    // Saving and undo.
    /// Saves 0.4 s after the last call (books with a file only).
    void scheduleSave();
    /// Saves at once through the guarded save; merges what another program wrote meanwhile.
    /// Gives whether the books are now safely on disk (true also for books without a file).
    bool saveNow();
    /// Gives the change set an undo step in the open books' stack (none for the set that got
    /// the last one, so folded edits share one step), named in the Edit menu `shown`, else by
    /// `naming`, else by the title of the change it stands for; named again by `naming` (or that
    /// title) whenever the interface language changes. `naming` gives an empty text for a name
    /// it cannot find.
    void registerUndo(const ChangeSet& set, std::function<QString(const AppStore&)> naming = {},
                      const QString& shown = {});
    /// Names every step of the open books' stack again, in the interface language of the moment.
    void renameUndoSteps();
    /// Undoes the change set as a new change by the user; false, with an alert, when refused.
    /// The id is taken by value: callers hand the id of a set in the books it replaces.
    bool undoChange(Uuid setID, bool force);
    /// Undoes one record of a change set as a new change by the user (the ids may be those of
    /// the books it replaces, as above).
    void undoRecord(const std::string& recordID, Uuid setID, const QString& name);
    /// The group whose active stack the Edit menu's Undo and Redo follow. Owned by the store.
    [[nodiscard]] QUndoGroup* undoGroup() const noexcept { return undoGroup_; }
    /// The title of a change set as the activity log gives it.
    [[nodiscard]] QString changeTitle(const ChangeSet& set) const;

    /// Makes `file` the books opened last ("lastWorkspacePath") and the first of the recent
    /// paths, of which nine are kept.
    void remember(const WorkspaceFile& file);
    /// Today's backup of the open file (the real date, also for books with a pinned today),
    /// keeping the 30 newest; an alert when it fails. Nothing without a file.
    void backUp();
    /// Bills every payment-plan term due by `today` as one edit with one undo step, and says
    /// so in a toast whose action opens the invoices.
    void billDueTerms();

    // Opening and switching books, and the watch of the open file.

    /// Opens the books file at `path` and switches to it, unless it is the file already open
    /// (paths compared in their standardized form, symbolic links not resolved); a file that
    /// does not open leaves the open books as they are and says why in an alert.
    void open(const std::filesystem::path& path);
    /// The one road to other books: ends the welcome, saves the books being left, then takes
    /// `workspace` and `file` as the open books (their own undo stack becomes the active one),
    /// starts them on the overview with empty back and forward stacks, remembers the file,
    /// backs it up, watches it and bills the payment-plan terms due. Records no change set.
    /// When the books being left cannot be saved the switch stops: a confirmation names the
    /// reason, its destructive "Switch Anyway" drops the unsaved edits and switches, "Cancel"
    /// keeps them open. Gives whether the switch happened now.
    bool switchTo(Workspace workspace, std::optional<WorkspaceFile> file);
    /// `path` made absolute and standardized ("." and ".." taken out, symbolic links left): the
    /// form in which two paths of books files are compared.
    [[nodiscard]] static std::string standardizedPath(const std::filesystem::path& path);
    /// Whether `path` names the open books file, as standardized paths compare.
    [[nodiscard]] bool isOpenFile(const std::filesystem::path& path) const;
    /// Reads "recentWorkspaces" again (an MCP server process writes it too) and takes it when
    /// it differs from `recentPaths`.
    void reloadRecents();
    /// Closes the welcome window for good: outside a snapshot run "welcomed" is stored.
    void finishWelcome();

    /// Takes in what another program wrote to the open file since this store last read or
    /// wrote it, and tells the user what agents did. Without unsaved edits the books are
    /// replaced by the file's (no change set, no undo step, no save); with edits waiting to be
    /// saved (or whose save failed) the file's books are merged into these, the user's edits
    /// kept, and saved. A file that does not read, or that holds books of another id while
    /// edits wait, changes nothing here and is not read again until it changes. Costs one
    /// `stat` when the file is as last seen. Called by the watch every 1.5 s and by the chat
    /// after an agent's tool steps.
    void reloadIfChangedOnDisk();
    /// Moves `today` to the calendar date when it changed (not for the demo books, nor for
    /// books without a file) and bills the terms then due.
    void followTheDay();
    /// Tells the user, in a toast, that the books file has other names (hard links) that saves
    /// leave behind; `note` is the file layer's sentence.
    void noteOtherNames(const std::string& note);
    /// Tells the user, in a lasting toast that offers a copy, that the open books can only be read
    /// here (`WorkspaceFile::canOnlyRead`).
    void noteReadOnly();
    /// What books that can only be read here say when they open and at each step that would
    /// change them, in the interface language: why (their folder, or their file marked
    /// read-only) and the way out.
    [[nodiscard]] QString readOnlyNotice() const;
    /// What a control or command that would change books that can only be read here says of
    /// why it is off, in the interface language.
    [[nodiscard]] static QString readOnlyReason();
    /// What a control or command that works on the open books says of why it is off while no
    /// books are open (the welcome shows), in the interface language.
    [[nodiscard]] static QString noBooksReason();
    /// In books that can only be read here, says so again (`noteReadOnly`) and gives true: the
    /// step that asked must change nothing. False for books that can be saved.
    bool refusedAsOnlyReadable();

    /// The key of a history for the caches: count, last id, last set's undoneBy.
    [[nodiscard]] static std::string historyKey(const RecordList<ChangeSet>& history);
    /// The chat width stored under "chatWidth": 400 when missing or not above 0, else clamped.
    [[nodiscard]] static double storedChatWidth(const Preferences& preferences, bool snapshotRun);

Q_SIGNALS:
    void workspaceChanged();
    void fileChanged();
    void saveStatusChanged();
    void todayChanged();
    void screenChanged();
    void shownPeriodChanged();
    void backStackChanged();
    void forwardStackChanged();
    void selectedEntryIDChanged();
    /// The state of the area named `area` (its struct's `S::area`) really changed.
    void stateChanged(std::string_view area);
    void focusRecordIDChanged();
    void closeOfferChanged();
    void isCreatingWorkspaceChanged();
    void isWelcomeOpenChanged();
    void isCommandMenuOpenChanged();
    void isAttentionOpenChanged();
    void isSwitcherOpenChanged();
    void trashingChanged();
    void agentRequestChanged();
    void connectionRequestChanged();
    void heldAsksChanged();
    void reconcilingChanged();
    void isLaunchingChanged();
    void isSidebarCollapsedChanged();
    void keepsSidebarOpenChanged();
    void pageRoomChanged();
    void isChatOpenChanged();
    void chatPanelWidthChanged();
    void collapsedSectionsChanged();
    void sheetChanged();
    void alertChanged();
    void toastChanged();
    void confirmationChanged();
    void appearanceChanged();
    void accentChanged();
    void languageChanged();
    void formatVersionChanged();
    void recentPathsChanged();
    /// A screen asked for the preview window of `request`.
    void previewRequested(const PreviewRequest& request);

private:
    friend class ChangeCommand;

    // Switching: the steps after the save of the books left.
    void install(Workspace workspace, std::optional<WorkspaceFile> file);
    void askToSwitchWithoutSaving(Workspace workspace, std::optional<WorkspaceFile> file);
    void resetLedger();
    void startOnOverview();
    // The disk watch.
    void startWatching();
    void announceAgentNews(const AgentNews& news, const Workspace& loaded);
    // The ask of `kind` is no longer held (set anew, cleared, or opened): its toast goes. False
    // when none was; the readers of the held asks are the caller's to tell.
    bool dropHeld(UnaskedAsk kind);

    void setWorkspace(Workspace workspace);
    /// Takes in the books a merge with another program's write gave: published only where they
    /// differ from the books shown, so that a write that brings nothing new (the same books
    /// written again) builds no screen anew under the user's keys.
    void takeInMerged(Workspace merged);
    void setSaveStatus(SaveStatus status);
    // The failed status with `reason`, and its toast unless the save had failed already: its
    // button retries, or with `offerCopy` (the file can no longer take these books) exports a copy.
    // `happened`: what another program did to the file, when that is why nothing can be written,
    // in few words: the toast says it after "Save failed" while edits wait to be written, and
    // alone, as the status's reason too, while none do (the user saved nothing then).
    // `words` gives the reason and `happened` in the language of the moment: the status and
    // the toast say them again when the interface language changes.
    void failSave(SaveFailureWords words, bool wasFailed, bool offerCopy = false);
    // The failed status, and with `toast` its toast, in the language of the moment.
    void sayFailure(bool toast);
    /// A save landed, or other books are open: no retry waits, and the words of a failure go.
    void endSaveFailure();
    // Reads the books another program wrote and merges them into these; false (status failed)
    // when the file no longer reads.
    [[nodiscard]] bool mergeFromDisk(bool wasFailed);
    // Merges `onDisk`, which `reader` read, into these; false (status failed) for other books.
    [[nodiscard]] bool mergeLoaded(Workspace onDisk, WorkspaceFile reader, bool wasFailed);
    // Saving and the watch's reads off the main thread (see `StoreFileWork`): the timers start
    // them, `saveNow` and `reloadIfChangedOnDisk` take in one in flight before they act.
    struct BackgroundSave;
    struct DiskRead;
    void saveInBackground();
    void takeInBackgroundSave(BackgroundSave& job);
    // Starts the save asked for while a job was in flight.
    void saveIfAsked();
    void reloadInBackground();
    [[nodiscard]] std::optional<FileStatus> statusWorthReading() const;
    static void readDisk(DiskRead& read);
    void takeInDiskRead(DiskRead read, bool background);
    void noteConflicts(const std::vector<RecordChange>& conflicts, const std::vector<std::string>& parts);
    // Tells the user which of their numbers a merge moved on because the file on disk held them.
    void noteRenumbered(const std::vector<Renumbering>& renumbered);
    void activateStack();
    void showWithoutHistory(Screen screen);
    void runUndoStep(ChangeCommand& command);
    // Keeps where the records `set` removed stood in `before`, the books it was recorded from.
    void keepRemovedPlaces(const Workspace& before, const ChangeSet& set);
    // Those places of the set `setID`; none for a set recorded elsewhere or earlier.
    [[nodiscard]] std::span<const RecordPlace> placesRemovedBy(const Uuid& setID) const;
    // Drops the places of the set `setID` when the open books' history holds it wholly undone:
    // nothing can undo it again.
    void forgetPlacesOfUndone(const Uuid& setID);
    // Clears the open books' undo steps and the places kept for them: the books they were made
    // on are gone (written over, or their edits dropped).
    void dropUndoSteps();
    // The toast after an undo, whose button undoes the undo set `undoSetID`: "Redo", or "Undo"
    // when that set itself brought a change back (`redone`).
    void showRedoToast(const QString& text, const Uuid& undoSetID, bool redone = false);
    [[nodiscard]] std::string stackKey() const;
    void writePreference(std::string_view key, JSONValue value, bool skipInSnapshot);
    // The state of the area of type `type`, made by `make` on first use.
    [[nodiscard]] void* stateSlot(std::type_index type, std::shared_ptr<void> (*make)()) const;
    [[nodiscard]] static double now();
    // Workspace file commands: leaving the open file before it goes out of reach (false when
    // it is still open: the switch stopped or nothing else opened), fresh sample books at a
    // place other than `besides`, new books taking the open file's place, the save panel, and
    // the support folder of the demo books.
    [[nodiscard]] bool leave(const std::filesystem::path& path);
    void openFreshSample(const std::optional<std::string>& besides);
    void replaceOpenBooks(const Workspace& books, const WorkspaceFile& file);
    [[nodiscard]] std::optional<std::filesystem::path> savePanel(const QString& title, const QString& fileName);
    [[nodiscard]] std::filesystem::path supportFolder() const;
    [[nodiscard]] FilePanels& panels();
    [[nodiscard]] FileManager& fileManager();
    // The text of an error a step of an agent's operation threw: a tool's refusal as the window
    // words it, any other as `describe` does.
    [[nodiscard]] QString errorText(const std::exception& error) const;
    // Records the difference from `before` as a change by the agent `agent` through `via`,
    // marked reviewed; none when nothing changed.
    [[nodiscard]] std::optional<ChangeSet> recordAgentChange(Workspace& books, const Workspace& before,
                                                             const std::string& agent, const char* via);
    /// The id of the last posted entry of `books` dated after their opening date (the last
    /// one the transactions screen lists), none when there is none.
    [[nodiscard]] static std::optional<Uuid> lastPostedEntry(const Workspace& books);
    /// The paths stored under "recentWorkspaces", in their order.
    [[nodiscard]] static std::vector<std::string> storedRecentPaths(const Preferences& preferences);
    // The watch of agents' notices, made by the first `watch...` call; a child of the store.
    [[nodiscard]] AgentNoticeWatch& agentNotices();

    // The parts whose types this header only declares live in `held_` (AppStore.cpp defines
    // it), made with the store and living as long as it; the references below name each part.
    // A const member function reaches them writable through the reference: keep to reading.
    struct Held;
    std::unique_ptr<Held> held_;
    Workspace& workspace_;
    std::optional<WorkspaceFile>& file_;
    /// The books as last read from or written to the file: the base of a merge. A copy that
    /// shares every list with the books it was taken from.
    Workspace& base_;
    /// The one read or write of the open file in flight off the main thread.
    std::unique_ptr<StoreFileWork> fileWork_;
    /// A save was asked for while a job was in flight, or while `saveNow` ran.
    bool saveAgain_ = false;
    /// `saveNow` is taking in a job in flight: its finish starts nothing new.
    bool savingNow_ = false;
    /// Saves off the main thread refused in a row because another program wrote meanwhile.
    int backgroundAttempts_ = 0;
    /// Retries of a failed save since the last one that landed; the next waits the longer.
    int saveRetries_ = 0;
    /// The lasting toast that says the save fails, while it is the one the store set.
    std::optional<Uuid> saveFailureToast_;
    /// The lasting toast that says the books can only be read (`noteReadOnly`), the last one set.
    std::optional<Uuid> readOnlyToast_;
    /// Whether the toast shown is the one `id` names.
    [[nodiscard]] bool showsToast(const std::optional<Uuid>& id) const noexcept {
        return toast_ && id && toast_->id == *id;
    }
    /// The failure of the last save while none has landed since: its words and whether its way
    /// out is a copy saved elsewhere.
    struct SaveFailure {
        SaveFailureWords words;
        bool offerCopy = false;
    };
    std::optional<SaveFailure> saveFailure_;
    SaveStatus saveStatus_;
    LocalDate today_;
    /// Holds the core's today on the day the open books pin (the sample books), so that what
    /// the core reads as today is `today_`; none for books on the computer's date. Their changes
    /// are stamped with the time they are made all the same.
    std::unique_ptr<TodayPin> todayPin_;

    Screen screen_ = Screen::transactions;
    std::optional<DateRange> shownPeriod_;
    std::vector<Screen> backStack_;
    std::vector<Screen> forwardStack_;
    /// True only while going back or forward assigns the screen, which then remembers nothing.
    bool isMovingThroughHistory_ = false;
    /// One state per screen area, by the type of its struct; made on first use, each at a
    /// fixed address while the store lives.
    mutable std::map<std::type_index, std::shared_ptr<void>> states_;
    std::optional<Uuid> selectedEntryID_;
    std::optional<Uuid> focusRecordID_;
    std::optional<LocalDate> closeOffer_;
    bool isCreatingWorkspace_ = false;
    bool isWelcomeOpen_ = false;
    bool isCommandMenuOpen_ = false;
    bool isAttentionOpen_ = false;
    bool isSwitcherOpen_ = false;
    std::optional<RecentWorkspace>& trashing_;
    std::optional<AgentWorkspaceRequest>& agentRequest_;
    std::optional<AgentConnection>& connectionRequest_;
    std::vector<HeldAsk> heldAsks_;
    AgentNoticeWatch* agentNotices_ = nullptr;
    std::optional<ReconcilingContext> reconciling_;

    bool isLaunching_ = true;
    bool isSidebarCollapsed_ = false;
    bool keepsSidebarOpen_ = false;
    std::optional<PageRoom> pageRoom_;
    bool isChatOpen_ = false;
    double chatPanelWidth_ = 400;
    std::set<std::string> collapsedSections_;
    std::optional<EditorSheet> sheet_;
    std::optional<AlertMessage> alert_;
    /// The alert set by `setStandInAlert`, until other books are installed.
    std::optional<Uuid> standInAlert_;
    std::optional<Toast> toast_;
    /// The toasts set while a firm one showed, in the order they are to show.
    std::vector<Toast> waitingToasts_;
    std::optional<Confirmation> confirmation_;

    AppearanceSetting appearance_ = AppearanceSetting::dark;
    std::string accent_ = "blue";
    std::string language_ = "system";
    int formatVersion_ = 0;
    std::vector<std::string> recentPaths_;

    // Results computed from the history, with the `historyKey` they were computed from; a
    // reader whose history has another key computes them afresh.
    mutable std::string markKey_;
    mutable std::shared_ptr<const LastChangeIndex> marks_;
    mutable std::string editedKey_;
    mutable std::unordered_set<std::string> edited_;

    Preferences* preferences_;
    bool snapshotRun_;
    bool rendersSnapshots_;
    AppStoreHooks hooks_;

    // Children of the store.
    ReportAnalyst* analyst_ = nullptr;
    Updater* updater_ = nullptr;
    AppLock* lock_ = nullptr;

    QTimer saveTimer_;
    /// Tries a failed save again, sooner at first and then every few seconds, until it lands.
    QTimer retryTimer_;
    /// The 1.5 s tick of the disk watch; runs while a file is open.
    QTimer watchTimer_;
    /// The status of the open file when it last failed to read (or held other books while
    /// edits waited): not read again while it stays so.
    std::optional<FileStatus>& refusedFile_;

    std::shared_ptr<FilePanels> panels_;
    std::shared_ptr<FileManager> fileManager_;
    std::filesystem::path supportFolder_;
    SampleBooks samples_;
    /// The accounts by id, of the state of the account list it was built from.
    mutable std::shared_ptr<const AccountIndex> accountIndex_;
    /// The summaries of the recent files, by file state.
    WorkspaceSummaries& summaries_;
    QUndoGroup* undoGroup_;
    /// One stack per books file (or books id for books in memory), owned by the group.
    std::map<std::string, QUndoStack*> stacks_;
    std::optional<Uuid> lastRegisteredUndo_;
    /// Where the records stood that the sets recorded in this session removed, by the books'
    /// undo stack (`stackKey`) and set id, so that undoing a set puts them back in their places
    /// (the history keeps no positions). A set's places go once it is wholly undone, once its
    /// books' history no longer holds it, and with its books' undo steps.
    std::map<std::string, std::map<Uuid, std::vector<RecordPlace>>> removedPlaces_;
    /// The undo step now running, which `registerUndo` re-points instead of pushing a new one.
    ChangeCommand* runningCommand_ = nullptr;
    /// Set while the answer to a question runs: the edits it makes stand alone in the history.
    bool answering_ = false;
};

template <AreaState S>
const S& AppStore::state() const {
    return *static_cast<const S*>(stateSlot(typeid(S), [] { return std::shared_ptr<void>(std::make_shared<S>()); }));
}

template <AreaState S>
void AppStore::setState(S value) {
    // The state itself is never const: the store hands it out read-only.
    S& current = const_cast<S&>(state<S>());
    if (current == value) return;
    current = std::move(value);
    Q_EMIT stateChanged(S::area);
}

template <AreaState S, typename Edit>
void AppStore::editState(Edit&& edit) {
    S copy = state<S>();
    std::forward<Edit>(edit)(copy);
    setState(std::move(copy));
}

template <AreaState S, typename F>
QMetaObject::Connection AppStore::onStateChanged(const QObject* context, F changed) {
    return connect(this, &AppStore::stateChanged, context, [changed = std::move(changed)](std::string_view area) {
        if (area == S::area) changed();
    });
}

} // namespace kelvo
