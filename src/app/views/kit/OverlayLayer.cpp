#include "app/views/kit/OverlayLayer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TabOrder.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/StepBack.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr int margin = 6; // popovers keep this far from the window's edges

Edge physical(Edge edge, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return edge;
    if (edge == Edge::leading) return Edge::trailing;
    if (edge == Edge::trailing) return Edge::leading;
    return edge;
}

bool isInsideOf(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

// The first control of `sheet` in the focus chain that the user can tab to and that passes
// `wanted`, if any; the frames that scroll a form are no controls.
QWidget* firstInFocusChain(QWidget* sheet, bool (*wanted)(const QWidget*)) {
    for (QWidget* w = sheet->nextInFocusChain(); w && w != sheet; w = w->nextInFocusChain()) {
        if (!isInsideOf(w, sheet) || !w->isVisible() || !w->isEnabled() || qobject_cast<QScrollArea*>(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && wanted(w)) return w;
    }
    return nullptr;
}

// A push button: what it does happens at a key (Save, Discard, Allow), so a sheet with other
// controls never opens with the focus on one, where a Return or Space typed at once would press
// it. A choice of a group of like choices is no push button: it picks.
bool isPushButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || button->isCheckable() || isGroupedChoice(button)) return false;
    const auto* kit = qobject_cast<const KitButton*>(button);
    return !kit || !kit->isFieldLike();
}

// The chosen one of the like choices `first` stands among (cards side by side, each checked
// while chosen), as Tab comes to a group of choices on its chosen one; else `first`.
QWidget* chosenAmongLikeChoices(QWidget* first) {
    const auto* button = qobject_cast<QAbstractButton*>(first);
    if (!button || !button->isCheckable() || button->isChecked() || !first->parentWidget()) return first;
    for (QAbstractButton* like : first->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (like->isChecked() && like->isVisible() && like->isEnabled() && (like->focusPolicy() & Qt::TabFocus) &&
            like->metaObject() == first->metaObject())
            return like;
    return first;
}

// True when `widget` is alive, shown and can hold the focus (itself or through its proxy).
bool canTakeFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() != Qt::NoFocus || widget->focusProxy());
}

// Whether `stop`, the one control of a popover, is a list of choices or the search over one (a
// select's): the keys go on from it as from a combo box's list. A menu's (a button, a group of
// choices) keeps them.
bool isListOfChoices(QWidget* stop) {
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop);
    if (!face) return false;
    switch (face->role()) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::EditableText: return true;
    default: return false;
    }
}

const char* const sheetProperty = "kelvoSheet";
const char* const chosenProperty = "kelvoChosenByOpener";
const char* const toChosenRowProperty = "kelvoKeysToChosenRow";
const char* const firstFieldProperty = "kelvoFirstField";

// Whether `widget` stands in a part of its sheet that the sheet's opener chose already.
bool chosenByOpener(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->property(sheetProperty).toBool() && !w->isWindow(); w = w->parentWidget())
        if (w->property(chosenProperty).toBool()) return true;
    return false;
}

// Whether `widget` is, or stands in, the field its sheet names its first.
bool namedFirst(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->property(sheetProperty).toBool() && !w->isWindow(); w = w->parentWidget())
        if (w->property(firstFieldProperty).toBool()) return true;
    return false;
}

// A sheet to assistive technologies: a modal dialog, called by its own name, else by the title
// of its frame, else by the first words it shows (a question's).
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(QWidget* sheet) : QAccessibleWidget(sheet, QAccessible::Dialog) {}
    // In plain words, as the title is read, not as it is drawn.
    [[nodiscard]] QString text(QAccessible::Text kind) const override { return SpokenText::plain(drawnText(kind)); }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }

private:
    [[nodiscard]] QString drawnText(QAccessible::Text kind) const {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        auto* frame = qobject_cast<SheetScaffold*>(widget());
        if (!frame) frame = widget()->findChild<SheetScaffold*>();
        if (frame) return frame->shownTitle();
        for (const QLabel* label : widget()->findChildren<QLabel*>())
            if (label->isVisibleTo(widget()) && !label->text().isEmpty()) return label->text();
        return {};
    }
};

QAccessibleInterface* sheetFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->property(sheetProperty).toBool() ? new SheetAccessible(widget) : nullptr;
}

// Marks `sheet` a dialog to assistive technologies; a plain element made for it before goes.
void markSheet(QWidget* sheet) {
    static const bool installed = [] {
        installAccessibleFactory(&sheetFactory);
        return true;
    }();
    (void)installed;
    if (sheet->property(sheetProperty).toBool()) return;
    sheet->setProperty(sheetProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(sheet);
        made && !dynamic_cast<SheetAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

PopoverSurface::PopoverSurface(QWidget* content, Edge edge, QWidget* parent)
    : QWidget(parent), content_(content), edge_(edge) {
    setObjectName(QStringLiteral("popover"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    content->setParent(this);
    layout->addWidget(content);
    setEdge(edge);
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

void PopoverSurface::setEdge(Edge edge) {
    edge_ = edge;
    // The arrow's room lies on the side facing the anchor.
    const int a = arrowSize;
    layout()->setContentsMargins(edge == Edge::trailing ? a : 0, edge == Edge::bottom ? a : 0,
                                 edge == Edge::leading ? a : 0, edge == Edge::top ? a : 0);
    update();
}

void PopoverSurface::setArrowOffset(double offset) {
    arrowOffset_ = offset;
    update();
}

QPainterPath PopoverSurface::outline() const {
    // The body leaves room for the arrow on the side facing the anchor.
    const double a = arrowSize;
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (edge_) {
    case Edge::bottom: body.setTop(body.top() + a); break;
    case Edge::top: body.setBottom(body.bottom() - a); break;
    case Edge::trailing: body.setLeft(body.left() + a); break;
    case Edge::leading: body.setRight(body.right() - a); break;
    }
    QPainterPath path;
    path.addRoundedRect(body, 8, 8);
    QPolygonF arrow;
    switch (edge_) {
    case Edge::bottom: // the popover lies below its anchor: the arrow points up
        arrow << QPointF(arrowOffset_ - a, body.top() + 0.5) << QPointF(arrowOffset_, 0)
              << QPointF(arrowOffset_ + a, body.top() + 0.5);
        break;
    case Edge::top:
        arrow << QPointF(arrowOffset_ - a, body.bottom() - 0.5) << QPointF(arrowOffset_, height())
              << QPointF(arrowOffset_ + a, body.bottom() - 0.5);
        break;
    case Edge::trailing:
        arrow << QPointF(body.left() + 0.5, arrowOffset_ - a) << QPointF(0, arrowOffset_)
              << QPointF(body.left() + 0.5, arrowOffset_ + a);
        break;
    case Edge::leading:
        arrow << QPointF(body.right() - 0.5, arrowOffset_ - a) << QPointF(width(), arrowOffset_)
              << QPointF(body.right() - 0.5, arrowOffset_ + a);
        break;
    }
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrow);
    return path.united(arrowPath);
}

void PopoverSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow sets the popover off a light window; on a dark one a hairline edge does.
    const bool dark = Theme::appearance() == Appearance::dark;
    painter.setPen(dark ? QPen(Theme::color(ColorRole::border), 1) : QPen(Qt::NoPen));
    painter.setBrush(Theme::color(ColorRole::bgElevated));
    painter.drawPath(outline());
}

const QImage& PopoverSurface::shadow() const {
    const QColor color = Theme::shadow(FloatingShadow::card);
    const QString key = QStringLiteral("%1x%2 %3 %4 %5")
                            .arg(width())
                            .arg(height())
                            .arg(static_cast<int>(edge_))
                            .arg(arrowOffset_)
                            .arg(color.name(QColor::HexArgb));
    if (key == shadowKey_) return shadow_;
    shadowKey_ = key;
    shadow_ = Painting::floatingShadow(outline(), size(), shadowReach, color);
    return shadow_;
}

OverlayLayer::OverlayLayer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("overlayLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    hide();
    window->installEventFilter(this);
    qApp->installEventFilter(this);
    (void)FocusKeeper::of(window); // gives the keys back as sheets and popovers close
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusIn(now); });
    Painting::followTheme(this); // the shadows take the appearance's opacity
}

OverlayLayer::~OverlayLayer() {
    // Let go of unclosed (no callbacks, no focus moved), so a control closing its popover as it
    // goes finds none left to close; then deleted one at a time, each found anew.
    open_.clear();
    sheets_.clear();
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

OverlayLayer* OverlayLayer::of(QWidget* widget) {
    QWidget* window = widget->window();
    if (auto* existing = window->findChild<OverlayLayer*>(QStringLiteral("overlayLayer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new OverlayLayer(window);
}

PopoverSurface* OverlayLayer::openPopover(QWidget* anchor, Edge edge, const std::function<QWidget*()>& factory,
                                          std::function<void()> closed) {
    const Edge onScreen = physical(edge, anchor->layoutDirection());
    const QPointer<QWidget> focusBefore(QApplication::focusWidget());
    auto* surface = new PopoverSurface(factory(), onScreen, this);
    open_.push_back({surface, anchor, std::move(closed), onScreen, focusBefore, FocusPlace::of(anchor)});
    surface->adjustSize();
    place(open_.back());
    surface->show();
    relayout();
    // The keys go to a control of it: the one its content chose, else the content where it
    // takes them itself (a list), else its first control; never to a frame around them.
    QWidget* content = surface->content();
    QWidget* chosen = content->focusWidget();
    if (!chosen || !isInside(chosen, content) || !chosen->isVisible())
        chosen = content->focusPolicy() != Qt::NoFocus || content->focusProxy()
                     ? content
                     : firstInFocusChain(content, [](const QWidget*) { return true; });
    (chosen ? chosen : content)->setFocus(Qt::PopupFocusReason);
    return surface;
}

void OverlayLayer::place(const Open& open) {
    PopoverSurface* surface = open.surface;
    if (!surface || !open.anchor) return;
    const QRect anchor(open.anchor->mapTo(parentWidget(), QPoint(0, 0)), open.anchor->size());
    const QSize size = surface->sizeHint().boundedTo(this->size() - QSize(2 * margin, 2 * margin));
    const auto clampX = [&](int x) { return std::clamp(x, margin, std::max(margin, width() - margin - size.width())); };
    const auto clampY = [&](int y) {
        return std::clamp(y, margin, std::max(margin, height() - margin - size.height()));
    };
    // The side asked for, unless the popover does not fit there and the opposite side has
    // more room: then it opens across its anchor, as a menu near the window's bottom does.
    const auto roomOn = [&](Edge edge) {
        switch (edge) {
        case Edge::bottom: return height() - margin - (anchor.bottom() + 1);
        case Edge::top: return anchor.top() - margin;
        case Edge::trailing: return width() - margin - (anchor.right() + 1);
        case Edge::leading: return anchor.left() - margin;
        }
        return 0;
    };
    const auto opposite = [](Edge edge) {
        switch (edge) {
        case Edge::bottom: return Edge::top;
        case Edge::top: return Edge::bottom;
        case Edge::trailing: return Edge::leading;
        case Edge::leading: return Edge::trailing;
        }
        return edge;
    };
    const bool vertical = open.asked == Edge::bottom || open.asked == Edge::top;
    const int needed = vertical ? size.height() : size.width();
    Edge edge = open.asked;
    if (roomOn(edge) < needed && roomOn(opposite(edge)) > roomOn(edge)) edge = opposite(edge);
    if (edge != surface->edge()) surface->setEdge(edge);
    QPoint topLeft;
    double arrow = 0;
    switch (surface->edge()) {
    case Edge::bottom:
    case Edge::top: {
        const bool below = surface->edge() == Edge::bottom;
        topLeft = QPoint(clampX(anchor.center().x() - size.width() / 2),
                         below ? anchor.bottom() + 1 : anchor.top() - size.height());
        topLeft.setY(clampY(topLeft.y()));
        arrow = anchor.center().x() - topLeft.x();
        arrow = std::clamp(arrow, 12.0, size.width() - 12.0);
        break;
    }
    case Edge::trailing:
    case Edge::leading: {
        const bool right = surface->edge() == Edge::trailing;
        topLeft = QPoint(right ? anchor.right() + 1 : anchor.left() - size.width(),
                         clampY(anchor.center().y() - size.height() / 2));
        topLeft.setX(clampX(topLeft.x()));
        arrow = std::clamp(double(anchor.center().y() - topLeft.y()), 12.0, size.height() - 12.0);
        break;
    }
    }
    surface->setGeometry(QRect(topLeft, size));
    // Its content lies in its place at once, not a turn later: the control given the keys next
    // is told to assistive technologies where it is drawn.
    surface->layout()->activate();
    surface->setArrowOffset(arrow);
}

void OverlayLayer::closePopover(QWidget* popover) {
    for (std::size_t i = 0; i < open_.size(); ++i)
        if (open_[i].surface == popover) return closeFrom(i, false);
}

void OverlayLayer::dropPopover(QWidget* popover) {
    for (std::size_t i = 0; i < open_.size(); ++i)
        if (open_[i].surface == popover) return closeFrom(i, false, false);
}

void OverlayLayer::dismissPopovers() {
    if (!open_.empty()) closeFrom(0, true);
}

std::vector<PopoverSurface*> OverlayLayer::popovers() const {
    std::vector<PopoverSurface*> result;
    for (const Open& open : open_)
        if (open.surface) result.push_back(open.surface);
    return result;
}

void OverlayLayer::closeFrom(std::size_t index, bool dismissal, bool focusBack) {
    // Close the newest first; callbacks run after the list is settled, since one may open or
    // close other popovers or delete its own control.
    std::vector<Open> closing(open_.begin() + static_cast<std::ptrdiff_t>(index), open_.end());
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(index), open_.end());
    if (focusBack) giveFocusBack(closing);
    std::reverse(closing.begin(), closing.end());
    for (Open& open : closing) {
        if (open.surface) {
            open.surface->hide();
            open.surface->deleteLater();
        }
    }
    relayout();
    if (dismissal)
        for (Open& open : closing)
            if (open.closed) open.closed();
}

void OverlayLayer::giveFocusBack(const std::vector<Open>& closing) {
    // Before the popovers hide, so the focus never passes to whatever follows them in the
    // window's focus chain: to the control that opened the first of them, else to what had
    // the focus then, else to the front sheet.
    const Open& first = closing.front();
    const auto takes = [this, &closing](const QWidget* widget) {
        return canTakeFocus(widget) && widget->window() == parentWidget() &&
               std::none_of(closing.begin(), closing.end(),
                            [widget](const Open& open) { return open.surface && isInside(widget, open.surface); });
    };
    // What a pick changed in the control that opened it (the date it shows) is laid out first:
    // the control is told where it is drawn as it takes the keys back.
    if (takes(first.anchor)) FocusPlace::layOut(first.anchor->parentWidget());
    if (takes(first.anchor))
        first.anchor->setFocus(Qt::PopupFocusReason);
    else if (takes(first.focusBefore))
        first.focusBefore->setFocus(Qt::PopupFocusReason);
    else if (QWidget* front = sheet(); front && !held_ && !first.anchorPlace.liesIn(front))
        focusSheet(front);
    else if (!held_ && !FocusKeeper::of(this)->giveBack(first.anchorPlace) && front)
        focusSheet(front); // the anchor's place is gone: where it stood, else the sheet
}

void OverlayLayer::focusFirstField(QWidget* sheet) {
    // The first control in reading order (as Tab reaches it) that is not a push button: a field,
    // a select, a group of choices, a check box, a list. It is reached as the Tab key reaches it,
    // as a dialog's first field is: a text it opens with (an edit of what is saved) is all
    // selected, so the keys typed at once replace it rather than land inside it.
    // What its opener chose already (the kind a "Money out" opened it for) is passed over: the
    // first thing left to fill. A field the sheet names its first goes before all of them.
    if (QWidget* named = firstInFocusChain(sheet, &namedFirst)) {
        named->setFocus(Qt::TabFocusReason);
        return;
    }
    if (QWidget* first =
            firstInFocusChain(sheet, [](const QWidget* w) { return !isPushButton(w) && !chosenByOpener(w); })) {
        chosenAmongLikeChoices(first)->setFocus(Qt::TabFocusReason);
        return;
    }
    // A sheet of buttons alone (an alert, a question) opens on the button Return presses: its
    // default one, unless that destroys, then on the first that does not (Cancel).
    const auto safe = [](const QWidget* w) {
        const auto* button = qobject_cast<const StyledButton*>(w);
        return !button || !button->props().destructive;
    };
    QWidget* button = firstInFocusChain(sheet, [](const QWidget* w) {
        const auto* styled = qobject_cast<const StyledButton*>(w);
        return styled && styled->props().primary && !styled->props().destructive;
    });
    if (!button) button = firstInFocusChain(sheet, safe);
    if (button)
        button->setFocus(Qt::TabFocusReason);
    else
        sheet->setFocus(Qt::OtherFocusReason);
}

void OverlayLayer::markChosenByOpener(QWidget* part, bool chosen) { part->setProperty(chosenProperty, chosen); }

void OverlayLayer::markFirstField(QWidget* field) { field->setProperty(firstFieldProperty, true); }

void OverlayLayer::markKeysToChosenRow(QWidget* sheet) { sheet->setProperty(toChosenRowProperty, true); }

void OverlayLayer::openSheet(QWidget* sheet, std::function<void()> dismiss) {
    // A control the sheet focused while it was being built keeps the focus.
    const QPointer<QWidget> chosen(sheet->focusWidget());
    sheets_.push_back({sheet, std::move(dismiss), openerNow()});
    markSheet(sheet);
    sheet->setParent(this);
    sheet->show();
    relayout();
    // Placed again once its layout has settled in the window (texts measured in the window's
    // style and fonts), before the user sees it.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    if (held_) return;
    if (chosen && chosen != sheet && isInside(chosen, sheet) && chosen->isVisible())
        chosen->setFocus(Qt::OtherFocusReason);
    else
        focusFirstField(sheet);
}

void OverlayLayer::closeSheet(QWidget* sheet) {
    if (!sheet) return;
    const auto found =
        std::find_if(sheets_.begin(), sheets_.end(), [sheet](const Placed& placed) { return placed.sheet == sheet; });
    if (found == sheets_.end()) return;
    const bool frontmost = found + 1 == sheets_.end();
    if (frontmost) dismissPopovers();
    const Placed closing = *found;
    // A sheet in front opened from this one (a question it asked) goes back to where this one
    // was opened from.
    for (auto later = found + 1; later != sheets_.end(); ++later)
        if (later->opener.liesIn(sheet)) later->opener = closing.opener;
    sheets_.erase(found);
    // Its forms stop following the books: the sheet goes on the next turn.
    for (FormBindings* form : sheet->findChildren<FormBindings*>()) form->retire();
    // The keys go back to the control the sheet was opened from, never to whatever follows it in
    // the window, once what the sheet's change builds anew is shown (the keys wait on the sheet
    // meanwhile, unheard), so they go there in one step: over the page, or inside the sheet
    // behind, where one is still up (a question's answer may close that one too, Discard: the
    // keys then go on to where it was opened from, not through it). A sheet whose save made the
    // page's chosen record gives them to its row first.
    if (frontmost && !held_) {
        QWidget* next = this->sheet();
        if (!next && sheet->property(toChosenRowProperty).toBool())
            FocusKeeper::of(this)->giveToChosenRowSoon(closing.opener);
        else if (!next || closing.opener.liesIn(next))
            FocusKeeper::of(this)->giveBackSoon(closing.opener);
        else
            focusSheet(next);
    }
    sheet->hide();
    sheet->deleteLater();
    relayout();
}

FocusPlace OverlayLayer::openerNow() const {
    QWidget* from = PressingControl::now();
    if (!from || from->window() != parentWidget()) from = QApplication::focusWidget();
    if (!from || from->window() != parentWidget()) return {};
    // A sheet opened from a menu's row is the menu button's.
    for (const Open& open : open_)
        if (open.surface && isInside(from, open.surface)) {
            if (open_.front().anchor) from = open_.front().anchor;
            break;
        }
    return FocusPlace::of(from);
}

QWidget* OverlayLayer::sheet() const {
    for (auto it = sheets_.rbegin(); it != sheets_.rend(); ++it)
        if (it->sheet) return it->sheet;
    return nullptr;
}

std::vector<QWidget*> OverlayLayer::sheets() const {
    std::vector<QWidget*> result;
    for (const Placed& placed : sheets_)
        if (placed.sheet) result.push_back(placed.sheet);
    return result;
}

void OverlayLayer::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    relayout();
    if (!held_)
        if (QWidget* front = sheet()) focusSheet(front);
}

void OverlayLayer::focusSheet(QWidget* sheet) {
    QWidget* last = sheet->focusWidget();
    if (last && last != sheet && isInside(last, sheet) && last->isVisible())
        last->setFocus(Qt::OtherFocusReason);
    else
        sheet->setFocus(Qt::OtherFocusReason);
}

bool OverlayLayer::holds(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const OverlayLayer*>(w)) return true;
    return false;
}

void OverlayLayer::placeSheet(Placed& placed) {
    QWidget* sheet = placed.sheet;
    // Its width: the hint, inside the side margins, or as much more of the window as its least
    // width needs (a form that cannot be narrower: a frame inside it fixed at its width). Its
    // height: the hint, or what a column of wrapping texts needs at that width; the room and
    // its place come from KitLayout::sheetPlace alone, whatever the sheet's least height.
    const QSize least = sheet->minimumSizeHint().expandedTo(sheet->minimumSize());
    const QSize hint = sheet->sizeHint().expandedTo(sheet->minimumSize()).boundedTo(sheet->maximumSize());
    const int shownWidth =
        std::min({hint.width(), std::max(width() - 2 * sheetMargin, least.width()), width()});
    int wanted = hint.height();
    if (sheet->hasHeightForWidth()) wanted = std::max(wanted, sheet->heightForWidth(shownWidth));
    const KitLayout::SheetPlace at = KitLayout::sheetPlace(height(), wanted);
    const QRect geometry((width() - shownWidth) / 2, at.top, shownWidth, at.height);
    if (sheet->geometry() != geometry) sheet->setGeometry(geometry);
}

void OverlayLayer::escape(Placed& placed) {
    QWidget* sheet = placed.sheet;
    if (auto* steps = dynamic_cast<StepBack*>(sheet); steps && steps->stepBack()) return;
    if (placed.dismiss) {
        // A copy: the dismissal closes the sheet, which drops its place.
        const std::function<void()> dismiss = placed.dismiss;
        dismiss();
    } else {
        closeSheet(sheet);
    }
}

bool OverlayLayer::isSheet(const QObject* object) const {
    return std::any_of(sheets_.begin(), sheets_.end(),
                       [object](const Placed& placed) { return placed.sheet && placed.sheet == object; });
}

void OverlayLayer::keepFocusIn(QWidget* now) {
    // Only while this window has the keyboard: a dialog or another window may take it.
    if (held_ || redirecting_ || !parentWidget()->isActiveWindow()) return;
    // The focus gone on past the popovers and the controls that opened them (Tab from a list
    // left open): they close as a click elsewhere closes them, the focus staying where it went.
    // Judged once this turn is over, as a popover changing its page lets the focus pass
    // through the window before its new page takes it.
    if (now && !open_.empty() && !focusLeftQueued_) {
        focusLeftQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            focusLeftQueued_ = false;
            QWidget* focus = QApplication::focusWidget();
            const auto opened = [focus](const Open& open) { return open.anchor && isInside(focus, open.anchor); };
            if (focus && focus->window() == parentWidget() && !open_.empty() && !inPopover(focus) &&
                std::none_of(open_.begin(), open_.end(), opened))
                closeFrom(0, true, false);
        });
    }
    QWidget* front = sheet();
    if (!front || !front->isVisible()) return;
    if (now && (now->window() != parentWidget() || isInside(now, front) || inPopover(now))) return;
    focusSheet(front);
}

void OverlayLayer::redirectKey(QWidget* front, const QKeyEvent& key) {
    QWidget* into = nullptr;
    if (!open_.empty() && open_.back().surface) {
        into = open_.back().surface->content();
        into->setFocus(Qt::PopupFocusReason);
    } else {
        focusSheet(front);
        into = front;
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && isInside(focus, into)) into = focus;
    // Sent, not posted: a key sent by the program is offered to the shortcuts first (a sheet's
    // Escape, Return, Ctrl+Return), under the focus just given.
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
    redirecting_ = true;
    QCoreApplication::sendEvent(into, &again);
    redirecting_ = false;
}

void OverlayLayer::relayout() {
    setGeometry(parentWidget()->rect());
    std::erase_if(sheets_, [](const Placed& placed) { return !placed.sheet; });
    for (Placed& placed : sheets_) placeSheet(placed);
    for (const Open& open : open_) place(open);
    QRegion region;
    if (!sheets_.empty()) region = QRegion(rect());
    const int reach = PopoverSurface::shadowReach;
    for (const Open& open : open_)
        if (open.surface) region += open.surface->geometry().adjusted(-reach, -reach, reach, reach);
    const bool shown = !region.isEmpty() && !held_;
    if (shown) {
        setMask(region);
        raise();
        show();
    } else {
        clearMask();
        hide();
    }
    update();
}

bool OverlayLayer::ownsWidget(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

bool OverlayLayer::event(QEvent* event) {
    // Posted when a sheet's layout changed (see eventFilter) or a popover's size hint did;
    // several in one turn come as one. Sheets alone need only placing (the scrim stays as it
    // is); popovers follow their anchors, and the shadows drawn here follow them.
    if (event->type() == QEvent::LayoutRequest) {
        std::erase_if(sheets_, [](const Placed& placed) { return !placed.sheet; });
        if (open_.empty() && !sheets_.empty())
            for (Placed& placed : sheets_) placeSheet(placed);
        else
            relayout();
    }
    return QWidget::event(event);
}

std::vector<QWidget*> OverlayLayer::stopsIn(QWidget* part) {
    // As Qt's own walk of the chain takes them: shown, enabled, taking the Tab key, not standing
    // in for another (its proxy is reached itself); the frames that scroll a form are no stops.
    std::vector<QWidget*> stops;
    for (QWidget* w = part->nextInFocusChain(); w && w != part; w = w->nextInFocusChain())
        if (isInside(w, part) && TabOrder::isShownStop(w) && !qobject_cast<QScrollArea*>(w))
            stops.push_back(w);
    return stops;
}

bool OverlayLayer::focusNextPrevChild(bool next) {
    // The control with the keys hid or was turned off: the keeper keeps them on it.
    if (FocusKeeper::of(this)->keepsKeys()) return true;
    QWidget* front = sheet();
    QWidget* focus = QApplication::focusWidget();
    // Tab in the front popover: round its controls where it has several (a panel of rows, a
    // menu of buttons), as in a sheet, or one that is no list (a menu's one button); from a
    // single list of choices (a list, a search over a list) on past the control that opened it,
    // the popover closing as a click elsewhere closes it.
    if (!held_ && focus && focus->window() == parentWidget() && !open_.empty() && open_.back().surface &&
        isInside(focus, open_.back().surface)) {
        const std::vector<QWidget*> stops = stopsIn(open_.back().surface);
        if (stops.size() > 1 || (stops.size() == 1 && !isListOfChoices(stops.front()))) {
            const auto at = std::find(stops.begin(), stops.end(), focus);
            const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(stops.size());
            const std::ptrdiff_t index = at == stops.end() ? (next ? -1 : 0) : at - stops.begin();
            stops[static_cast<std::size_t>((index + (next ? 1 : count - 1)) % count)]->setFocus(
                next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        const QPointer<QWidget> anchor = open_.back().anchor;
        closeFrom(0, true);
        if (anchor && anchor->hasFocus()) return focusNextPrevChild(next);
        return true;
    }
    if (held_ || !front || !focus || focus->window() != parentWidget()) return QWidget::focusNextPrevChild(next);
    // What Tab reaches, as Qt's own walk of the chain takes it: shown, enabled, taking the Tab
    // key, not standing in for another (its proxy is reached itself); the frames that scroll a
    // form are no stops.
    const auto stop = [this, front](QWidget* w) {
        return (isInside(w, front) || inPopover(w)) && TabOrder::isShownStop(w) && !qobject_cast<QScrollArea*>(w);
    };
    for (QWidget* w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w && w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (stop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    return true; // the only stop: the focus stays where it is
}

bool OverlayLayer::mayAct(const QObject* shortcut) const {
    std::vector<const QWidget*> owners;
    if (const auto* widget = qobject_cast<const QWidget*>(shortcut)) {
        owners.push_back(widget); // a mnemonic a widget grabbed
    } else if (const auto* key = qobject_cast<const QShortcut*>(shortcut)) {
        if (const auto* owner = qobject_cast<const QWidget*>(key->parent())) owners.push_back(owner);
    } else if (const auto* action = qobject_cast<const QAction*>(shortcut)) {
        for (const QObject* object : action->associatedObjects())
            if (const auto* owner = qobject_cast<const QWidget*>(object)) owners.push_back(owner);
    }
    QWidget* front = sheet();
    return std::any_of(owners.begin(), owners.end(), [this, front](const QWidget* owner) {
        // A menu of the menu bar is a window of its own, which stands for the window it is in.
        const QWidget* window = owner->window();
        if (window->parentWidget() && (window->windowType() == Qt::Popup)) window = window->parentWidget()->window();
        return window != parentWidget() || isInside(owner, front) || inPopover(owner);
    });
}

bool OverlayLayer::eventFilter(QObject* watched, QEvent* event) {
    QWidget* window = parentWidget();
    // A shortcut of the window behind the front sheet does nothing while the sheet is up.
    if (event->type() == QEvent::Shortcut && !held_ && sheet() && window->isActiveWindow() && !mayAct(watched))
        return true;
    if (watched == window) {
        if (event->type() == QEvent::Resize) relayout();
        if (event->type() == QEvent::WindowDeactivate) dismissPopovers();
        // A key comes to the window itself when nothing in it has the focus.
        if (event->type() != QEvent::KeyPress) return false;
    }
    // A sheet's form grew or shrank: it is placed again once its layout has settled this turn.
    if (event->type() == QEvent::LayoutRequest && isSheet(watched))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    if (held_ || (open_.empty() && sheets_.empty())) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window) return false;
    QWidget* front = sheet();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        std::size_t keep = open_.size();
        while (keep > 0) {
            PopoverSurface* surface = open_[keep - 1].surface;
            if (surface && surface->rect().contains(surface->mapFromGlobal(global))) break;
            --keep;
        }
        if (keep < open_.size()) {
            // The click that closes a popover does nothing else, but on a control beside the
            // one it was opened from that opens a popover of its own (one of a row of chips):
            // that control takes the click and opens its popover in place of the other.
            const QWidget* from = open_[keep].anchor;
            const QWidget* opener = target;
            while (opener && opener != window && !isPopupOpener(opener)) opener = opener->parentWidget();
            const bool beside = from && opener && opener != window && isPopupOpener(opener) && opener != from &&
                                opener->parentWidget() == from->parentWidget();
            closeFrom(keep, true);
            return !beside;
        }
        // The scrim under a sheet takes clicks meant for the window, and a sheet behind the
        // frontmost one takes none.
        if (target == this) return true;
        return front && ownsWidget(target) && !isInside(target, front) && !inPopover(target);
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !open_.empty()) {
            closeFrom(open_.size() - 1, true);
            return true;
        }
        // Escape climbed to the front sheet unused by the control it was typed in.
        if (key->key() == Qt::Key_Escape && front && target == front && key->modifiers() == Qt::NoModifier) {
            for (Placed& placed : sheets_)
                if (placed.sheet == front) {
                    escape(placed);
                    break;
                }
            return true;
        }
        // Keys reach only the frontmost sheet (and popovers over it): one meant for anything
        // else, or for the window when nothing has the focus, goes to the sheet.
        if (!front || isInside(target, front) || inPopover(target)) return false;
        // A key the focused control inside left unused climbs to the window: held back.
        const QWidget* focus = QApplication::focusWidget();
        if (redirecting_ || (focus && (isInside(focus, front) || inPopover(focus)))) return true;
        redirectKey(front, *key);
        return true;
    }
    default: return false;
    }
}

bool OverlayLayer::isInside(const QWidget* widget, const QWidget* ancestor) { return isInsideOf(widget, ancestor); }

bool OverlayLayer::inPopover(const QWidget* widget) const {
    for (const Open& open : open_)
        if (open.surface && isInside(widget, open.surface)) return true;
    return false;
}

void OverlayLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!sheets_.empty()) {
        QColor scrim(Qt::black);
        scrim.setAlphaF(Theme::appearance() == Appearance::dark ? 0.45f : 0.2f);
        painter.fillRect(rect(), scrim);
    }
    // Each popover floats on its shadow; the layer beneath them draws it.
    const int reach = PopoverSurface::shadowReach;
    for (const Open& open : open_)
        if (open.surface) painter.drawImage(open.surface->pos() - QPoint(reach, reach), open.surface->shadow());
}

} // namespace kelvo

#include "moc_OverlayLayer.cpp"
