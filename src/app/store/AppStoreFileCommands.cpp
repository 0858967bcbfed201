// The commands that work on books files as files: the recent list, leaving, removing and
// trashing a workspace, fresh sample books, new books, importing and exporting, and showing
// the file in the file manager. Two paths name one file when their standardized forms agree
// (symbolic links are not followed).

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QUndoStack>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppLaunch.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/NewWorkspace.h"
#include "app/store/RecentWorkspace.h"
#include "app/store/StoreFileWork.h"
#include "core/books/Attachments.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/books/WorkspaceMerge.h"
#include "core/dates/TodayPin.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileIO.h"
#include "core/platform/RecentPaths.h"

#include "core/tradefiles/TradeFile.h"

namespace kelvo {
namespace {

QString stemOf(const std::filesystem::path& path) { return QString::fromStdString(path.stem().string()); }

// Makes the user's home trash, "Trash" in the data folder, when it is missing; the reason when
// it cannot be made. Qt falls back to the home trash when a file's own disk has no trash, and
// when that folder cannot be made either it trashes into the current folder instead ("files"
// and "info" beside the program), so a file is trashed only once the home trash is there.
std::optional<QString> makeHomeTrash() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        return kelvo::tr("This computer has no Trash for this user: the data folder is not known.");
    if (!QDir().mkpath(dataHome + QStringLiteral("/Trash")))
        return kelvo::tr("The Trash folder could not be made in “%@”.", dataHome);
    return std::nullopt;
}

// Moves the file or folder at `path` to the user's trash; the reason when it could not.
std::optional<QString> trash(const std::filesystem::path& path) {
    if (std::optional<QString> problem = makeHomeTrash()) return problem;
    QFile file(QString::fromStdString(path.string()));
    if (file.moveToTrash()) return std::nullopt;
    return file.errorString();
}

} // namespace

std::filesystem::path AppStore::supportFolder() const {
    if (!supportFolder_.empty()) return supportFolder_;
    try {
        return AppFolders::data();
    } catch (const std::exception&) {
        return std::filesystem::temp_directory_path() / "Kelvo";
    }
}

FilePanels& AppStore::panels() {
    if (!panels_) panels_ = noPanels();
    return *panels_;
}

FileManager& AppStore::fileManager() {
    if (!fileManager_) fileManager_ = desktopFileManager();
    return *fileManager_;
}

std::optional<std::filesystem::path> AppStore::savePanel(const QString& title, const QString& fileName) {
    return panels().saveBooks(title, fileName);
}

std::optional<std::filesystem::path> AppStore::openPanel(const QString& title) { return panels().openBooks(title); }

std::vector<RecentWorkspace> AppStore::recentWorkspaces() const {
    std::vector<RecentWorkspace> rows;
    for (const std::string& path : RecentPaths::existing(recentPaths_)) {
        RecentWorkspace row;
        row.url = standardizedPath(path);
        if (isOpenFile(row.url)) {
            // The open books as they are in memory, unsaved changes included.
            row.summary = WorkspaceSummary{workspace_.name, workspace_.profile};
        } else if (std::optional<WorkspaceSummary> read = summaries_.of(row.url)) {
            row.summary = std::move(*read);
        } else {
            row.summary.name = row.url.stem().string();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void AppStore::switchToRecent(int index) {
    const std::vector<std::string> shown = RecentPaths::existing(recentPaths_);
    if (index < 0 || static_cast<std::size_t>(index) >= shown.size()) return;
    setSwitcherOpen(false);
    open(shown[static_cast<std::size_t>(index)]);
}

bool AppStore::leave(const std::filesystem::path& path) {
    const std::string left = standardizedPath(path);
    const auto tryOpen = [&](const std::filesystem::path& other) {
        open(other);
        // A switch stopped by a failed save waits for the user: nothing more may happen to the
        // file being left. A file that did not open lets the next one be tried.
        return !isOpenFile(path) || saveStatus_.isFailed();
    };
    for (const std::string& other : std::vector<std::string>(recentPaths_)) {
        if (standardizedPath(other) == left || !fileExists(other)) continue;
        if (tryOpen(other)) return !isOpenFile(path);
    }
    // No other recent file: the sample books, never the file being left itself.
    const std::filesystem::path sample = AppLaunch::sampleURL(supportFolder());
    if (fileExists(sample) && standardizedPath(sample) != left && tryOpen(sample)) return !isOpenFile(path);
    openFreshSample(left);
    return !isOpenFile(path);
}

void AppStore::removeFromList(const std::filesystem::path& path) {
    const std::string removed = standardizedPath(path);
    if (isOpenFile(path) && !leave(path)) return;
    std::vector<std::string> paths;
    for (const std::string& other : recentPaths_) {
        if (standardizedPath(other) != removed) paths.push_back(other);
    }
    setRecentPaths(std::move(paths));
}

void AppStore::moveToTrash(const std::filesystem::path& path, bool backups) {
    const std::string trashed = standardizedPath(path);
    // The toast names the books as the sheet that asked did: by the books' name, read before
    // they are left or gone; the file's own name only when they cannot be read.
    QString name = stemOf(path);
    for (const RecentWorkspace& row : recentWorkspaces())
        if (row.url == std::filesystem::path(trashed)) name = QString::fromStdString(row.summary.name);
    if (isOpenFile(path) && !leave(path)) return;
    std::optional<QString> problem = trash(trashed);
    const std::filesystem::path backupFolder = WorkspaceFile(trashed).backupDirectory();
    if (!problem && backups && fileExists(backupFolder)) problem = trash(backupFolder);
    if (problem) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t move it to the Trash"), *problem});
        return;
    }
    std::vector<std::string> paths;
    for (const std::string& other : recentPaths_) {
        if (standardizedPath(other) != trashed) paths.push_back(other);
    }
    setRecentPaths(std::move(paths));
    setToast(Toast{Uuid::random(), QStringLiteral("trash"), kelvo::tr("Moved “%@” to the Trash", name),
                   kelvo::tr("Show Trash"), [self = QPointer<AppStore>(this)] {
                       if (self) self->fileManager().showTrash();
                   }});
}

void AppStore::openFreshSample() { openFreshSample(std::nullopt); }

void AppStore::openFreshSample(const std::optional<std::string>& besides) {
    if (!samples_.demo) return;
    WorkspaceFile file(AppLaunch::freeSampleURL(supportFolder(), samples_, besides));
    Workspace books = samples_.demo();
    try {
        // The place is free or holds demo books: writing over them is meant.
        file.save(books, WorkspaceFile::SaveMode::overwrite);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t create the sample"), describe(error)});
        return;
    }
    AppLaunch::markSampleBuilt(*preferences_, samples_.demoVersion);
    if (isOpenFile(file.path())) replaceOpenBooks(books, file);
    switchTo(std::move(books), std::move(file));
}

void AppStore::replaceOpenBooks(const Workspace& books, const WorkspaceFile& file) {
    // New books were written over the open file: they take the old books' place before the
    // switch, so its save writes them again, and no merge ever mixes the old books into them.
    // The old books' undo steps no longer apply to anything.
    saveTimer_.stop();
    endSaveFailure();
    fileWork_->abandon();
    dropUndoSteps();
    base_ = books;
    *file_ = file;
    setWorkspace(books);
    setSaveStatus(SaveStatus::saved());
}

bool AppStore::createWorkspace(const NewWorkspace& choice) {
    const std::optional<std::filesystem::path> chosen =
        savePanel(kelvo::tr("Create Workspace"), QString::fromStdString(WorkspaceFile::fileNameFor(choice.name)));
    if (!chosen) return false;
    Workspace books = newWorkspaceBooks(choice, L10n::language());
    WorkspaceFile file(*chosen);
    try {
        // The save panel asked the user before a file there is replaced.
        file.save(books, WorkspaceFile::SaveMode::overwrite);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t create the workspace"), describe(error)});
        return true;
    }
    if (isOpenFile(file.path())) replaceOpenBooks(books, file);
    switchTo(std::move(books), std::move(file));
    return true;
}

void AppStore::importAndMerge() {
    // No file is asked for that books which can only be read here could not take in.
    if (refusedAsOnlyReadable()) return;
    const std::optional<std::filesystem::path> chosen = openPanel(kelvo::tr("Import & Merge"));
    if (!chosen) return;
    try {
        const Workspace imported = readBooksFile(*chosen);
        if (file_) {
            // Before the merge; a file that cannot be copied is passed over. Only stored names
            // (digests) are ever joined to either folder, never through a symbolic link.
            (void)AttachmentFolder(*chosen).copy(imported.attachments, AttachmentFolder(file_->path()));
        }
        MergeReport report;
        update([&](Workspace& books) { report = merge(books, imported); });
        QStringList lines{kelvo::tr("Items added: %ld", static_cast<long>(report.added)),
                          kelvo::tr("Already in your books: %ld", static_cast<long>(report.unchanged))};
        if (!report.conflicts.empty()) {
            lines << kelvo::tr("Different from your copy (your version was kept): %ld",
                               static_cast<long>(report.conflicts.size()));
        }
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Imported “%@”", stemOf(*chosen)), lines.join(QLatin1Char('\n'))});
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t import that file"), errorText(error)});
    }
}

bool AppStore::exportCopy() {
    // The real date, also for books whose today is pinned.
    const std::string name = workspace_.name + " " + computersToday().toString();
    const std::optional<std::filesystem::path> chosen =
        savePanel(kelvo::tr("Export a Copy"), QString::fromStdString(name));
    if (!chosen) return false;
    if (isOpenFile(*chosen)) {
        // A copy onto the open file itself is its save, which never writes over another
        // program's change.
        return saveNow();
    }
    try {
        writeBooksFile(workspace_, *chosen);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Export failed"), describe(error)});
        return false;
    }
    // The books are written: an attachment file that could not go with them is told, and the
    // copy stands.
    if (!file_) return true;
    try {
        const std::vector<AttachmentCopyFailure> failed =
            AttachmentFolder(file_->path()).copy(workspace_.attachments, AttachmentFolder(*chosen));
        if (!failed.empty()) {
            setAlert(AlertMessage{Uuid::random(), kelvo::tr("Export failed"),
                                  QString::fromStdString(failed.front().reason)});
        }
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Export failed"), describe(error)});
    }
    return true;
}

void AppStore::revealInFinder() {
    if (file_) fileManager().reveal(file_->path());
}

void AppStore::reveal(const std::filesystem::path& file) { fileManager().reveal(file); }

void AppStore::importStatement(std::optional<Uuid> bankID) {
    if (!bankID) {
        const Account* first = nullptr;
        for (const Account& account : workspace_.accounts) {
            if (!account.isBank || account.isArchived) continue;
            if (!first || account.code < first->code) first = &account;
        }
        if (first) bankID = first->id;
    }
    setSheet(sheets::ImportStatement{Uuid::random(), bankID});
}

void AppStore::importTrades() {
    // No file is asked for that books which can only be read here could not take in.
    if (refusedAsOnlyReadable()) return;
    const std::optional<std::filesystem::path> chosen = panels().openTrades(
        kelvo::tr("Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange"));
    if (chosen) openTrades(*chosen);
}

void AppStore::openTrades(const std::filesystem::path& path) {
    std::optional<TradeFile> file = readTradeFile(path, statementEncoding(workspace()));
    if (!file) {
        // One sentence for every failure: what the reader met means little to the user.
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t read the file"),
                              kelvo::tr("Kelvo reads CSV and Excel files. Download your trades from the broker as one "
                                        "of those and try again.")});
        return;
    }
    const Uuid id = file->id;
    setScreen(Screen::investments);
    setSheet(sheets::ImportTrades{id, std::make_shared<const TradeFile>(std::move(*file))});
}

} // namespace kelvo
