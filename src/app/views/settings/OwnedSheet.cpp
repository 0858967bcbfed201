/*
 * Frames a sheet with title and footer, and opens it on the window's overlay layer, tied to the
 * life of its owner.
 */
#include "app/views/settings/OwnedSheet.h"

#include <QPointer>
#include <QShortcut>

#include <QVBoxLayout>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/form/SheetFooter.h"
#include "core/base/TextKey.h"

namespace kelvo {

bool openOwnedSheet(QWidget* owner, QWidget* sheet, std::function<void()> close) {
    OverlayLayer* layer = OverlayLayer::of(owner);
    if (!layer) {
        // No layer takes the sheet over, so it is deleted here; the caller must not use its
        // pointer afterwards, and `close` is not run.
        delete sheet;
        return false;
    }
    // The layer is the connection's context, so the captured pointer is not used once the layer is
    // gone. The QPointer turns null if the sheet was deleted before its owner.
    QObject::connect(owner, &QObject::destroyed, layer, [layer, held = QPointer<QWidget>(sheet)] {
        if (held) layer->closeSheet(held);
    });
    layer->openSheet(sheet, std::move(close));
    return true;
}

SheetFooter* frameSheet(QWidget* sheet, QWidget* content, const char* title, const char* subtitle, double width,
                        const char* actionTitle, const QString& namePrefix, std::function<void()> cancel,
                        std::function<void()> action) {
    const QString actionName = namePrefix + QStringLiteral("Action");
    auto* footer = new SheetFooter({{namePrefix + QStringLiteral("Cancel"), SheetFooter::Side::trailing, std::move(cancel)},
                                    {actionName, SheetFooter::Side::trailing, std::move(action)}});
    // Props follow the buttons' order, Cancel first; callers setting them again must keep it.
    footer->setProps({{{TextKey("Cancel")}, {TextKey(actionTitle), SheetFooter::Look::primary}}});

    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer, sheet);
    scaffold->setProps({QString::fromUtf8(title), QString::fromUtf8(subtitle), width});
    layout->addWidget(scaffold);
    // Reacts only while the focus is inside the sheet.
    auto* key =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, footer, [footer, actionName] { (void)footer->press(actionName); });
    return footer;
}

} // namespace kelvo
