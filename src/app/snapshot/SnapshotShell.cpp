#include "app/snapshot/SnapshotShell.h"

#include <QVBoxLayout>

#include "app/store/AppStore.h"
#include "app/views/kit/ScreenHeader.h"

namespace kelvo::Snapshot {

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        // Until the window shell is built, a page with the screen's header stands in for it.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* header = new ScreenHeader(context, page);
        header->setProps({QString::fromUtf8(screenTitle(store.screen()).data()), true, false, false,
                          store.isChatOpen()});
        layout->addWidget(header);
        layout->addStretch();
        return page;
    };
}

} // namespace kelvo::Snapshot
