/*
 * Draws and lays out the four figure tiles of the home screen, and the menu in the third tile
 * through which the user chooses its figure. The owner passes all content in through setTiles,
 * which fills the cards, remembers what each one opens, hands figure and choices to the menu and
 * sets the column count from the page width. Measuring and placing both go through rowHeights, so
 * the height reported by heightFor is the height the tiles then take. A pick travels from a list
 * row to the menu, then to the view and its owner; nothing here stores it, and the new figure
 * shows once the owner calls setTiles again.
 */
#include "app/views/overview/FigureTilesView.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/cards/OverviewCards.h"

namespace kelvo {

namespace {

// Looked up and translated at each call instead of being kept, so a repaint or a new size hint
// takes the title in whatever language tr then uses.
QString titleOf(OverviewFigure figure) { return kelvo::tr(facts(figure).title); }

// One figure of the list: symbol, title over subtitle, and a check on the chosen one.
class FigureChoice : public TappableRow {
public:
    FigureChoice(OverviewFigure figure, bool selected, QWidget* parent)
        : TappableRow(parent), figure_(figure), selected_(selected) {
        setAttribute(Qt::WA_Hover);
        setObjectName(QStringLiteral("overviewFigure-") + QString::fromUtf8(enumName(figure).data()));
        // Two text lines fit in the 44: the title takes 6 to 23 and the subtitle 24 to 38, leaving
        // 6 free above and below. The offsets in paintEvent change with this height.
        setFixedHeight(44);
        setSelected(selected);
        setAccessibleName(titleOf(figure));
        setAccessibleDescription(kelvo::tr(facts(figure).subtitle));
    }
    // 272 is the list's width of 280 less its left and right margins of 4 each.
    [[nodiscard]] QSize sizeHint() const override { return {272, 44}; }

protected:
    bool event(QEvent* event) override {
        // Hover events come only because the constructor sets WA_Hover. The event still goes on to
        // the base class, which handles everything else.
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
            hovering_ = event->type() == QEvent::HoverEnter;
            update();
        }
        return TappableRow::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };
        if (hovering_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::bgActive));
            painter.drawRoundedRect(bounds, 6, 6);
        }
        const OverviewFigureFacts figure = facts(figure_);
        // The symbol name is passed with its length, so the conversion doesn't depend on a
        // terminating zero.
        const QPixmap icon = Painting::symbol(this, QString::fromUtf8(figure.symbol.data(), static_cast<int>(figure.symbol.size())),
                                              12, Icons::Weight::regular, ColorRole::textSecondary);
        const QSizeF iconSize = icon.deviceIndependentSize();
        // The icon is centred in a slot 16 wide that starts at 8, so titles line up whatever the
        // symbol's width: an icon 12 wide starts at 10. Just the top left corner of the mapped box
        // is used, and the pixmap keeps its own size.
        painter.drawPixmap(vis(QRectF(8 + (16 - iconSize.width()) / 2, (height() - iconSize.height()) / 2,
                                      iconSize.width(), iconSize.height()))
                               .topLeft(),
                           icon);
        const double textLeft = 8 + 16 + 10;
        // Width left for the text: 272 - 34 - 8 = 230, or 212 on the chosen row, where 18 are kept
        // free for the check.
        const double room = width() - textLeft - 8 - (selected_ ? 18 : 0);
        painter.setFont(Theme::ui());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, vis(QRectF(textLeft, 6, room, 17)), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetricsF(Theme::ui()).elidedText(titleOf(figure_), Qt::ElideRight, room));
        const QFont small = Theme::system(11);
        painter.setFont(small);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        // Elided with the metrics of the same font the painter has set; measuring with another
        // font would cut the text too early or let it run past the room.
        Painting::drawText(painter, vis(QRectF(textLeft, 24, room, 14)), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetricsF(small).elidedText(kelvo::tr(figure.subtitle), Qt::ElideRight, room));
        if (selected_) {
            const QPixmap check =
                Painting::symbol(this, QStringLiteral("checkmark"), 10, Icons::Weight::bold, ColorRole::accentText);
            const QSizeF size = check.deviceIndependentSize();
            // The check ends 8 before the row's end. In a row of 272 a check 10 wide starts at
            // 254, while the text stops at 34 + 212 = 246.
            painter.drawPixmap(vis(QRectF(width() - 8 - size.width(), (height() - size.height()) / 2, size.width(),
                                          size.height()))
                                   .topLeft(),
                               check);
        }
    }

private:
    OverviewFigure figure_;
    bool selected_;
    bool hovering_ = false;
};

} // namespace

FigureMenu::FigureMenu(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("overviewFigureMenu"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(kelvo::tr("Show in this tile"));
    // The same click closes an open list, so the button works as a toggle; openList itself doesn't
    // check whether the list is already open.
    onClick = [this] {
        if (popover_.isOpen())
            popover_.close();
        else
            openList();
    };
}

// Sets what the button shows and what the list will offer. The size hint depends on the title's
// width, so the layout is told of a possible new size as well as the button being repainted.
void FigureMenu::setFigure(OverviewFigure figure, std::vector<OverviewFigure> choices) {
    figure_ = figure;
    choices_ = std::move(choices);
    setAccessibleName(titleOf(figure));
    updateGeometry();
    update();
}

void FigureMenu::openList() {
    // The rows are made inside this builder from choices_ and figure_ as they are when it runs, so
    // setFigure needs no list to update.
    popover_.open(this, Edge::bottom, [this]() -> QWidget* {
        auto* list = new QWidget;
        list->setObjectName(QStringLiteral("overviewFigureList"));
        list->setFixedWidth(280);
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(1);
        for (const OverviewFigure figure : choices_) {
            auto* row = new FigureChoice(figure, figure == figure_, list);
            row->onClick = [this, figure] {
                // The callback is copied first and the list closed before the pick is reported, so
                // the owner's reaction, which may call setFigure on this menu, starts with the
                // list already closed.
                const auto pick = onPick;
                popover_.close();
                if (pick) pick(figure);
            };
            column->addWidget(row);
        }
        return list;
    });
}

QSize FigureMenu::sizeHint() const {
    const OverviewFigureFacts figure = facts(figure_);
    (void)figure;
    // The same pieces and gaps as in paintEvent, which must change together. With a symbol 15
    // wide, a title of 60 and a chevron of 11 this gives 6 + 15 + 5 + 60 + 5 + 11 + 6 = 108;
    // painting at 108 then leaves the title exactly its 60.
    return {6 + qRound(Icons::pixelsForPoints(11)) + 5 + Painting::textWidth(Theme::uiSmall(), titleOf(figure_)) + 5 +
                qRound(Icons::pixelsForPoints(8)) + 6,
            20};
}

bool FigureMenu::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        hovering_ = event->type() == QEvent::HoverEnter;
        update();
    }
    return KitButton::event(event);
}

void FigureMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The button stays lit while its list is open, even after the pointer has moved off it into
    // the list.
    const bool lit = hovering_ || popover_.isOpen();
    const QRectF bounds(rect());
    const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };
    if (lit) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(bounds, 5, 5);
    }
    const ColorRole role = lit ? ColorRole::textSecondary : ColorRole::textTertiary;
    const OverviewFigureFacts figure = facts(figure_);
    const QPixmap icon = Painting::symbol(this, QString::fromUtf8(figure.symbol.data(), static_cast<int>(figure.symbol.size())),
                                          11, Icons::Weight::regular, role);
    const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.down"), 8, Icons::Weight::semibold, role);
    double x = 6;
    const QSizeF iconSize = icon.deviceIndependentSize();
    painter.drawPixmap(vis(QRectF(x, (height() - iconSize.height()) / 2, iconSize.width(), iconSize.height())).topLeft(),
                       icon);
    x += iconSize.width() + 5;
    const QSizeF chevronSize = chevron.deviceIndependentSize();
    // What remains for the title after the icon, the chevron and their gaps. A button narrower
    // than its size hint shortens the title and keeps both symbols whole.
    const double room = width() - x - 5 - chevronSize.width() - 6;
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, vis(QRectF(x, 0, room, height())), Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetricsF(Theme::uiSmall()).elidedText(titleOf(figure_), Qt::ElideRight, room));
    // Since room was worked out from the full width, this puts the chevron 6 before the button's
    // end, however short the title is.
    x += room + 5;
    painter.drawPixmap(
        vis(QRectF(x, (height() - chevronSize.height()) / 2, chevronSize.width(), chevronSize.height())).topLeft(), chevron);
}

FigureTilesView::FigureTilesView(QWidget* parent) : QWidget(parent) {
    // In the order of cards_, targets_ and the tiles passed to setTiles. Index 2 is the tile that
    // carries the menu.
    static const std::array<const char*, 4> names{"overviewCashTile", "overviewRunwayTile", "overviewFigureTile",
                                                  "overviewValueTile"};
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = new StatCard(this);
        cards_[i]->setObjectName(QString::fromLatin1(names[i]));
        // The line under a figure says how to read it: whole, its row of tiles growing for it.
        cards_[i]->setWrapsContext(true);
        // Captures the index and not the target, so a click opens what the latest setTiles stored
        // for this card.
        cards_[i]->onClick = [this, i] {
            if (onOpen) onOpen(targets_[i]);
        };
    }
    menu_ = new FigureMenu;
    // Goes through the view's own onPick at the time of the pick, so the owner can set that
    // callback after construction.
    menu_->onPick = [this](OverviewFigure figure) {
        if (onPick) onPick(figure);
    };
    cards_[2]->setLabelWidget(menu_);
}

// Replaces the content of all four tiles. The column count comes from contentWidth, not from the
// view's own width, so call this before asking heightFor for a height; until then four columns are
// assumed.
void FigureTilesView::setTiles(const std::array<StatTile, 4>& tiles, OverviewFigure figure,
                               std::vector<OverviewFigure> choices, double contentWidth) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const StatTile& tile = tiles[i];
        cards_[i]->setProps({tile.label, tile.symbol, tile.value, tile.chip, tile.context, tile.series, tile.hoverSymbol});
        targets_[i] = tile.target;
        // A tile that opens no screen opens the editor of what it shows (the company's value).
        BooksLock::mark(cards_[i], !std::holds_alternative<Screen>(tile.target));
    }
    menu_->setFigure(figure, std::move(choices));
    // setProps has just given this card a text label, so the menu is put in as its label again.
    cards_[2]->setLabelWidget(menu_);
    columns_ = FigureTiles::columns(contentWidth);
    // New texts may take another number of lines at the same width.
    place();
}

// columns_ must be at least 1: it is a divisor here, and it also guarantees at least one row, on
// which heightFor relies when it subtracts one from the count.
std::vector<int> FigureTilesView::rowHeights(int width) const {
    // The gaps between columns come off first: 1136 in four columns gives (1136 - 48) / 4 = 272,
    // and 800 in two gives 392. The fraction is dropped because heightForWidth takes whole pixels.
    const int cell = static_cast<int>((width - 16.0 * (columns_ - 1)) / columns_);
    // Rounds the row count up: 7 / 4 = 1 row for four columns, 5 / 2 = 2 rows for two. Each row
    // starts at the preferred height, so short texts never make it lower than that.
    std::vector<int> rows(static_cast<std::size_t>((4 + columns_ - 1) / columns_), StatCard::preferredHeight());
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        int& row = rows[i / static_cast<std::size_t>(columns_)];
        row = std::max(row, cards_[i]->heightForWidth(cell));
    }
    return rows;
}

int FigureTilesView::heightFor(int width) const {
    const std::vector<int> rows = rowHeights(width);
    // Gaps stand between rows only: two rows of 120 give 240 + 16 = 256.
    return std::accumulate(rows.begin(), rows.end(), 0) + static_cast<int>(rows.size() - 1) * 16;
}

void FigureTilesView::resizeEvent(QResizeEvent*) { place(); }

// Places the cards at the current width with the row heights heightFor adds up. Cards in a row
// share its height, so their lower edges line up.
void FigureTilesView::place() {
    const double cell = (width() - 16.0 * (columns_ - 1)) / columns_;
    const QRectF bounds(rect());
    const std::vector<int> rows = rowHeights(width());
    double top = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns_; ++column) {
            const std::size_t i = row * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
            // Ends a last row that isn't full, as with three columns, where the second row would
            // hold just one card.
            if (i >= cards_.size()) break;
            const QRectF box(column * (cell + 16), top, cell, rows[row]);
            cards_[i]->setGeometry(CardPaint::visual(this, bounds, box).toRect());
        }
        top += rows[row] + 16;
    }
}

} // namespace kelvo

#include "moc_FigureTilesView.cpp"
