#pragma once

#include <string>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// One colour to pick, a circle padded by 3 points. A palette dot (the icon picker's) is 16
/// across, on the accent when its text is no colour; a brand dot (the brand colour picker's)
/// is 18 across, grey when its text is no colour; both are ringed in the primary text colour
/// while chosen. A tile background is 18 across, always ringed (the accent mark while chosen),
/// white when its text is no colour.
class ColorDot : public KitButton {
    Q_OBJECT
public:
    enum class Look { palette, brand, tile };
    ColorDot(std::string color, Look look, QWidget* parent = nullptr);
    void setChosen(bool chosen);
    [[nodiscard]] bool chosen() const { return chosen_; }
    [[nodiscard]] const std::string& color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string color_;
    Look look_;
    bool chosen_ = false;
};

} // namespace kelvo
