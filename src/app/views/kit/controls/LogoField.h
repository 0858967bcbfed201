#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "core/json/BinaryData.h"

namespace kelvo {

class LogoImage;

/// The logo input of a business: a preview with the business name, a button that chooses an
/// image file (and one that removes it), and, with `showsColors`, the brand symbols and the
/// brand palette (`BrandPalette.h`) for a drawn tile. The caller owns the value: a change leaves through `onChange` and
/// the caller sets new props.
class LogoField : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::optional<BinaryData> image;
        std::optional<std::string> symbol;
        std::optional<std::string> color;
        QString name;
        bool showsColors = true;
    };
    explicit LogoField(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const Props&)> onChange;

private:
    void rebuildChoices();
    Props props_;
    LogoImage* preview_;
    QWidget* choices_;
    QWidget* remove_;
};

} // namespace kelvo
