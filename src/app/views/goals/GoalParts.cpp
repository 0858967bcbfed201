/*
 * Draws the widgets the goal views are built from: the progress bar, the card frame with its
 * header, the list of link rows and the tinted button, and also builds the goal menu. The widgets
 * take their data through setters or the constructor, store it and repaint by hand in paintEvent,
 * working out positions from the leading edge and flipping them for right-to-left layouts. Clicks
 * leave through std::function members that are read at the moment of the click, so owners may set
 * them at any time. The bar painting is a free function so that other widgets can draw the same
 * bar inside their own rows.
 */
#include "app/views/goals/GoalParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"

namespace kelvo {

namespace {

// Used by the layout, the link's placement and the painting alike, so the painted title, pill and
// hairline stay within the room that header_ reserves above the content.
constexpr double headerHeight = 44;
constexpr double linkRowHeight = 46;

// Reflects `rect` across the vertical middle of `bounds` for right-to-left, keeping its size. In
// bounds from 0 to 200, a fill from 0 to 50 becomes one from 150 to 200, so it grows from the
// right edge.
QRectF mirrored(const QRectF& bounds, const QRectF& rect, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return rect;
    return {bounds.left() + bounds.right() - rect.right(), rect.top(), rect.width(), rect.height()};
}

} // namespace

// Positions are worked out left to right and each part is mirrored at the moment it is drawn; the
// track spans the full width and needs no mirroring. With a height of 6 in a rect 12 high, the
// track starts 3 below the top, and the tick, starting 3 above the track and 6 taller, fills the
// 12 exactly. A caller that offers less height gets a tick outside its rect.
void paintGoalBar(QPainter& painter, const QRectF& rect, const GoalBarModel& bar, double height,
                  Qt::LayoutDirection direction) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double width = rect.width();
    const double y = rect.center().y() - height / 2;
    const double radius = height / 2;
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawRoundedRect(QRectF(rect.left(), y, width, height), radius, radius);
    const double fill = bar.fillWidth(width, height);
    if (fill > 0) {
        painter.setBrush(Painting::tinted(bar.color, bar.opacity));
        painter.drawRoundedRect(mirrored(rect, QRectF(rect.left(), y, fill, height), direction), radius, radius);
    }
    // Drawn after the fill so that the tick stays visible where the two overlap.
    if (bar.tick) {
        painter.setBrush(Theme::color(ColorRole::textPrimary));
        const QRectF tick(rect.left() + bar.tickOffset(width), y - 3, 2, height + 6);
        painter.drawRoundedRect(mirrored(rect, tick, direction), 1, 1);
    }
    painter.restore();
}

// The callbacks capture `actions` and the goal, or just its id, by value, because they run when an
// item is chosen, long after the references passed in may have gone. The items that edit, archive
// or delete pass through changingBooks; "Open" does not.
std::vector<DropdownItem> goalMenuItems(const GoalActions& actions, const Goal& goal, bool withOpen) {
    const bool archived = goal.isArchived;
    std::vector<DropdownItem> items;
    if (withOpen)
        items.push_back({kelvo::tr("Open"), QStringLiteral("arrow.up.forward"), false, std::nullopt, false,
                         [actions, id = goal.id] { actions.open(id); }});
    items.push_back(changingBooks({kelvo::tr("Edit…"), QStringLiteral("pencil"), false, std::nullopt, false,
                                   [actions, goal] { actions.edit(goal); }}));
    // One item serves both directions: `archived` is the state when the menu was built and the
    // action asks for its opposite. An archived goal shows "Restore" and calls archive(goal,
    // false).
    items.push_back(changingBooks({archived ? kelvo::tr("Restore") : kelvo::tr("Archive"),
                                   archived ? QStringLiteral("arrow.counterclockwise") : QStringLiteral("archivebox"),
                                   false, std::nullopt, false,
                                   [actions, goal, archived] { actions.archive(goal, !archived); }}));
    items.push_back(changingBooks({kelvo::tr("Delete…"), QStringLiteral("trash"), true, std::nullopt, false,
                                   [actions, goal] { actions.remove(goal); }}));
    return items;
}

GoalBar::GoalBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void GoalBar::setStatus(const GoalStatus& status) {
    // The model is rebuilt from each status. Until the first one arrives bar_ is empty and
    // paintEvent draws nothing, not even the track.
    bar_.emplace(status);
    update();
}

void GoalBar::paintEvent(QPaintEvent*) {
    if (!bar_) return;
    QPainter painter(this);
    // A track 6 thick in the fixed height of 12 leaves 3 above and 3 below, which is just what the
    // tick needs.
    paintGoalBar(painter, QRectF(rect()), *bar_, 6, layoutDirection());
}

GoalCard::GoalCard(QWidget* parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The header's room, which the card paints, holds the link: laid out above the content, the
    // link is reached by Tab before the rows under it, as the card reads.
    header_ = new QWidget(this);
    header_->setFixedHeight(static_cast<int>(headerHeight));
    layout_->addWidget(header_);
    // A hidden link with no title stands in until setHeader supplies one, so link_ points to a
    // widget from construction on.
    link_ = new CardLink(QString(), header_);
    link_->setObjectName(QStringLiteral("goalCardLink"));
    link_->onClick = [this] {
        // Calls a copy, so the running function stays alive even if the handler assigns a new
        // onLink.
        if (const std::function<void()> act = onLink) act();
    };
    link_->hide();
    Painting::followTheme(this);
}

void GoalCard::setHeader(QString title, int count, std::optional<QString> tally, QString link) {
    title_ = std::move(title);
    count_ = count;
    tally_ = std::move(tally);
    if (!link.isEmpty()) {
        // A new title means a new link widget: the link paints the title it was made with.
        delete link_;
        link_ = new CardLink(link, header_);
        link_->setObjectName(QStringLiteral("goalCardLink"));
        link_->onClick = [this] {
            if (const std::function<void()> act = onLink) act();
        };
        // A child added to a parent that is already on screen stays hidden until it is shown. This
        // also has to come before placeLink below, which skips a hidden link.
        link_->show();
    } else {
        // The old link is kept but hidden, so link() still returns a widget when the header has no
        // link.
        link_->hide();
    }
    // Said as its header reads: the title with the count in its pill, then the tally.
    setAccessibleName(title_ + QLatin1Char(' ') + QString::fromStdString(L10n::number(count_)));
    setAccessibleDescription(tally_.value_or(QString()));
    placeLink();
    update();
}

void GoalCard::setContent(QWidget* content) {
    // The previous content is deleted before the new one is stored, so the widget passed in must
    // not be the one already held. Passing null leaves the card with its header alone.
    if (content_) {
        layout_->removeWidget(content_);
        delete content_;
    }
    content_ = content;
    if (content_) layout_->addWidget(content_);
}

void GoalCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLink();
}

void GoalCard::placeLink() {
    // Tests isHidden() and not isVisible(): in a card that is not on screen yet, a shown link is
    // not visible but still has to be placed.
    if (!link_ || link_->isHidden()) return;
    const QSize size = link_->sizeHint();
    const int y = static_cast<int>((headerHeight - size.height()) / 2);
    // The link's coordinates are those of header_, which match the card's because the layout has
    // no margins. In a card 400 wide a link 60 wide lands at x 324, or at 16 in right-to-left.
    const int x = layoutDirection() == Qt::LeftToRight ? width() - 16 - size.width() : 16;
    link_->setGeometry(x, y, size.width(), size.height());
}

void GoalCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    CardPaint::surface(painter, bounds, false);
    const RowPaint::Mirror mirror{bounds, layoutDirection() == Qt::RightToLeft};
    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    // x runs along the header as an offset from the leading edge; mirror turns each offset into a
    // real rectangle for the layout direction.
    double x = 16;
    const double titleWidth = RowPaint::width(titleFont, title_);
    RowPaint::line(painter, mirror.at(x, 0, titleWidth + 1, headerHeight), title_, titleFont, ColorRole::textPrimary);
    x += titleWidth + 8;
    const QFont countFont = Theme::system(11, QFont::Medium);
    const QString count = QString::fromStdString(L10n::number(count_));
    // The minimum of 18 equals the pill's height, so a short count sits in a circle: text 5 wide
    // gives 17, raised to 18, while text 20 wide gives 32.
    const double pill = std::max(18.0, RowPaint::width(countFont, count) + 12);
    const QRectF pillRect = mirror.at(x, (headerHeight - 18) / 2, pill, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgHover));
    painter.drawRoundedRect(pillRect, 9, 9);
    RowPaint::line(painter, pillRect, count, countFont, ColorRole::textSecondary, Qt::AlignHCenter);
    x += pill + 8;
    if (tally_ && !tally_->isEmpty()) {
        // Room kept free at the trailing end: the 16 margin, plus the link and a gap of 8 when a
        // link shows. With a card 400 wide, x at 130 and a link 60 wide, the tally gets 400 - 130
        // - 84 = 186. A long title can use everything up, hence the clamp to 0.
        const double linkRoom = link_ && !link_->isHidden() ? link_->sizeHint().width() + 24 : 16;
        const double room = std::max(0.0, bounds.width() - x - linkRoom);
        RowPaint::line(painter, mirror.at(x, 0, room, headerHeight), *tally_, Theme::uiSmall(), ColorRole::textTertiary);
    }
    Painting::hairline(painter, QRectF(0, 0, bounds.width(), headerHeight), Painting::LineEdge::bottom, ColorRole::border,
                       layoutDirection());
}

GoalLinkList::GoalLinkList(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and rows would not light
    // up on hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // Each row is one element; only a row that leads somewhere is a button.
    exposeRows(this, {[this] { return static_cast<int>(rows_.size()); },
                      [this](int i) {
                          // These callbacks read rows_ each time they are called, so setRows has
                          // only to announce the change, not to register the rows again.
                          const GoalLink& row = rows_.at(static_cast<std::size_t>(i));
                          QStringList words{row.title};
                          if (row.sub) words.push_back(*row.sub);
                          if (row.amount) words.push_back(*row.amount);
                          return words.join(QStringLiteral(", "));
                      },
                      [this](int i) { return rowRect(static_cast<std::size_t>(i)); },
                      [this](int i) { return rows_.at(static_cast<std::size_t>(i)).clickable; },
                      [this](int i) {
                          if (const auto click = onClick) click(static_cast<std::size_t>(i));
                      }});
}

void GoalLinkList::setRows(std::vector<GoalLink> rows) {
    // Equal rows return early, which keeps the highlight under a resting pointer. Otherwise
    // hovered_ is cleared, since its index may now mean another row, and it stays clear until the
    // next mouse move.
    if (rows == rows_) return;
    rows_ = std::move(rows);
    hovered_.reset();
    rowsChanged(this);
    // The height hint follows the number of rows and the vertical policy is Fixed, so the layout
    // must ask again.
    updateGeometry();
    update();
}

QSize GoalLinkList::sizeHint() const { return {240, static_cast<int>(linkRowHeight * static_cast<double>(rows_.size()))}; }

QRect GoalLinkList::rowRect(std::size_t index) const {
    return QRect(0, static_cast<int>(linkRowHeight * static_cast<double>(index)), width(), static_cast<int>(linkRowHeight));
}

std::optional<std::size_t> GoalLinkList::rowAt(QPoint point) const {
    // The sign is tested before the division because the cast truncates: y of -10 would give -0.2
    // and land on row 0. With three rows, y 100 gives row 2, and y 138 gives index 3, which is
    // past the end.
    if (point.y() < 0 || point.x() < 0 || point.x() > width()) return std::nullopt;
    const auto index = static_cast<std::size_t>(point.y() / linkRowHeight);
    if (index >= rows_.size()) return std::nullopt;
    return index;
}

void GoalLinkList::mouseMoveEvent(QMouseEvent* event) {
    std::optional<std::size_t> at = rowAt(event->position().toPoint());
    // A row that leads nowhere counts as no row at all, so it gets neither the hand cursor nor the
    // highlight.
    if (at && !rows_[*at].clickable) at.reset();
    setCursor(at ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (at == hovered_) return;
    hovered_ = at;
    update();
}

void GoalLinkList::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void GoalLinkList::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::size_t> at = rowAt(event->position().toPoint());
    if (!at || !rows_[*at].clickable || event->button() != Qt::LeftButton) return;
    if (const std::function<void(std::size_t)> click = onClick) click(*at);
}

void GoalLinkList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QFont titleFont = Theme::system(12, QFont::DemiBold);
    const QFont subFont = Theme::system(11);
    const QFont amountFont = Theme::amount(12, QFont::DemiBold);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const GoalLink& row = rows_[i];
        painter.save();
        painter.translate(0, rowRect(i).top());
        const QRectF box(0, 0, width(), linkRowHeight);
        const bool lit = hovered_ == i && row.clickable;
        if (lit) Painting::roundedBox(painter, box, 6, Theme::color(ColorRole::bgHover), QColor(), 0);
        // The content lines up with the text around the list; the highlight reaches 8 beyond it.
        const RowPaint::Mirror mirror{box.adjusted(8, 0, -8, 0), rtl};
        // Width between the insets of 8. For a row 300 wide it is 284: a chevron takes 20 from the
        // trailing end, an amount measuring 50 takes 51 + 8 more, and the text, starting at 28, is
        // left with 284 - 28 - 79 - 8 = 169.
        const double inner = box.width() - 16;
        double x = 0;
        RowPaint::symbol(painter, mirror.at(x, 0, 18, box.height()), row.symbol, 12, ColorRole::textSecondary,
                         layoutDirection(), devicePixelRatioF());
        x += 28;
        double trailing = 0;
        if (row.clickable) {
            RowPaint::symbol(painter, mirror.at(inner - 10, 0, 10, box.height()), QStringLiteral("chevron.forward"), 9,
                             ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
            trailing += 20;
        }
        if (row.amount) {
            const double width = RowPaint::width(amountFont, *row.amount) + 1;
            RowPaint::line(painter, mirror.at(inner - trailing - width, 0, width, box.height()), *row.amount, amountFont,
                           ColorRole::textPrimary);
            trailing += width + 8;
        }
        const double room = std::max(0.0, inner - x - trailing - 8);
        if (row.sub) {
            RowPaint::line(painter, mirror.at(x, box.height() / 2 - 17, room, 18), row.title, titleFont, ColorRole::textPrimary);
            RowPaint::line(painter, mirror.at(x, box.height() / 2 + 1, room, 16), *row.sub, subFont, ColorRole::textTertiary);
        } else {
            RowPaint::line(painter, mirror.at(x, 0, room, box.height()), row.title, titleFont, ColorRole::textPrimary);
        }
        painter.restore();
    }
}

AskAIButton::AskAIButton(QString title, QWidget* parent) : KitButton(parent), title_(std::move(title)) {
    // The title is painted by hand, so it is also handed over as the name that assistive
    // technologies read.
    setAccessibleName(title_);
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

// Adds up what paintEvent lays out: 10 of padding on each side, a symbol 13 wide, a gap of 6 and
// the title. A title measuring 80 asks for 125 by 28. Change these numbers together with the
// offsets in paintEvent.
QSize AskAIButton::sizeHint() const {
    // A few points to spare: shaped scripts measure a little short of what they draw.
    return {static_cast<int>(20 + 13 + 6 + RowPaint::width(Theme::uiMedium(), title_)) + 6, 28};
}

void AskAIButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Applied before the first drawing call, so that what it sets on the painter holds for the
    // box, the symbol and the title.
    feedback_.apply(painter);
    const QRectF box = QRectF(rect());
    Painting::roundedBox(painter, box, 6, Painting::tinted(ColorRole::info, 0.1), Painting::tinted(ColorRole::info, 0.6), 1);
    const RowPaint::Mirror mirror{box.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
    RowPaint::symbol(painter, mirror.at(0, 0, 13, box.height()), QStringLiteral("sparkles"), 11, ColorRole::info,
                     layoutDirection(), devicePixelRatioF());
    // The text starts after the symbol and its gap, 19 into the padded box, and its rectangle runs
    // through the trailing padding to the button's edge, which gives a title that draws wider than
    // it measured some slack.
    RowPaint::line(painter, mirror.at(19, 0, box.width() - 29, box.height()), title_, Theme::uiMedium(), ColorRole::info);
}

} // namespace kelvo

#include "moc_GoalParts.cpp"
