#include "app/views/attention/AttentionRow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "app/views/attention/model/AttentionCentre.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr int leadingPadding = 16;
constexpr int trailingPadding = 12;
constexpr int gap = 10;
constexpr int pillHeight = 22;

QFont pillFont() { return Theme::system(11.5, QFont::Medium); }

// The pill's text and width: the action's title, translated.
QString pillText(const AttentionItem& item) { return trKit(item.action); }
int pillWidth(const QString& text) { return Painting::textWidth(pillFont(), text) + 20; }

// One line of text in `area` (logical), in the painter's direction: the words after its last
// figure cut short where it does not fit, its figures drawn smaller rather than cut.
void textLine(QPainter& painter, const QRect& area, const QRect& whole, Qt::LayoutDirection direction,
              const QString& text, const QFont& font, ColorRole role) {
    const Painting::FittedLine line = Painting::keepingFigures(font, text, std::max(0, area.width()));
    painter.setFont(line.font);
    painter.setPen(Theme::color(role));
    Painting::drawText(painter, QStyle::visualRect(direction, whole, area), Qt::AlignLeading | Qt::AlignVCenter,
                       line.text);
}

// The question and its two buttons. Return confirms; Escape reaches the overlay layer, which
// dismisses the popover.
class ConfirmationCard : public QWidget {
public:
    ConfirmationCard(const AttentionConfirm& confirm, std::function<void(bool)> answer) : answer_(std::move(answer)) {
        setObjectName(QStringLiteral("attentionConfirmation"));
        setFixedWidth(confirmationWidth);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 14, 14, 14);
        layout->setSpacing(12);
        auto* question = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, this);
        question->setObjectName(QStringLiteral("question"));
        question->setWraps(true);
        question->setText(confirm.question);
        layout->addWidget(question);
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addStretch(1);
        auto* cancel = new StyledButton(this);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setProps({QStringLiteral("Cancel")});
        cancel->onClick = [this] { answer_(false); };
        auto* confirmButton = new StyledButton(this);
        confirmButton->setObjectName(QStringLiteral("confirm"));
        confirmButton->setProps({confirm.button, true});
        confirmButton->onClick = [this] { answer_(true); };
        buttons->addWidget(cancel);
        buttons->addWidget(confirmButton);
        layout->addLayout(buttons);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            answer_(true);
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        setFocus(Qt::PopupFocusReason);
    }

private:
    std::function<void(bool)> answer_;
};

} // namespace

namespace AttentionRowPaint {

int slotWidth(const AttentionItem& item) { return pillWidth(pillText(item)); }

int slotWidth(const std::vector<AttentionItem>& items) {
    int widest = 0;
    for (const AttentionItem& item : items) widest = std::max(widest, slotWidth(item));
    return widest;
}

QRect trailingSlot(const QRect& rect, const AttentionItem& item, Qt::LayoutDirection direction) {
    const int width = slotWidth(item);
    const QRect logical(rect.right() - trailingPadding - width + 1, rect.top() + (rect.height() - pillHeight) / 2,
                        width, pillHeight);
    return QStyle::visualRect(direction, rect, logical);
}

namespace {

// Where a row's texts begin after its symbol, as offsets from the row's leading edge.
int textsStart() { return leadingPadding + qRound(Icons::pixelsForPoints(13)) + gap + 2; }

// The amount's font and width where `room` lies between the texts' start and the trailing slot:
// its width, up to two thirds of that room, drawn smaller beyond.
struct AmountPlace {
    QFont font;
    int width = 0;
};

AmountPlace amountPlace(const AttentionItem& item, int room) {
    const int most = room * 2 / 3;
    const QFont font = Painting::fitting(Theme::amount(12), {*item.amount}, most);
    return {font, std::min(most, Painting::textWidth(font, *item.amount))};
}

// The room left for the title and sub of `item` in a row `width` wide: after the symbol, before
// the amount and the trailing slot. The list's widest slot lines the amounts up; a row without
// one keeps only its own pill's room, so its texts are not cut short of room they have.
int textRoom(const AttentionItem& item, int width, int slot) {
    const int trailing = trailingPadding + (item.amount ? std::max(slot, slotWidth(item)) : slotWidth(item)) + gap;
    const int room = width - textsStart() - trailing;
    return std::max(1, item.amount ? room - amountPlace(item, room).width - 8 : room);
}

// A title or sub broken into the lines it takes at `room`, and the height they take: the first
// line in a box `first` high, as a row of a line each has always drawn it in every script, each
// line after it a line step below.
struct RowTextLines {
    QStringList lines;
    int height = 0;
};

RowTextLines rowTextLines(const QFont& font, const QString& text, int room, int first) {
    if (text.isEmpty()) return {};
    RowTextLines laid{TextBlock::lines(font, text, room), first};
    const double step = TextBlock::lineStep(font, QFontMetricsF(font).lineSpacing());
    laid.height += static_cast<int>(std::ceil(step * static_cast<double>(laid.lines.size() - 1)));
    return laid;
}

// The title's and the sub's lines at `room` (none for no sub).
std::pair<RowTextLines, RowTextLines> rowTexts(const AttentionItem& item, int room) {
    return {rowTextLines(Theme::uiMedium(), item.title, room, 18), rowTextLines(Theme::uiSmall(), item.sub, room, 17)};
}

// Draws `laid` in `font` from `top` in the box its first line had, centred in it as that line was.
void drawRowLines(QPainter& painter, const RowTextLines& laid, int left, int top, int room, int first,
                  const QRect& rect, Qt::LayoutDirection direction, const QFont& font, ColorRole role) {
    const int spacing = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
    const QRect box(left, top + (first - spacing) / 2, room, laid.height - first + spacing);
    TextBlock::draw(painter, box, rect, direction, laid.lines, font, role, Qt::AlignLeading);
}

} // namespace

int height(const AttentionItem& item, int width, int slot) {
    const auto [title, sub] = rowTexts(item, textRoom(item, width, slot));
    return std::max(attentionRowHeight, title.height + (sub.height > 0 ? 1 + sub.height : 0) + 2 * 7);
}

void paint(QPainter& painter, const QRect& rect, const AttentionItem& item, int slot, bool hovering, bool asking,
           Qt::LayoutDirection direction, double devicePixelRatio) {
    painter.save();
    painter.setClipRect(rect);
    if (hovering) painter.fillRect(rect, Theme::color(ColorRole::bgHover));
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect, r); };
    const int left = rect.left() + textsStart();
    int right = rect.right() - trailingPadding;

    const int side = qRound(Icons::pixelsForPoints(13));
    painter.drawPixmap(
        visual(QRect(rect.left() + leadingPadding, rect.top() + (rect.height() - side) / 2, side, side)).topLeft(),
        Icons::pixmap(item.symbol, side, Icons::Weight::regular, item.color, direction, devicePixelRatio));

    // The trailing slot: the chevron, or the pill in its place.
    // The pill sits at the trailing end of the slot, as the chevron does.
    const QString pill = pillText(item);
    if (showsActionPill(hovering, asking)) {
        const int width = pillWidth(pill);
        const QRect box =
            visual(QRect(right - width + 1, rect.top() + (rect.height() - pillHeight) / 2, width, pillHeight));
        Painting::roundedBox(painter, QRectF(box), pillHeight / 2.0, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        painter.setFont(pillFont());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, box, Qt::AlignCenter, pill);
    } else {
        const int chevron = qRound(Icons::pixelsForPoints(11));
        const QRect box =
            visual(QRect(right - chevron + 1, rect.top() + (rect.height() - chevron) / 2, chevron, chevron));
        painter.drawPixmap(box.topLeft(),
                           Icons::pixmap(QStringLiteral("chevron.forward"), chevron, Icons::Weight::semibold,
                                         ColorRole::textTertiary, direction, devicePixelRatio));
    }
    right -= (item.amount ? std::max(slot, slotWidth(item)) : slotWidth(item)) + gap;

    if (item.amount) {
        const AmountPlace placed = amountPlace(item, right - left + 1);
        textLine(painter, QRect(right - placed.width + 1, rect.top(), placed.width, rect.height()), rect, direction,
                 *item.amount, placed.font, amountRole(item));
    }

    // The title and sub wrap onto the lines they need, never cut: the row is as high as they are.
    const int room = textRoom(item, rect.width(), slot);
    const auto [title, sub] = rowTexts(item, room);
    const int block = title.height + (sub.height > 0 ? 1 + sub.height : 0);
    const int top = rect.top() + (rect.height() - block) / 2;
    drawRowLines(painter, title, left, top, room, 18, rect, direction, Theme::uiMedium(), ColorRole::textPrimary);
    if (sub.height > 0)
        drawRowLines(painter, sub, left, top + title.height + 1, room, 17, rect, direction, Theme::uiSmall(),
                     ColorRole::textTertiary);
    painter.restore();
}

} // namespace AttentionRowPaint

PopoverSurface* openConfirmation(QWidget* anchor, const AttentionItem& item, std::function<void(bool)> answered) {
    OverlayLayer* layer = OverlayLayer::of(anchor);
    // Answered once: by a button, or by the layer's dismissal.
    auto state = std::make_shared<std::pair<bool, QPointer<PopoverSurface>>>(false, nullptr);
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
    const QPointer<OverlayLayer> weakLayer(layer);
    const AttentionConfirm confirm = item.confirm.value_or(AttentionConfirm{});
    PopoverSurface* surface = layer->openPopover(
        anchor, Edge::bottom,
        [state, answer, weakLayer, confirm]() -> QWidget* {
            return new ConfirmationCard(confirm, [state, answer, weakLayer](bool confirmed) {
                if (state->first) return;
                state->first = true;
                // The layer deletes the card later, so nothing here is gone yet.
                if (weakLayer && state->second) weakLayer->closePopover(state->second);
                (*answer)(confirmed);
            });
        },
        [state, answer] {
            if (state->first) return;
            state->first = true;
            (*answer)(false);
        });
    state->second = surface;
    return surface;
}

TextLabel* emptyTabNote(const QString& text, const char* name, int height, QWidget* parent) {
    auto* note = new TextLabel(Theme::ui(), ColorRole::textTertiary, parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setText(text);
    note->setAlignment(Qt::AlignCenter);
    note->setMinimumHeight(height);
    return note;
}

void closePopoverOf(PopoverSurface* popover) {
    if (!popover) return;
    if (auto* layer = qobject_cast<OverlayLayer*>(popover->parentWidget())) layer->closePopover(popover);
}

void dropPopoverOf(PopoverSurface* popover) {
    if (!popover) return;
    if (auto* layer = qobject_cast<OverlayLayer*>(popover->parentWidget())) layer->dropPopover(popover);
}

void runAttentionItem(const AttentionItem& item, const std::function<void()>& close) {
    const std::function<void()> perform = item.perform;
    const std::function<void()> after = close;
    if (perform) perform();
    if (after) after();
}

AttentionRow::AttentionRow(AttentionItem item, std::function<void()> close, QWidget* parent)
    : TappableRow(parent), item_(std::move(item)), close_(std::move(close)), anchor_(new QWidget(this)) {
    setObjectName(QStringLiteral("attentionRow"));
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    anchor_->setObjectName(QStringLiteral("actionSlot"));
    anchor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Read as the words it shows: its title, its line and its amount.
    setAccessibleName(SpokenText::joined({item_.title, item_.sub, item_.amount.value_or(QString())}));
    setAccessibleDescription(trKit(item_.action));
    BooksLock::mark(this, item_.changesBooks);
    onClick = [this] { activate(); };
}

AttentionRow::~AttentionRow() {
    // The question goes with the row it belongs to, answering nothing.
    dropPopoverOf(confirmation_);
}

QSize AttentionRow::sizeHint() const { return QSize(attentionListWidth, heightForWidth(attentionListWidth)); }

int AttentionRow::heightForWidth(int width) const {
    return AttentionRowPaint::height(item_, width, AttentionRowPaint::slotWidth(item_));
}

void AttentionRow::activate() {
    if (item_.confirm) {
        if (asking_) return;
        asking_ = true;
        update();
        const QPointer<AttentionRow> self(this);
        confirmation_ = openConfirmation(anchor_, item_, [self](bool confirmed) {
            if (!self) return;
            self->asking_ = false;
            self->update();
            if (confirmed) runAttentionItem(self->item_, self->close_);
        });
        return;
    }
    runAttentionItem(item_, close_);
}

void AttentionRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    AttentionRowPaint::paint(painter, rect(), item_, AttentionRowPaint::slotWidth(item_), hovering_, asking_,
                             layoutDirection(), devicePixelRatioF());
}

bool AttentionRow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        hovering_ = true;
        update();
        break;
    case QEvent::HoverLeave:
        hovering_ = false;
        update();
        break;
    case QEvent::LayoutDirectionChange:
        anchor_->setGeometry(AttentionRowPaint::trailingSlot(rect(), item_, layoutDirection()));
        break;
    default: break;
    }
    return TappableRow::event(event);
}

void AttentionRow::resizeEvent(QResizeEvent* event) {
    TappableRow::resizeEvent(event);
    anchor_->setGeometry(AttentionRowPaint::trailingSlot(rect(), item_, layoutDirection()));
}

} // namespace kelvo

#include "moc_AttentionRow.cpp"
