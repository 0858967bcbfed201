#pragma once

#include <optional>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// A toggle chip of a page's filter bar: a symbol (a check mark while on), the label and an
/// optional count, 28 high at its natural width. The page owns the state: a click calls
/// `onToggle` with the wished value. Disabled, it is drawn at 45 % and ignores clicks.
class FilterChip : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< English key, translated
        QString symbol;
        bool on = false;
        bool compact = false; ///< symbol (and count) only; the title becomes the tooltip
        std::optional<int> count;
        bool enabled = true;
        /// A tooltip the page attaches (translated); empty: the chip's own.
        QString help;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit FilterChip(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(bool)> onToggle;
    [[nodiscard]] const Props& props() const { return props_; }
    [[nodiscard]] QSize sizeHint() const override;
    /// The count text shown, empty when none.
    [[nodiscard]] static QString countText(const std::optional<int>& count);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

} // namespace kelvo
