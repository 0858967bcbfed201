/*
 * Builds the chat's result card out of small widgets: a header line, a body with one view for each
 * piece of the card model, and a wrapping row of buttons. The constructor creates the whole tree
 * once, and each click passes its Action to the callback it was given. The card's background,
 * outline and table rules are painted by the card itself, with rules marked by one-pixel
 * placeholder widgets found by object name. LinesLabel and CardButton draw their own text, and
 * CardActions leaves the flow arithmetic to CardLayout. Widgets are owned through their Qt
 * parents.
 */
#include "app/views/chat/CardParts.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/chat/ChatParts.h"
#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

using Cards::Title;
using Cards::Note;
using Cards::Reason;
using Cards::Figures;
using Cards::EntryLines;
using Cards::OverdueTable;
using Cards::ProfitTable;
using Cards::Piece;
using Cards::Card;
using Cards::Action;
using Cards::Button;

// Used both as the header widget's fixed height and to place the painted header fill and its line,
// so the two stay aligned.
constexpr int headerHeight = 32;
constexpr int inset = 12;

QWidget* noteView(const Note& note, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = ChatParts::row(row, 5);
    if (note.symbol) {
        auto* symbol = new ChatParts::Symbol(*note.symbol, 10, note.color, Icons::Weight::regular, row);
        layout->addWidget(symbol, 0, Qt::AlignTop);
        // Two pixels of space above the symbol bring it down towards the middle of the first text
        // line, since both are aligned to the top.
        symbol->setContentsMargins(0, 2, 0, 0);
    }
    // The stretch of 1 gives the text all the width the symbol leaves, which is what it wraps to.
    layout->addWidget(ChatParts::label(note.text, Theme::system(11.5), note.color, true, row), 1);
    return row;
}

QWidget* titleView(const Title& title, QWidget* parent) {
    auto* box = new QWidget(parent);
    QFont font = Theme::system(13, QFont::DemiBold);
    // Name and amount are struck out together, so the amount font below gets the same setting.
    font.setStrikeOut(title.struck);
    auto* name = new LinesLabel(title.title, font, ColorRole::textPrimary, title.lines, box);
    name->setObjectName(QStringLiteral("cardTitle"));
    QFont amountFont = Theme::amount(13, QFont::DemiBold);
    amountFont.setStrikeOut(title.struck);
    TextLabel* amount = nullptr;
    if (title.amount) {
        amount = ChatParts::label(*title.amount, amountFont, ColorRole::textPrimary, false, box);
        amount->setObjectName(QStringLiteral("cardAmount"));
    }
    // The side by side branch uses amount without a null check, so stacks must return true for a
    // title that has no amount.
    if (CardLayout::stacks(title.amount)) {
        auto* layout = ChatParts::column(box, 3);
        layout->addWidget(name);
        if (amount) layout->addWidget(amount);
    } else {
        auto* layout = ChatParts::row(box, 8);
        layout->addWidget(name, 1, Qt::AlignTop);
        // The amount keeps its full width and the name, which has the stretch, is the one that
        // wraps.
        amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(amount, 0, Qt::AlignTop);
    }
    return box;
}

QWidget* reasonView(const Reason& reason, QWidget* parent) {
    auto* box = new ChatParts::Box({ColorRole::bgActive, 0.6, std::nullopt, 1, 6, false}, parent);
    auto* layout = ChatParts::row(box, 6);
    layout->setContentsMargins(8, 6, 8, 6);
    auto* symbol = new ChatParts::Symbol(QStringLiteral("text.bubble"), 11, ColorRole::textTertiary, Icons::Weight::regular, box);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    QFont italic = Theme::system(12);
    italic.setItalic(true);
    layout->addWidget(ChatParts::label(reason.text, italic,
                                       ColorRole::textSecondary, true, box),
                      1);
    return box;
}

QWidget* linesView(const EntryLines& lines, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = ChatParts::column(box, 2);
    const QFont font = Theme::amount(11);
    for (const EntryLines::Line& line : lines.lines) {
        auto* row = new QWidget(box);
        auto* rowLayout = ChatParts::row(row, 8);
        rowLayout->addWidget(ChatParts::label(line.account, font, ColorRole::textSecondary, false, row), 1);
        rowLayout->addSpacing(6);
        auto* amount = ChatParts::label(line.amount, font, ColorRole::textSecondary, false, row);
        // A fixed width policy keeps the amount whole when space is short; the account name gives
        // way instead.
        amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        rowLayout->addWidget(amount);
        layout->addWidget(row);
    }
    if (lines.more) layout->addWidget(ChatParts::label(*lines.more, Theme::system(11), ColorRole::textTertiary, false, box));
    return box;
}

// A text in a column of fixed width, against its trailing edge.
TextLabel* trailingCell(const QString& text, const QFont& font, ColorRole role, int width, QWidget* parent) {
    auto* cell = new TextLabel(font, role, parent);
    cell->setText(text);
    cell->setElide(Qt::ElideRight);
    cell->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // Zero means no fixed width. It is used where an enclosing column already sets the width, or
    // where the text should take the space it needs.
    if (width > 0) cell->setFixedWidth(width);
    return cell;
}

// There is no grid here: the header and each row are separate widgets, and their columns line up
// only because they repeat the same fixed widths, 78 for the due date and 112 for the amount.
// Changing one of them means changing it in the header cell and in the row. The name column takes
// what is left through its stretch.
QWidget* overdueView(const OverdueTable& table, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = ChatParts::column(box, 0);
    const QFont head = Theme::system(10.5, QFont::DemiBold);
    auto* header = new QWidget(box);
    auto* headerRow = ChatParts::row(header, 0);
    headerRow->setContentsMargins(0, 0, 0, 6);
    headerRow->addWidget(ChatParts::label(table.nameHeader.toUpper(), head, ColorRole::textTertiary, false, header), 1);
    headerRow->addWidget(trailingCell(kelvo::tr("Due").toUpper(), head, ColorRole::textTertiary, 78, header));
    headerRow->addWidget(trailingCell(kelvo::tr("Amount").toUpper(), head, ColorRole::textTertiary, 112, header));
    layout->addWidget(header);
    for (const OverdueTable::Row& row : table.rows) {
        auto* line = new QWidget(box);
        auto* rowLayout = ChatParts::row(line, 0);
        rowLayout->setContentsMargins(0, 5, 0, 5);
        auto* name = new QWidget(line);
        auto* nameColumn = ChatParts::column(name, 1);
        nameColumn->addWidget(ChatParts::label(row.name, Theme::system(12, QFont::Medium), ColorRole::textPrimary, false, name));
        nameColumn->addWidget(ChatParts::label(row.number, Theme::system(10.5), ColorRole::textTertiary, false, name));
        rowLayout->addWidget(name, 1, Qt::AlignTop);
        auto* due = new QWidget(line);
        due->setFixedWidth(78);
        auto* dueColumn = ChatParts::column(due, 1);
        // Width 0, because the enclosing due widget is already fixed at 78 and the column layout
        // stretches both cells to it.
        dueColumn->addWidget(trailingCell(row.due, Theme::uiSmall(), ColorRole::textPrimary, 0, due));
        dueColumn->addWidget(trailingCell(row.late, Theme::system(10.5), ColorRole::negative, 0, due));
        rowLayout->addWidget(due, 0, Qt::AlignTop);
        auto* amount = new QWidget(line);
        amount->setFixedWidth(112);
        auto* amountColumn = ChatParts::column(amount, 1);
        amountColumn->addWidget(trailingCell(row.amount, Theme::amount(11.5, QFont::Medium), ColorRole::textPrimary, 0, amount));
        // Rows without a converted amount get no second line, rather than an empty one.
        if (row.converted)
            amountColumn->addWidget(trailingCell(*row.converted, Theme::amount(10), ColorRole::textTertiary, 0, amount));
        rowLayout->addWidget(amount, 0, Qt::AlignTop);
        layout->addWidget(line);
    }
    layout->addSpacing(6);
    auto* total = new ChatParts::Box({std::nullopt, 1, std::nullopt, 1, 0, false}, box);
    auto* totalRow = ChatParts::row(total, 8);
    totalRow->setContentsMargins(0, 6, 0, 0);
    totalRow->addWidget(ChatParts::label(table.count, Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, false, total), 1);
    totalRow->addWidget(trailingCell(table.total, Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, 0, total));
    layout->addWidget(total);
    // The total's hairline along its top edge, a placeholder the card paints.
    auto* line = new QWidget(box);
    line->setFixedHeight(1);
    line->setObjectName(QStringLiteral("hairline"));
    // Inserting at the total's own index pushes the total down by one, so the rule ends up
    // directly above it and below the 6 pixel gap.
    layout->insertWidget(layout->indexOf(total), line);
    if (table.shown) {
        layout->addSpacing(4);
        layout->addWidget(ChatParts::label(*table.shown, Theme::system(10.5), ColorRole::textTertiary, false, box));
    }
    return box;
}

// With headers, each figure gets a 104 pixel column so it sits under its heading; without them,
// figures take their natural width. The number of figures isn't checked against the headers, so
// rows must supply one figure for each header, in the same order, to line up.
QWidget* profitView(const ProfitTable& table, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = ChatParts::column(box, 0);
    const bool columns = !table.headers.empty();
    if (columns) {
        auto* header = new QWidget(box);
        auto* row = ChatParts::row(header, 0);
        row->setContentsMargins(0, 0, 0, 4);
        // The stretch takes the place of the label column, pushing the headings over the figures.
        row->addStretch(1);
        for (const QString& name : table.headers)
            row->addWidget(trailingCell(name.toUpper(), Theme::system(10.5, QFont::DemiBold), ColorRole::textTertiary, 104, header));
        layout->addWidget(header);
    }
    for (const ProfitTable::Row& line : table.rows) {
        // A bold row is treated as a sum, so it gets a rule above it as well as heavier type. The
        // rule is only a placeholder that ResultCard::paintEvent finds by this object name.
        if (line.bold) {
            auto* rule = new QWidget(box);
            rule->setFixedHeight(1);
            rule->setObjectName(QStringLiteral("hairline"));
            layout->addWidget(rule);
        }
        auto* row = new QWidget(box);
        auto* rowLayout = ChatParts::row(row, 0);
        rowLayout->setContentsMargins(0, 5, 0, 5);
        rowLayout->addWidget(ChatParts::label(line.label, Theme::system(12, line.bold ? QFont::DemiBold : QFont::Normal),
                                              ColorRole::textPrimary, false, row),
                             1);
        for (const QString& figure : line.figures)
            rowLayout->addWidget(trailingCell(figure, Theme::amount(11.5, line.bold ? QFont::DemiBold : QFont::Normal),
                                              ColorRole::textPrimary, columns ? 104 : 0, row));
        layout->addWidget(row);
    }
    return box;
}

QWidget* pieceView(const Piece& piece, QWidget* parent) {
    // The branches are chosen at compile time, and the last one takes any type not named before
    // it. A new kind of piece needs its own branch, or the build fails unless that type can be
    // passed as a ProfitTable.
    return std::visit(
        [parent](const auto& part) -> QWidget* {
            using T = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<T, Title>)
                return titleView(part, parent);
            else if constexpr (std::is_same_v<T, Note>)
                return noteView(part, parent);
            else if constexpr (std::is_same_v<T, Reason>)
                return reasonView(part, parent);
            else if constexpr (std::is_same_v<T, Figures>)
                return ChatParts::label(part.text, Theme::amount(11.5), ColorRole::textTertiary, true, parent);
            else if constexpr (std::is_same_v<T, EntryLines>)
                return linesView(part, parent);
            else if constexpr (std::is_same_v<T, OverdueTable>)
                return overdueView(part, parent);
            else
                return profitView(part, parent);
        },
        piece);
}

// A card to assistive technologies: a group of what it holds, called by its state.
QAccessibleInterface* cardFactory(const QString&, QObject* object) {
    auto* card = dynamic_cast<ResultCard*>(object);
    // Returning null for any other object tells Qt that this factory doesn't handle it, so other
    // factories can be tried.
    return card ? new QAccessibleWidget(card, QAccessible::Grouping) : nullptr;
}

} // namespace

// MARK: - LinesLabel

LinesLabel::LinesLabel(QString text, QFont font, ColorRole role, int lines, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), font_(std::move(font)), role_(role), lines_(lines) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The text is painted by hand, so assistive technologies can read it only through the
    // accessible name. setText has to keep the two in step.
    setAccessibleName(text_);
    Painting::followTheme(this);
}

void LinesLabel::setText(const QString& text) {
    // Unchanged text returns early, which spares a new layout pass and a repaint.
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text_);
    updateGeometry();
    update();
}

int LinesLabel::heightForWidth(int width) const {
    // Uses the same line breaking as shownLines, with the same limit, so the height reserved for a
    // width matches the lines painted at that width.
    return TextBlock::height(font_, TextBlock::lines(font_, text_, width, lines_).size());
}

QSize LinesLabel::sizeHint() const {
    const int width = Painting::textWidth(font_, text_);
    // The preferred width is the whole text on one line; a narrower layout then asks
    // heightForWidth for the wrapped height.
    return {width, heightForWidth(width)};
}

// A small minimum width lets the layout squeeze the label, so that long text wraps instead of
// widening the card.
QSize LinesLabel::minimumSizeHint() const { return {20, TextBlock::height(font_, 1)}; }

QStringList LinesLabel::shownLines() const { return TextBlock::lines(font_, text_, width(), lines_); }

void LinesLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStringList lines = shownLines();
    TextBlock::draw(painter, rect(), rect(), layoutDirection(), lines, font_, role_, Qt::AlignLeading);
}

// MARK: - CardActions

CardActions::CardActions(bool trailingLast, int spacing, QWidget* parent)
    : QLayout(parent), trailingLast_(trailingLast), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

CardActions::~CardActions() {
    // Deletes the layout items only. The button widgets belong to their parent widget, not to this
    // layout.
    for (QLayoutItem* item : items_) delete item;
}

void CardActions::addItem(QLayoutItem* item) { items_.push_back(item); }

QLayoutItem* CardActions::itemAt(int index) const {
    // Qt walks a layout by asking for rising indexes until it gets null, so an index out of range
    // must return null and not fail.
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* CardActions::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    // The item leaves the list before it is returned, so the destructor won't delete it and the
    // caller becomes its owner.
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    return item;
}

std::vector<QSize> CardActions::sizes() const {
    std::vector<QSize> result;
    for (QLayoutItem* item : items_) result.push_back(item->sizeHint());
    return result;
}

int CardActions::heightForWidth(int width) const {
    // Takes the same sizes, spacing and trailing flag as setGeometry, so that the height promised
    // for a width fits the rows placed in it.
    return CardLayout::size(sizes(), width, spacing_, trailingLast_).height();
}

QSize CardActions::sizeHint() const { return CardLayout::size(sizes(), std::nullopt, spacing_, trailingLast_); }

QSize CardActions::minimumSize() const {
    int widest = 0;
    for (const QSize& size : sizes()) widest = std::max(widest, size.width());
    // The widest button sets the minimum, capped at openWidth so that one long title can't force
    // the card wider. The height of 0 leaves the real height to heightForWidth.
    return {std::min(widest, CardLayout::openWidth), 0};
}

void CardActions::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<QSize> shown = sizes();
    // Positions are worked out from left to right, relative to the row's corner, and mirrored
    // afterwards for right-to-left layouts.
    const std::vector<QPoint> points = CardLayout::place(shown, rect.width(), spacing_, trailingLast_);
    const bool rtl = parentWidget() && parentWidget()->layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // A button wider than the whole row takes the row and shortens its text.
        QRect box(rect.topLeft() + points[i], QSize(std::min(shown[i].width(), rect.width()), shown[i].height()));
        // Mirrors the box inside the row. With a row from 0 to 299 and a box from 0 to 79, the new
        // left edge is 0 + 299 - 79 = 220, so the box ends at 299.
        if (rtl) box.moveLeft(rect.left() + rect.right() - box.right());
        items_[i]->setGeometry(box);
    }
}

// MARK: - CardButton

CardButton::CardButton(const char* title, std::optional<QString> symbol, bool primary, bool asks, QWidget* parent,
                       const char* context)
    : KitButton(parent),
      title_(context ? kelvo::trc(title, context) : kelvo::tr(title)),
      symbol_(std::move(symbol)),
      primary_(primary),
      asks_(asks) {
    // A button that asks shows this symbol whatever symbol was passed in.
    if (asks_) symbol_ = QStringLiteral("sparkles");
    setFont(Theme::system(12, QFont::Medium));
    setAccessibleName(title_);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CardButton::sizeHint() const {
    // The extra 20 leaves 10 pixels on each side once paintEvent centres the content. The gap
    // after the symbol, 6 or 5, must match the one used there.
    int width = Painting::textWidth(font(), title_) + 20;
    if (symbol_) width += static_cast<int>(std::ceil(Icons::pixelsForPoints(10))) + (asks_ ? 6 : 5);
    return {width, 26};
}

void CardButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    feedback_.apply(painter);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ColorRole text = ColorRole::textSecondary;
    // The asking look is tested first, so a button that is both asking and primary is drawn as
    // asking, though its symbol still takes the heavier weight.
    if (asks_) {
        Painting::roundedBox(painter, box, 6, Qt::transparent, Painting::tinted(ColorRole::accentText, 0.7), 1);
        text = ColorRole::accentText;
    } else if (primary_) {
        Painting::roundedBox(painter, box, 6, Theme::color(ColorRole::accent), Qt::transparent, 0);
        text = ColorRole::onAccent;
    } else {
        Painting::roundedBox(painter, box, 6, Painting::tinted(ColorRole::bgActive, 0.7), Theme::color(ColorRole::border), 1);
    }
    int content = Painting::textWidth(font(), title_);
    QPixmap symbol;
    double symbolWidth = 0;
    const int gap = asks_ ? 6 : 5;
    if (symbol_) {
        symbol = Painting::symbol(this, *symbol_, 10, primary_ ? Icons::Weight::semibold : Icons::Weight::regular, text);
        // The pixmap is measured in device pixels, so it is divided by the ratio: 24 pixels at
        // ratio 2 take up 12 in the layout.
        symbolWidth = symbol.width() / symbol.devicePixelRatio();
        content += static_cast<int>(std::ceil(symbolWidth)) + gap;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = (width() - content) / 2.0;
    painter.setFont(font());
    painter.setPen(Theme::color(text));
    if (symbol_) {
        // In right-to-left layouts the symbol goes on the right. With width 100, content 70 and a
        // 12 pixel symbol, x is 15 and the symbol starts at 100 - 15 - 12 = 73, or at 15 from left
        // to right.
        const double sx = rtl ? width() - x - symbolWidth : x;
        painter.drawPixmap(QPointF(sx, (height() - symbol.height() / symbol.devicePixelRatio()) / 2), symbol);
        x += std::ceil(symbolWidth) + gap;
    }
    // The label's rectangle is in visual coordinates, so its alignment is absolute: the painter
    // would otherwise mirror it once more in a right-to-left layout.
    QRectF label(x, 0, width() - x, height());
    // Continuing that example with a gap of 5, x is now 32, so the label's right edge moves to 68.
    // That leaves the 5 pixel gap before the symbol at 73.
    if (rtl) label.moveRight(width() - x);
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft), title_);
}

// MARK: - ResultCard

ResultCard::ResultCard(const Card& card, std::function<void(Action)> act, QWidget* parent)
    : QWidget(parent), card_(card) {
    // A static local is initialised once, so the factory is installed with the first card and not
    // again for each later one.
    static const bool installed = [] {
        installAccessibleFactory(&cardFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("resultCard"));
    // The card takes the keys itself, before its buttons, and says what it holds.
    setFocusPolicy(Qt::TabFocus);
    const Cards::Spoken said = Cards::spoken(card);
    setAccessibleName(said.name);
    setAccessibleDescription(said.description);
    ChatParts::showsKeysRing(this);
    const CardLayout::Look look = CardLayout::look(card.tone);
    auto* layout = ChatParts::column(this, 0);
    // The header line.
    auto* header = new QWidget(this);
    header->setFixedHeight(headerHeight);
    auto* headerRow = ChatParts::row(header, 6);
    headerRow->setContentsMargins(inset, 0, inset, 0);
    headerRow->addWidget(new ChatParts::Symbol(card.symbol, 12, look.header, Icons::Weight::semibold, header));
    // The state label has the row's stretch, which pushes the badge and number to the far edge and
    // makes the state give way first when space is short.
    auto* state = ChatParts::label(card.state, Theme::system(12, QFont::DemiBold), look.header, false, header);
    state->setObjectName(QStringLiteral("cardState"));
    headerRow->addWidget(state, 1);
    headerRow->addSpacing(6);
    if (card.badge) {
        auto* badge = new ChatParts::Box({card.badgeColor, 0.14, std::nullopt, 1, 4, false}, header);
        auto* badgeRow = ChatParts::row(badge, 0);
        badgeRow->setContentsMargins(6, 0, 6, 0);
        badge->setFixedHeight(18);
        auto* text = ChatParts::label(*card.badge, Theme::system(11, QFont::Medium), card.badgeColor, false, badge);
        text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        badgeRow->addWidget(text);
        badge->setObjectName(QStringLiteral("cardBadge"));
        headerRow->addWidget(badge);
    }
    if (card.number) {
        auto* number = ChatParts::label(*card.number, card.numberMono ? Theme::amount(11) : Theme::system(11),
                                        ColorRole::textTertiary, false, header);
        number->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // Numbers and amounts read left to right in every language.
        number->setLayoutDirection(Qt::LeftToRight);
        number->setObjectName(QStringLiteral("cardNumber"));
        headerRow->addWidget(number);
    }
    layout->addWidget(header);
    // The body: the pieces, then the buttons.
    auto* body = new QWidget(this);
    auto* bodyColumn = ChatParts::column(body, 8);
    bodyColumn->setContentsMargins(inset, 10, inset, 12);
    // Pieces appear in the order the model lists them, so the model alone decides the card's
    // layout.
    for (const Piece& piece : card.pieces) bodyColumn->addWidget(pieceView(piece, body));
    if (!card.buttons.empty()) {
        auto* actions = new QWidget(body);
        auto* flow = new CardActions(card.trailingLast, 6, actions);
        for (const Button& model : card.buttons) {
            auto* button = new CardButton(model.title, model.symbol, model.primary, model.asks, actions, model.context);
            button->setEnabled(model.enabled);
            button->setObjectName(QStringLiteral("cardButton"));
            // Tells the books lock whether this action changes the books, judged from the action
            // and not from the button's title.
            BooksLock::mark(button, Cards::changesBooks(model.action));
            const Action action = model.action;
            // Both values are captured by copy, because the click comes long after the
            // constructor's parameters are gone. The callback must not be empty, since calling an
            // empty std::function throws.
            button->onClick = [act, action] { act(action); };
            flow->addWidget(button);
            // Kept beside its action so that button() can find it; the pointer doesn't own the
            // widget.
            buttons_.emplace_back(action, button);
        }
        bodyColumn->addWidget(actions);
    }
    // Only the body is faded, so the header keeps its full strength whatever the tone.
    ChatParts::setOpacity(body, look.bodyOpacity);
    layout->addWidget(body);
    Painting::followTheme(this);
}

QAbstractButton* ResultCard::button(Action action) const {
    // If several buttons share an action, the first one added is returned; an action without a
    // button gives null, which callers must handle.
    for (const auto& [kind, button] : buttons_)
        if (kind == action) return button;
    return nullptr;
}

void ResultCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CardLayout::Look look = CardLayout::look(card_.tone);
    // The half pixel inset centres the 1 pixel outline on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 8, 8);
    painter.fillPath(shape, Painting::tinted(look.fill, look.fillOpacity));
    painter.save();
    // Clipping to the rounded shape stops the square header fill from covering the top corners.
    painter.setClipPath(shape);
    if (look.headerFill) painter.fillRect(QRectF(0, 0, width(), headerHeight), Theme::color(*look.headerFill));
    painter.fillRect(QRectF(0, headerHeight - 1, width(), 1), Painting::tinted(look.headerLine, look.headerLineOpacity));
    // The tables' hairlines: a one-pixel placeholder each, painted here in the border colour.
    for (QWidget* line : findChildren<QWidget*>(QStringLiteral("hairline"))) {
        const QRect at(line->mapTo(this, QPoint(0, 0)), line->size());
        // The card paints these lines itself, outside the faded body, so the body's opacity has to
        // be applied here by hand for them to match the text around them.
        painter.fillRect(at, Painting::tinted(ColorRole::border, look.bodyOpacity));
    }
    // The clip has to go before the outline is drawn, or the outer half of its stroke would be cut
    // off.
    painter.restore();
    painter.setPen(QPen(Painting::tinted(look.outline, look.outlineOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

} // namespace kelvo
