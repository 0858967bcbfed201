/*
 * Draws a button that opens a popover menu of transaction kinds and reports the chosen one through
 * `onChoose`. The menu is built afresh from `kinds` on request; its column and its rows share one
 * `Marks`, so the pointer and the keys move a single mark. A click on a row, a key in the column
 * or an assistive press ends in `choose`, which closes the popover before the callback runs. The
 * button also watches its parent row through an event filter and drops its title and chevron when
 * the row's controls no longer fit beside the full width.
 */
#include "app/views/ledger/NewTransactionButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// `title` is a text key, translated where it is used, so the table itself can stay constant.
struct Kind {
    TransactionKind kind;
    const char* symbol;
    ColorRole color;
    const char* title;
};

// The order here is the order of the rows, and an index into this array is also the row index for
// the keys and for assistive technologies. The first kind is the one marked when the props name
// none.
constexpr std::array<Kind, 4> kinds{{
    {TransactionKind::moneyOut, "arrow.up.right", ColorRole::negative, textKey("Money out")},
    {TransactionKind::moneyIn, "arrow.down.left", ColorRole::positive, textKey("Money in")},
    {TransactionKind::transfer, "arrow.left.arrow.right", ColorRole::textSecondary, textKey("Transfer")},
    {TransactionKind::journal, "book", ColorRole::textSecondary, textKey("Journal entry")},
}};

constexpr int menuWidth = 290;
// The column's margins of 4 on both sides leave 290 - 8 = 282.
constexpr int rowWidth = menuWidth - 8;
// Text starts after an inset of 8, the icon's box of 16 and a gap of 10, so at 34; with 8 kept
// free at the far end, 240 remain for it.
constexpr int textX = 8 + 16 + 10;

// Which row of an open menu is marked: the one under the pointer, else the highlighted kind.
struct Marks {
    // A hovered kind wins over the highlighted one, which stays stored and shows again once the
    // pointer leaves.
    std::optional<TransactionKind> hovered;
    std::optional<TransactionKind> highlighted;
    [[nodiscard]] bool active(TransactionKind kind) const { return hovered ? *hovered == kind : highlighted == kind; }
};

// One row of the menu. It keeps no mark of its own but reads the shared `Marks` when it paints, so
// a change there needs a repaint of the rows.
class MenuItem : public KitButton {
public:
    MenuItem(const Kind& kind, std::shared_ptr<Marks> marks, QWidget* parent)
        : KitButton(parent), kind_(kind), marks_(std::move(marks)) {
        // Made from the untranslated key, so the name is the same in every language: "Money out"
        // gives `newTransaction-money-out`.
        setObjectName(QStringLiteral("newTransaction-") + QString::fromLatin1(kind.title).toLower().replace(' ', '-'));
        setAttribute(Qt::WA_Hover);
        setAccessibleName(trKit(kind.title));
        setAccessibleDescription(NewTransactionButton::hint(kind.kind));
        // `kind_` is already set here, so `sizeHint` can wrap the hint. The height is fixed from
        // this one measurement.
        setFixedSize(rowWidth, sizeHint().height());
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Wrapped with the same font and width as in `paintEvent`; if the two differ, the hint's
        // lines no longer fit the row's height.
        const QStringList hint = TextBlock::lines(Theme::uiSmall(), NewTransactionButton::hint(kind_.kind), rowWidth - textX - 8);
        return {rowWidth, 7 + TextBlock::height(Theme::uiMedium(), 1) + 1 + TextBlock::height(Theme::uiSmall(), hint.size()) + 7};
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        marks_->hovered = kind_.kind;
        // The whole column is repainted because the mark may have left another row.
        parentWidget()->update();
        KitButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        // Cleared only while it still names this row: a key press may have dropped the hover
        // already, or another row may have taken it.
        if (marks_->hovered == kind_.kind) marks_->hovered.reset();
        parentWidget()->update();
        KitButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        painter.setLayoutDirection(direction);
        if (marks_->active(kind_.kind)) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), {}, 0);
        const QPixmap icon = Painting::symbol(this, QString::fromLatin1(kind_.symbol), 11, Icons::Weight::semibold, kind_.color);
        // The pixmap's size is in device pixels; dividing by its ratio gives the logical size used
        // for placing it. At a ratio of 2, 28 pixels take 14.
        const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatio();
        const QRect box = QStyle::visualRect(direction, rect(), QRect(8, 7 + 2, 16, qRound(size.height())));
        painter.drawPixmap(QPointF(box.left() + (box.width() - size.width()) / 2, box.top()), icon);
        const int titleHeight = TextBlock::height(Theme::uiMedium(), 1);
        TextBlock::draw(painter, QRect(textX, 7, rowWidth - textX - 8, titleHeight), rect(), direction,
                        {trKit(kind_.title)}, Theme::uiMedium(), ColorRole::textPrimary, Qt::AlignLeading);
        const QStringList hint = TextBlock::lines(Theme::uiSmall(), NewTransactionButton::hint(kind_.kind), rowWidth - textX - 8);
        TextBlock::draw(painter, QRect(textX, 7 + titleHeight + 1, rowWidth - textX - 8, TextBlock::height(Theme::uiSmall(), hint.size())),
                        rect(), direction, hint, Theme::uiSmall(), ColorRole::textTertiary, Qt::AlignLeading);
    }

private:
    Kind kind_;
    std::shared_ptr<Marks> marks_;
};

// The open menu's column. It holds the keyboard while it is open: Down and Up move the mark
// from row to row, Return, Enter or Space choose the marked row, as in every menu of the kit.
// To assistive technologies it is the list of its rows, each named by its title and hint, the
// marked one focused.
class MenuColumn : public QWidget {
public:
    MenuColumn(std::shared_ptr<Marks> marks, std::function<void(TransactionKind)> choose)
        : marks_(std::move(marks)), choose_(std::move(choose)) {
        setFocusPolicy(Qt::StrongFocus);
        // Rows are addressed by their index in `kinds`; the rectangle comes from the child widget
        // at that index, and is empty when there is none.
        exposeRows(this, {[] { return static_cast<int>(kinds.size()); },
                          [](int index) {
                              const Kind& kind = kinds.at(static_cast<std::size_t>(index));
                              return trKit(kind.title) + QStringLiteral(", ") + NewTransactionButton::hint(kind.kind);
                          },
                          [this](int index) { return row(index) ? row(index)->geometry() : QRect(); },
                          [](int) { return true; },
                          [this](int index) { choose_(kinds.at(static_cast<std::size_t>(index)).kind); },
                          [this](int index) { return at() == static_cast<std::size_t>(index); }});
        setAccessibleName(kelvo::tr("New transaction"));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The hover has to go first, since it outranks the highlight: with the pointer resting on
        // row 2, Down sets the highlight to row 3, but `at` would go on returning 2.
        const auto mark = [this](std::size_t index) {
            marks_->hovered.reset();
            marks_->highlighted = kinds[index].kind;
            update();
            for (QWidget* row : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) row->update();
            currentRowChanged(this, static_cast<int>(index));
        };
        const std::optional<std::size_t> current = at();
        switch (event->key()) {
        // The mark stops at the ends instead of wrapping: Down on row 3 of 0 to 3 stays at 3, Up
        // on row 0 stays at 0. With no mark, Down starts at the first row and Up at the last.
        case Qt::Key_Down: mark(current ? std::min(*current + 1, kinds.size() - 1) : 0); return;
        case Qt::Key_Up: mark(current && *current > 0 ? *current - 1 : (current ? 0 : kinds.size() - 1)); return;
        case Qt::Key_Home: mark(0); return;
        case Qt::Key_End: mark(kinds.size() - 1); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (current) choose_(kinds[*current].kind); // closes the menu and deletes this column
            return;
        default: QWidget::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        // Told after the column's own focus, which the window tells once the focus moved.
        QTimer::singleShot(0, this, [this] {
            // Both are checked anew when the timer fires, as the mark or the focus may have moved
            // meanwhile. With `this` as the timer's context, the call is dropped if the column is
            // gone.
            if (const std::optional<std::size_t> marked = at(); marked && hasFocus())
                currentRowChanged(this, static_cast<int>(*marked));
        });
    }

private:
    // The marked row: the one under the pointer, else the highlighted kind.
    [[nodiscard]] std::optional<std::size_t> at() const {
        // With neither set, the empty optional equals no kind and the loop falls through to none.
        const std::optional<TransactionKind> shown = marks_->hovered ? marks_->hovered : marks_->highlighted;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (shown == kinds[i].kind) return i;
        return std::nullopt;
    }
    // Relies on the rows being the column's only direct child widgets, created in the order of
    // `kinds`; another child widget placed among them would shift the indices.
    [[nodiscard]] QWidget* row(int index) const {
        const QList<QWidget*> rows = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return index >= 0 && index < rows.size() ? rows[index] : nullptr;
    }
    std::shared_ptr<Marks> marks_;
    std::function<void(TransactionKind)> choose_;
};

// Widths of the boxes the icons are centred in. The size calculation and the painting both use
// them, so they agree whatever the pixmaps measure.
int chevronWidth() { return qRound(Icons::pixelsForPoints(9)); }
int plusWidth() { return qRound(Icons::pixelsForPoints(11)); }

} // namespace

NewTransactionButton::NewTransactionButton(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("newTransaction"));
    BooksLock::mark(this);
    setCursor(Qt::PointingHandCursor);
    // The popover gets a function that builds the menu, so the marks start from the props in force
    // at that time.
    onClick = [this] { popover_.toggle(this, Edge::bottom, [this] { return menu(); }); };
    Painting::followTheme(this);
    // The row's resizes and layout requests arrive at `eventFilter`; `event` moves the filter
    // along when the parent changes.
    if (parentWidget()) parentWidget()->installEventFilter(this);
    // Gives the button its name, tooltip and size before the owner sets any props.
    setProps({});
}

void NewTransactionButton::setProps(const Props& props) {
    props_ = props;
    const QString title = kelvo::tr("New transaction");
    setAccessibleName(title);
    // Brought up to date before `compact` and `sizeHint` are asked below. The tooltip carries the
    // title when the button does not show it.
    crowded_ = rowCrowded();
    setToolTip(compact() ? title : QString());
    setFixedSize(sizeHint());
    update();
}

namespace {

// The sum mirrors the positions in `paintEvent`, so change both together. With a plus of 15, a
// title of 110 and a chevron of 12, the title runs from 33 to 143, the chevron from 149 to 161,
// and the width is 173.
int fullWidth() {
    return 12 + plusWidth() + 6 + Painting::textWidth(Theme::uiMedium(), kelvo::tr("New transaction")) + 6 + chevronWidth() + 12;
}

} // namespace

QSize NewTransactionButton::sizeHint() const {
    if (compact()) return {12 + plusWidth() + 12, 28};
    return {fullWidth(), 28};
}

// Measures with the full width even while the button is compact. Using the current width would let
// the shrunken button find room, grow, and be crowded again.
bool NewTransactionButton::rowCrowded() const {
    const QWidget* row = parentWidget();
    const QLayout* layout = row ? row->layout() : nullptr;
    // Until the row has been given a size, its width is just a default and says nothing about the
    // room, so the button counts as fitting.
    if (!layout || !row->testAttribute(Qt::WA_Resized)) return false;
    int needed = fullWidth();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Hidden controls and the row's flexible space take no room.
        if (item->widget() == this || item->isEmpty()) continue;
        // One gap goes with each other control. With a full width of 173, controls of 250 and 130
        // and a spacing of 8, the need is 173 + 258 + 138 = 569; a row of 600 with margins of 16
        // offers 568, so it is crowded.
        needed += layout->spacing() + item->sizeHint().width();
    }
    const QMargins margins = layout->contentsMargins();
    return needed > row->width() - margins.left() - margins.right();
}

void NewTransactionButton::fitRow() {
    const bool crowded = rowCrowded();
    // Ends the round trip: the new fixed size below can cause another layout request from the row,
    // which comes back here and finds nothing changed.
    if (crowded == crowded_) return;
    crowded_ = crowded;
    setToolTip(compact() ? kelvo::tr("New transaction") : QString());
    setFixedSize(sizeHint());
    update();
}

bool NewTransactionButton::event(QEvent* event) {
    // At this event `parentWidget` is still the old row, and at `ParentChange` it is the new one,
    // so the filter is taken off and put on at the right widgets.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        fitRow();
    }
    return KitButton::event(event);
}

bool NewTransactionButton::eventFilter(QObject* watched, QEvent* event) {
    // The row is as wide as the header leaves it, or its controls' own widths changed (a tab's
    // count, the language).
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitRow();
    return KitButton::eventFilter(watched, event);
}

// These texts are read out as well as painted, and their wrapped length sets the height of the
// menu's rows.
QString NewTransactionButton::hint(TransactionKind kind) {
    switch (kind) {
    case TransactionKind::moneyOut: return kelvo::tr("Spend, bill payment or withdrawal");
    case TransactionKind::moneyIn: return kelvo::tr("Sale, payment received or deposit");
    case TransactionKind::transfer: return kelvo::tr("Between two of your accounts");
    case TransactionKind::journal: return kelvo::tr("Adjust accounts with debits and credits, no cash");
    }
    return {};
}

void NewTransactionButton::choose(TransactionKind kind) {
    popover_.close();
    // Repaints the chevron, which depends on whether the popover is open.
    update();
    if (onChoose) onChoose(kind); // may delete the button
}

QWidget* NewTransactionButton::menu() {
    auto marks = std::make_shared<Marks>();
    // It opens on a row, the kind it is told to mark or else the first, so Return chooses at once.
    marks->highlighted = props_.highlighted.value_or(kinds.front().kind);
    // The callbacks hold a guarded pointer, so a choice made after the button is destroyed does
    // nothing.
    const QPointer<NewTransactionButton> self(this);
    auto* menu = new MenuColumn(marks, [self](TransactionKind chosen) {
        if (self) self->choose(chosen);
    });
    menu->setObjectName(QStringLiteral("newTransactionMenu"));
    menu->setFixedWidth(menuWidth);
    auto* column = new QVBoxLayout(menu);
    // These margins and `rowWidth` add up to `menuWidth`: 4 + 282 + 4 = 290.
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    for (const Kind& kind : kinds) {
        auto* item = new MenuItem(kind, marks, menu);
        const TransactionKind chosen = kind.kind;
        item->onClick = [self, chosen] {
            if (self) self->choose(chosen);
        };
        // The column holds the keys for its rows: one stop, its arrows move the mark.
        item->setFocusProxy(menu);
        column->addWidget(item);
    }
    return menu;
}

void NewTransactionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.setLayoutDirection(direction);
    // Off as the kit's primary buttons are.
    if (isEnabled()) feedback_.apply(painter);
    else painter.setOpacity(0.4);
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::accent), {}, 0);
    const QPixmap plus = Painting::symbol(this, QStringLiteral("plus"), 11, Icons::Weight::semibold, ColorRole::onAccent);
    const QSizeF plusSize = QSizeF(plus.size()) / plus.devicePixelRatio();
    // Takes positions from the leading edge and mirrors them for right-to-left: in a button 173
    // wide, a box of 15 at 12 lands at 173 - 12 - 15 = 146.
    const auto place = [&](int x, int w) { return QStyle::visualRect(direction, rect(), QRect(x, 0, w, height())); };
    const QRect plusBox = place(12, plusWidth());
    painter.drawPixmap(QPointF(plusBox.left() + (plusBox.width() - plusSize.width()) / 2, (height() - plusSize.height()) / 2), plus);
    // The compact width has room for the plus and its insets alone.
    if (compact()) return;
    const QString title = kelvo::tr("New transaction");
    const int textWidth = Painting::textWidth(Theme::uiMedium(), title);
    painter.setFont(Theme::uiMedium());
    painter.setPen(Theme::color(ColorRole::onAccent));
    // The offsets repeat the terms of `fullWidth` in the same order.
    Painting::drawText(painter, place(12 + plusWidth() + 6, textWidth), Qt::AlignLeading | Qt::AlignVCenter, title);
    const QPixmap chevron = Painting::symbol(this, isOpen() ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                                             9, Icons::Weight::semibold, ColorRole::onAccent);
    const QSizeF chevronSize = QSizeF(chevron.size()) / chevron.devicePixelRatio();
    const QRect chevronBox = place(12 + plusWidth() + 6 + textWidth + 6, chevronWidth());
    painter.drawPixmap(QPointF(chevronBox.left() + (chevronBox.width() - chevronSize.width()) / 2,
                               (height() - chevronSize.height()) / 2),
                       chevron);
}

} // namespace kelvo

#include "moc_NewTransactionButton.cpp"
