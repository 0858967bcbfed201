#include "app/views/planner/ScenarioList.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"

namespace kelvo {

namespace {

constexpr double listPad = 12;
constexpr double listHeaderHeight = 30;

void dot(QPainter& painter, const QPointF& centre, double radius, const std::optional<ColorRole>& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::color(color.value_or(ColorRole::textTertiary)), 1.5));
    painter.setBrush(color ? QBrush(Theme::color(*color)) : Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

} // namespace

ScenarioList::ScenarioList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerScenarioList"));
    setMouseTracking(true);
    Painting::followTheme(this);
}

void ScenarioList::setTab(std::shared_ptr<const ScenarioModel::Tab> tab) {
    tab_ = std::move(tab);
    setFixedHeight(sizeHint().height());
    update();
}

QSize ScenarioList::sizeHint() const {
    const double rows = tab_ ? static_cast<double>(tab_->rows.size()) : 0;
    return {300, static_cast<int>(listPad + listHeaderHeight + rows * (rowHeight + 4) + 10 + 34 + listPad)};
}

QRectF ScenarioList::rowRect(std::size_t index) const {
    const double y = listPad + listHeaderHeight + static_cast<double>(index) * (rowHeight + 4);
    return {listPad, y, width() - 2 * listPad, rowHeight};
}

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
        if (dotRect(i).contains(event->position())) {
            if (onToggle) onToggle(id);
        } else if (onSelect) {
            onSelect(id);
        }
        return;
    }
}

bool ScenarioList::event(QEvent* event) {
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
        const double textLeft = 10 + 20 + 10 - 5;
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
    Painting::drawText(painter, hint, Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap,
                       kelvo::tr("Click a dot to show that scenario on the chart. Up to 3."));
}

ScenarioChips::ScenarioChips(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plannerScenarioChips"));
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

void ScenarioChips::setTab(std::shared_ptr<const ScenarioModel::Tab> tab) {
    tab_ = std::move(tab);
    setFixedSize(sizeHint());
    update();
}

std::vector<QRectF> ScenarioChips::chipRects() const {
    std::vector<QRectF> rects;
    if (!tab_) return rects;
    double x = 0;
    for (const auto& row : tab_->rows) {
        const QFont name = Theme::system(12, row.shown ? QFont::DemiBold : QFont::Normal);
        const double w = 10 + 8 + 6 + RowPaint::width(name, row.name) + 6 + RowPaint::width(Theme::amount(10), row.chipEffect) + 10;
        rects.emplace_back(x, 0, w, 28);
        x += w + 8;
    }
    return rects;
}

QSize ScenarioChips::sizeHint() const {
    const std::vector<QRectF> rects = chipRects();
    return {rects.empty() ? 0 : static_cast<int>(std::ceil(rects.back().right())), 28};
}

void ScenarioChips::mouseReleaseEvent(QMouseEvent* event) {
    if (!tab_) return;
    const std::vector<QRectF> rects = chipRects();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        QRectF box = rects[i];
        if (rtl) box.moveLeft(width() - box.right());
        if (!box.contains(event->position())) continue;
        const RowPaint::Mirror m{box, rtl};
        const Uuid id = tab_->rows[i].id;
        if (m.at(4, 0, 20, 28).contains(event->position())) {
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
        Painting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 14,
                             Theme::color(row.shown ? ColorRole::bgActive : ColorRole::bgSurface),
                             Theme::color(row.shown ? ColorRole::borderStrong : ColorRole::border), 1);
        const RowPaint::Mirror m{box, rtl};
        dot(painter, m.at(10, 10, 8, 8).center(), 4, row.dot);
        const QFont name = Theme::system(12, row.shown ? QFont::DemiBold : QFont::Normal);
        const double w = RowPaint::width(name, row.name);
        RowPaint::line(painter, m.at(24, 0, w, 28), row.name, name, ColorRole::textPrimary);
        RowPaint::line(painter, m.at(24 + w + 6, 0, RowPaint::width(Theme::amount(10), row.chipEffect), 28), row.chipEffect,
                       Theme::amount(10), ColorRole::textTertiary);
    }
}

} // namespace kelvo

#include "moc_ScenarioList.cpp"
