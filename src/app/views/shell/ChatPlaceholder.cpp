/*
 * Builds the whole panel once in its constructor, a fixed header above a note that takes the
 * remaining height; after that it only draws the line under the header and passes the close click
 * to the store.
 */
#include "app/views/shell/ChatPlaceholder.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"

namespace kelvo {

ChatPlaceholder::ChatPlaceholder(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chatPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(this);
    header->setFixedHeight(48);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 0, 10, 0);
    row->setSpacing(8);
    auto* spark = new SymbolButton(QStringLiteral("sparkles"), 20, 13, Icons::Weight::semibold, header);
    spark->setRole(ColorRole::info);
    // The icon is decoration built from a button class, so mouse events pass through it and it
    // neither hovers nor clicks.
    spark->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(spark);
    auto* title = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, header);
    title->setText(kelvo::tr("Ask AI"));
    row->addWidget(title);
    row->addStretch(1);
    auto* close = new SymbolButton(QStringLiteral("xmark"), 26, 12, Icons::Weight::semibold, header);
    close->setObjectName(QStringLiteral("closeChat"));
    iconHelp(close, kelvo::tr("Close the AI panel (Ctrl+J)"));
    // Only the store's state changes here, the panel does not hide itself; the lambda holds the
    // store by reference, so the store must outlive the button.
    close->onClick = [&store] { store.setChatOpen(false); };
    row->addWidget(close);
    column->addWidget(header);
    auto* note = new EmptyState(QStringLiteral("sparkles"), kelvo::tr("Ask AI"),
                                kelvo::tr("The AI chat isn’t available in this version yet."), this);
    column->addWidget(note, 1);
    Painting::followTheme(this);
}

void ChatPlaceholder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Row 47 is the last of the header's 48, so this offset has to change together with the
    // header's fixed height.
    painter.fillRect(QRectF(0, 47, width(), 1), Theme::color(ColorRole::border));
}

} // namespace kelvo
