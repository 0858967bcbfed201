#pragma once

#include <QPointer>

class QFileSystemWatcher;

#include <filesystem>

#include "app/views/settings/SettingsPage.h"

namespace kelvo {

/// The backup and sharing page: the books file exported as a copy or another copy merged in,
/// shortcuts to the reports an accountant asks for, and the automatic backups beside the books
/// file (back up now, show the file, and each backup restored after a question, as one change
/// that can be undone).
class BackupSettings : public SettingsPage {
    Q_OBJECT
public:
    BackupSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    /// Backs the books up now and says so under the buttons when it worked.
    void backUpNow();
    /// Asks before restoring `backup`.
    void confirmRestore(const std::filesystem::path& backup);
    /// Replaces the books with `backup` (all but their change history) as one step, after
    /// backing them up; a backup that does not read raises "Couldn’t restore" and changes
    /// nothing.
    void restore(const std::filesystem::path& backup);
    [[nodiscard]] bool backedUp() const { return backedUp_; }

protected:
    void refresh() override;

private:
    bool backedUp_ = false;
    QPointer<QWidget> backups_;
    // Watches the backups folder, so that a backup removed or added outside the program leaves
    // or joins the list; a child of the page.
    QFileSystemWatcher* watcher_ = nullptr;
};

} // namespace kelvo
