#pragma once

#include <string>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// One colour to pick, a circle padded by 3 points. A palette dot is 16 across, ringed in the
/// primary text colour while chosen, on the accent when its text is no colour; a tile
/// background is 18 across, always ringed (the accent mark while chosen), white when its text
/// is no colour.
class ColorDot : public KitButton {
    Q_OBJECT
public:
    enum class Look { palette, tile };
    ColorDot(std::string color, Look look, QWidget* parent = nullptr);
    void setChosen(bool chosen);
    [[nodiscard]] bool chosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string color_;
    Look look_;
    bool chosen_ = false;
};

} // namespace kelvo
