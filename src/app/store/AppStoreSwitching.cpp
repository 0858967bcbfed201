// The store moving between books files: opening a file, the switch itself, the recent list,
// the daily backup and the billing of the payment-plan terms that fell due.

#include <QPointer>
#include <QUndoStack>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/StoreFileWork.h"
#include "app/store/state/ActivityState.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/InvestmentsState.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/PlannerState.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/store/state/ReportsState.h"
#include "app/store/state/SettingsState.h"
#include "app/store/state/SetupState.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/dates/TodayPin.h"
#include "core/documents/TermBilling.h"
#include "core/json/JSONValue.h"
#include "core/platform/RecentPaths.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr std::size_t maxRecentPaths = 9;
constexpr std::size_t backupsKept = 30;

// Whether an issued document billed term by term has a term due by `day` that is not billed.
bool hasDueTerm(const Workspace& books, LocalDate day) {
    for (const BusinessDocument& document : books.documents) {
        if (document.status != DocumentStatus::issued || !document.billsEachTerm()) continue;
        for (const PaymentTerm& term : document.plan->terms) {
            if (!term.isBilled() && term.dueDate <= day) return true;
        }
    }
    return false;
}

} // namespace

std::string AppStore::standardizedPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return RecentPaths::standardized((absolute.empty() ? path : absolute).string());
}

bool AppStore::isOpenFile(const std::filesystem::path& path) const {
    return file_ && standardizedPath(file_->path()) == standardizedPath(path);
}

void AppStore::open(const std::filesystem::path& path) {
    if (isOpenFile(path)) {
        // The books behind the welcome (the sample at a first start) are open but unseen: asked
        // for by name, they are shown, as Explore the sample shows them.
        if (isWelcomeOpen_) finishWelcome();
        return;
    }
    // The path as given, not its standardized form: the user's own spelling stays in the list.
    WorkspaceFile file(path);
    Workspace books;
    try {
        books = file.load();
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t open “%@”", path.stem().string()), describe(error)});
        return;
    }
    switchTo(std::move(books), std::move(file));
}

bool AppStore::switchTo(Workspace workspace, std::optional<WorkspaceFile> file) {
    if (isWelcomeOpen_) finishWelcome();
    if (!saveNow()) {
        askToSwitchWithoutSaving(std::move(workspace), std::move(file));
        return false;
    }
    install(std::move(workspace), std::move(file));
    return true;
}

void AppStore::askToSwitchWithoutSaving(Workspace workspace, std::optional<WorkspaceFile> file) {
    // Switching would drop the edits that could not be written: only the user may choose that.
    Confirmation prompt;
    prompt.title = kelvo::tr("Your changes couldn’t be saved");
    prompt.message =
        saveStatus_.reason + QStringLiteral("\n\n") +
        kelvo::tr(
            "Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.");
    prompt.button = kelvo::tr("Switch Anyway");
    prompt.destructive = true;
    prompt.action = [self = QPointer<AppStore>(this), workspace = std::move(workspace), file = std::move(file)] {
        if (!self) return;
        // The steps of the dropped edits no longer match anything on disk.
        self->dropUndoSteps();
        self->install(workspace, file);
    };
    setConfirmation(std::move(prompt));
}

void AppStore::install(Workspace workspace, std::optional<WorkspaceFile> file) {
    // Books opened in place of those that stood in for them: the alert saying the stand-ins are
    // shown no longer holds. Any other alert is the user's to read.
    if (alert_ && standInAlert_ && alert_->id == *standInAlert_) setAlert(std::nullopt);
    standInAlert_.reset();
    saveTimer_.stop();
    endSaveFailure();
    // A write or read of the books being left is of no use to these.
    fileWork_->abandon();
    saveAgain_ = false;
    base_ = workspace;
    file_ = std::move(file);
    refusedFile_.reset();
    Q_EMIT fileChanged();
    setWorkspace(std::move(workspace));
    setSaveStatus(file_ ? SaveStatus::saved() : SaveStatus::notSaved());
    const std::optional<LocalDate> pinned = hooks_.pinnedToday ? hooks_.pinnedToday(workspace_) : std::nullopt;
    // The books left take their day with them before the computer's date is read.
    todayPin_.reset();
    if (pinned) todayPin_ = std::make_unique<TodayPin>(*pinned);
    setToday(pinned.value_or(LocalDate::today()));
    setSelectedEntryID(lastPostedEntry(workspace_));
    activateStack();
    resetLedger();
    // The guided setup's hand-over belongs to the books left.
    setState(SetupState{});
    startOnOverview();
    if (file_) {
        remember(*file_);
        backUp();
    }
    startWatching();
    billDueTerms();
    if (file_) {
        if (const std::optional<std::string> note = file_->otherNamesNote()) noteOtherNames(*note);
        if (file_->canOnlyRead()) noteReadOnly();
    }
    // Books that can be written no longer say that the ones left could only be read.
    if (!canOnlyRead()) withdrawToast(readOnlyToast_);
}

void AppStore::resetLedger() {
    editState<LedgerState>([](LedgerState& state) {
        state.ledgerPeriod = PeriodChoice::ofPreset(DatePreset::thisMonth);
        state.ledgerQuery.clear();
        state.ledgerAccountID.reset();
        state.ledgerEntryID.reset();
        state.ledgerFocusEntryID.reset();
        state.ledgerTopRowID.reset();
        state.ledgerMonth.reset();
        state.ledgerRange.reset();
    });
}

void AppStore::startOnOverview() {
    setSheet(std::nullopt);
    setConfirmation(std::nullopt);
    setAttentionOpen(false);
    setCommandMenuOpen(false);
    editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
    editState<DocumentsState>([](DocumentsState& state) { state.focusDocumentID.reset(); });
    // Both of the recurring screen's fields go: its focus and its kind filter.
    setState(RecurringScreenState{});
    setFocusRecordID(std::nullopt);
    editState<InvestmentsState>([](InvestmentsState& state) { state.investmentsAccountID.reset(); });
    editState<EntryState>([](EntryState& state) {
        state.newEntryDate.reset();
        state.lastBankAccountID.reset();
    });
    editState<LedgerState>([](LedgerState& state) {
        state.transactionsMonth.reset();
        state.transactionsAccountID.reset();
        state.transactionsOrigin.reset();
        state.transactionsRange.reset();
    });
    setReconciling(std::nullopt);
    setCloseOffer(std::nullopt);
    editState<SettingsState>([](SettingsState& state) {
        state.invoiceDesignBrand.reset();
        state.brandToEdit.reset();
    });
    editState<ActivityState>([](ActivityState& state) { state.activityFocusID.reset(); });
    // The planner's one field, its tab, goes. A fresh state rather than an edited copy: GCC 12
    // takes the emptied text of a copy moved into `setState` for uninitialized.
    setState(PlannerState{});
    // Other books start on their overview with no way back into the books left.
    showWithoutHistory(Screen::overview);
    if (!backStack_.empty()) {
        backStack_.clear();
        Q_EMIT backStackChanged();
    }
    if (!forwardStack_.empty()) {
        forwardStack_.clear();
        Q_EMIT forwardStackChanged();
    }
}

void AppStore::remember(const WorkspaceFile& file) {
    const std::string path = file.path().string();
    writePreference("lastWorkspacePath", JSONValue(path), false);
    std::vector<std::string> paths{path};
    for (const std::string& other : recentPaths_) {
        if (other != path && paths.size() < maxRecentPaths) paths.push_back(other);
    }
    setRecentPaths(std::move(paths));
}

void AppStore::reloadRecents() {
    std::vector<std::string> stored = storedRecentPaths(*preferences_);
    if (stored != recentPaths_) setRecentPaths(std::move(stored));
}

void AppStore::finishWelcome() {
    setWelcomeOpen(false);
    writePreference("welcomed", JSONValue(true), true);
}

void AppStore::backUp() {
    // Books that can only be read here are never written: there is nothing to keep a copy of.
    if (!file_ || file_->canOnlyRead()) return;
    try {
        // Named by the day the copy is made, also for books that pin a day of their own: a copy
        // is kept for each day on the computer, as its name says.
        (void)file_->backUpIfNeeded(computersToday(), backupsKept);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Backup failed"), describe(error), true});
    }
}

void AppStore::billDueTerms() {
    // Terms billed on books that can only be read here could not be kept: they are billed where
    // the books can be saved.
    if (file_ && file_->canOnlyRead()) return;
    if (!hasDueTerm(workspace_, today_)) return;
    BilledTerms terms;
    const LocalDate day = today_;
    if (!perform(QStringLiteral("Couldn’t bill the payment plan terms"),
                 [&terms, day](Workspace& books) { terms = kelvo::billDueTerms(books, day); }, true)) {
        return;
    }
    if (!terms.refused.empty()) {
        // The other documents' terms are billed; the ones that could not post say why.
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t bill the payment plan terms"),
                              QString::fromStdString(terms.refused.front()), true});
    }
    const std::vector<std::string>& labels = terms.billed;
    if (labels.empty()) return;
    const QString text = labels.size() == 1 ? kelvo::tr("Billed %@ on its date", labels.front())
                                            : kelvo::tr("Billed %ld payment plan terms on their dates",
                                                        static_cast<long>(labels.size()));
    setToast(Toast{Uuid::random(), QStringLiteral("calendar.badge.checkmark"), text, kelvo::tr("Open"),
                   [self = QPointer<AppStore>(this)] {
                       if (self) self->setScreen(Screen::invoices);
                   }});
}

} // namespace kelvo
