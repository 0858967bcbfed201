#pragma once

// The figures a window shows cut: read from the paint calls of every widget shown, as
// PaintedText reads a widget's words (on its device), with where each run of text was drawn and
// what clipped it.
// A figure is cut when it is drawn shortened to an ellipsis ("$12,345,678,…"), or when its ink
// runs past the clip it is drawn in (a cell or a box too narrow for it) or past the part of its
// widget that shows.

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/PaintedText.h"

namespace kelvo::test {

/// Whether `text` holds a figure cut short: an ellipsis after a digit and a mark of its groups
/// or decimals ("7,654,321.…", "1.253.044,…", "$12,345,678,901,…"), or one before a digit, a
/// figure cut at its start ("…678,901.23"), where a name cut short ("4000 · Desig…", "6000…")
/// is no figure.
inline bool cutFigure(const QString& text) {
    static const QRegularExpression cut(
        QStringLiteral("[0-9][.,'\\x{00A0}\\x{202F}][0-9]*\\x{2026}|\\x{2026}[.,'\\x{00A0}\\x{202F}]?[0-9]"));
    return text.contains(cut);
}

namespace cutFigures {

// One run of text as drawn: its text, its box (its advance across, its ink up and down) and the
// clip it was drawn in, both in the widget's own coordinates.
struct Run {
    QString text;
    QRectF ink;
    std::optional<QRectF> clip;
};

// Keeps every run of text drawn with its box and the clip then in force, following the painter's
// transform and clip as they change; draws nothing, as the text engine it is made from.
class RunEngine : public paintedText::TextEngine {
public:
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) transform_ = state.transform();
        if (dirty & DirtyClipRegion)
            clipBy(transform_.mapRect(QRectF(state.clipRegion().boundingRect())), state.clipOperation());
        if (dirty & DirtyClipPath) clipBy(transform_.map(state.clipPath()).boundingRect(), state.clipOperation());
        if (dirty & DirtyClipEnabled) clipOn_ = state.isClipEnabled();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        if (item.text().isEmpty()) return;
        // Across, the run's own advance as laid out (a figure set flush with a cell's edge ends
        // on it); up and down, its ink, which a row's clip may come close to.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text());
        const QRectF box(at.x(), at.y() + ink.top(), item.width(), ink.height());
        runs.push_back({item.text(), transform_.mapRect(box), clipOn_ ? clip_ : std::nullopt});
    }
    std::vector<Run> runs;

private:
    void clipBy(const QRectF& box, Qt::ClipOperation operation) {
        if (operation == Qt::NoClip)
            clip_.reset();
        else if (operation == Qt::IntersectClip && clip_)
            clip_ = *clip_ & box;
        else
            clip_ = box;
    }
    QTransform transform_;
    std::optional<QRectF> clip_;
    bool clipOn_ = false;
};

inline std::string describe(const QWidget* widget) {
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) text += " \"" + widget->objectName().toStdString() + "\"";
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (!up->objectName().isEmpty()) return text + " in \"" + up->objectName().toStdString() + "\"";
    return text;
}

// The part of `widget` (in its own coordinates) that its window shows across: what every widget
// it sits in leaves of it from side to side. Its top and bottom are its own: a row a list scrolls
// half out of sight is scrolled, not cut.
inline QRectF shownAcross(const QWidget* widget) {
    QRectF shown(widget->rect());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        const QRectF upHere = QRectF(up->rect()).translated(QPointF(widget->mapFrom(up, QPoint(0, 0))));
        shown.setLeft(std::max(shown.left(), upHere.left()));
        shown.setRight(std::min(shown.right(), upHere.right()));
        if (up->isWindow()) break;
    }
    return shown;
}

// Whether a run holds a figure: a digit.
inline bool holdsFigure(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace cutFigures

/// What `root` and every widget shown inside it draw of figures cut, one line each naming the
/// widget, the text and what cuts it: a figure cut short to an ellipsis, or a run holding a
/// figure whose ink runs more than half a pixel past its clip or across past the part of its
/// widget its window shows. Empty when every figure shown is whole.
inline std::vector<std::string> cutFiguresIn(QWidget* root) {
    using namespace cutFigures;
    std::vector<std::string> found;
    std::vector<QWidget*> widgets{root};
    for (QWidget* child : root->findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->size().isEmpty()) continue;
        const QRectF shown = shownAcross(widget);
        if (shown.width() <= 0) continue;
        paintedText::EngineDevice<RunEngine> device(widget->size(), widget);
        widget->render(&device, QPoint(), QRegion(widget->rect()), QWidget::RenderFlags());
        constexpr double slack = 0.5;
        for (const Run& run : device.engine().runs) {
            const auto report = [&](const std::string& what) {
                found.push_back(describe(widget) + ": \"" + run.text.toStdString() + "\" " + what);
            };
            if (cutFigure(run.text)) {
                report("cut short");
                continue;
            }
            if (!holdsFigure(run.text) || run.ink.isEmpty()) continue;
            if (run.clip &&
                (run.ink.left() < run.clip->left() - slack || run.ink.right() > run.clip->right() + slack ||
                 run.ink.top() < run.clip->top() - slack || run.ink.bottom() > run.clip->bottom() + slack)) {
                report("clipped: its ink " + std::to_string(run.ink.left()) + ".." + std::to_string(run.ink.right()) +
                       " × " + std::to_string(run.ink.top()) + ".." + std::to_string(run.ink.bottom()) + ", its clip " +
                       std::to_string(run.clip->left()) + ".." + std::to_string(run.clip->right()) + " × " +
                       std::to_string(run.clip->top()) + ".." + std::to_string(run.clip->bottom()));
                continue;
            }
            if (run.ink.left() < shown.left() - slack || run.ink.right() > shown.right() + slack)
                report("out of sight across: its ink " + std::to_string(run.ink.left()) + ".." +
                       std::to_string(run.ink.right()) + " where " + std::to_string(shown.left()) + ".." +
                       std::to_string(shown.right()) + " shows");
        }
    }
    return found;
}

} // namespace kelvo::test
