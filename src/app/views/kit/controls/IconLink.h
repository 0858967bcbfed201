#pragma once

#include <QFont>

#include <optional>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// A plain text button with a symbol before or after its title, in one font and colour: the
/// plain text buttons of panels, cards and sheets ("Rates →", "Import…", "Add missing…").
class IconLink : public KitButton {
    Q_OBJECT
public:
    struct Props {
        QString title; ///< shown as it is
        std::optional<QString> symbol;
        bool symbolAfter = false;
        QFont font;
        ColorRole color = ColorRole::accentText;
    };
    explicit IconLink(QWidget* parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
};

} // namespace kelvo
