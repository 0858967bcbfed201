// The watch of the open books file: what agent programs (MCP server processes) write into it
// reaches the window within one tick, and the user is told what they did. The store knows the
// file by the state its `WorkspaceFile` last read or wrote (device, inode, size, times and, where
// those cannot tell, the content), never by a modification date alone.

#include <QPointer>
#include <cmath>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/services/BooksLanguage.h"
#include "app/services/BooksMerge.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/store/StoreFileWork.h"
#include "app/store/state/ActivityState.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/records/AgentProposal.h"
#include "core/records/ChangeSet.h"
#include "core/records/PendingChange.h"

namespace kelvo {

// What agents left in the books read from disk that the books in memory do not hold yet, each
// list in the order of the books read; points into those books.
struct AgentNews {
    std::vector<const PendingChange*> pending;
    std::vector<const AgentProposal*> proposals;
    std::vector<const ChangeSet*> changes;
};

namespace {

// A proposal's identity for the announcement: its id and its creation time to the second, so a
// proposal made again under the same id counts as new.
std::string proposalIdentity(const AgentProposal& proposal) {
    return proposal.id.toString() + std::to_string(static_cast<long long>(std::floor(proposal.created)));
}

// What `loaded` holds that neither the books as last read (`base`) nor the books in memory
// (`mine`) hold: a change the user declined meanwhile is not news again.
AgentNews newsIn(const Workspace& loaded, const Workspace& base, const Workspace& mine) {
    AgentNews news;
    std::unordered_set<Uuid> pending;
    for (const Workspace* books : {&base, &mine}) {
        for (const PendingChange& change : books->pending) pending.insert(change.id);
    }
    for (const PendingChange& change : loaded.pending) {
        if (!pending.contains(change.id)) news.pending.push_back(&change);
    }
    std::unordered_set<std::string> proposals;
    for (const Workspace* books : {&base, &mine}) {
        for (const AgentProposal& proposal : books->proposals) proposals.insert(proposalIdentity(proposal));
    }
    for (const AgentProposal& proposal : loaded.proposals) {
        if (!proposals.contains(proposalIdentity(proposal))) news.proposals.push_back(&proposal);
    }
    // The histories share most of their sets; only the ids are compared, in one set.
    std::unordered_set<Uuid> sets;
    sets.reserve(mine.history.size() + 16);
    for (const Workspace* books : {&base, &mine}) {
        for (const ChangeSet& set : books->history) sets.insert(set.id);
        if (mine.history.sharesStorageWith(base.history)) break;
    }
    for (const ChangeSet& set : loaded.history) {
        if (set.author.kind == ChangeAuthor::Kind::agent && !sets.contains(set.id)) news.changes.push_back(&set);
    }
    return news;
}

} // namespace

void AppStore::startWatching() {
    watchTimer_.stop();
    if (file_) watchTimer_.start();
}

// The status of the open file when it may hold another program's write: none when one stat
// proves it as last read or written, or it is the refused file, or it is gone (the next save
// writes it afresh).
std::optional<FileStatus> AppStore::statusWorthReading() const {
    if (!file_) return std::nullopt;
    FileStatus status;
    try {
        status = fileStatus(file_->path());
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (refusedFile_ == status) return std::nullopt;
    const std::optional<BooksFileState>& seen = file_->lastSeen();
    if (seen && seen->provesUnchanged(status)) return std::nullopt;
    return status;
}

// What reading the open file gave: nothing new, the books another program wrote (with the file
// object that read them), or a file that does not read.
struct AppStore::DiskRead {
    FileStatus status;
    WorkspaceFile reader;
    std::optional<Workspace> loaded;
    bool unchanged = false;
};

// Reads the file through `read.reader` (a copy: the open file keeps what it last saw until the
// books read are taken). Touches nothing of the store: it may run on a worker thread.
void AppStore::readDisk(DiskRead& read) {
    try {
        // The content tells when the status cannot (a write within the same clock tick).
        if (!read.reader.changedOnDisk()) {
            read.unchanged = true;
            return;
        }
    } catch (const std::exception&) {
        read.unchanged = true;
        return;
    }
    try {
        read.loaded = read.reader.load();
    } catch (const std::exception&) {
        // Half written, broken or of a newer version: taken in as refused below.
    }
}

void AppStore::reloadIfChangedOnDisk() {
    fileWork_->settle();
    const std::optional<FileStatus> status = statusWorthReading();
    if (!status) return;
    DiskRead read{*status, *file_, std::nullopt};
    readDisk(read);
    takeInDiskRead(std::move(read), false);
}

void AppStore::reloadInBackground() {
    // A job in flight (a save, or the last tick's read) is taken in first; the next tick looks.
    if (fileWork_->busy()) return;
    const std::optional<FileStatus> status = statusWorthReading();
    if (!status) return;
    auto read = std::make_shared<DiskRead>(DiskRead{*status, *file_, std::nullopt});
    fileWork_->start([read] { readDisk(*read); },
                     [this, read] {
                         takeInDiskRead(std::move(*read), true);
                         saveIfAsked();
                     });
}

void AppStore::takeInDiskRead(DiskRead read, bool background) {
    // The save that follows a merge goes the way the read went: a read off the main thread
    // leaves its save off it too.
    const auto save = [this, background] {
        if (background) {
            saveInBackground();
        } else {
            (void)saveNow();
        }
    };
    if (read.unchanged) {
        // The content it compared proves the file as the store last saw it: kept, so the
        // ticks after a save stop reading the whole file once its change has settled.
        if (file_) file_->takeSightFrom(read.reader);
        return;
    }
    const FileStatus& status = read.status;
    if (!read.loaded) {
        // Nothing changes here, and the next save refuses to write over it. It is read again
        // when it changes. That save is asked for now: its refusal tells the user at once, in
        // their words, with the way out (a copy elsewhere), and it retries until the file reads.
        refusedFile_ = status;
        save();
        return;
    }
    Workspace loaded = std::move(*read.loaded);
    refusedFile_.reset();

    const bool editsWaiting = saveStatus_.kind == SaveStatus::Kind::saving || saveStatus_.isFailed();
    if (editsWaiting && loaded.id != base_.id) {
        // Other books at this path are not a later state of these: the edits stay here, the
        // file stays as it is, and the save says why it cannot write.
        refusedFile_ = status;
        save();
        return;
    }

    const AgentNews news = newsIn(loaded, base_, workspace_);
    *file_ = std::move(read.reader);
    std::vector<Renumbering> renumbered;
    if (editsWaiting) {
        // Edits not yet on disk are never replaced: the agent's books are merged into these
        // and the result is saved.
        BooksMergeResult merged = mergeBooks(base_, workspace_, loaded);
        base_ = loaded;
        takeInMerged(std::move(merged.books));
        noteConflicts(merged.conflicts, merged.partConflicts);
        renumbered = std::move(merged.renumbered);
    } else if (loaded == workspace_) {
        // The file holds the books shown (written again as they were, or read for the first
        // time): nothing is republished, so no screen is built anew under the user's keys.
        base_ = std::move(loaded);
    } else {
        // Not an edit: no change set, no undo step, no save; the screens keep their state.
        base_ = loaded;
        setWorkspace(std::move(loaded));
    }
    if (hooks_.reschedule) hooks_.reschedule(*this);
    announceAgentNews(news, base_);
    // After the agent's news, whose toast it must not be hidden behind.
    noteRenumbered(renumbered);
    if (editsWaiting) save();
}

void AppStore::announceAgentNews(const AgentNews& news, const Workspace& loaded) {
    std::string setting;
    QString title;
    QString body;
    QString text;
    std::function<void()> review;
    const QPointer<AppStore> self(this);
    if (!news.pending.empty()) {
        const PendingChange& last = *news.pending.back();
        const long count = static_cast<long>(news.pending.size());
        setting = "notifyAgentWaiting";
        title = kelvo::tr("%@ is waiting for you", last.agent);
        body = count == 1 ? pendingTitle(last, loaded) : kelvo::trn("%ld changes to approve", "1 change to approve", count);
        text = count == 1 ? kelvo::tr("%@ is waiting for you: %@", last.agent, pendingTitle(last, loaded))
                          : kelvo::trn("%2$@ is waiting for you: %1$ld changes", "%2$@ is waiting for you: 1 change", count, last.agent);
        review = [self] {
            if (self) self->setSheet(EditorSheet{sheets::Pending{}});
        };
    } else if (!news.proposals.empty()) {
        const AgentProposal& last = *news.proposals.back();
        setting = "notifyAgentWaiting";
        title = kelvo::tr("%@ proposed a setup for %@", last.agent, loaded.name);
        body = proposalParts(last, loaded.profile.openingDate).join(QStringLiteral(" · "));
        text = title;
        review = [self, id = last.id] {
            if (self) self->setSheet(EditorSheet{sheets::Proposal{id}});
        };
    } else if (!news.changes.empty()) {
        const ChangeSet& last = *news.changes.back();
        const long count = static_cast<long>(news.changes.size());
        setting = "notifyAgentReview";
        title = kelvo::trn("%2$@ made %1$ld changes", "%2$@ made 1 change", count, authorName(last.author));
        body = changeTitle(last);
        text = count == 1 ? kelvo::tr("%@: %@", authorName(last.author), changeTitle(last)) : title;
        review = [self] {
            if (!self) return;
            self->editState<ActivityState>([](ActivityState& state) { state.activityTab = "To review"; });
            self->setScreen(Screen::agents);
        };
    } else {
        return;
    }
    if (hooks_.notifyAgents) hooks_.notifyAgents(setting, title, body);
    setToast(Toast{Uuid::random(), QStringLiteral("sparkles"), text, kelvo::tr("Review"), std::move(review)});
}

void AppStore::followTheDay() {
    if (!file_ || isSampleBooks()) return;
    const LocalDate day = LocalDate::today();
    if (day == today_) return;
    setToday(day);
    billDueTerms();
}

} // namespace kelvo
