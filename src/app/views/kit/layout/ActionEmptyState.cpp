/*
 * Shows a centred column of tile, title, optional message and optional button, and reports how
 * tall that column is at a given width. setProps() stores what to show, keeps or replaces the
 * button and asks for a refresh. arrange() breaks the texts and places the parts; heightForWidth()
 * measures with it and relayout() applies it at the real size, so the two agree. paintEvent()
 * draws the lines and layout that relayout() stored, so these must be up to date before a paint.
 */
#include "app/views/kit/layout/ActionEmptyState.h"

#include <QPainter>
#include <QStyle>

#include <cmath>

#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using namespace PanelParts;

// The kit's header buttons are this high.
constexpr int buttonHeight = 28;

QFont titleFont() { return Theme::system(14, QFont::DemiBold); }

// Rounded down to whole pixels. arrange(), relayout() and paintEvent() all take the column from
// here, so texts are drawn in the same width they were broken to.
int columnWidthIn(int width) { return static_cast<int>(std::floor(emptyStateColumnWidth(width))); }

QString translated(const QString& key) { return trKit(key.toStdString()); }

bool sameAction(const std::optional<ActionEmptyState::Action>& a, const std::optional<ActionEmptyState::Action>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->title == b->title && a->symbol == b->symbol && a->primary == b->primary);
}

} // namespace

ActionEmptyState::ActionEmptyState(QWidget* parent)
    : WrappingWidget(static_cast<int>(emptyStateMaxWidth), 160, parent) {
    setObjectName(QStringLiteral("actionEmptyState"));
    // It takes all the height offered too, to centre its column in it.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The policy is built afresh, so the flag has to be set on it: without it a Qt layout does not
    // ask this widget for heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ActionEmptyState::Props ActionEmptyState::noResults(const QString& query, std::optional<QString> message,
                                                    std::function<void()> clear) {
    Props props;
    props.symbol = QStringLiteral("magnifyingglass");
    props.title = kelvo::tr("No results for “%@”", query);
    props.message = std::move(message);
    props.action = Action{textKey("Clear search"), QStringLiteral("xmark"), false, std::move(clear)};
    return props;
}

void ActionEmptyState::setProps(Props props) {
    // Both comparisons need the old and the new props side by side, so they come before the move
    // below. `shown_` lets the first call through even when its props equal the empty defaults.
    const bool same = shown_ && props.symbol == props_.symbol && props.title == props_.title &&
                      props.message == props_.message && sameAction(props.action, props_.action);
    // The kind is given to the button's constructor, so going from secondary to primary needs a
    // new button, while a new title or symbol alone does not.
    const bool kindChanged =
        !button_ || !props.action || !props_.action || props.action->primary != props_.action->primary;
    // Stored before the early return: the click handler reads props_.action when clicked, so a new
    // `run` counts even when nothing visible changed.
    props_ = std::move(props);
    shown_ = true;
    if (same) return;
    if (button_ && kindChanged) {
        // Later: the click that asked for these props may come from this button.
        button_->hide();
        button_->deleteLater();
        // Cleared by hand, because the QPointer stays set until the deferred deletion happens and
        // no new button would be built below.
        button_ = nullptr;
    }
    if (props_.action) {
        if (!button_) {
            button_ = new HeaderButton(
                props_.action->primary ? HeaderButton::Kind::primary : HeaderButton::Kind::secondary, this);
            button_->setObjectName(QStringLiteral("emptyStateButton"));
            // Full size even where a compact header would make it icon-only.
            button_->setHeaderCompact(false);
            button_->onClick = [this] {
                // The action may delete this empty state; it runs from a copy.
                if (const std::function<void()> run = props_.action ? props_.action->run : nullptr) run();
            };
            button_->show();
        }
        HeaderButton::Props look;
        look.title = props_.action->title;
        if (!props_.action->symbol.isEmpty()) look.symbol = props_.action->symbol;
        BooksLock::mark(button_.data(), props_.action->changesBooks);
        button_->setProps(look);
    }
    refresh();
}

QRect ActionEmptyState::tileRect() const {
    const int side = static_cast<int>(emptyStateTile);
    const QRect tile(static_cast<int>(std::round(width() / 2.0 - side / 2.0)), static_cast<int>(layout_.tile.top), side,
                     side);
    return QStyle::visualRect(layoutDirection(), rect(), tile);
}

// Changes no member, so heightForWidth() can try a width without disturbing what is painted. An
// absent message or action is passed on as nullopt, not as a height of 0, which keeps a missing
// part distinct from an empty one.
ActionEmptyState::Arranged ActionEmptyState::arrange(int width, int height) const {
    const int column = columnWidthIn(width);
    Arranged arranged;
    arranged.title = TextBlock::lines(titleFont(), translated(props_.title), column);
    std::optional<double> message;
    if (props_.message) {
        arranged.message = TextBlock::lines(Theme::uiSmall(), translated(*props_.message), column);
        message = TextBlock::height(Theme::uiSmall(), arranged.message.size());
    }
    const std::optional<double> button = props_.action ? std::optional<double>(buttonHeight) : std::nullopt;
    arranged.layout =
        emptyStateLayout(width, height, TextBlock::height(titleFont(), arranged.title.size()), message, button);
    return arranged;
}

int ActionEmptyState::heightForWidth(int width) const {
    // In a space of height 0 the column starts at the top: its bottom is its height.
    const EmptyStateLayout stacked = arrange(width, 0).layout;
    // The lowest part present ends the column: the button, else the message, else the title. A
    // button at top 90.5 with its height of 28 ends at 118.5, rounded up to 119 so that nothing is
    // cut.
    const Span last = stacked.button ? *stacked.button : stacked.message ? *stacked.message : stacked.title;
    return static_cast<int>(std::ceil(last.top + last.height));
}

void ActionEmptyState::retranslate() {
    setAccessibleName(translated(props_.title));
    setAccessibleDescription(props_.message ? translated(*props_.message) : QString());
}

void ActionEmptyState::relayout() {
    Arranged arranged = arrange(width(), height());
    titleLines_ = std::move(arranged.title);
    messageLines_ = std::move(arranged.message);
    layout_ = arranged.layout;
    if (button()) {
        // The button keeps its preferred width up to the column's. In a width of 400, a button 120
        // wide starts at (400 - 120) / 2 = 140.
        const int w = std::min(button_->sizeHint().width(), columnWidthIn(width()));
        const QRect box(static_cast<int>(std::round((width() - w) / 2.0)), static_cast<int>(layout_.button->top), w,
                        buttonHeight);
        button_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), box));
    }
}

void ActionEmptyState::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect tile = tileRect();
    Painting::roundedBox(painter, QRectF(tile), 8, Theme::color(ColorRole::bgHover), Theme::color(ColorRole::border),
                         1);
    // deviceIndependentSize() is the pixmap's size with its pixel ratio divided out, so the icon
    // is centred in the same units as the tile on a high-density screen.
    const QPixmap icon = Painting::symbol(this, props_.symbol, 16, Icons::Weight::regular, ColorRole::textSecondary);
    const QSizeF side = icon.deviceIndependentSize();
    painter.drawPixmap(QPointF(tile.center().x() + 0.5 - side.width() / 2, tile.center().y() + 0.5 - side.height() / 2),
                       icon);
    const Qt::LayoutDirection direction = layoutDirection();
    const int left = static_cast<int>(std::round(layout_.columnX));
    const int column = columnWidthIn(width());
    TextBlock::draw(painter,
                    QRect(left, static_cast<int>(layout_.title.top), column, static_cast<int>(layout_.title.height)),
                    rect(), direction, titleLines_, titleFont(), ColorRole::textPrimary, Qt::AlignHCenter);
    if (layout_.message)
        TextBlock::draw(
            painter,
            QRect(left, static_cast<int>(layout_.message->top), column, static_cast<int>(layout_.message->height)),
            rect(), direction, messageLines_, Theme::uiSmall(), ColorRole::textTertiary, Qt::AlignHCenter);
}

} // namespace kelvo

#include "moc_ActionEmptyState.cpp"
