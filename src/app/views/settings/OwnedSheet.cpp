#include "app/views/settings/OwnedSheet.h"

#include <QPointer>
#include <QShortcut>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

bool openOwnedSheet(QWidget* owner, QWidget* sheet, std::function<void()> close) {
    OverlayLayer* layer = OverlayLayer::of(owner);
    if (!layer) {
        delete sheet;
        return false;
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, sheet, std::move(close));
    QObject::connect(owner, &QObject::destroyed, layer, [layer, held = QPointer<QWidget>(sheet)] {
        if (held) layer->closeSheet(held);
    });
    layer->openSheet(sheet);
    return true;
}

void frameSheet(QWidget* sheet, QWidget* content, const char* title, const char* subtitle, double width,
                const char* actionTitle, const QString& namePrefix, std::function<void()> cancel,
                std::function<void()> action) {
    auto* footer = new QWidget;
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancelButton = new StyledButton(footer);
    cancelButton->setObjectName(namePrefix + QStringLiteral("Cancel"));
    cancelButton->setProps({QStringLiteral("Cancel")});
    cancelButton->onClick = cancel;
    buttons->addWidget(cancelButton);
    auto* actionButton = new StyledButton(footer);
    actionButton->setObjectName(namePrefix + QStringLiteral("Action"));
    actionButton->setProps({QString::fromUtf8(actionTitle), true});
    actionButton->onClick = action;
    buttons->addWidget(actionButton);

    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer, sheet);
    scaffold->setProps({QString::fromUtf8(title), QString::fromUtf8(subtitle), width});
    layout->addWidget(scaffold);
    auto* key =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, sheet, std::move(action));
}

} // namespace kelvo
