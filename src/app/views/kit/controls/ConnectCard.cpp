/*
 * Builds a card from a heading, an instruction line and an inner box that holds the snippet beside
 * its copy button. The constructor lays all of this out once. After that only the button's caption
 * and the copied flag change, both in copy(), which the button and outside callers share. The
 * card's height follows its layout, and paintEvent draws just the outline around the children.
 */
#include "app/views/kit/controls/ConnectCard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"

namespace kelvo {

ConnectCard::ConnectCard(const char* title, QString symbol, const char* detail, QString snippet, QWidget* parent)
    : QWidget(parent), snippet_(std::move(snippet)) {
    setObjectName(QStringLiteral("connectCard"));
    auto* column = SettingsLayout::column(this, 8);
    column->setContentsMargins(14, 14, 14, 14);
    auto* heading = new QWidget(this);
    auto* headingRow = SettingsLayout::row(heading, 6);
    headingRow->addWidget(new SymbolIcon(symbol, 13, ColorRole::textPrimary, Icons::Weight::regular, heading));
    headingRow->addWidget(SettingsLayout::text(kelvo::tr(title), Theme::uiMedium(), ColorRole::textPrimary, false, heading), 1);
    column->addWidget(heading);
    column->addWidget(SettingsLayout::text(kelvo::tr(detail), Theme::uiSmall(), ColorRole::textSecondary, true, this));
    auto* box = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, std::nullopt, 1, 0, 6}, this);
    auto* row = SettingsLayout::row(box, 8);
    row->setContentsMargins(10, 10, 10, 10);
    // Reads the member, not the parameter: the initialiser list has already moved the parameter's
    // text away.
    auto* text = SettingsLayout::text(snippet_, Theme::amount(11), ColorRole::textPrimary, true, box);
    text->setObjectName(QStringLiteral("snippet"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A command reads left to right in every language, and starts at the window's reading edge
    // as the card's other texts do.
    text->setLayoutDirection(Qt::LeftToRight);
    text->keepLeading(Qt::AlignTop);
    // The stretch gives the snippet the width the button leaves; top alignment keeps the button
    // level with the first line of a tall snippet.
    row->addWidget(text, 1, Qt::AlignTop);
    button_ = new StyledButton(box);
    button_->setObjectName(QStringLiteral("copySnippet"));
    button_->setProps(StyledButton::Props{QString::fromUtf8(textKey("Copy"))});
    button_->onClick = [this] { copy(); };
    row->addWidget(button_, 0, Qt::AlignTop);
    column->addWidget(box);
    Painting::followTheme(this);
}

void ConnectCard::copy() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(snippet_);
    // Nothing here sets this back, so the flag and the new caption last as long as the card; a
    // further click copies again.
    copied_ = true;
    button_->setProps(StyledButton::Props{QString::fromUtf8(textKey("Copied"))});
}

int ConnectCard::heightForWidth(int width) const {
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height();
}

void ConnectCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, Qt::transparent,
                         Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_ConnectCard.cpp"
