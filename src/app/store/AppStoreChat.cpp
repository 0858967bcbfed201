#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/EntryHistory.h"
#include "app/store/StoreAnalysis.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/TermBilling.h"
#include "core/history/AgentReview.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/ChangeSet.h"
#include "core/reports/ReportNotes.h"

namespace kelvo {

CardOutcome AppStore::approveDraftEntry(const Uuid& id) {
    const JournalEntry* found = JournalIndex::firstWithID(workspace_.entries, id);
    if (!found || found->status != EntryStatus::draft) return {std::nullopt, kelvo::tr("That draft is no longer waiting.")};
    JournalEntry posted = *found;
    posted.status = EntryStatus::posted;
    try {
        update([&posted](Workspace& books) { record(books, posted); });
    } catch (const std::exception& error) {
        return {std::nullopt, errorText(error)};
    }
    return {newestChangeTouching(workspace_, id, false), std::nullopt};
}

CardOutcome AppStore::approveDraftDocument(const Uuid& id) {
    const BusinessDocument* found = nullptr;
    for (const BusinessDocument& document : workspace_.documents) {
        if (document.id == id) {
            found = &document;
            break;
        }
    }
    if (!found || found->status != DocumentStatus::draft || found->quoteStatus)
        return {std::nullopt, kelvo::tr("That draft is no longer waiting.")};
    const LocalDate today = today_;
    try {
        update([id, today](Workspace& books) {
            issue(books, id);
            (void)kelvo::billDueTerms(books, today);
        });
    } catch (const std::exception& error) {
        return {std::nullopt, errorText(error)};
    }
    return {newestChangeTouching(workspace_, id, false), std::nullopt};
}

void AppStore::declineDraftDocument(const Uuid& id, std::function<void()> then) {
    const BusinessDocument* found = nullptr;
    for (const BusinessDocument& document : workspace_.documents) {
        if (document.id == id) {
            found = &document;
            break;
        }
    }
    if (!found) return;
    Confirmation prompt;
    prompt.title = kelvo::tr("Delete draft %@?", found->number.empty() ? kelvo::tr("Draft") : QString::fromStdString(found->number));
    prompt.message = kelvo::tr("You can undo this from Activity.");
    prompt.button = kelvo::tr("Delete");
    prompt.destructive = true;
    QPointer<AppStore> self(this);
    prompt.action = [self, id, then = std::move(then)] {
        if (!self) return;
        if (self->perform(QStringLiteral("Couldn’t delete"), [id](Workspace& books) { deleteDraftDocument(books, id); }) &&
            then)
            then();
    };
    setConfirmation(std::move(prompt));
}

ReportAnalyst::Request analysisRequest(AppStore& store, Report report, std::vector<std::string> columnTitles,
                                       std::function<std::string(const ReportRow&)> label, std::string period) {
    ReportAnalyst::Request request;
    request.report = std::move(report);
    request.columnTitles = std::move(columnTitles);
    request.label = std::move(label);
    request.period = std::move(period);
    request.books = store.workspace();
    QPointer<AppStore> self(&store);
    request.save = [self](ReportNote note) {
        if (!self) return;
        self->perform(kelvo::tr("Couldn’t save the analysis"),
                      [note = std::move(note)](Workspace& books) { saveReportNote(books, note); });
    };
    return request;
}

void AppStore::attachPrompt(const std::string& prompt, double since) {
    // Bookkeeping of the review, which books that can only be read here cannot keep.
    if (canOnlyRead()) return;
    Workspace books = workspace_;
    bool matched = false;
    for (std::size_t i = 0; i < books.history.size(); ++i) {
        const ChangeSet& set = books.history[i];
        if (set.author.kind != ChangeAuthor::Kind::agent || set.author.via != std::optional<std::string>("chat") ||
            set.date < since || set.prompt)
            continue;
        ChangeSet tagged = set;
        tagged.prompt = prompt;
        books.history.replace(i, std::move(tagged));
        matched = true;
    }
    if (!matched) return;
    setWorkspace(std::move(books));
    scheduleSave();
}

void AppStore::markReviewed(const std::vector<Uuid>& ids) {
    // Bookkeeping of the review, which books that can only be read here cannot keep.
    if (canOnlyRead()) return;
    Workspace books = workspace_;
    kelvo::markReviewed(books, ids);
    if (books.history.sharesStorageWith(workspace_.history)) return;
    setWorkspace(std::move(books));
    scheduleSave();
}

} // namespace kelvo
