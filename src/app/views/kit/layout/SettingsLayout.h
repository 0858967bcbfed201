#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/Colors.h"

class QHBoxLayout;
class QVBoxLayout;

namespace kelvo {

class TextLabel;
class Toggle;

/// The parts every settings page is built from, so that all pages look alike: the page title,
/// a block heading, a box that groups rows, and a row with its label and hint on the leading
/// side and a control on the trailing side. They hold no state and know nothing of the books;
/// the texts they are given are shown as they are (the caller translates them).
namespace SettingsLayout {

/// The page's title (20, semibold, tracked −0.3) over its subtitle (`ui`, `textSecondary`,
/// wrapping), 4 apart.
[[nodiscard]] QWidget* pageTitle(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

/// A block heading (14, semibold) over its optional hint (`uiSmall`, `textTertiary`, wrapping),
/// 2 apart.
[[nodiscard]] QWidget* sectionTitle(const QString& title, const std::optional<QString>& hint = std::nullopt,
                                    QWidget* parent = nullptr);

/// A block of a page: the heading `title` over `content` (taken over), 8 apart.
[[nodiscard]] QWidget* titled(const QString& title, QWidget* content, QWidget* parent = nullptr);

/// A label column: the title in `font` and, under it, the optional hint (11, `textTertiary`,
/// wrapping), 2 apart, both at the leading edge.
[[nodiscard]] QWidget* labelColumn(const QString& title, const std::optional<QString>& hint, QWidget* parent = nullptr);

/// A text in `font` and `role` at the leading edge, wrapping or on one line, shown as it is.
[[nodiscard]] TextLabel* text(const QString& shown, const QFont& font, ColorRole role, bool wraps = false,
                              QWidget* parent = nullptr);
/// A vertical layout on `owner` with no margins and `spacing` between its items.
QVBoxLayout* column(QWidget* owner, int spacing);
/// A horizontal layout on `owner` with no margins and `spacing` between its items.
QHBoxLayout* row(QWidget* owner, int spacing);
/// The on/off switch of settings rows, without a label; a click asks `toggled` for the new value.
[[nodiscard]] Toggle* settingsSwitch(bool on, bool enabled, std::function<void(bool)> toggled,
                                     QWidget* parent = nullptr);

} // namespace SettingsLayout

/// A rounded card of settings pages: a fill and an optional outline, both colour roles at their
/// own opacity.
class SettingsCard : public QWidget {
    Q_OBJECT
public:
    struct Look {
        std::optional<ColorRole> fill = ColorRole::bgSurface;
        double fillOpacity = 1;
        std::optional<ColorRole> stroke = ColorRole::border;
        double strokeOpacity = 1;
        double strokeWidth = 1;
        double radius = 8;
        friend bool operator==(const Look&, const Look&) = default;
    };
    explicit SettingsCard(Look look, QWidget* parent = nullptr);
    SettingsCard() : SettingsCard(Look{}) {}
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

/// A boxed group of rows on a settings page: the rows stacked without spacing on the surface
/// fill, in a rounded rectangle of radius 8 outlined 1 pt in `border`.
class SettingsBox : public QWidget {
    Q_OBJECT
public:
    explicit SettingsBox(QWidget* parent = nullptr);
    /// Adds `row` (taken over) under the rows already there.
    void addRow(QWidget* row);
    [[nodiscard]] QVBoxLayout* rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* rows_;
};

/// A line of a settings list: its children laid out by the caller, with a 1 pt `borderSubtle`
/// hairline along `edge` when `drawn`.
class SettingsLine : public QWidget {
    Q_OBJECT
public:
    SettingsLine(Painting::LineEdge edge, bool drawn, QWidget* parent = nullptr);
    /// Draws the hairline or not (a line that is no longer the list's last).
    void setDrawn(bool drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting::LineEdge edge_;
    bool drawn_;
};

/// One setting in a box: the label column taking the width the control leaves, the control
/// (taken over) at its own width, vertically centred, 16 apart; inset 16 at the sides and 11
/// above and below; unless it is the box's last row, a 1 pt `borderSubtle` line over its
/// bottom edge.
class SettingRow : public QWidget {
    Q_OBJECT
public:
    SettingRow(const QString& title, const std::optional<QString>& hint, QWidget* control, bool last,
               QWidget* parent = nullptr);
    [[nodiscard]] QWidget* control() const { return control_; }
    [[nodiscard]] bool isLast() const { return last_; }
    /// Shows another hint (the row was made with one).
    void setHint(const QString& hint);
    [[nodiscard]] TextLabel* hintLabel() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* control_;
    bool last_;
    TextLabel* hint_ = nullptr;
};

} // namespace kelvo
