#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// A plain button of the contacts screens: an optional symbol before a title, in one colour and
/// font, its whole text the hit area. Used for "Statement…", an email address and "Show drafts".
class PlainTextButton : public KitButton {
    Q_OBJECT
public:
    PlainTextButton(const QFont& font, ColorRole role, QWidget* parent = nullptr);
    /// Shows `title` as it is, after `symbol` (none: no symbol).
    void setTitle(const QString& title, const std::optional<QString>& symbol = std::nullopt);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole role_;
    std::optional<QString> symbol_;
};

/// A symbol that only shows (no button): the status marks of the closing control and the
/// editors. Its symbol and colour can change.
class Glyph : public QWidget {
    Q_OBJECT
public:
    Glyph(const QString& symbol, double points, ColorRole role, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    void setRole(ColorRole role);
    [[nodiscard]] const QString& symbol() const { return symbol_; }
    [[nodiscard]] ColorRole role() const { return role_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    ColorRole role_;
};

/// A box around a layout of the caller's: a rounded rectangle with an optional fill and a
/// one-point outline.
class BoxFrame : public QWidget {
    Q_OBJECT
public:
    BoxFrame(double radius, std::optional<ColorRole> fill, ColorRole outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    std::optional<ColorRole> fill_;
    ColorRole outline_;
};

/// A bar with a hairline along one edge: the top and foot bars of the panel.
class EdgeBar : public QWidget {
    Q_OBJECT
public:
    EdgeBar(Painting::LineEdge edge, int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting::LineEdge edge_;
};

/// The column of a sheet's form whose texts wrap: it holds itself at the height its layout
/// needs at its width (at `expectedWidth` before it shows), so the sheet makes room for every
/// wrapped line instead of a guess.
class FormColumn : public QWidget {
    Q_OBJECT
public:
    explicit FormColumn(int expectedWidth, QWidget* parent = nullptr);
    /// Measures the column again and holds it at that height.
    void fitHeight();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int expectedWidth_;
};

/// Drops what the layouts inside `root` measured. Until a window shows, Qt passes no change of
/// a child's size on to the layouts above it (a text set after its row was added), so a sheet
/// built and filled in before it shows calls this before it is first measured; the form
/// columns inside it measure themselves again.
void dropMeasures(QWidget* root);

/// The question an editor asks before saving over a record another writer changed after it
/// opened ("%@ changed while you were editing"); `saveMine` runs on "Save mine".
[[nodiscard]] Confirmation changedWhileEditing(const QString& name, std::function<void()> saveMine);

/// A line one point thick in the border colour: the rules between the stats' cells and rows.
class RuleLine : public QWidget {
    Q_OBJECT
public:
    RuleLine(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
