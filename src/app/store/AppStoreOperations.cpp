// One-step operations that screens call on the open books, each through the edit path and
// told to the user by a toast, an alert or the selection; and the look-ups lists make per row.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QDateTime>
#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/store/AppStoreCore.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/ledger/JournalIndex.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {
namespace {

constexpr double referenceDateInUnixSeconds = 978307200.0; // 2001-01-01 00:00 UTC

QString numbersOf(const std::vector<const BusinessDocument*>& documents) {
    QStringList numbers;
    for (const BusinessDocument* document : documents) numbers << QString::fromStdString(document->number);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

QDateTime pickerDate(LocalDate date) {
    return QDateTime(QDate(date.year(), date.month(), date.day()), QTime(12, 0), Qt::LocalTime);
}

BusinessDocument AppStore::newQuote() const {
    BusinessDocument quote;
    quote.id = Uuid::random();
    quote.kind = DocumentKind::invoice;
    quote.number = nextQuoteNumber(workspace_, today_).value_or("");
    quote.issueDate = today_;
    quote.dueDate = today_.addingDays(30); // the quote's validity
    quote.currency = workspace_.reporting;
    quote.rate = Decimal(1);
    quote.status = DocumentStatus::draft;
    quote.quoteStatus = QuoteStatus::open;
    return quote;
}

void AppStore::deleteDraft(const Uuid& id) {
    if (perform(QStringLiteral("Couldn’t delete the draft"), [&id](Workspace& books) { kelvo::deleteDraft(books, id); }) &&
        selectedEntryID_ == id) {
        setSelectedEntryID(std::nullopt);
    }
}

namespace {

// The toast of a quote turned into an invoice. The invoice is a draft, which has no number yet,
// so it is named by its customer, as the list names a draft's row.
QString invoiceReadyText(const Contact* customer, const BusinessDocument& invoice) {
    if (!invoice.number.empty()) return kelvo::tr("%@ is ready as a draft", shownNumber(invoice));
    if (customer) return kelvo::tr("The invoice for %@ is ready as a draft", customer->name);
    return kelvo::tr("The invoice is ready as a draft");
}

} // namespace

void AppStore::acceptQuote(const Uuid& id) {
    std::optional<BusinessDocument> invoice;
    const LocalDate day = today_;
    if (!perform(QStringLiteral("Couldn’t make the invoice"),
                 [&](Workspace& books) { invoice = kelvo::acceptQuote(books, id, day); }) ||
        !invoice) {
        return;
    }
    // The editor opens on the invoice as it was made, whatever happens to it meanwhile.
    setToast(Toast{Uuid::random(), QStringLiteral("doc.badge.plus"),
                   invoiceReadyText(contact(invoice->contactID), *invoice), kelvo::tr("Edit"),
                   [self = QPointer<AppStore>(this), made = *invoice] {
                       if (self) self->setSheet(EditorSheet{sheets::Document{DocumentKind::invoice, made}});
                   }});
}

std::vector<DueRecurringRow> AppStore::dueRecurringPreview() const {
    std::vector<DueRecurringRow> rows;
    const AccountIndex& accounts = accountIndex();
    for (const RecurringItem& item : workspace_.recurring) {
        if (item.dueAction == DueAction::remind || item.isPaused) continue;
        const LocalDate first = item.generatedThrough ? item.generatedThrough->addingDays(1) : item.start;
        if (first > today_) continue;
        Decimal amount = item.amount.amount;
        if (!(item.amount.currency == workspace_.reporting) && item.rate > Decimal()) {
            // Two places whatever the reporting currency's minor units.
            amount = (amount / item.rate).rounded(2, RoundingMode::plain);
        }
        if (!bringsMoneyIn(accounts.account(item.creditAccountID), accounts.account(item.debitAccountID))) {
            amount = -amount;
        }
        for (const LocalDate date : occurrences(item, first, today_)) {
            if (workspace_.closedThrough && date <= *workspace_.closedThrough) continue;
            rows.push_back(DueRecurringRow{item.name, date, amount, item.dueAction == DueAction::record});
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    return rows;
}

void AppStore::createDueRecurring() {
    RecurringRun run;
    const LocalDate day = today_;
    if (!perform(QStringLiteral("Couldn’t create recurring entries"),
                 [&](Workspace& books) { run = runDueRecurring(books, day, {}); })) {
        return;
    }
    const long total = static_cast<long>(run.entries.size() + run.invoices.size());
    long drafts = 0;
    for (const JournalEntry& entry : run.entries) drafts += entry.status == EntryStatus::draft ? 1 : 0;
    std::vector<const BusinessDocument*> invoices;
    std::vector<const BusinessDocument*> bills;
    for (const BusinessDocument& document : run.invoices) {
        drafts += document.status == DocumentStatus::draft ? 1 : 0;
        (document.kind == DocumentKind::invoice ? invoices : bills).push_back(&document);
    }
    if (total == 0) {
        const std::string through = Format::date(today_, "MMMd");
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Nothing due"),
                              kelvo::tr("All recurring items are up to date through %@.", through)});
        return;
    }
    QString message = kelvo::tr("Drafts to review: %ld. Recorded automatically: %ld.", drafts, total - drafts);
    if (!invoices.empty()) message += QLatin1Char(' ') + kelvo::tr("Invoices made: %@.", numbersOf(invoices));
    if (!bills.empty()) message += QLatin1Char(' ') + kelvo::tr("Bills made: %@.", numbersOf(bills));
    setAlert(AlertMessage{Uuid::random(), kelvo::tr("Entries created: %ld", total), message});
}

bool AppStore::backUpNow() {
    if (!file_) return false;
    // The copy is taken of the file: save first, so it holds the books as they are now. A
    // failed save says so itself and the copy is made of what is on disk.
    (void)saveNow();
    // A backup is a file of this computer: stamped with its time, also for books that pin a day.
    const QDateTime moment =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(Clock::now() + referenceDateInUnixSeconds), Qt::UTC);
    const std::string stamp = moment.toString(Qt::ISODate).replace(QLatin1Char(':'), QLatin1Char('-')).toStdString();
    try {
        const std::filesystem::path folder = file_->backupDirectory();
        makePrivateFolders(folder);
        // Never over another copy: two in the same second fail rather than lose the first. The
        // copy is the user's alone (0600), whatever the books' own bits.
        try {
            (void)writeNewFile(folder, file_->name() + " " + stamp, "." + std::string(WorkspaceFile::fileExtension),
                               readFile(file_->path(), WorkspaceFile::sizeLimit), NewFileName::exact);
        } catch (const FileError& failure) {
            if (failure.errorNumber() != EEXIST) throw;
            setAlert(AlertMessage{Uuid::random(), kelvo::tr("Backup failed"),
                                  kelvo::tr("A backup was just made. Wait a moment and try again.")});
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Backup failed"), describe(error)});
        return false;
    }
}

bool AppStore::post(const Uuid& draftID) {
    const JournalEntry* found = JournalIndex::firstWithID(workspace_.entries, draftID);
    if (found == nullptr) return false;
    JournalEntry posted = *found;
    posted.status = EntryStatus::posted;
    try {
        update([&posted](Workspace& books) { record(books, posted); });
        return true;
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t post %@", posted.number), describe(error)});
        return false;
    }
}

const AccountIndex& AppStore::accountIndex() const {
    if (!accountIndex_ || !accountIndex_->indexes(workspace_.accounts)) {
        accountIndex_ = std::make_shared<const AccountIndex>(workspace_.accounts);
    }
    return *accountIndex_;
}

std::shared_ptr<const AccountIndex> AppStore::sharedAccountIndex() const {
    static_cast<void>(accountIndex()); // made or brought up to date
    return accountIndex_;
}

const Account* AppStore::account(const Uuid& id) const { return accountIndex().account(id); }

std::optional<Decimal> AppStore::cashEffect(const JournalEntry& entry) const {
    return accountIndex().cashEffect(entry);
}

const Account* AppStore::mainAccount(const JournalEntry& entry) const { return accountIndex().mainAccount(entry); }

} // namespace kelvo
