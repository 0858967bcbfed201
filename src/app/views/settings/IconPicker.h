#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

class ColorDot;
class CustomColorSwatch;
class SymbolCell;

/// Two rows of ten symbols and a row of the brand colours with a custom swatch, for the icon
/// tile that stands for the business when it has neither an app icon nor a square logo. The
/// picker owns no value: picks leave through the callbacks and the host sets new props.
class IconPicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::optional<std::string> symbol;
        std::optional<std::string> color;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit IconPicker(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const std::string&)> onSymbol;
    std::function<void(const std::optional<std::string>&)> onColor;
    /// The colour a first symbol brings when no colour is stored.
    static constexpr const char* firstColor = "#2BB3B1";

private:
    Props props_;
    std::vector<SymbolCell*> symbolTiles_;
    std::vector<ColorDot*> colorDots_;
    CustomColorSwatch* custom_;
};

} // namespace kelvo
