#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/store/RecentWorkspace.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/history/AgentReview.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/records/ChangeSet.h"

#include "app/l10n/AppLanguage.h"
#include "app/l10n/Tr.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QPointer>
#include <QUndoCommand>
#include <QUndoGroup>
#include <QUndoStack>

#include "app/services/AppLock.h"
#include "app/services/BooksMerge.h"
#include "app/services/ReportAnalyst.h"
#include "app/services/Updater.h"
#include "app/store/ErrorTexts.h"
#include "app/store/StoreFileWork.h"
#include "app/store/state/InvestmentsState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/model/Colors.h"
#include "core/base/Error.h"
#include "core/books/SharedBooks.h"
#include "core/books/WorkspaceError.h"
#include "core/dates/TodayPin.h"
#include "core/documents/TermBilling.h"
#include "core/history/HistoryRecording.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/json/DecodingError.h"
#include "core/json/JsonError.h"
#include "core/money/Format.h"
#include "core/money/Money.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/toolbox/PendingChanges.h"

namespace kelvo {

/// One undo step: the change set it undoes. Its first `redo` is the push, which does nothing
/// (the change is already in the books); every later `undo` or `redo` undoes the set it points
/// at as a new change set, and the step is re-pointed at that new set, so Undo then Redo leaves
/// three change sets. The step keeps naming the change it was made for, so the Edit menu says
/// "Undo Recorded JE-0123" and then "Redo Recorded JE-0123", never the name of the undo in
/// between; it is named afresh, in the words of the moment, when the interface language
/// changes. A change undone outside the menu (its history row, the activity log) becomes a step
/// that starts undone, so the menu offers "Redo" with that change's name. Holds the store weakly.
class ChangeCommand : public QUndoCommand {
public:
    using Naming = std::function<QString(const AppStore&)>;

    /// Named `shown`, or by `naming` when that is empty.
    ChangeCommand(AppStore& store, const ChangeSet& set, Naming naming, const QString& shown)
        : QUndoCommand(shown.isEmpty() ? naming(store) : shown), store_(&store), setID_(set.id),
          naming_(std::move(naming)) {}

    void undo() override {
        if (startsUndone_) {
            startsUndone_ = false;
            return;
        }
        run();
    }
    /// The next `undo` only moves the stack below this step: its change is undone already.
    void startUndone() noexcept { startsUndone_ = true; }
    void redo() override {
        if (pushed_) {
            pushed_ = false;
            return;
        }
        run();
    }

    [[nodiscard]] const Uuid& setID() const noexcept { return setID_; }
    void repoint(const Uuid& setID) { setID_ = setID; }
    /// Names the step again from the books as they are, in the interface language of the
    /// moment; keeps its name when what named it is no longer in the books' history.
    void rename() {
        if (!store_) return;
        if (const QString name = naming_(*store_); !name.isEmpty()) setText(name);
    }

private:
    void run() {
        if (!store_) {
            setObsolete(true);
            return;
        }
        store_->runUndoStep(*this);
    }

    QPointer<AppStore> store_;
    Uuid setID_;
    Naming naming_;
    bool pushed_ = true;
    bool startsUndone_ = false;
};

namespace {

constexpr int saveDelayMilliseconds = 400;
constexpr int watchMilliseconds = 1500;
// A save that finds the file changed merges and tries again; another program writing between
// every load and save this often is taken as a failure rather than looping.
constexpr int saveAttempts = 4;
// A failed save (the books file locked by an agent's call, a full disk) is tried again after
// this, doubling with each retry up to the longest; the edits wait in memory meanwhile.
constexpr int firstRetryMilliseconds = 250;
constexpr int longestRetryMilliseconds = 5000;

std::string stringOr(const JSONValue& value, std::string fallback) {
    auto text = value.string();
    return text ? *text : std::move(fallback);
}

AppearanceSetting appearanceFrom(const JSONValue& value) {
    const std::string text = stringOr(value, "");
    if (text == "system") {
        return AppearanceSetting::system;
    }
    if (text == "light") {
        return AppearanceSetting::light;
    }
    return AppearanceSetting::dark;
}

const char* appearanceText(AppearanceSetting appearance) {
    switch (appearance) {
    case AppearanceSetting::system: return "system";
    case AppearanceSetting::light: return "light";
    case AppearanceSetting::dark: break;
    }
    return "dark";
}

// The stored accent's raw value as the kit reads it: "teal" is cyan, anything unknown blue.
std::string accentFrom(const JSONValue& value) {
    const std::optional<std::string> name = value.string();
    return std::string(enumName(accentFromStored(name ? std::optional<std::string_view>(*name) : std::nullopt)));
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// What happened when another program writes the books file again between every read and write.
// The books are named by their own name, as every other message names them, not by the file's.
QString keepsChanging(const std::string& books) {
    return kelvo::tr("Another program keeps changing “%@”. Try again in a moment.", books);
}

// Why the books file another program changed cannot be taken in: the sentence, what happened in
// a few words, and whether its way out is a copy saved elsewhere. `name` is the books' own name.
struct ReadingFailure {
    QString reason;
    QString happened;
    bool offerCopy = false;
};

ReadingFailure readingFailure(const std::exception& error, const std::string& name, const AppStore& store) {
    // A key given twice (a merge tool's or a hand edit's) is said by its place in the file, which
    // the user can mend there; the books shown are kept either way.
    if (const auto* decoding = dynamic_cast<const DecodingError*>(&error);
        decoding != nullptr && decoding->errorCase() == DecodingErrorCase::repeatedKey) {
        const QString key = text(decoding->path());
        return {kelvo::tr("Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values "
                          "would be lost. Your changes are kept here: save them under another name with Export a Copy.",
                          name, key),
                kelvo::tr("Another program changed “%@”, and it now gives “%@” twice.", name, key), true};
    }
    // So is a field's name written otherwise, whose value would be read as none.
    if (const auto* decoding = dynamic_cast<const DecodingError*>(&error);
        decoding != nullptr && decoding->errorCase() == DecodingErrorCase::respelledKey) {
        const QString key = text(decoding->path());
        return {kelvo::tr("Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter "
                          "case or with hidden marks, so its value would be lost. Your changes are kept here: save "
                          "them under another name with Export a Copy.",
                          name, key),
                kelvo::tr("Another program changed “%@”, and it now gives “%@”, a key written in other letter case or "
                          "with hidden marks.",
                          name, key),
                true};
    }
    if (dynamic_cast<const JsonError*>(&error) || dynamic_cast<const DecodingError*>(&error)) {
        // The parser's words name a byte; the user needs what happened and a way out.
        return {kelvo::tr("Another program changed “%@” on disk, and it no longer holds books. Your changes are "
                          "kept here: save them under another name with Export a Copy.",
                          name),
                kelvo::tr("Another program changed “%@”, and it no longer holds books.", name), true};
    }
    const QString said = store.describe(error);
    return {said, said, false};
}

// The words of a failed save, said each time in the language of the moment: for the exception
// it caught (a standard one), the store's description of it, or with the reader's words (the
// file another program changed); for a file that keeps changing, that.
SaveFailureWords describedWords(const AppStore& store, std::exception_ptr error) {
    return [&store, error = std::move(error)] {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            return SaveFailureText{store.describe(caught), std::nullopt};
        }
    };
}

SaveFailureWords readingWords(const AppStore& store, std::exception_ptr error, std::string name) {
    return [&store, error = std::move(error), name = std::move(name)] {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            const ReadingFailure failure = readingFailure(caught, name, store);
            return SaveFailureText{failure.reason, failure.happened};
        }
    };
}

SaveFailureWords keepsChangingWords(std::string name) {
    return [name = std::move(name)] {
        return SaveFailureText{kelvo::tr("Another program keeps changing the books file. Try again in a moment."),
                               keepsChanging(name)};
    };
}

// Whether a save failed because the books can only be read here: retrying cannot help, a copy
// elsewhere can.
bool onlyReadable(const std::exception& error) {
    const auto* refused = dynamic_cast<const WorkspaceError*>(&error);
    return refused != nullptr && refused->errorCase() == WorkspaceError::Case::readOnly;
}

// Assigns `value` to `field`; emits `signal` only when the value differs.
template <typename T>
void assign(AppStore& store, T& field, T value, void (AppStore::*signal)()) {
    const bool changed = !(field == value);
    field = std::move(value);
    if (changed) {
        (store.*signal)();
    }
}

// The name of a part of the books that is not a record, by its field in `Workspace`, for the
// alert that says both sides changed it; the field's own name for a part this list lacks.
QString partName(const std::string& field) {
    // Literal keys, so that the check of the translation tables sees each of them.
    if (field == "name") return kelvo::tr("books name");
    if (field == "reporting") return kelvo::tr("reporting currency");
    if (field == "rates") return kelvo::tr("exchange rates");
    if (field == "closedThrough") return kelvo::tr("closing date");
    if (field == "tax") return kelvo::tr("tax settings");
    if (field == "profile") return kelvo::tr("business profile");
    if (field == "numbering") return kelvo::tr("number series");
    if (field == "controlAccounts") return kelvo::tr("control accounts");
    if (field == "investmentSettings") return kelvo::tr("investment settings");
    if (field == "setup") return kelvo::tr("setup checklist");
    if (field == "agentSettings") return kelvo::tr("agent settings");
    if (field == "forecastSettings") return kelvo::tr("forecast settings");
    if (field == "valuation") return kelvo::tr("company valuation");
    if (field == "statementMappings") return kelvo::tr("statement layouts");
    if (field == "tradeMappings") return kelvo::tr("trade file layouts");
    return text(field);
}

} // namespace

struct AppStore::Held {
    Held(Workspace books, std::optional<WorkspaceFile> file)
        : workspace(std::move(books)), file(std::move(file)), base(workspace) {}

    Workspace workspace;
    std::optional<WorkspaceFile> file;
    Workspace base;
    /// `workspace` as a shared state, made by the first `books()` after each change.
    std::optional<SharedBooks> shared;
    std::optional<RecentWorkspace> trashing;
    std::optional<AgentWorkspaceRequest> agentRequest;
    std::optional<AgentConnection> connectionRequest;
    std::optional<FileStatus> refusedFile;
    WorkspaceSummaries summaries;
};

AppStore::AppStore(Workspace workspace, std::optional<WorkspaceFile> file, AppStoreOptions options, QObject* parent)
    : QObject(parent),
      held_(std::make_unique<Held>(std::move(workspace), std::move(file))),
      workspace_(held_->workspace),
      file_(held_->file),
      base_(held_->base),
      fileWork_(std::make_unique<StoreFileWork>(this)),
      trashing_(held_->trashing),
      agentRequest_(held_->agentRequest),
      connectionRequest_(held_->connectionRequest),
      preferences_(options.preferences ? options.preferences : &Preferences::standard()),
      snapshotRun_(options.snapshotRun),
      rendersSnapshots_(options.rendersSnapshots),
      hooks_(std::move(options.hooks)),
      refusedFile_(held_->refusedFile),
      panels_(std::move(options.panels)),
      fileManager_(std::move(options.fileManager)),
      supportFolder_(std::move(options.supportFolder)),
      samples_(std::move(options.samples)),
      summaries_(held_->summaries),
      undoGroup_(new QUndoGroup(this)) {
    isLaunching_ = !snapshotRun_;
    appearance_ = appearanceFrom(preferences_->value("appearance"));
    accent_ = accentFrom(preferences_->value("accent"));
    language_ = options.snapshotLanguage ? *options.snapshotLanguage : std::string(enumName(storedLanguage(*preferences_)));
    isSidebarCollapsed_ = preferences_->value("sidebarCollapsed").flag().value_or(false);
    chatPanelWidth_ = storedChatWidth(*preferences_, snapshotRun_);
    if (!snapshotRun_) {
        // The value is held: `array` points into it.
        const JSONValue stored = preferences_->value("collapsedSections");
        if (const auto* list = stored.array()) {
            for (const auto& item : *list) {
                if (auto name = item.string()) {
                    collapsedSections_.insert(*name);
                }
            }
        }
    }
    recentPaths_ = storedRecentPaths(*preferences_);
    analyst_ = new ReportAnalyst(*preferences_, this);
    updater_ = options.makeUpdater ? options.makeUpdater(*preferences_, snapshotRun_, this)
                                   : new Updater(*preferences_, Updater::Config::build(), snapshotRun_, {}, this);
    lock_ = new AppLock(*preferences_, std::move(options.checkPassword), std::move(options.askPassword), this);
    if (hooks_.reportingCurrency) {
        hooks_.reportingCurrency(workspace_.reporting, workspace_.reporting.minorUnits());
    }
    saveStatus_ = file_ ? SaveStatus::saved() : SaveStatus::notSaved();
    // Books that pin a day (the demo and the stress books, saved or not) open on it, as they do
    // when switched to, and the core reads it as today too; what is stamped keeps the time it
    // is made.
    const std::optional<LocalDate> pinned = hooks_.pinnedToday ? hooks_.pinnedToday(workspace_) : std::nullopt;
    if (pinned) {
        today_ = *pinned;
        todayPin_ = std::make_unique<TodayPin>(today_);
    } else if (hooks_.isSample && hooks_.isSample(workspace_) && hooks_.pinnedToday) {
        today_ = LocalDate::today();
    } else if (!file_) {
        today_ = LocalDate(2026, 10, 31);
    } else {
        today_ = LocalDate::today();
    }
    selectedEntryID_ = lastPostedEntry(workspace_);

    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(saveDelayMilliseconds);
    // The timer is the store's own member, so its tick can never outlive the store.
    connect(&saveTimer_, &QTimer::timeout, this, [self = QPointer<AppStore>(this)] {
        if (self) {
            self->saveInBackground();
        }
    });
    retryTimer_.setSingleShot(true);
    connect(&retryTimer_, &QTimer::timeout, this, [self = QPointer<AppStore>(this)] {
        if (self) self->saveInBackground();
    });
    activateStack();

    watchTimer_.setInterval(watchMilliseconds);
    connect(&watchTimer_, &QTimer::timeout, this, [self = QPointer<AppStore>(this)] {
        if (!self) return;
        self->reloadInBackground();
        if (self) self->followTheDay();
    });

    if (hooks_.useLanguage) {
        hooks_.useLanguage(language_);
    }
    if (hooks_.applyRegion) {
        hooks_.applyRegion();
    }
    // What the books file says as it opens, in the interface language just put in place.
    if (file_) {
        if (const std::optional<std::string> note = file_->otherNamesNote()) noteOtherNames(*note);
        if (file_->canOnlyRead()) noteReadOnly();
    }
    // The theme draws what the preferences hold from the first window on.
    if (hooks_.appearance) {
        hooks_.appearance(appearance_);
    }
    if (hooks_.accent) {
        hooks_.accent(accent_);
    }
    startWatching();
}

AppStore::~AppStore() {
    // A window that quits on its welcome window shows nothing any more: a server following it
    // serves the books the next launch opens.
    if (isWelcomeOpen_) writePreference("welcomeOpen", JSONValue(), true);
}

// MARK: - Fields

void AppStore::setWorkspace(Workspace workspace) {
    const bool currencyChanged = !(workspace.reporting == workspace_.reporting);
    const bool changed = !(workspace == workspace_);
    workspace_ = std::move(workspace);
    // Those who hold the state handed out keep it; the next to ask shares the new books.
    held_->shared.reset();
    if (hooks_.reportingCurrency && (currencyChanged || changed)) {
        hooks_.reportingCurrency(workspace_.reporting, workspace_.reporting.minorUnits());
    }
    // The books are republished also when nothing changed: screens take it as a refresh.
    Q_EMIT workspaceChanged();
}

void AppStore::takeInMerged(Workspace merged) {
    // A screen rebuilt under the keys would lose a press in flight (a button pressed by Space is
    // clicked on its release, which the rebuilt one never saw pressed).
    if (merged == workspace_) return;
    setWorkspace(std::move(merged));
}

void AppStore::setSaveStatus(SaveStatus status) {
    assign(*this, saveStatus_, std::move(status), &AppStore::saveStatusChanged);
}
void AppStore::setToday(LocalDate day) { assign(*this, today_, day, &AppStore::todayChanged); }
void AppStore::setSelectedEntryID(std::optional<Uuid> id) {
    assign(*this, selectedEntryID_, id, &AppStore::selectedEntryIDChanged);
}
void AppStore::setReconciling(std::optional<ReconcilingContext> context) {
    assign(*this, reconciling_, context, &AppStore::reconcilingChanged);
}
void AppStore::setFocusRecordID(std::optional<Uuid> value) {
    assign(*this, focusRecordID_, std::move(value), &AppStore::focusRecordIDChanged);
}
void AppStore::setCloseOffer(std::optional<LocalDate> value) {
    assign(*this, closeOffer_, std::move(value), &AppStore::closeOfferChanged);
}
void AppStore::setCreatingWorkspace(bool value) {
    assign(*this, isCreatingWorkspace_, std::move(value), &AppStore::isCreatingWorkspaceChanged);
}
void AppStore::setWelcomeOpen(bool value) {
    // Written whether or not the value changes: a key left by a run that crashed on the welcome
    // window goes at the next launch.
    writePreference("welcomeOpen", value ? AgentWorkspaces::welcomeMark() : JSONValue(), true);
    assign(*this, isWelcomeOpen_, std::move(value), &AppStore::isWelcomeOpenChanged);
}
void AppStore::setCommandMenuOpen(bool value) {
    assign(*this, isCommandMenuOpen_, std::move(value), &AppStore::isCommandMenuOpenChanged);
}
void AppStore::setAttentionOpen(bool value) {
    assign(*this, isAttentionOpen_, std::move(value), &AppStore::isAttentionOpenChanged);
}
void AppStore::setSwitcherOpen(bool value) {
    assign(*this, isSwitcherOpen_, std::move(value), &AppStore::isSwitcherOpenChanged);
}
void AppStore::setTrashing(std::optional<RecentWorkspace> value) {
    assign(*this, trashing_, std::move(value), &AppStore::trashingChanged);
}
// A held ask set anew or cleared is no longer held as its readers hear of the change (the window
// weighs the new one afresh, and never shows the one it replaces on the way); the readers of the
// held asks hear of it after.
void AppStore::setAgentRequest(std::optional<AgentWorkspaceRequest> value) {
    const bool let = !(agentRequest_ == value) && dropHeld(UnaskedAsk::agentRequest);
    assign(*this, agentRequest_, std::move(value), &AppStore::agentRequestChanged);
    if (let) Q_EMIT heldAsksChanged();
}
void AppStore::setConnectionRequest(std::optional<AgentConnection> value) {
    const bool let = !(connectionRequest_ == value) && dropHeld(UnaskedAsk::connection);
    assign(*this, connectionRequest_, std::move(value), &AppStore::connectionRequestChanged);
    if (let) Q_EMIT heldAsksChanged();
}

bool AppStore::holdsAsk(UnaskedAsk kind) const {
    return std::any_of(heldAsks_.begin(), heldAsks_.end(), [kind](const HeldAsk& held) { return held.kind == kind; });
}

void AppStore::holdAsk(HeldAsk ask) {
    (void)dropHeld(ask.kind);
    // Said where the keys are and reached by F6 while it waits; the attention centre lists it too.
    Toast toast;
    toast.symbol = ask.kind == UnaskedAsk::alert ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("sparkles");
    toast.text = ask.title ? ask.title() : QString();
    toast.actionTitle = kelvo::tr("Review");
    toast.action = [self = QPointer<AppStore>(this), kind = ask.kind] {
        if (self) self->showHeldAsk(kind);
    };
    toast.lasting = true;
    ask.toast = toast.id;
    heldAsks_.push_back(std::move(ask));
    setToast(std::move(toast));
    Q_EMIT heldAsksChanged();
}

void AppStore::showHeldAsk(UnaskedAsk kind) {
    if (dropHeld(kind)) Q_EMIT heldAsksChanged();
}

bool AppStore::dropHeld(UnaskedAsk kind) {
    const auto held = std::find_if(heldAsks_.begin(), heldAsks_.end(), [kind](const HeldAsk& ask) { return ask.kind == kind; });
    if (held == heldAsks_.end()) return false;
    const std::optional<Uuid> toast = held->toast;
    heldAsks_.erase(held);
    withdrawToast(toast);
    return true;
}

void AppStore::setLaunching(bool launching) { assign(*this, isLaunching_, launching, &AppStore::isLaunchingChanged); }

void AppStore::setChatPanelWidth(double width) {
    assign(*this, chatPanelWidth_, width, &AppStore::chatPanelWidthChanged);
    writePreference("chatWidth", JSONValue(width), true);
}

void AppStore::setCollapsedSections(std::set<std::string> sections) {
    assign(*this, collapsedSections_, std::move(sections), &AppStore::collapsedSectionsChanged);
    if (!snapshotRun_) {
        JSONValue::Array sorted; // a std::set is already in ascending order
        for (const auto& name : collapsedSections_) {
            sorted.emplace_back(name);
        }
        writePreference("collapsedSections", JSONValue(std::move(sorted)), true);
    }
}

// Sheets, alerts, toasts and confirmations are not comparable: every assignment tells the readers.
void AppStore::setSheet(std::optional<EditorSheet> sheet) {
    // With no books open (the welcome shows), nothing may reach the sample behind it unseen.
    if (sheet && isWelcomeOpen_ && !isTheAppsOwn(*sheet)) return;
    if (sheet && changesBooks(*sheet) && refusedAsOnlyReadable()) return;
    sheet_ = std::move(sheet);
    Q_EMIT sheetChanged();
}
void AppStore::setAlert(std::optional<AlertMessage> alert) {
    const bool let = (!alert || !alert_ || alert->id != alert_->id) && dropHeld(UnaskedAsk::alert);
    alert_ = std::move(alert);
    Q_EMIT alertChanged();
    if (let) Q_EMIT heldAsksChanged();
}
void AppStore::setStandInAlert(AlertMessage alert) {
    standInAlert_ = alert.id;
    setAlert(std::move(alert));
}
void AppStore::setToast(std::optional<Toast> toast) {
    if (toast && toast_ && toast_->firm && toast->id != toast_->id) {
        // The firm toast is read whole first. A toast that is not firm tells what is so now,
        // so it takes the place of one such waiting; firm ones each wait their turn.
        if (!toast->firm)
            std::erase_if(waitingToasts_, [](const Toast& waiting) { return !waiting.firm; });
        waitingToasts_.push_back(std::move(*toast));
        return;
    }
    if (toast && toast_ && toast->id != toast_->id &&
        std::any_of(heldAsks_.begin(), heldAsks_.end(), [this](const HeldAsk& held) { return held.toast == toast_->id; }) &&
        std::none_of(waitingToasts_.begin(), waitingToasts_.end(), [this](const Toast& waiting) { return waiting.id == toast_->id; })) {
        // The toast of a held ask comes back once the one that takes its place has gone: it
        // says what waits for as long as it waits, unless the user closes it.
        waitingToasts_.insert(waitingToasts_.begin(), std::move(*toast_));
    }
    if (!toast && !waitingToasts_.empty()) {
        toast = std::move(waitingToasts_.front());
        waitingToasts_.erase(waitingToasts_.begin());
    }
    toast_ = std::move(toast);
    Q_EMIT toastChanged();
}

void AppStore::withdrawToast(const std::optional<Uuid>& id) {
    if (!id) return;
    std::erase_if(waitingToasts_, [&](const Toast& waiting) { return waiting.id == *id; });
    if (showsToast(id)) setToast(std::nullopt);
}
void AppStore::setConfirmation(std::optional<Confirmation> confirmation) {
    if (confirmation) {
        // An answer is a step of its own: a removal made within seconds of the change that made
        // the record never folds into it (and cancels it out), so the undo the question promised
        // is there. Held weakly: a presenter may keep the callbacks past the store.
        const auto answered = [self = QPointer<AppStore>(this)](std::function<void()> action) -> std::function<void()> {
            if (!action) return action;
            return [self, action = std::move(action)] {
                struct Answering {
                    QPointer<AppStore> store;
                    bool was;
                    ~Answering() {
                        if (store) store->answering_ = was;
                    }
                } answering{self, self && self->answering_};
                if (self) self->answering_ = true;
                action();
            };
        };
        confirmation->action = answered(std::move(confirmation->action));
        if (confirmation->secondary) confirmation->secondary->action = answered(std::move(confirmation->secondary->action));
    }
    confirmation_ = std::move(confirmation);
    Q_EMIT confirmationChanged();
}

void AppStore::openPreview(const PreviewRequest& request) { Q_EMIT previewRequested(request); }

void AppStore::setAppearance(AppearanceSetting appearance) {
    assign(*this, appearance_, appearance, &AppStore::appearanceChanged);
    if (hooks_.appearance) {
        hooks_.appearance(appearance_);
    }
    writePreference("appearance", JSONValue(appearanceText(appearance_)), false);
}

void AppStore::setAccent(std::string accent) {
    assign(*this, accent_, std::move(accent), &AppStore::accentChanged);
    if (hooks_.accent) {
        hooks_.accent(accent_);
    }
    writePreference("accent", JSONValue(accent_), true);
}

void AppStore::setLanguage(std::string language) {
    const bool changed = language_ != language;
    // The notice that lasts while books can only be read is said again in the new language.
    const bool saysReadOnly = showsToast(readOnlyToast_);
    // So are the status and the toast of a save that fails.
    const bool saysFailure = showsToast(saveFailureToast_);
    language_ = std::move(language);
    // The system's own language list is not written: Qt's texts follow the language through
    // the translators the language hook installs.
    writePreference("language", JSONValue(language_), false);
    // The tables, the formats and the direction first: what the signal builds again (the whole
    // window) is built in the new language.
    if (hooks_.useLanguage) {
        hooks_.useLanguage(language_);
    }
    if (hooks_.applyRegion) {
        hooks_.applyRegion();
    }
    // The Edit menu names its steps in the new language too.
    renameUndoSteps();
    if (saysReadOnly) noteReadOnly();
    if (saveFailure_ && saveStatus_.isFailed()) sayFailure(saysFailure);
    if (changed) Q_EMIT languageChanged();
}

void AppStore::setFormatVersion(int version) {
    assign(*this, formatVersion_, version, &AppStore::formatVersionChanged);
}

void AppStore::openSettings(SettingsSection section, bool keysOnFirstField) {
    setSheet(std::nullopt);
    editState<SettingsState>([section, keysOnFirstField](SettingsState& state) {
        state.settingsSection = section;
        state.keysOnFirstField = keysOnFirstField;
    });
    setScreen(Screen::settings);
}

void AppStore::showSettings() {
    if (isWelcomeOpen_) {
        showAppSettings(SettingsSection::language);
        return;
    }
    setScreen(Screen::settings);
}

void AppStore::showAppSettings(SettingsSection section) {
    editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    setSheet(sheets::AppSettings{});
}

void* AppStore::stateSlot(std::type_index type, std::shared_ptr<void> (*make)()) const {
    auto it = states_.find(type);
    if (it == states_.end()) it = states_.emplace(type, make()).first;
    return it->second.get();
}

QStringList AppStore::ledgerTypes() {
    QStringList patterns;
    for (const std::string& extension : WorkspaceFile::openableExtensions()) {
        patterns.append(QStringLiteral("*.") + QString::fromStdString(extension));
    }
    return patterns;
}

void AppStore::setRecentPaths(std::vector<std::string> paths) {
    assign(*this, recentPaths_, std::move(paths), &AppStore::recentPathsChanged);
    JSONValue::Array list;
    for (const auto& path : recentPaths_) {
        list.emplace_back(path);
    }
    writePreference("recentWorkspaces", JSONValue(std::move(list)), false);
}

void AppStore::writePreference(std::string_view key, JSONValue value, bool skipInSnapshot) {
    if (skipInSnapshot && snapshotRun_) {
        return;
    }
    try {
        preferences_->set(key, std::move(value));
    } catch (const Error&) {
        // A preference that cannot be written costs only its memory across runs; the value in
        // use stays set.
    }
}

double AppStore::storedChatWidth(const Preferences& preferences, bool snapshotRun) {
    if (snapshotRun) {
        return 400;
    }
    const double stored = preferences.value("chatWidth").number().value_or(0);
    if (!(stored > 0) || !std::isfinite(stored)) {
        return 400;
    }
    return std::clamp(stored, 340.0, 640.0);
}

bool AppStore::isSampleBooks() const { return !file_ || isDemoBooks(); }

bool AppStore::isDemoBooks() const {
    if (hooks_.isSample && hooks_.isSample(workspace_)) return true;
    // The stress books stand in for the demo books in stress runs and keep their fixed day:
    // they are sample books too. Any other books, saved or not, are the user's own.
    return hooks_.pinnedToday && hooks_.pinnedToday(workspace_).has_value();
}

SharedBooks AppStore::books() const {
    if (!held_->shared) held_->shared.emplace(workspace_);
    return *held_->shared;
}

const Contact* AppStore::contact(const std::optional<Uuid>& id) const {
    if (!id) {
        return nullptr;
    }
    for (const Contact& contact : workspace_.contacts) {
        if (contact.id == *id) {
            return &contact;
        }
    }
    return nullptr;
}

const ChangeSet* AppStore::agentMark(const Uuid& recordID) const {
    std::string key = historyKey(workspace_.history);
    if (!marks_ || key != markKey_) {
        marks_ = std::make_shared<const LastChangeIndex>(workspace_);
        markKey_ = std::move(key);
    }
    return marks_->agentMark(recordID);
}

bool AppStore::wasEdited(const Uuid& entryID) const {
    std::string key = historyKey(workspace_.history);
    if (key != editedKey_) {
        edited_.clear();
        // Edited: changed from posted to posted by a change in force that is not itself an
        // undo. Posting a draft, voiding and restoring change the status and do not count.
        for (const ChangeSet& set : workspace_.history) {
            if (set.isUndone() || set.undoes) continue;
            for (const RecordChange& change : set.changes) {
                if (change.collection != "entries" || !change.before || !change.after || edited_.contains(change.id))
                    continue;
                const std::optional<JournalEntry> before = readRecordImage<JournalEntry>(*change.before);
                if (!before || before->status != EntryStatus::posted) continue;
                const std::optional<JournalEntry> after = readRecordImage<JournalEntry>(*change.after);
                if (after && after->status == EntryStatus::posted) edited_.insert(change.id);
            }
        }
        editedKey_ = std::move(key);
    }
    return edited_.contains(entryID.toString());
}

std::string AppStore::historyKey(const RecordList<ChangeSet>& history) {
    std::string key = std::to_string(history.size()) + "-";
    if (!history.empty()) {
        key += history.back().id.toString();
        key += "-";
        if (history.back().undoneBy) {
            key += history.back().undoneBy->toString();
        }
    } else {
        key += "-";
    }
    return key;
}

double AppStore::now() { return Clock::now(); }

double AppStore::toldFrom() const { return rendersSnapshots_ ? today_.utcDate() + 12 * 3600 : now(); }

std::optional<Uuid> AppStore::lastPostedEntry(const Workspace& books) {
    // The entry the transactions screen opens on: one it lists, so an entry an agent dated
    // before the books start, stored last, does not open the screen on an empty month.
    const LocalDate opening = openingDay(books);
    for (std::size_t i = books.entries.size(); i-- > 0;) {
        const JournalEntry& entry = books.entries[i];
        if (entry.status == EntryStatus::posted && opening < entry.date) return entry.id;
    }
    return std::nullopt;
}

std::vector<std::string> AppStore::storedRecentPaths(const Preferences& preferences) {
    std::vector<std::string> paths;
    const JSONValue recent = preferences.value("recentWorkspaces");
    if (const auto* list = recent.array()) {
        for (const auto& item : *list) {
            if (auto path = item.string()) {
                paths.push_back(*path);
            }
        }
    }
    return paths;
}

// MARK: - Navigation

namespace {
constexpr std::size_t backStackLimit = 50;
}

void AppStore::setScreen(Screen screen) {
    const Screen old = screen_;
    // Cleared before the new screen is told, so that it sets its own period once it shows.
    if (screen != old) setShownPeriod(std::nullopt);
    assign(*this, screen_, screen, &AppStore::screenChanged);
    if (screen != Screen::investments) {
        editState<InvestmentsState>([](InvestmentsState& state) { state.investmentsAccountID.reset(); });
    }
    if (screen == old || isMovingThroughHistory_) {
        return;
    }
    backStack_.push_back(old);
    if (backStack_.size() > backStackLimit) {
        backStack_.erase(backStack_.begin());
    }
    Q_EMIT backStackChanged();
    if (!forwardStack_.empty()) {
        forwardStack_.clear();
        Q_EMIT forwardStackChanged();
    }
}

void AppStore::setShownPeriod(std::optional<DateRange> period) {
    assign(*this, shownPeriod_, period, &AppStore::shownPeriodChanged);
}

void AppStore::showWithoutHistory(Screen screen) {
    isMovingThroughHistory_ = true;
    setScreen(screen);
    isMovingThroughHistory_ = false;
}

void AppStore::goBack() {
    if (backStack_.empty()) {
        return;
    }
    const Screen target = backStack_.back();
    backStack_.pop_back();
    Q_EMIT backStackChanged();
    forwardStack_.push_back(screen_);
    Q_EMIT forwardStackChanged();
    showWithoutHistory(target);
}

void AppStore::goForward() {
    if (forwardStack_.empty()) {
        return;
    }
    const Screen target = forwardStack_.back();
    forwardStack_.pop_back();
    Q_EMIT forwardStackChanged();
    backStack_.push_back(screen_);
    Q_EMIT backStackChanged();
    showWithoutHistory(target);
}

// MARK: - Window shell

void AppStore::setSidebarCollapsed(bool collapsed) {
    assign(*this, isSidebarCollapsed_, collapsed, &AppStore::isSidebarCollapsedChanged);
}

void AppStore::setPageRoom(std::optional<PageRoom> room) {
    const bool changed = !(room == pageRoom_);
    assign(*this, pageRoom_, room, &AppStore::pageRoomChanged);
    if (changed) {
        assign(*this, keepsSidebarOpen_, false, &AppStore::keepsSidebarOpenChanged);
    }
}

ShellLayout AppStore::shellLayout(double windowWidth) const {
    return kelvo::shellLayout(
        windowWidth, ShellState{pageRoom_, isSidebarCollapsed_, keepsSidebarOpen_, isChatOpen_, chatPanelWidth_});
}

void AppStore::toggleSidebar(bool autoRail) {
    if (autoRail) {
        assign(*this, keepsSidebarOpen_, true, &AppStore::keepsSidebarOpenChanged);
        return;
    }
    setSidebarCollapsed(!isSidebarCollapsed_);
    writePreference("sidebarCollapsed", JSONValue(isSidebarCollapsed_), false);
}

void AppStore::toggleSection(const std::string& title) {
    std::set<std::string> sections = collapsedSections_;
    if (!sections.erase(title)) {
        sections.insert(title);
    }
    setCollapsedSections(std::move(sections));
}

void AppStore::setChatOpen(bool open) { assign(*this, isChatOpen_, open, &AppStore::isChatOpenChanged); }

// MARK: - Edit path

void AppStore::update(const Body& body, ChangeRecording recording) {
    if (refusedAsOnlyReadable()) {
        // Republished unchanged: a control that showed the refused edit shows the books again.
        Q_EMIT workspaceChanged();
        throw WrittenError(readOnlyNotice().toStdString());
    }
    const Workspace before = workspace_;
    Workspace working = workspace_;
    body(working);
    recording.alone = recording.alone || answering_;
    std::optional<ChangeSet> set = recordChange(working, before, ChangeAuthor::user(), now(), std::move(recording));
    setWorkspace(std::move(working));
    scheduleSave();
    if (set) {
        keepRemovedPlaces(before, *set);
        registerUndo(*set);
    }
}

bool AppStore::perform(const QString& title, const Body& body, bool unasked) {
    try {
        update(body);
        return true;
    } catch (const std::exception& error) {
        // Books that can only be read here have said so in their notice, with the way out.
        if (!canOnlyRead())
            setAlert(AlertMessage{Uuid::random(), kelvo::tr(title.toStdString()), describe(error), unasked});
        return false;
    }
}

QString AppStore::describe(const std::exception& error) const {
    // Every error of the core says how it is worded, in the terms of these books; anything
    // else carries its own complete sentence.
    if (const auto* e = dynamic_cast<const Error*>(&error))
        return errorSentenceText(e->sentence(), ErrorSentenceBooks::of(workspace_));
    return QString::fromUtf8(error.what());
}

void AppStore::declinePending(const std::vector<Uuid>& ids) {
    if (refusedAsOnlyReadable()) return;
    Workspace copy = workspace_;
    for (const Uuid& id : ids) {
        decline(copy, id);
    }
    setWorkspace(std::move(copy));
    scheduleSave();
}

// MARK: - Saving

void AppStore::scheduleSave() {
    if (!file_) {
        return;
    }
    setSaveStatus(SaveStatus::saving());
    saveTimer_.start(); // restarts a pending save: a burst of edits gives one write
}

// What a save off the main thread did: wrote the books, found another program's write (and
// read it, for the merge), or failed.
struct AppStore::BackgroundSave {
    Workspace books;
    WorkspaceFile file;
    bool wasFailed = false;
    enum class Outcome { saved, changed, failed } outcome = Outcome::failed;
    BooksSaved saved;
    std::optional<WorkspaceFile> reader;
    std::optional<Workspace> onDisk;
    std::exception_ptr error;

    // The same steps as `saveNow`'s first attempt, on copies only: it runs on a worker thread.
    void run() {
        try {
            const bool seen = file.lastSeen().has_value();
            if (seen && !file.exists()) {
                saved = file.save(books, WorkspaceFile::SaveMode::overwrite);
                outcome = Outcome::saved;
                return;
            }
            if (!(seen && file.changedOnDisk())) {
                saved = file.save(books);
                outcome = Outcome::saved;
                return;
            }
        } catch (const WorkspaceError& e) {
            if (e.errorCase() != WorkspaceError::Case::changedOnDisk) {
                error = std::current_exception();
                return;
            }
        } catch (...) {
            error = std::current_exception();
            return;
        }
        // Another program wrote the file: read what it wrote, through a copy, for the merge.
        reader = file;
        try {
            onDisk = reader->load();
            outcome = Outcome::changed;
        } catch (...) {
            error = std::current_exception();
        }
    }
};

void AppStore::saveInBackground() {
    saveTimer_.stop();
    if (!file_) return;
    if (fileWork_->busy() || savingNow_) {
        // One write at a time: this one follows when the one in flight is taken in.
        saveAgain_ = true;
        return;
    }
    saveAgain_ = false;
    auto job = std::make_shared<BackgroundSave>(BackgroundSave{workspace_, *file_, saveStatus_.isFailed()});
    fileWork_->start([job] { job->run(); }, [this, job] {
        takeInBackgroundSave(*job);
        saveIfAsked();
    });
}

void AppStore::saveIfAsked() {
    if (saveAgain_ && !savingNow_) saveInBackground();
}

void AppStore::takeInBackgroundSave(BackgroundSave& job) {
    switch (job.outcome) {
    case BackgroundSave::Outcome::saved:
        backgroundAttempts_ = 0;
        *file_ = std::move(job.file);
        base_ = std::move(job.books);
        endSaveFailure();
        if (!job.saved.note.empty()) noteOtherNames(job.saved.note);
        if (hooks_.reschedule) hooks_.reschedule(*this);
        if (workspace_ == base_) {
            setSaveStatus(SaveStatus::saved());
        } else if (!saveTimer_.isActive()) {
            // Edited while the write ran, and that edit's pause is over: write again.
            saveAgain_ = true;
        }
        return;
    case BackgroundSave::Outcome::changed:
        if (!mergeLoaded(std::move(*job.onDisk), std::move(*job.reader), job.wasFailed)) return;
        if (++backgroundAttempts_ >= saveAttempts) {
            backgroundAttempts_ = 0;
            failSave(keepsChangingWords(workspace_.name), job.wasFailed);
            return;
        }
        saveAgain_ = true;
        return;
    case BackgroundSave::Outcome::failed:
        backgroundAttempts_ = 0;
        try {
            std::rethrow_exception(job.error);
        } catch (const std::exception& error) {
            // The reader is there once the write found another program's file and read it.
            if (job.reader) {
                failSave(readingWords(*this, std::current_exception(), workspace_.name), job.wasFailed,
                         readingFailure(error, workspace_.name, *this).offerCopy);
            } else {
                failSave(describedWords(*this, std::current_exception()), job.wasFailed, onlyReadable(error));
            }
        }
        return;
    }
}

bool AppStore::saveNow() {
    saveTimer_.stop();
    if (!file_) {
        return true;
    }
    // A write or read in flight is taken in first; it starts nothing new while this runs.
    savingNow_ = true;
    fileWork_->settle();
    savingNow_ = false;
    saveAgain_ = false;
    if (!file_) {
        return true;
    }
    // Books that can only be read here take no edit, so while they stand saved there is nothing
    // to write, and a write would only fail (switching books or quitting would then ask about
    // changes there are none of).
    if (canOnlyRead() && saveStatus_ == SaveStatus::saved()) return true;
    const bool wasFailed = saveStatus_.isFailed();
    for (int attempt = 0; attempt < saveAttempts; ++attempt) {
        try {
            const bool seen = file_->lastSeen().has_value();
            BooksSaved saved;
            if (seen && !file_->exists()) {
                // The file was removed: there is no one's change to keep, so write it afresh.
                saved = file_->save(workspace_, WorkspaceFile::SaveMode::overwrite);
            } else if (seen && file_->changedOnDisk()) {
                // Asking first spares encoding the books for a save the guard would refuse.
                if (!mergeFromDisk(wasFailed)) {
                    return false;
                }
                continue;
            } else {
                saved = file_->save(workspace_);
            }
            base_ = workspace_;
            setSaveStatus(SaveStatus::saved());
            endSaveFailure();
            // The file's other names (hard links) kept the books as they were: say so once.
            if (!saved.note.empty()) noteOtherNames(saved.note);
            if (hooks_.reschedule) {
                hooks_.reschedule(*this);
            }
            return true;
        } catch (const WorkspaceError& error) {
            if (error.errorCase() != WorkspaceError::Case::changedOnDisk) {
                failSave(describedWords(*this, std::current_exception()), wasFailed, onlyReadable(error));
                return false;
            }
        } catch (const std::exception& error) {
            failSave(describedWords(*this, std::current_exception()), wasFailed);
            return false;
        }
        // The file changed between the question and the write.
        if (!mergeFromDisk(wasFailed)) {
            return false;
        }
    }
    failSave(keepsChangingWords(workspace_.name), wasFailed);
    return false;
}

bool AppStore::mergeFromDisk(bool wasFailed) {
    // Another program wrote the file since this store last read or wrote it: read what it
    // wrote and merge, never writing over a change not seen. A file that no longer reads
    // (broken, or of a newer version) is left alone and the edits stay in memory.
    // The file is read through a copy, so that the open file goes on knowing the state it
    // last had: books that are refused below must not pass as seen, or the next save would
    // write over them.
    WorkspaceFile reader = *file_;
    Workspace onDisk;
    try {
        onDisk = reader.load();
    } catch (const std::exception& error) {
        failSave(readingWords(*this, std::current_exception(), workspace_.name), wasFailed,
                 readingFailure(error, workspace_.name, *this).offerCopy);
        return false;
    }
    return mergeLoaded(std::move(onDisk), std::move(reader), wasFailed);
}



bool AppStore::mergeLoaded(Workspace onDisk, WorkspaceFile reader, bool wasFailed) {
    if (onDisk.id != base_.id) {
        // Books of another id are not a later state of these books: merging would take their
        // name and drop every record of the user's that is not there. They stay on disk, the
        // edits stay here.
        failSave(
            [name = workspace_.name] {
                return SaveFailureText{
                    kelvo::tr("Another program put other books in “%@”. Your changes are kept here: save them elsewhere "
                              "with Export a Copy.",
                              name),
                    kelvo::tr("Another program put other books in “%@”.", name)};
            },
            wasFailed);
        return false;
    }
    *file_ = std::move(reader);
    BooksMergeResult merged = mergeBooks(base_, workspace_, onDisk);
    base_ = std::move(onDisk);
    takeInMerged(std::move(merged.books));
    noteConflicts(merged.conflicts, merged.partConflicts);
    noteRenumbered(merged.renumbered);
    return true;
}

void AppStore::failSave(SaveFailureWords words, bool wasFailed, bool offerCopy) {
    saveFailure_ = SaveFailure{std::move(words), offerCopy};
    // The words stay while the save fails: told on the first failure, and again after a
    // failed retry when another toast took their place and left.
    sayFailure(!(wasFailed && toast_));
    if (file_) retryTimer_.start(std::min(firstRetryMilliseconds << std::min(saveRetries_++, 8), longestRetryMilliseconds));
}

void AppStore::sayFailure(bool toast) {
    const SaveFailureText said = saveFailure_->words();
    // With nothing of the user's waiting to be written, no save of theirs failed: another
    // program's change is all there is to say.
    const bool unsaved = !(workspace_ == base_);
    setSaveStatus(SaveStatus::failed(said.happened && !unsaved ? *said.happened : said.reason));
    if (!toast) return;
    const bool offerCopy = saveFailure_->offerCopy;
    Toast shown;
    shown.symbol = QStringLiteral("exclamationmark.triangle");
    shown.text = said.happened && !unsaved ? *said.happened : kelvo::tr("Save failed · %@", said.happened.value_or(said.reason));
    shown.actionTitle = offerCopy ? kelvo::tr("Export a Copy…") : kelvo::tr("Retry");
    shown.action = [self = QPointer<AppStore>(this), offerCopy] {
        if (!self) return;
        if (offerCopy) {
            self->exportCopy();
            return;
        }
        // At once, off the main thread: the file may still be locked for a while.
        self->saveRetries_ = 0;
        self->retryTimer_.stop();
        self->saveInBackground();
    };
    shown.lasting = true;
    saveFailureToast_ = shown.id;
    setToast(std::move(shown));
}

void AppStore::endSaveFailure() {
    saveRetries_ = 0;
    retryTimer_.stop();
    withdrawToast(saveFailureToast_);
    saveFailureToast_.reset();
    saveFailure_.reset();
}

void AppStore::noteConflicts(const std::vector<RecordChange>& conflicts, const std::vector<std::string>& parts) {
    if (conflicts.empty() && parts.empty()) {
        return;
    }
    QStringList names;
    for (const RecordChange& change : conflicts) {
        if (std::optional<std::string> label = recordLabel(change)) {
            names << text(*label);
        } else {
            // A single value of the books, or one of its parts ("profile.legalName").
            names << partName(change.id.substr(0, change.id.find('.')));
        }
    }
    for (const std::string& part : parts) {
        names << partName(part);
    }
    names.removeDuplicates();
    setAlert(AlertMessage{
        Uuid::random(), kelvo::tr("Changed in two places"),
        kelvo::tr(
            "An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.",
            names.join(QStringLiteral(", "))),
        true});
}

void AppStore::noteRenumbered(const std::vector<Renumbering>& renumbered) {
    if (renumbered.empty()) {
        return;
    }
    QStringList moves;
    for (const Renumbering& renumbering : renumbered) {
        moves << text(renumbering.from) + QStringLiteral(" \u2192 ") + text(renumbering.to);
    }
    Toast toast;
    toast.symbol = QStringLiteral("exclamationmark.triangle");
    toast.text = kelvo::tr("Another program used the same numbers meanwhile, so yours moved on: %@",
                           moves.join(QStringLiteral(", ")));
    // Read before the news of the agents' later work, which keeps coming while they write.
    toast.firm = true;
    setToast(std::move(toast));
}

// MARK: - Undo

std::string AppStore::stackKey() const {
    return file_ ? file_->path().lexically_normal().string() : "memory:" + workspace_.id.toString();
}

void AppStore::activateStack() {
    const std::string key = stackKey();
    auto it = stacks_.find(key);
    if (it == stacks_.end()) {
        auto* stack = new QUndoStack(undoGroup_);
        it = stacks_.emplace(key, stack).first;
    }
    undoGroup_->setActiveStack(it->second);
    // Steps of books shown again are named in the language of the moment.
    renameUndoSteps();
}

QString AppStore::changeTitle(const ChangeSet& set) const {
    return hooks_.changeTitle ? hooks_.changeTitle(set) : ChangeTexts::changeTitle(workspace_, set);
}

namespace {

const ChangeSet* setWithID(const Workspace& books, const Uuid& id) {
    for (std::size_t i = books.history.size(); i-- > 0;)
        if (books.history[i].id == id) return &books.history[i];
    return nullptr;
}

} // namespace

void AppStore::registerUndo(const ChangeSet& set, std::function<QString(const AppStore&)> naming, const QString& shown) {
    QUndoStack* stack = undoGroup_->activeStack();
    if (!stack || set.id == lastRegisteredUndo_) {
        return;
    }
    lastRegisteredUndo_ = set.id;
    if (runningCommand_) {
        // Inside an undo or redo step: the step now stands for the new set.
        runningCommand_->repoint(set.id);
        return;
    }
    // An undo made elsewhere is named as the menu names the change it took back, and stands
    // undone when it left that change undone: "Redo Recorded JE-0123", not "Undo Undid: …".
    const std::optional<ChangeTexts::UndoChain> chain = ChangeTexts::undoChain(workspace_, set);
    if (!naming) {
        naming = [named = chain ? chain->change->id : set.id](const AppStore& store) {
            const ChangeSet* found = setWithID(store.workspace(), named);
            return found ? store.changeTitle(*found) : QString();
        };
    }
    auto* command = new ChangeCommand(*this, set, std::move(naming), shown);
    stack->push(command);
    if (chain && chain->undos % 2 == 1) {
        command->startUndone();
        stack->undo();
    }
}

void AppStore::renameUndoSteps() {
    QUndoStack* stack = undoGroup_->activeStack();
    if (!stack) return;
    for (int i = 0; i < stack->count(); ++i)
        if (auto* step = dynamic_cast<ChangeCommand*>(const_cast<QUndoCommand*>(stack->command(i)))) step->rename();
}

void AppStore::runUndoStep(ChangeCommand& command) {
    runningCommand_ = &command;
    const bool done = undoChange(command.setID(), false);
    runningCommand_ = nullptr;
    if (!done) {
        // A refused step leaves the stack instead of standing there, offered and failing.
        command.setObsolete(true);
    }
}

void AppStore::keepRemovedPlaces(const Workspace& before, const ChangeSet& set) {
    std::vector<RecordPlace> places = removedPlaces(before, set);
    if (places.empty()) return;
    std::map<Uuid, std::vector<RecordPlace>>& kept = removedPlaces_[stackKey()];
    kept[set.id] = std::move(places);
    // The history holds at most `historyCap` sets: past twice that many kept, those it let go of
    // (and can no longer undo) are dropped, so the walk comes once per `historyCap` sets kept at
    // most. `set` may not be in the history yet (an undo keeps its places before it takes its
    // books).
    if (kept.size() <= 2 * historyCap) return;
    std::unordered_set<Uuid> held;
    held.reserve(workspace_.history.size());
    for (const ChangeSet& recorded : workspace_.history) held.insert(recorded.id);
    std::erase_if(kept, [&](const auto& entry) { return entry.first != set.id && !held.contains(entry.first); });
}

std::span<const RecordPlace> AppStore::placesRemovedBy(const Uuid& setID) const {
    const auto books = removedPlaces_.find(stackKey());
    if (books == removedPlaces_.end()) return {};
    const auto found = books->second.find(setID);
    return found == books->second.end() ? std::span<const RecordPlace>() : std::span<const RecordPlace>(found->second);
}

void AppStore::forgetPlacesOfUndone(const Uuid& setID) {
    const auto books = removedPlaces_.find(stackKey());
    if (books == removedPlaces_.end() || !books->second.contains(setID)) return;
    // Searched from the newest, where an undone set mostly is.
    for (std::size_t i = workspace_.history.size(); i-- > 0;) {
        const ChangeSet& set = workspace_.history[i];
        if (set.id != setID) continue;
        if (set.isUndone()) books->second.erase(setID);
        return;
    }
    books->second.erase(setID); // the history let it go
}

void AppStore::dropUndoSteps() {
    if (auto stack = stacks_.find(stackKey()); stack != stacks_.end()) stack->second->clear();
    removedPlaces_.erase(stackKey());
}

bool AppStore::undoChange(Uuid setID, bool force) {
    if (refusedAsOnlyReadable()) return false;
    // The change the Edit menu offers to undo or to redo, undone from elsewhere (a toast, the
    // activity log): the step itself runs, so the menu moves with it instead of keeping an
    // Undo of what is already undone.
    if (!runningCommand_ && !force) {
        if (QUndoStack* stack = undoGroup_->activeStack()) {
            const auto stepFor = [&](int index) {
                const auto* step = dynamic_cast<const ChangeCommand*>(stack->command(index));
                return step && step->setID() == setID;
            };
            const std::optional<Uuid> before = lastRegisteredUndo_;
            if (stack->canUndo() && stepFor(stack->index() - 1)) {
                stack->undo();
                return lastRegisteredUndo_ != before;
            }
            if (stack->canRedo() && stepFor(stack->index())) {
                stack->redo();
                return lastRegisteredUndo_ != before;
            }
        }
    }
    Workspace copy = workspace_;
    try {
        const ChangeSet set = undo(copy, setID, ChangeAuthor::user(), force, now(), placesRemovedBy(setID));
        keepRemovedPlaces(workspace_, set);
        setWorkspace(std::move(copy));
        forgetPlacesOfUndone(setID);
        scheduleSave();
        registerUndo(set);
        showRedoToast(changeTitle(set), set.id, ChangeTexts::bringsBack(workspace_, set));
        return true;
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t undo"), describe(error)});
        return false;
    }
}

void AppStore::showRedoToast(const QString& text, const Uuid& undoSetID, bool redone) {
    Toast toast;
    toast.symbol = QStringLiteral("arrow.uturn.backward");
    toast.text = text;
    toast.actionTitle = redone ? kelvo::tr("Undo") : kelvo::tr("Redo");
    toast.action = [self = QPointer<AppStore>(this), undoSetID] {
        if (self) {
            self->undoChange(undoSetID, false);
        }
    };
    setToast(std::move(toast));
}

void AppStore::undoRecord(const std::string& record, Uuid setID, const QString& name) {
    if (refusedAsOnlyReadable()) return;
    // Copied: callers hand the id of a record in the books this replaces.
    const std::string recordID = record;
    Workspace copy = workspace_;
    try {
        const ChangeSet set =
            kelvo::undoRecord(copy, recordID, setID, ChangeAuthor::user(), now(), placesRemovedBy(setID));
        keepRemovedPlaces(workspace_, set);
        setWorkspace(std::move(copy));
        forgetPlacesOfUndone(setID);
        scheduleSave();
        // The menu's step is the one record, as the toast names it.
        registerUndo(set, [setID, recordID](const AppStore& store) {
            const ChangeSet* undone = setWithID(store.workspace(), setID);
            if (!undone) return QString();
            for (const RecordChange& change : undone->changes)
                if (change.id == recordID)
                    return ChangeTexts::recordName(store.workspace(), change).value_or(kelvo::tr("this record"));
            return QString();
        }, name);
        showRedoToast(kelvo::tr("Undid “%@”", name), set.id);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t undo"), describe(error)});
    }
}

// MARK: - Hard links

void AppStore::noteOtherNames(const std::string& note) {
    setToast(Toast{Uuid::random(), QStringLiteral("link"), QString::fromStdString(note), std::nullopt, {}});
}

void AppStore::noteReadOnly() {
    // Lasting: the books stay as they are for as long as they are open, and the way to change
    // them is a copy elsewhere.
    Toast toast{Uuid::random(), QStringLiteral("lock"), readOnlyNotice(), kelvo::tr("Export a Copy…"),
                [self = QPointer<AppStore>(this)] {
                    if (self) self->exportCopy();
                }};
    toast.lasting = true;
    readOnlyToast_ = toast.id;
    setToast(std::move(toast));
}

bool AppStore::canOnlyRead() const noexcept { return file_ && file_->canOnlyRead(); }

QString AppStore::readOnlyNotice() const {
    if (file_ && file_->whyOnlyReadable() == WorkspaceError::ReadOnlyCause::file)
        return kelvo::tr("These books can only be read here: their file is marked read-only, so Kelvo can’t save "
                         "it. To change them, export a copy and open the copy.");
    return kelvo::tr("These books can only be read here: Kelvo can’t save in their folder. To change them, export a "
                     "copy to a folder you can write to and open the copy.");
}

QString AppStore::readOnlyReason() { return kelvo::tr("These books can only be read here"); }

QString AppStore::noBooksReason() { return kelvo::tr("Open or start books first"); }

bool AppStore::refusedAsOnlyReadable() {
    if (!canOnlyRead()) return false;
    noteReadOnly();
    return true;
}

} // namespace kelvo

#include "moc_AppStoreCore.cpp"
