/*
 * Builds the attention popover as one column: a header with the tab strip and the gear, over two
 * pages of which one is visible at a time. New items arrive through `setItems` and a tab choice
 * through `showTab`. Both store their value and end in `refresh`, which derives the strip, the
 * visible page and the popover's size from `items_` and `tab_`. Since `refresh` reaches into the
 * strip and both pages, the constructor makes these widgets before it calls either.
 */
#include "app/views/attention/AttentionList.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/attention/NeedsYouList.h"
#include "app/views/attention/RecentActivityList.h"
#include "app/views/attention/model/AttentionCentre.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/layout/ScrollFade.h"

namespace kelvo {

namespace {
constexpr int headerHeight = 44;
}

AttentionList::AttentionList(AppStore& store, ViewContext& context, std::vector<AttentionItem> items,
                             std::function<void()> close, QString tab, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)), tab_(std::move(tab)) {
    setObjectName(QStringLiteral("attentionList"));
    setFixedWidth(attentionListWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("attentionHeader"));
    header->setFixedHeight(headerHeight);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 10, 0);
    headerRow->setSpacing(8);
    tabs_ = new Tabs(header);
    tabs_->setObjectName(QStringLiteral("attentionTabs"));
    tabs_->onSelect = [this](const QString& selected) { showTab(selected); };
    headerRow->addWidget(tabs_);
    headerRow->addStretch(1);
    auto* gear = new SymbolButton(QStringLiteral("gearshape"), 24, 13, Icons::Weight::regular, header);
    gear->setObjectName(QStringLiteral("notificationSettings"));
    gear->setRole(ColorRole::textTertiary);
    iconHelp(gear, kelvo::tr("Notifications"));
    gear->onClick = [this] {
        // Copied to the stack first: should opening the settings destroy this list, `close_` and
        // this lambda go with it, but the copy can still be called.
        const std::function<void()> close = close_;
        store_.openSettings(SettingsSection::notifications);
        if (close) close();
    };
    headerRow->addWidget(gear);
    layout->addWidget(header);

    // Both tabs in the column, the hidden one taking no room, so the popover is as tall as the
    // tab it shows.
    needsYouPage_ = new QWidget(this);
    auto* needsYouLayout = new QVBoxLayout(needsYouPage_);
    needsYouLayout->setContentsMargins(0, 0, 0, 0);
    needsYouLayout->setSpacing(0);
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical, true, needsYouPage_);
    scroll_->setObjectName(QStringLiteral("needsYouScroll"));
    // As tall as its rows up to its greatest height; a window too low for the popover gets less
    // of it, and the rest scrolls.
    scroll_->setAsksForItsContent(true);
    // The constructor's `close` was moved from in the initialiser list, so the body passes the
    // member on.
    needsYou_ = new NeedsYouList(close_);
    scroll_->setWidget(needsYou_);
    // The list stops at its greatest height: a fade at the cut edge shows that more follow.
    new ScrollFade(scroll_, ColorRole::bgElevated);
    needsYouLayout->addWidget(scroll_);
    allClear_ = emptyTabNote(trKit("All clear. Nothing needs you right now."), "allClear", 96, needsYouPage_);
    needsYouLayout->addWidget(allClear_);
    layout->addWidget(needsYouPage_);
    activity_ = new RecentActivityList(store, close_, this);
    layout->addWidget(activity_);

    Painting::followTheme(this);
    setItems(std::move(items));
    showTab(tab_);
}

void AttentionList::setItems(std::vector<AttentionItem> items) {
    // A copy is kept for the count and the empty check, as the painted list takes the original on
    // the next line.
    items_ = items;
    needsYou_->setItems(std::move(items));
    // Measured after the new items are in, and at the width the constructor fixes for the popover;
    // another width could wrap the texts differently and give a wrong height.
    const int shown = needsYouShownHeight(needsYou_->heightForWidth(attentionListWidth));
    scroll_->setMaximumHeight(shown);
    // Lets a low window squeeze the list to about a heading and one row, without the minimum
    // passing the maximum: if those two came to 80, a list of 300 could range from 80 to 300,
    // while one of 60 would stay at 60.
    scroll_->setMinimumHeight(std::min(shown, groupHeadingHeight + attentionRowHeight));
    scroll_->setVisible(!items_.empty());
    allClear_->setVisible(items_.empty());
    refresh();
}

void AttentionList::showTab(QString tab) {
    tab_ = std::move(tab);
    refresh();
}

void AttentionList::refresh() {
    tabs_->setProps(
        {{QString::fromLatin1(needsYouTab), QString::fromLatin1(activityTab)}, tab_, tabCounts(items_.size()), {}});
    // A tab name other than the activity tab's shows the "Needs you" page, so one page is always
    // visible.
    const bool activity = tab_ == QLatin1String(activityTab);
    needsYouPage_->setVisible(!activity);
    activity_->setVisible(activity);
    updateGeometry();
    adjustSize();
    // Inside an open popover the layer places it again at its new size.
    if (window() != this) OverlayLayer::of(this)->refit();
}

void AttentionList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
    // The header's geometry is in this widget's coordinates, so the line lands on its bottom edge.
    // The lookup goes by the object name set in the constructor; if the two differ, no line is
    // drawn.
    if (const QWidget* header = findChild<QWidget*>(QStringLiteral("attentionHeader")))
        Painting::hairline(painter, QRectF(header->geometry()), Painting::LineEdge::bottom, ColorRole::border,
                           layoutDirection());
}

} // namespace kelvo

#include "moc_AttentionList.cpp"
