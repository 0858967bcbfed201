#pragma once

#include <QWidget>

#include <functional>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/reports/model/ReportToolbarModel.h"

namespace kelvo {

/// The look shared by the report toolbar's drop-down menus: a small button with a symbol, an
/// optional quieter lead, the current choice and a chevron (the symbol alone when compact),
/// that opens its menu in a popover below it. The button owns its open flag, the popover; the
/// menu's content is made fresh by `menu` at each opening and belongs to the popover.
class ToolbarMenuButton : public KitButton {
    Q_OBJECT
public:
    explicit ToolbarMenuButton(QWidget* parent = nullptr);
    void setButton(const ReportToolbarModel::MenuButton& button);
    /// Makes the popover's content; called at each opening.
    std::function<QWidget*()> menu;
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    /// Closes the popover, as after a pick.
    void close() { popover_.close(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportToolbarModel::MenuButton button_;
    PopoverHandle popover_{this};
};

/// One row of a toolbar menu: the title, and a detail at the trailing end; the choice in effect
/// is filled and in the medium weight, with no check mark. A disabled row takes no clicks. The
/// detail (the dates compared, a sample figure) and the reason a row is off are said after the
/// title; the rows of a menu are one choice (`ChoiceGroup`), which says the one in effect.
class ReportMenuRowView : public KitButton {
    Q_OBJECT
public:
    explicit ReportMenuRowView(const ReportMenuRow& row, QWidget* parent = nullptr);
    /// Whether it stands for the choice in effect.
    [[nodiscard]] bool isOn() const { return row_.selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportMenuRow row_;
};

/// A divider across a toolbar menu, with 4 above and below it.
[[nodiscard]] QWidget* menuDivider();

} // namespace kelvo
