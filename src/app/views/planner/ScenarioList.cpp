/*
 * Lets the user pick a scenario and switch its dot, either in a vertical list or in a row of
 * chips. ScenarioPicker holds what both share: the tab, the row the keys are on, the list of
 * elements exposed for accessibility, and key handling. The two views supply the words, boxes and
 * painting, and size themselves when the tab changes. setTab() restores the cursor, rebuilds the
 * elements, lets the view resize and repaints. Clicks, keys and accessible presses all end in
 * onSelect or onToggle with a copied id, since the owner may answer by setting a new tab.
 */
#include "app/views/planner/ScenarioList.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr double listPad = 12;
constexpr double listHeaderHeight = 30;

// With a color the dot is filled and outlined in it; without one it is a hollow ring in the
// tertiary text color. The painter is restored so that pen and brush do not carry over to the
// row's texts.
void dot(QPainter& painter, const QPointF& centre, double radius, const std::optional<ColorRole>& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::color(color.value_or(ColorRole::textTertiary)), 1.5));
    painter.setBrush(color ? QBrush(Theme::color(*color)) : Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace

ScenarioPicker::ScenarioPicker(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    Painting::followTheme(this);
    // Does not check the index: it must lie below rows.count. The reference is good only until
    // listElements() rebuilds the vector.
    const auto at = [this](int index) -> const Element& { return elements_[static_cast<std::size_t>(index)]; };
    PaintedRows rows;
    rows.count = [this] { return static_cast<int>(elements_.size()); };
    // Dot and scenario elements exist only while a tab is set, and setTab() rebuilds them with it,
    // so tab_ can be read here without a test.
    rows.text = [this, at](int index) {
        const Element& element = at(index);
        switch (element.kind) {
        case Element::Kind::heading: return heading();
        case Element::Kind::hint: return hint();
        case Element::Kind::dot: {
            // The dot's help, and whose dot it is.
            const ScenarioModel::Row& row = tab_->rows[element.index];
            return SpokenText::joined({row.dotTip, row.name});
        }
        case Element::Kind::scenario: return scenarioText(tab_->rows[element.index]);
        }
        return QString();
    };
    rows.rect = [this, at](int index) {
        const Element& element = at(index);
        switch (element.kind) {
        case Element::Kind::heading: return headingRect();
        case Element::Kind::hint: return hintRect();
        case Element::Kind::dot: return dotBox(element.index).toRect();
        case Element::Kind::scenario: return scenarioRect(element.index).toRect();
        }
        return QRect();
    };
    rows.pressable = [at](int index) {
        const Element::Kind kind = at(index).kind;
        return kind == Element::Kind::dot || kind == Element::Kind::scenario;
    };
    rows.press = [this, at](int index) {
        const Element& element = at(index);
        if (element.kind != Element::Kind::dot && element.kind != Element::Kind::scenario) return;
        // Copied before the callback, which may replace the tab and with it the row.
        const Uuid id = tab_->rows[element.index].id;
        if (element.kind == Element::Kind::dot) {
            if (onToggle) onToggle(id);
        } else if (onSelect) {
            onSelect(id);
        }
    };
    rows.current = [this, at](int index) {
        // cursor() is empty when there is no row to stand on, and an empty optional never equals
        // an index.
        return at(index).kind == Element::Kind::scenario && cursor() == at(index).index;
    };
    exposeRows(this, std::move(rows));
}

void ScenarioPicker::setTab(std::shared_ptr<const ScenarioModel::Tab> tab) {
    // The keys stay on the scenario they were on; on the shown one at first or when it went.
    const std::optional<Uuid> before =
        tab_ && cursor_ < tab_->rows.size() ? std::optional<Uuid>(tab_->rows[cursor_].id) : std::nullopt;
    tab_ = std::move(tab);
    // With the cursor on B in A, B, C, new rows B, C move it to 0. New rows A, C have lost B, so
    // it goes to the shown row, or stays at 0 if none is shown. The earlier id had to be read
    // before tab_ was replaced.
    cursor_ = 0;
    bool kept = false;
    if (tab_) {
        for (std::size_t i = 0; i < tab_->rows.size(); ++i)
            if (before && tab_->rows[i].id == *before) {
                cursor_ = i;
                kept = true;
            }
        // Skipped entirely once the earlier scenario was found. If several rows are shown, the
        // last of them wins.
        for (std::size_t i = 0; i < tab_->rows.size() && !kept; ++i)
            if (tab_->rows[i].shown) cursor_ = i;
    }
    listElements();
    tabChanged();
    update();
}

// The one bounds check for the cursor: an empty tab leaves cursor_ at 0, which is not a row.
// Callers that get a value may index the rows with it.
std::optional<std::size_t> ScenarioPicker::cursor() const {
    if (!tab_ || cursor_ >= tab_->rows.size()) return std::nullopt;
    return cursor_;
}

// Gives the elements in reading order. Two rows with a heading and a hint make heading, dot,
// scenario, dot, scenario, hint, so the second scenario is element 4, not 1. An empty heading or
// hint is left out and shifts the numbers.
void ScenarioPicker::listElements() {
    elements_.clear();
    if (tab_) {
        if (!heading().isEmpty()) elements_.push_back({Element::Kind::heading, 0});
        for (std::size_t i = 0; i < tab_->rows.size(); ++i) {
            elements_.push_back({Element::Kind::dot, i});
            elements_.push_back({Element::Kind::scenario, i});
        }
        if (!hint().isEmpty()) elements_.push_back({Element::Kind::hint, 0});
    }
    rowsChanged(this);
}

void ScenarioPicker::moveTo(std::size_t index) {
    // Also returns when the cursor would not move, so an arrow key at either end neither scrolls
    // nor announces anything.
    if (!tab_ || index >= tab_->rows.size() || index == cursor_) return;
    cursor_ = index;
    reveal();
    update();
    // Accessibility counts elements, not rows, so the element standing for this row has to be
    // searched for.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].kind == Element::Kind::scenario && elements_[i].index == index)
            currentRowChanged(this, static_cast<int>(i));
}

void ScenarioPicker::reveal() {
    const std::optional<std::size_t> at = cursor();
    if (!at) return;
    // The nearest scroll area around shows the scenario the keys are on.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(up);
        // Passes over areas that do not hold this picker in their content. mapTo() below also
        // needs the content widget to be this widget or one of its ancestors.
        if (!area || !area->widget() || !(area->widget() == this || area->widget()->isAncestorOf(this))) continue;
        const QRect box = scenarioRect(*at).toRect();
        const QPoint centre = mapTo(area->widget(), box.center());
        // Asks for the centre with margins of half the box plus 8, which brings in the whole box
        // with a little room. A chip of 120 by 28 gives margins of 68 and 22.
        area->ensureVisible(centre.x(), centre.y(), box.width() / 2 + 8, box.height() / 2 + 8);
        return;
    }
}

void ScenarioPicker::keyPressEvent(QKeyEvent* event) {
    const std::optional<std::size_t> at = cursor();
    // The keypad flag is ignored because arrow keys can carry it, on macOS for example. Any other
    // modifier leaves the key to the base class, so shortcuts still work.
    if (!at || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Cannot wrap around: a cursor exists only when there is at least one row.
    const std::size_t last = tab_->rows.size() - 1;
    const Uuid id = tab_->rows[*at].id;
    switch (event->key()) {
    case Qt::Key_Up: moveTo(*at > 0 ? *at - 1 : 0); break;
    case Qt::Key_Down: moveTo(std::min(*at + 1, last)); break;
    // Left and Right follow the screen, so in a right-to-left layout Left goes to the next row.
    // The test for 0 comes before the subtraction because the index is unsigned.
    case Qt::Key_Left: moveTo(rtl ? std::min(*at + 1, last) : (*at > 0 ? *at - 1 : 0)); break;
    case Qt::Key_Right: moveTo(rtl ? (*at > 0 ? *at - 1 : 0) : std::min(*at + 1, last)); break;
    case Qt::Key_Home: moveTo(0); break;
    case Qt::Key_End: moveTo(last); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key acts once; its repeats do nothing here but are still accepted below, so they
        // do not reach the parent.
        if (!event->isAutoRepeat() && onSelect) onSelect(id); // may rebuild the tab
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && onToggle) onToggle(id); // may rebuild the tab
        break;
    // Returns before accept(), leaving the base class to decide about keys not used here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void ScenarioPicker::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor may have been scrolled out of view while the focus was elsewhere, so it is shown
    // and announced again.
    reveal();
    update();
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i].kind == Element::Kind::scenario && cursor() == elements_[i].index)
            currentRowChanged(this, static_cast<int>(i));
}

void ScenarioPicker::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ScenarioPicker::paintRing(QPainter& painter) const {
    const std::optional<std::size_t> at = cursor();
    // The ring marks the key cursor, which can differ from the shown scenario, so it appears only
    // while the picker has focus.
    if (!hasFocus() || !at) return;
    const double radius = ringRadius();
    Painting::roundedBox(painter, scenarioRect(*at).adjusted(1, 1, -1, -1), radius, QColor(Qt::transparent),
                         Theme::color(ColorRole::accent), 2);
}

ScenarioList::ScenarioList(QWidget* parent) : ScenarioPicker(parent) {
    setObjectName(QStringLiteral("plannerScenarioList"));
    setAccessibleName(kelvo::tr("Scenarios"));
    // Without tracking, moves arrive only while a button is held, and the cursor shape could not
    // follow the pointer.
    setMouseTracking(true);
}

void ScenarioList::tabChanged() { setFixedHeight(sizeHint().height()); }

QString ScenarioList::scenarioText(const ScenarioModel::Row& row) const {
    return SpokenText::joined({row.name, row.changes, row.effect});
}

QString ScenarioList::heading() const {
    return SpokenText::joined({kelvo::tr("Scenarios"), QString::fromStdString(L10n::number(
                                                           static_cast<std::int64_t>(tab_ ? tab_->rows.size() : 0)))});
}

QRect ScenarioList::headingRect() const {
    return QRectF(listPad, listPad, width() - 2 * listPad, listHeaderHeight - 6).toRect();
}

QString ScenarioList::hint() const { return kelvo::tr("Click a dot to show that scenario on the chart. Up to 3."); }

QRect ScenarioList::hintRect() const {
    // Passing the row count gives the place just below the last row. rowRect() only calculates and
    // never reads a row, so this is allowed.
    const double y = rowRect(tab_ ? tab_->rows.size() : 0).top() + 6;
    return QRectF(listPad, y, width() - 2 * listPad, 34).toRect();
}

QSize ScenarioList::sizeHint() const {
    const double rows = tab_ ? static_cast<double>(tab_->rows.size()) : 0;
    // An empty list is 12 + 30 + 10 + 34 + 12 = 98 high, and each row adds its height plus 4. The
    // 10 covers the 6 above the hint, so this sum has to follow hintRect().
    return {300, static_cast<int>(listPad + listHeaderHeight + rows * (rowHeight + 4) + 10 + 34 + listPad)};
}

// The gap of 4 belongs to no row, so a click there selects nothing.
QRectF ScenarioList::rowRect(std::size_t index) const {
    const double y = listPad + listHeaderHeight + static_cast<double>(index) * (rowHeight + 4);
    return {listPad, y, width() - 2 * listPad, rowHeight};
}

// The clickable box is 20 by 20 and reaches from 5 to 25 in the row, while the painted dot has a
// radius of 5 around its centre. Clicks, tooltips and painting all use this box, mirrored for
// right-to-left layouts.
QRectF ScenarioList::dotRect(std::size_t index) const {
    const QRectF row = rowRect(index);
    const RowPaint::Mirror m{row, layoutDirection() == Qt::RightToLeft};
    return m.at(10 - 5, row.top() + (rowHeight - 20) / 2, 20, 20);
}

void ScenarioList::mouseMoveEvent(QMouseEvent* event) {
    bool over = false;
    if (tab_)
        for (std::size_t i = 0; i < tab_->rows.size(); ++i) over = over || rowRect(i).contains(event->position());
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ScenarioList::mouseReleaseEvent(QMouseEvent* event) {
    if (!tab_ || event->button() != Qt::LeftButton) return;
    for (std::size_t i = 0; i < tab_->rows.size(); ++i) {
        if (!rowRect(i).contains(event->position())) continue;
        const Uuid id = tab_->rows[i].id;
        // The dot lies inside the row, so it is tested first; otherwise every click on it would
        // select.
        if (dotRect(i).contains(event->position())) {
            if (onToggle) onToggle(id);
        } else if (onSelect) {
            onSelect(id);
        }
        // Leaves right after the callback, as the loop's tab may have been replaced by then.
        return;
    }
}

bool ScenarioList::event(QEvent* event) {
    // Without a tab there are no dots to explain, so the base class handles the event. With one, a
    // tooltip request away from the dots hides any tip still open.
    if (event->type() != QEvent::ToolTip || !tab_) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    for (std::size_t i = 0; i < tab_->rows.size(); ++i)
        if (dotRect(i).contains(help->pos())) {
            QToolTip::showText(help->globalPos(), tab_->rows[i].dotTip, this);
            return true;
        }
    QToolTip::hideText();
    return true;
}

void ScenarioList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!tab_) return;
    const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
    const QFont title = Theme::system(13, QFont::DemiBold);
    const QString heading = kelvo::tr("Scenarios");
    const double w = RowPaint::width(title, heading);
    RowPaint::line(painter, m.at(listPad + 4, listPad, w, listHeaderHeight - 6), heading, title, ColorRole::textPrimary);
    RowPaint::line(painter, m.at(listPad + 4 + w + 6, listPad, 40, listHeaderHeight - 6), QString::fromStdString(L10n::number(static_cast<std::int64_t>(tab_->rows.size()))),
                   Theme::uiSmall(), ColorRole::textTertiary);
    for (std::size_t i = 0; i < tab_->rows.size(); ++i) {
        const ScenarioModel::Row& row = tab_->rows[i];
        const QRectF box = rowRect(i);
        if (row.shown)
            Painting::roundedBox(painter, box, 8, Theme::color(ColorRole::bgHover), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror r{box, layoutDirection() == Qt::RightToLeft};
        dot(painter, dotRect(i).center(), 5, row.dot);
        const QFont amount = Theme::amount(11);
        const double effect = RowPaint::width(amount, row.effect);
        // Comes to 35, which is 10 past the end of the dot's box at 25.
        const double textLeft = 10 + 20 + 10 - 5;
        // In a row of 276 with an effect of 60, the texts get 276 - 35 - 6 - 60 - 10 = 165 and end
        // at 200. The effect starts 6 later at 206 and ends 10 before the edge.
        const double textWidth = box.width() - textLeft - 6 - effect - 10;
        RowPaint::line(painter, r.at(textLeft, box.top() + 9, textWidth, 17), row.name, Theme::uiMedium(),
                       ColorRole::textPrimary);
        RowPaint::line(painter, r.at(textLeft, box.top() + 28, textWidth, 15), row.changes, Theme::system(11),
                       ColorRole::textTertiary);
        RowPaint::line(painter, r.at(box.width() - 10 - effect, box.top(), effect, rowHeight), row.effect, amount,
                       row.effectColor, Qt::AlignTrailing);
    }
    const double y = rowRect(tab_->rows.size()).top() + 6;
    RowPaint::symbol(painter, m.at(listPad + 6, y, 12, 16), QStringLiteral("info.circle"), 11, ColorRole::textTertiary,
                     layoutDirection(), devicePixelRatioF());
    painter.setFont(Theme::system(11));
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const QRectF hint = m.at(listPad + 24, y, width() - 2 * listPad - 30, 34);
    // this-> is needed because the local box is also called hint.
    Painting::drawText(painter, hint, Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, this->hint());
    // Drawn last so that the row backgrounds do not cover it.
    paintRing(painter);
}

ScenarioChips::ScenarioChips(QWidget* parent) : ScenarioPicker(parent) {
    setObjectName(QStringLiteral("plannerScenarioChips"));
    setAccessibleName(kelvo::tr("Scenarios"));
    setCursor(Qt::PointingHandCursor);
}

// Fixes the width as well, so the chips keep their full length inside a narrower scroll area and
// can be scrolled.
void ScenarioChips::tabChanged() { setFixedSize(sizeHint()); }

QString ScenarioChips::scenarioText(const ScenarioModel::Row& row) const {
    return SpokenText::joined({row.name, row.chipEffect});
}

QRectF ScenarioChips::scenarioRect(std::size_t index) const {
    const std::vector<QRectF> rects = chipRects();
    if (index >= rects.size()) return {};
    QRectF box = rects[index];
    // chipRects() lays out from the left; a right-to-left layout mirrors the result. In a widget
    // 300 wide, the chip from 0 to 120 moves to 180 to 300.
    if (layoutDirection() == Qt::RightToLeft) box.moveLeft(width() - box.right());
    return box;
}

QRectF ScenarioChips::dotBox(std::size_t index) const {
    const QRectF box = scenarioRect(index);
    // Covers 4 to 24 over the full height of the chip, ending where the name begins, and is
    // centred on the painted dot, which spans 10 to 18.
    return RowPaint::Mirror{box, layoutDirection() == Qt::RightToLeft}.at(4, 0, 20, 28);
}

std::vector<QRectF> ScenarioChips::chipRects() const {
    std::vector<QRectF> rects;
    if (!tab_) return rects;
    double x = 0;
    for (const auto& row : tab_->rows) {
        // A shown chip has a bolder and so usually wider name, which moves the chips after it.
        // paintEvent() must use the same fonts, or the texts would not fit their boxes.
        const QFont name = Theme::system(12, row.shown ? QFont::DemiBold : QFont::Normal);
        // Padding, dot and gaps add up to 40. A name of 70 and an effect of 30 make a chip of 140,
        // and the next one starts at 148.
        const double w = 10 + 8 + 6 + RowPaint::width(name, row.name) + 6 + RowPaint::width(Theme::amount(10), row.chipEffect) + 10;
        rects.emplace_back(x, 0, w, 28);
        x += w + 8;
    }
    return rects;
}

QSize ScenarioChips::sizeHint() const {
    const std::vector<QRectF> rects = chipRects();
    // Rounded up so the last chip is not cut: a right edge of 247.3 gives 248. The gap after the
    // last chip is not counted.
    return {rects.empty() ? 0 : static_cast<int>(std::ceil(rects.back().right())), 28};
}

void ScenarioChips::mouseReleaseEvent(QMouseEvent* event) {
    if (!tab_) return;
    const std::vector<QRectF> rects = chipRects();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        QRectF box = rects[i];
        // Mirrored as in scenarioRect(), so that clicks land on the chips as painted.
        if (rtl) box.moveLeft(width() - box.right());
        if (!box.contains(event->position())) continue;
        const Uuid id = tab_->rows[i].id;
        if (dotBox(i).contains(event->position())) {
            if (onToggle) onToggle(id);
        } else if (onSelect) {
            onSelect(id);
        }
        return;
    }
}

void ScenarioChips::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!tab_) return;
    const std::vector<QRectF> rects = chipRects();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto& row = tab_->rows[i];
        QRectF box = rects[i];
        if (rtl) box.moveLeft(width() - box.right());
        // The half-pixel inset puts the middle of the 1 wide border on pixel centres, which keeps
        // it sharp and inside the chip. A radius of 14 is half the height, giving round ends.
        Painting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 14,
                             Theme::color(row.shown ? ColorRole::bgActive : ColorRole::bgSurface),
                             Theme::color(row.shown ? ColorRole::borderStrong : ColorRole::border), 1);
        const RowPaint::Mirror m{box, rtl};
        dot(painter, m.at(10, 10, 8, 8).center(), 4, row.dot);
        const QFont name = Theme::system(12, row.shown ? QFont::DemiBold : QFont::Normal);
        const double w = RowPaint::width(name, row.name);
        RowPaint::line(painter, m.at(24, 0, w, 28), row.name, name, ColorRole::textPrimary);
        // Starts after the 24 before the name, the name and the gap of 6, in step with the sum in
        // chipRects().
        RowPaint::line(painter, m.at(24 + w + 6, 0, RowPaint::width(Theme::amount(10), row.chipEffect), 28), row.chipEffect,
                       Theme::amount(10), ColorRole::textTertiary);
    }
    paintRing(painter);
}

} // namespace kelvo

#include "moc_ScenarioList.cpp"
