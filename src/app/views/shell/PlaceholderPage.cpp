/*
 * Ties a screen's header to the store and gives a screen without a page of its own a fixed note as
 * its body. connectHeader works for any ScreenBase; the placeholder is one caller.
 */
#include "app/views/shell/PlaceholderPage.h"

#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"

namespace kelvo {

void connectHeader(ScreenBase& screen, AppStore& store, std::string_view title) {
    ScreenHeader* header = screen.header();
    connectHeaderActions(*header, store);
    // Copied, because the callback outlives this call and a string_view would not keep the
    // characters alive.
    const std::string key(title);
    const auto update = [header, &store, key] {
        header->setProps({QString::fromStdString(key), true, !store.backStack().empty(), !store.forwardStack().empty(),
                          store.isChatOpen()});
    };
    // With the header as context, the connections end when it is destroyed.
    QObject::connect(&store, &AppStore::backStackChanged, header, update);
    QObject::connect(&store, &AppStore::forwardStackChanged, header, update);
    QObject::connect(&store, &AppStore::isChatOpenChanged, header, update);
    // The signals tell only of later changes, so the first props are set here.
    update();
}

PlaceholderPage::PlaceholderPage(Screen screen, AppStore& store, ViewContext& context, QWidget* parent)
    : ScreenBase(context, parent), screen_(screen), store_(store) {
    setObjectName(QStringLiteral("placeholderPage"));
    connectHeader(*this, store, screenTitle(screen));
    auto* empty = new EmptyState(QString::fromUtf8(screenSymbol(screen)), QString::fromUtf8(screenTitle(screen)),
                                 kelvo::tr("This screen isn’t available in this version yet."), this);
    empty->setObjectName(QStringLiteral("placeholderNote"));
    setBody(empty);
}

// Nothing to do: the note never changes, and the header follows the store's signals.
void PlaceholderPage::refresh() {}

} // namespace kelvo
