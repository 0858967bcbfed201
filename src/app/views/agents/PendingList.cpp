#include "app/views/agents/PendingList.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

constexpr int horizontal = 14;
constexpr int vertical = 11;
constexpr int spacing = 12;
constexpr int symbolWidth = 18;
constexpr int minimumSpace = 8;
constexpr int buttonHeight = 28;

int wrapped(const QFont& font, const QString& text, int width, int maxLines = 0) {
    return wrappedTextHeight(font, text, width, maxLines);
}

} // namespace

PendingList::PendingList(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    decline_ = std::make_unique<StyledButton>();
    decline_->setProps({QString::fromUtf8(textKey("Decline"))});
    approve_ = std::make_unique<StyledButton>();
    approve_->setProps({QString::fromUtf8(textKey("Approve"))});
    for (StyledButton* stamp : {decline_.get(), approve_.get()}) {
        stamp->setAttribute(Qt::WA_DontShowOnScreen);
        stamp->resize(stamp->sizeHint());
    }
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, [this] {
        faces_ = {};
        update();
    });
    setFocusPolicy(Qt::StrongFocus);
    // A Tab from another control of the sheet aims at a line's button; the focus the sheet
    // gives its list as it opens aims at none (a Return at once is the sheet's "Approve all",
    // a Space presses nothing). Told after the focus event, with where the focus came from.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now != this) return;
        const OverlayLayer* layer = OverlayLayer::of(this);
        const QWidget* sheet = layer ? layer->sheet() : nullptr;
        // From another control of the sheet, or from the sheet holding the keys itself.
        aimed_ = tabbedIn_ && old && ((sheet && (old == sheet || sheet->isAncestorOf(old))) || old->isAncestorOf(this));
        update();
    });
    setAccessibleName(kelvo::tr("Pending changes"));
    // Each line an item of the list, its two buttons the item's children.
    const auto buttonOf = [](int part) { return part == 0 ? Button::decline : Button::approve; };
    exposeRows(this, {[this] { return static_cast<int>(lines_.size()); },
                      [this](int row) {
                          const PendingSheet::Line& line = lines_.at(static_cast<std::size_t>(row));
                          QStringList said{line.title};
                          for (const QString& part : {line.record, line.detail})
                              if (!part.isEmpty()) said << part;
                          return said.join(QStringLiteral(", "));
                      },
                      [this](int row) { return lineRect(static_cast<std::size_t>(row)); }, [](int) { return false; },
                      [](int) {}, [this](int row) { return static_cast<std::size_t>(row) == current_; },
                      [this](int row) {
                          const auto index = static_cast<std::size_t>(row);
                          const QString off = offBecause();
                          return std::vector<PaintedPart>{
                              {QAccessible::Button, kelvo::tr("Decline"), {}, off, false, false, off.isEmpty(),
                               buttonRect(index, Button::decline)},
                              {QAccessible::Button, kelvo::tr("Approve"), {}, off, false, false, off.isEmpty(),
                               buttonRect(index, Button::approve)}};
                      },
                      [this, buttonOf](int row, int part) { press(static_cast<std::size_t>(row), buttonOf(part)); },
                      [this](int row) {
                          if (!aimed_ || onLine_ || static_cast<std::size_t>(row) != current_) return -1;
                          return button_ == Button::decline ? 0 : 1;
                      }});
}

PendingList::~PendingList() = default;

QString PendingList::offBecause() const { return BooksLock::reasonIn(this); }

void PendingList::makeFaces() {
    facesOff_ = !offBecause().isEmpty();
    for (StyledButton* stamp : {decline_.get(), approve_.get()}) stamp->setEnabled(!facesOff_);
    // The kit's buttons drawn once into pictures, outside any paint of this list.
    const auto face = [this](StyledButton& stamp) {
        stamp.setLayoutDirection(layoutDirection());
        const double ratio = devicePixelRatioF();
        QPixmap picture(stamp.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        stamp.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        return picture;
    };
    faces_ = {face(*decline_), face(*approve_)};
}

void PendingList::setLines(std::vector<PendingSheet::Line> lines) {
    if (lines == lines_) return;
    lines_ = std::move(lines);
    pressed_.reset();
    laidOutWidth_ = -1;
    // The keys stay at the same place: on the line that took the place of one that went.
    if (!lines_.empty()) current_ = std::min(current_, lines_.size() - 1);
    rowsChanged(this);
    updateGeometry();
    update();
    if (hasFocus()) showCurrent();
}

int PendingList::textWidth(int width) const {
    const int buttons = decline_->width() + spacing + approve_->width();
    return std::max(80, width - 2 * horizontal - symbolWidth - spacing - minimumSpace - spacing - buttons);
}

int PendingList::lineHeight(const PendingSheet::Line& line, int width) const {
    const int room = textWidth(width);
    // A change that names its subject in its title has no record line, and no room for one.
    const int record = line.record.isEmpty() ? 0 : wrapped(themed(Theme::uiSmall()), line.record, room, 2);
    const int text = wrapped(themed(Theme::uiMedium()), line.title, room) + 2 + (record > 0 ? record + 2 : 0) +
                     wrapped(themed(Theme::uiSmall()), line.detail, room, 2);
    return std::max(text, buttonHeight) + 2 * vertical;
}

void PendingList::layOut(int width) const {
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    tops_.clear();
    tops_.reserve(lines_.size() + 1);
    int y = 0;
    for (const PendingSheet::Line& line : lines_) {
        tops_.push_back(y);
        y += lineHeight(line, width);
    }
    tops_.push_back(y);
}

int PendingList::heightForWidth(int width) const {
    layOut(width);
    return tops_.back();
}

QSize PendingList::sizeHint() const {
    const int width = std::max(this->width(), 400);
    return QSize(width, heightForWidth(width));
}

QRect PendingList::lineRect(std::size_t index) const {
    layOut(width());
    if (index + 1 >= tops_.size()) return {};
    return QRect(0, tops_[index], width(), tops_[index + 1] - tops_[index]);
}

QRect PendingList::buttonRect(std::size_t index, Button button) const {
    const QRect line = lineRect(index);
    if (line.isEmpty()) return {};
    const int top = line.top() + (line.height() - buttonHeight) / 2;
    // From the trailing edge: "Approve", then "Decline" before it.
    const int approveFrom = horizontal;
    const int declineFrom = approveFrom + approve_->width() + spacing;
    const int from = button == Button::approve ? approveFrom : declineFrom;
    const int w = button == Button::approve ? approve_->width() : decline_->width();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    return QRect(rtl ? from : width() - from - w, top, w, buttonHeight);
}

std::optional<PendingList::Hit> PendingList::hitAt(QPoint point) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lineRect(i).contains(point)) continue;
        for (const Button button : {Button::decline, Button::approve})
            if (buttonRect(i, button).contains(point)) return Hit{i, button};
        return std::nullopt;
    }
    return std::nullopt;
}

void PendingList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = hitAt(event->position().toPoint());
    update();
}

void PendingList::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<Hit> pressed = std::exchange(pressed_, std::nullopt);
    update();
    if (!pressed || event->button() != Qt::LeftButton || hitAt(event->position().toPoint()) != pressed) return;
    press(pressed->index, pressed->button);
}

void PendingList::press(std::size_t index, Button button) {
    if (index >= lines_.size() || !offBecause().isEmpty()) return;
    current_ = index;
    button_ = button;
    // The keys wait on the line that takes this one's place (or on this one, where it stays):
    // a second key never presses a button of a change the user has not heard.
    onLine_ = true;
    const Uuid id = lines_[index].id;
    // The callback may change the lines, or delete the list.
    if (button == Button::approve) {
        if (onApprove) onApprove(id);
    } else if (onDecline) {
        onDecline(id);
    }
}

namespace {
bool isReturnKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

bool PendingList::event(QEvent* event) {
    // Return is the line button the keys moved to, as Space is, before it is the sheet's default
    // action ("Approve all"): Return on a line's Decline must never approve every line. Focus
    // given at the sheet's opening aims at no button, so Return there stays the sheet's.
    if (event->type() == QEvent::ShortcutOverride && aimed_ && !lines_.empty() &&
        isReturnKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // A button that is off says why under the pointer.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<Hit> hit = hitAt(help->pos());
        const QString off = hit ? offBecause() : QString();
        if (off.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), off, this, buttonRect(hit->index, hit->button));
        return true;
    }
    return QWidget::event(event);
}

void PendingList::keyPressEvent(QKeyEvent* event) {
    if (lines_.empty()) return QWidget::keyPressEvent(event);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: aimed_ = true; break;
    default: break;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: onLine_ = false; break;
    default: break;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool down = event->key() == Qt::Key_Down;
        if (down ? current_ + 1 < lines_.size() : current_ > 0) current_ = down ? current_ + 1 : current_ - 1;
        showCurrent();
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Decline stands before Approve in the reading direction.
        button_ = (event->key() == Qt::Key_Right) != rightToLeft ? Button::approve : Button::decline;
        showCurrent();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        current_ = event->key() == Qt::Key_Home ? 0 : lines_.size() - 1;
        showCurrent();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!aimed_ || (event->key() != Qt::Key_Space && !isReturnKey(event))) return QWidget::keyPressEvent(event);
        // On the line itself the keys press nothing: the user picks its button first.
        if (!onLine_ && !event->isAutoRepeat()) press(current_, button_); // may delete this list
        return;
    default: QWidget::keyPressEvent(event);
    }
}

bool PendingList::stepButton(int step) {
    if (lines_.empty()) return false;
    // The line itself stands before its first button.
    const std::ptrdiff_t from =
        onLine_ ? static_cast<std::ptrdiff_t>(2 * current_) - (step > 0 ? 1 : 0)
                : static_cast<std::ptrdiff_t>(2 * current_ + (button_ == Button::approve ? 1 : 0));
    const std::ptrdiff_t at = from + step;
    if (at < 0 || at >= static_cast<std::ptrdiff_t>(2 * lines_.size())) return false;
    current_ = static_cast<std::size_t>(at / 2);
    button_ = at % 2 == 0 ? Button::decline : Button::approve;
    aimed_ = true;
    onLine_ = false;
    showCurrent();
    return true;
}

bool PendingList::focusNextPrevChild(bool next) {
    if (hasFocus() && !aimed_ && !lines_.empty()) {
        // The list holds the focus the sheet gave it: Tab aims at its first button (Shift+Tab its last).
        current_ = next ? 0 : lines_.size() - 1;
        button_ = next ? Button::decline : Button::approve;
        aimed_ = true;
        onLine_ = false;
        showCurrent();
        return true;
    }
    if (hasFocus() && stepButton(next ? 1 : -1)) return true;
    return QWidget::focusNextPrevChild(next);
}

void PendingList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Tab comes in on the first line's first button, Shift+Tab on the last line's last.
    if (event->reason() == Qt::TabFocusReason) {
        current_ = 0;
        button_ = Button::decline;
    } else if (event->reason() == Qt::BacktabFocusReason && !lines_.empty()) {
        current_ = lines_.size() - 1;
        button_ = Button::approve;
    }
    tabbedIn_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    aimed_ = false;
    onLine_ = false;
    showCurrent();
}

void PendingList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    aimed_ = false;
    update();
}

void PendingList::showCurrent() {
    update();
    if (lines_.empty()) return;
    const QRect box = onLine_ ? lineRect(current_) : buttonRect(current_, button_);
    // The scroll area the list stands in brings the button into sight.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(this)) {
            const QPoint centre = mapTo(area->widget(), box.center());
            area->ensureVisible(centre.x(), centre.y(), box.width() / 2 + 4, box.height() / 2 + 8);
            break;
        }
    currentRowChanged(this, static_cast<int>(current_));
}

void PendingList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width());
}

void PendingList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) {
        faces_ = {};
        laidOutWidth_ = -1;
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void PendingList::paintEvent(QPaintEvent* event) {
    layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRect dirty = event->rect();
    const auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, dirty.top());
    std::size_t index = first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin() - 1);
    const int room = textWidth(width());
    if (faces_.first.isNull() || facesOff_ == offBecause().isEmpty()) makeFaces();
    const QPixmap& declineFace = faces_.first;
    const QPixmap& approveFace = faces_.second;
    for (; index < lines_.size() && tops_[index] <= dirty.bottom(); ++index) {
        const PendingSheet::Line& line = lines_[index];
        const QRect whole = lineRect(index);
        const auto at = [&](int from, int w, int top, int h) {
            return QRect(rtl ? width() - from - w : from, top, w, h);
        };
        const int titleHeight = wrapped(themed(Theme::uiMedium()), line.title, room);
        const int recordHeight = line.record.isEmpty() ? 0 : wrapped(themed(Theme::uiSmall()), line.record, room, 2);
        const int recordRoom = recordHeight > 0 ? recordHeight + 2 : 0;
        const int detailHeight = wrapped(themed(Theme::uiSmall()), line.detail, room, 2);
        const int textTop = whole.top() + (whole.height() - titleHeight - 2 - recordRoom - detailHeight) / 2;

        const QPixmap icon = Painting::symbol(this, line.symbol, 13, Icons::Weight::regular, ColorRole::textSecondary);
        const QSizeF iconSize = QSizeF(icon.size()) / icon.devicePixelRatioF();
        const QRect symbolBox = at(horizontal, symbolWidth, whole.top(), whole.height());
        painter.drawPixmap(QPointF(symbolBox.left() + (symbolBox.width() - iconSize.width()) / 2,
                                   symbolBox.top() + (symbolBox.height() - iconSize.height()) / 2),
                           icon);

        const int textFrom = horizontal + symbolWidth + spacing;
        painter.setFont(themed(Theme::uiMedium()));
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, at(textFrom, room, textTop, titleHeight),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, line.title);
        // The record the change works on, then the detail, each at most two lines: lines past the
        // second are cut off; the text's own box never cuts the last line shown.
        const auto small = [&](const QString& text, ColorRole role, int top, int height) {
            painter.save();
            painter.setFont(themed(Theme::uiSmall()));
            painter.setPen(Theme::color(role));
            const QRect box = at(textFrom, room, top, height);
            if (wrapped(themed(Theme::uiSmall()), text, room) > height) painter.setClipRect(box, Qt::IntersectClip);
            Painting::drawText(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text);
            painter.restore();
        };
        if (recordHeight > 0) small(line.record, ColorRole::textSecondary, textTop + titleHeight + 2, recordHeight);
        small(line.detail, ColorRole::textTertiary, textTop + titleHeight + 2 + recordRoom, detailHeight);

        for (const Button button : {Button::decline, Button::approve}) {
            const QRect box = buttonRect(index, button);
            painter.save();
            if (pressed_ == Hit{index, button}) painter.setOpacity(0.85);
            painter.drawPixmap(box.topLeft(), button == Button::approve ? approveFace : declineFace);
            painter.restore();
            if (hasFocus() && aimed_ && !onLine_ && workingByKeys() && index == current_ && button == button_)
                Painting::roundedBox(painter, QRectF(box).adjusted(-2, -2, 2, 2), 8, QColor(Qt::transparent),
                                     Theme::color(ColorRole::accent), 2);
        }
        if (hasFocus() && aimed_ && onLine_ && workingByKeys() && index == current_)
            Painting::roundedBox(painter, QRectF(whole).adjusted(2, 2, -2, -2), 6, QColor(Qt::transparent),
                                 Theme::color(ColorRole::accent), 2);
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                           layoutDirection());
    }
}

} // namespace kelvo

#include "moc_PendingList.cpp"
