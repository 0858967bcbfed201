#include "app/views/shell/QuitQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"

namespace kelvo {

bool askQuitWithoutSaving(AppStore& store, QWidget* parent) {
    if (store.saveStatus() == SaveStatus::saved()) return true;
    QMessageBox box(QMessageBox::Warning, kelvo::tr("Quit without saving?"), store.saveStatus().reason,
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("quitWithoutSaving"));
    // What the save could not keep can still go to a copy elsewhere before the program ends.
    QPushButton* copy = box.addButton(kelvo::tr("Export a Copy…"), QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("exportCopy"));
    box.setDefaultButton(QMessageBox::Cancel);
    // The box is the connection's context: the watch ends with it.
    QObject::connect(&store, &AppStore::saveStatusChanged, &box, [&store, &box] {
        if (store.saveStatus() == SaveStatus::saved()) box.done(QMessageBox::Discard);
    });
    for (;;) {
        if (box.exec() == QMessageBox::Discard) return true;
        if (box.clickedButton() != copy) return false;
        // A copy written keeps everything: the quit goes on. A copy refused or cancelled asks again.
        if (store.exportCopy()) return true;
    }
}

} // namespace kelvo
