/*
 * Shoots editor sheets alone, without the window they lie over. One function lets the app's own
 * store open the sheet, the other places any view as a sheet over a blank window.
 */
#include "app/snapshot/SheetShot.h"

#include <QSizeF>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"

namespace kelvo::Snapshot {

void sheetShot(AppStore& shown, EditorSheet sheet, const std::string& tab, const std::filesystem::path& file,
               bool toEnd) {
    const SnapshotSize window = windowSize();
    Drive drive(rootView(shown), QSizeF(window.width, window.height));
    // The window stands before the store is told of the sheet, so the sheet opens over it as in
    // use.
    shown.setSheet(std::move(sheet));
    // `sheet` has been moved from by now and must not be read again.
    drive.settle(8);
    // The tab is clicked in the sheet once it shows, which on a busy machine can be late.
    if (!tab.empty() && drive.awaitSheet()) drive.click("tab:" + tab);
    drive.settle(4);
    drive.shotSheet(file);
    if (toEnd) drive.shotSheetEnd(file);
    drive.close();
}

void sheetInWindow(const SnapshotView& view, double windowHeight, const std::filesystem::path& file) {
    // The empty widget only lends the sheet a window of the wanted size.
    Drive drive([](ViewContext&) { return new QWidget; }, QSizeF(windowSize().width, windowHeight));
    QWidget* sheet = drive.openSheet(view);
    drive.settle(4);
    // Grabbed before the drive closes, while the sheet still exists.
    writePNG(sheet->grab(), file);
    drive.close();
}

} // namespace kelvo::Snapshot
