#include "app/views/attention/AttentionBell.h"

#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include "app/store/AppStoreCore.h"
#include "app/views/attention/AttentionFeed.h"
#include "app/views/attention/AttentionList.h"
#include "app/views/attention/AttentionRow.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

namespace {

constexpr int side = 28;
constexpr int badgeHeight = 14;
// The badge starts just after the bell's centre, on its trailing side.
constexpr int badgeStart = 15;

QFont badgeFont() { return Theme::system(9, QFont::Bold); }

} // namespace

AttentionBell::AttentionBell(AppStore& store, ViewContext& context, std::function<void(int)> launcher, QWidget* parent)
    : KitButton(parent), store_(store), context_(context), launcher_(std::move(launcher)) {
    setObjectName(QStringLiteral("attentionBell"));
    setFixedHeight(side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onClick = [this] { store_.setAttentionOpen(!store_.isAttentionOpen()); };
    connect(&AttentionFeed::of(store), &AttentionFeed::changed, this, &AttentionBell::refresh);
    connect(&store, &AppStore::isAttentionOpenChanged, this, &AttentionBell::followOpen);
    refresh();
}

AttentionBell::~AttentionBell() {
    // A bell going with its screen takes its popover along; the store keeps it open, and the
    // next screen's bell opens it again.
    dropPopoverOf(popover_);
}

void AttentionBell::refresh() {
    // The face needs only the number of items; the list, when open, the items themselves (the
    // feed's, not a copy).
    AttentionFeed& feed = AttentionFeed::of(store_);
    AttentionList* shown = list();
    count_ = shown ? feed.items().size() : feed.count();
    const BellFace face = bellFace(count_);
    if (face != face_) {
        face_ = face;
        iconHelp(this, face_.help);
        setFixedWidth(sizeHint().width());
        update();
    }
    if (shown) shown->setItems(feed.items());
    // The launcher's count, once the bell is on screen and whenever it changes.
    if (isVisible() && launcher_ && toldCount_ != count_) {
        toldCount_ = count_;
        launcher_(launcherCount(store_.isSampleBooks(), count_));
    }
}

const std::vector<AttentionItem>& AttentionBell::items() const { return AttentionFeed::of(store_).items(); }

int AttentionBell::badgeWidth() const {
    if (!face_.badge) return 0;
    return std::max(badgeHeight, Painting::textWidth(badgeFont(), *face_.badge) + 6);
}

QSize AttentionBell::sizeHint() const { return QSize(std::max(side, badgeStart + badgeWidth() + 1), side); }

void AttentionBell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect whole = rect();
    // Filled while its list is open, lighter while pointed at.
    const QRectF box = QStyle::visualRect(direction, whole, QRect(0, 0, side, side));
    if (popover_)
        Painting::roundedBox(painter, box, 6, Theme::color(ColorRole::bgActive), {}, 0);
    else if (underMouse())
        Painting::roundedBox(painter, box, 6, Theme::color(ColorRole::bgHover), {}, 0);
    const int icon = qRound(Icons::pixelsForPoints(13));
    const QRect bell = QStyle::visualRect(direction, whole, QRect((side - icon) / 2, (side - icon) / 2, icon, icon));
    painter.drawPixmap(bell.topLeft(), Icons::pixmap(face_.symbol, icon, Icons::Weight::regular, face_.role, direction,
                                                     devicePixelRatioF()));
    if (!face_.badge) return;
    const QRect badge = QStyle::visualRect(direction, whole, QRect(badgeStart, 2, badgeWidth(), badgeHeight));
    Painting::roundedBox(painter, QRectF(badge), badgeHeight / 2.0, Theme::color(ColorRole::negative), {}, 0);
    painter.setFont(badgeFont());
    painter.setPen(Theme::color(ColorRole::white));
    painter.drawText(badge, Qt::AlignCenter, *face_.badge);
}

void AttentionBell::showEvent(QShowEvent* event) {
    KitButton::showEvent(event);
    if (launcher_ && !toldCount_) {
        toldCount_ = count_;
        launcher_(launcherCount(store_.isSampleBooks(), count_));
    }
    // A bell made while the list is open (the screen changed under it) opens it again, once
    // the step that changed the screen is over (it may close the list).
    QTimer::singleShot(0, this, [this] { followOpen(); });
}

AttentionList* AttentionBell::list() const {
    return popover_ ? qobject_cast<AttentionList*>(popover_->content()) : nullptr;
}

void AttentionBell::followOpen() {
    if (store_.isAttentionOpen() && !popover_ && isVisible())
        openPopover();
    else if (!store_.isAttentionOpen() && popover_)
        closePopover();
}

void AttentionBell::openPopover() {
    const QPointer<AppStore> store(&store_);
    const auto close = [store] {
        if (store) store->setAttentionOpen(false);
    };
    popover_ = OverlayLayer::of(this)->openPopover(
        this, Edge::bottom,
        [this, close]() -> QWidget* {
            const std::vector<AttentionItem>& items = this->items();
            return new AttentionList(store_, context_, items, close, initialTab(items.size()));
        },
        // Dismissed by a click outside or Escape.
        [this, close] {
            update();
            close();
        });
    update();
}

void AttentionBell::closePopover() {
    PopoverSurface* surface = popover_;
    popover_ = nullptr;
    closePopoverOf(surface);
    update();
}

} // namespace kelvo

#include "moc_AttentionBell.cpp"
