/*
 * Builds the backup page and carries out its actions through the store. The constructor lays out
 * the fixed parts once, the books file card and the two export cards, and leaves an empty holder
 * for the backups block. That block depends on the disk and on the last backup's outcome, so
 * refresh() builds it anew and swaps it in. The folder watcher and backUpNow() lead there through
 * requestRefresh(). A Restore button goes to confirmRestore(), whose question calls restore() when
 * it is accepted.
 */
#include "app/views/settings/BackupSettings.h"

#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ChangeTexts.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FittingLine.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/settings/model/BackupPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// A card that a click anywhere on it, or Space or Return from the keys, opens: its title
// with a symbol over a line of description, on a settings card. It is one control, called by
// its title and described by its line.
QWidget* exportCard(const QString& name, const QString& title, const QString& description, const QString& symbol,
                    std::function<void()> action, QWidget* parent) {
    // The row itself is the button, and the card drawn on it is a child that fills it. The
    // checkable state is turned off because the card starts an action and has no on or off to
    // keep.
    auto* card = new TappableRow(parent);
    card->setObjectName(name);
    card->setCheckable(false);
    card->setCursor(Qt::PointingHandCursor);
    card->setMinimumHeight(70);
    // As wide as the row gives it, its line wrapping, as a plain card is (a button keeps to its
    // own width otherwise).
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    card->setAccessibleName(title);
    card->onClick = std::move(action); // may rebuild the page and take this card with it
    auto* face = new SettingsCard(SettingsCard::Look{}, card);
    // The face covers the whole row, so without this it would be the widget under the pointer.
    // Mouse events pass through it to the row, which holds the click action.
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    column(card, 0)->addWidget(face);
    auto* cardColumn = column(face, 6);
    cardColumn->setContentsMargins(14, 14, 14, 14);
    auto* titleRow = row(new QWidget(face), 6);
    titleRow->addWidget(new SymbolIcon(symbol, 13, ColorRole::textPrimary, Icons::Weight::regular));
    titleRow->addWidget(text(title, Theme::uiMedium(), ColorRole::textPrimary, false));
    titleRow->addStretch(1);
    cardColumn->addWidget(titleRow->parentWidget());
    cardColumn->addWidget(text(description, Theme::system(11), ColorRole::textTertiary, true, face));
    // Takes up the spare height below the texts, so that title and description stay at the top
    // when the neighbouring card in the line is taller.
    cardColumn->addStretch(1);
    return card;
}

} // namespace

// The order at the end matters: refresh() reads watcher_ and replaces backups_, so both must exist
// before it is first called.
BackupSettings::BackupSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("backupSettings"));
    addItem(SettingsLayout::pageTitle(
        kelvo::tr("Backup & sharing"),
        kelvo::tr("Your books live only on this computer. To share with your accountant or a partner, export a file. "
                  "They import it into their own copy of the app."),
        this));

    auto* fileCard = new SettingsCard(SettingsCard::Look{}, this);
    auto* fileRow = row(fileCard, 14);
    fileRow->setContentsMargins(16, 16, 16, 16);
    auto* tile = new SettingsCard(SettingsCard::Look{ColorRole::bgActive, 1, std::nullopt, 1, 0, 10}, fileCard);
    tile->setFixedSize(44, 44);
    row(tile, 0)->addWidget(new SymbolIcon(QStringLiteral("shippingbox"), 18, ColorRole::textSecondary,
                                           Icons::Weight::regular, tile),
                            0, Qt::AlignCenter);
    fileRow->addWidget(tile, 0, Qt::AlignVCenter);
    auto* texts = new QWidget(fileCard);
    auto* textColumn = column(texts, 3);
    // The extension stands in a left-to-right isolate, so that it reads with its dot in front
    // also inside an Arabic title (there the dot alone would take the sentence's direction).
    constexpr std::string_view suffix = WorkspaceFile::fileExtension;
    // The extension is a string_view, which carries a length and promises no closing zero. It is
    // therefore converted from its pointer and size together.
    const QString extension = BidiText::isolated(
        QStringLiteral(".") + QString::fromUtf8(suffix.data(), static_cast<qsizetype>(suffix.size())),
        BidiText::Isolate::leftToRight);
    textColumn->addWidget(text(kelvo::tr("Workspace file · %@", extension.toStdString()),
                               Theme::uiMedium(), ColorRole::textPrimary, true, texts));
    textColumn->addWidget(text(kelvo::tr("Everything: accounts, entries, settings and history. Importing merges by ID, "
                                         "so nothing is duplicated."),
                               Theme::uiSmall(), ColorRole::textTertiary, true, texts));
    auto* buttons = new QWidget(fileCard);
    buttons->setObjectName(QStringLiteral("workspaceFileButtons"));
    auto* buttonRow = row(buttons, 14);
    // Import carries the BooksLock mark, as the Restore buttons further down do, because both
    // change the books. Exporting a copy reads them and is left unmarked.
    buttonRow->addWidget(BooksLock::mark(SettingsControls::secondary(kelvo::tr("Import & merge…"),
                                                                     QStringLiteral("square.and.arrow.down"),
                                                                     [this] { store_.importAndMerge(); }, buttons)));
    buttonRow->addWidget(SettingsControls::primary(kelvo::tr("Export a copy…"), QStringLiteral("square.and.arrow.up"),
                                                   [this] { store_.exportCopy(); }, buttons));
    // The buttons stand beside the texts while those keep a readable width, else under them.
    auto* line = new FittingLine(texts, buttons, 14, 220, fileCard);
    line->setObjectName(QStringLiteral("workspaceFileLine"));
    fileRow->addWidget(line, 1, Qt::AlignVCenter);
    addItem(fileCard);

    auto* exports = new QWidget(this);
    auto* exportsRow = row(exports, 12);
    // The two cards lead to different places: this one opens the export sheet with the pack
    // chosen, the ledger card switches to the ledger's screen. Both have stretch 1, so they share
    // the width equally.
    exportsRow->addWidget(exportCard(QStringLiteral("month-end-pack"), kelvo::tr("Month-end pack"),
                                     kelvo::tr("Branded PDF: cover, commentary and the main reports"),
                                     QStringLiteral("doc.richtext"),
                                     [this] { store_.setSheet(EditorSheet{sheets::Export{"pack", {}}}); }, exports),
                          1);
    exportsRow->addWidget(exportCard(QStringLiteral("ledger"), kelvo::tr("General ledger"),
                                     kelvo::tr("CSV of every line, for spreadsheets or another accounting app"),
                                     QStringLiteral("tablecells"), [this] { store_.setScreen(Screen::generalLedger); },
                                     exports),
                          1);
    addItem(SettingsLayout::titled(kelvo::tr("Export data"), exports, this));

    backups_ = new QWidget(this);
    addItem(backups_);
    watcher_ = new QFileSystemWatcher(this);
    // A change in the folder asks for a refresh instead of editing the list, so the rows are read
    // from the disk again whatever happened there.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { requestRefresh(); });
    followBooks();
    refresh();
}

// The outcome is kept for the next refresh, which shows the confirmation from it. A failed attempt
// stores false and so also takes away the confirmation of an earlier one.
void BackupSettings::backUpNow() {
    backedUp_ = store_.backUpNow();
    requestRefresh();
}

void BackupSettings::confirmRestore(const std::filesystem::path& backup) {
    Confirmation question;
    question.title = kelvo::tr("Restore this backup?");
    question.message = kelvo::tr("Your books will be replaced with this backup. You can undo it in Activity.");
    question.button = kelvo::tr("Restore");
    question.destructive = true;
    // The question belongs to the store and can outlast this page. The guarded pointer turns an
    // answer given after the page is gone into nothing, and the path is held by value because the
    // row it came from may have been rebuilt.
    const QPointer<BackupSettings> guard(this);
    question.action = [guard, backup] {
        if (guard) guard->restore(backup);
    };
    store_.setConfirmation(std::move(question));
}

// The order protects the books: read the backup, copy the present books, then replace. A file that
// cannot be read throws at the first step, before a copy is made or anything changes.
void BackupSettings::restore(const std::filesystem::path& backup) {
    try {
        Workspace restored = readBooksFile(backup);
        // The books as they are now are kept first: without that copy nothing is replaced, and
        // the failed copy says why itself. Books that have no file have nothing to copy.
        if (store_.file() && !store_.backUpNow()) return;
        // Named in Activity as the restore of this backup: the collection marks it, the target
        // holds the backup's day (empty when its name has none).
        ChangeRecording recording;
        recording.action = ChangeSummary::Action::restored;
        // A name without a day still restores. The target is then an empty string, and the
        // collection alone marks the change as a restore.
        const std::optional<LocalDate> day = BackupPage::backupDay(backup);
        recording.target = day ? day->toString() : std::string();
        recording.collection = std::string(ChangeTexts::backupCollection);
        // A backup holds the history as it was on its day, so taking it over whole would drop the
        // changes made since. With 12 changes now and 9 in the backup, the 12 are set aside, the
        // books are overwritten and the 12 put back. This restore is then recorded on top of them,
        // which is what makes it possible to undo.
        store_.update([&restored](Workspace& books) {
            RecordList<ChangeSet> history = books.history;
            books = restored;
            books.history = std::move(history);
        }, std::move(recording));
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t restore"), store_.describe(error)});
    }
}

void BackupSettings::refresh() {
    const std::optional<WorkspaceFile>& file = store_.file();
    // The folder is made by the first backup: watched from the refresh after it on.
    const QString folder = file ? QString::fromStdString(file->backupDirectory().string()) : QString();
    // Compares what is watched with what should be, so an ordinary refresh leaves the watcher
    // alone. Before the first backup the folder does not exist: nothing is added, the lists still
    // differ, and the next refresh tries again.
    if (watcher_->directories() != QStringList(folder)) {
        // Qt warns when it is asked to remove an empty list of paths, hence the check. Old paths
        // go first, so that after a change of books file the former folder no longer triggers
        // refreshes.
        if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
        if (!folder.isEmpty() && std::filesystem::is_directory(file->backupDirectory())) watcher_->addPath(folder);
    }
    // Built without a parent and off the page, then handed to replace() at the end once it is
    // complete.
    auto* block = new QWidget;
    auto* blockColumn = column(block, 8);
    blockColumn->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr("Automatic backups"),
        BackupPage::backupsHint(file ? std::optional(file->backupDirectory()) : std::nullopt), block));
    auto* buttons = new QWidget(block);
    auto* buttonRow = row(buttons, 8);
    auto* now = SettingsControls::secondary(kelvo::tr("Back up now"), QStringLiteral("externaldrive.badge.plus"),
                                            [this] { backUpNow(); }, buttons);
    now->setObjectName(QStringLiteral("backUpNow"));
    buttonRow->addWidget(now, 0, Qt::AlignVCenter);
    buttonRow->addWidget(SettingsControls::secondary(kelvo::tr("Show in File Manager"), QStringLiteral("folder"),
                                                     [this] { store_.revealInFinder(); }, buttons),
                         0, Qt::AlignVCenter);
    if (backedUp_) {
        auto* done = new SymbolCaption(QStringLiteral("checkmark.circle"), kelvo::tr("Backed up just now"),
                                       Theme::uiSmall(), ColorRole::positive, false, buttons);
        done->setObjectName(QStringLiteral("backedUp"));
        buttonRow->addWidget(done, 0, Qt::AlignVCenter);
    }
    buttonRow->addStretch(1);
    blockColumn->addWidget(buttons);

    // Books without a file and a file without backups both give no rows, and the whole restore
    // section, heading included, is then left out.
    const std::vector<BackupPage::Row> rows = file ? BackupPage::rows(file->backups()) : std::vector<BackupPage::Row>{};
    if (!rows.empty()) {
        blockColumn->addSpacing(16);
        blockColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Restore from a backup"), std::nullopt, block));
        auto* box = new SettingsBox(block);
        for (std::size_t at = 0; at < rows.size(); ++at) {
            // A copy for the button's action: `rows` ends with this call, while the button can be
            // clicked long after it.
            const std::filesystem::path backup = rows[at].file;
            auto* restoreButton = BooksLock::mark(SettingsControls::secondary(
                kelvo::tr("Restore…"), QStringLiteral("arrow.counterclockwise"), [this, backup] { confirmRestore(backup); }));
            restoreButton->setObjectName(QStringLiteral("restoreBackup"));
            // The last argument marks the closing row: of three rows, the one at index 2 gives 2 +
            // 1 == 3.
            box->addRow(new SettingRow(rows[at].name, rows[at].size, restoreButton, at + 1 == rows.size()));
        }
        blockColumn->addWidget(box);
        blockColumn->addWidget(text(kelvo::tr("Restoring replaces your books with the backup, as one change you can "
                                              "undo in Activity. Today’s books are backed up first."),
                                    Theme::system(11), ColorRole::textTertiary, true, block));
    }
    replace(backups_, block);
}

} // namespace kelvo

#include "moc_BackupSettings.cpp"
