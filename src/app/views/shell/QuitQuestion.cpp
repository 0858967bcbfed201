#include "app/views/shell/QuitQuestion.h"

#include <QMessageBox>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"

namespace kelvo {

bool askQuitWithoutSaving(AppStore& store, QWidget* parent) {
    if (store.saveStatus() == SaveStatus::saved()) return true;
    QMessageBox box(QMessageBox::Warning, kelvo::tr("Quit without saving?"), store.saveStatus().reason,
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("quitWithoutSaving"));
    box.setDefaultButton(QMessageBox::Cancel);
    // The box is the connection's context: the watch ends with it.
    QObject::connect(&store, &AppStore::saveStatusChanged, &box, [&store, &box] {
        if (store.saveStatus() == SaveStatus::saved()) box.done(QMessageBox::Discard);
    });
    return box.exec() == QMessageBox::Discard;
}

} // namespace kelvo
