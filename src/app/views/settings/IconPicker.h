#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;

namespace kelvo {

class ChoiceGroup;
class ColorDot;
class CustomColorSwatch;
class SymbolCell;

/// The symbols in rows of ten (fewer in a narrow room) and a row of the brand colours with a custom swatch, for the icon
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
    /// Lays the symbols out `count` to a row (10 unless told); the rows share the width.
    void setTilesPerRow(int count);
    std::function<void(const std::string&)> onSymbol;
    std::function<void(const std::optional<std::string>&)> onColor;
    /// The colour a first symbol brings when no colour is stored.
    static constexpr const char* firstColor = "#2BB3B1";

private:
    Props props_;
    QGridLayout* symbols_;
    int perRow_ = 0;
    std::vector<SymbolCell*> symbolTiles_;
    std::vector<ColorDot*> colorDots_;
    CustomColorSwatch* custom_;
    ChoiceGroup* symbolChoice_;
    ChoiceGroup* colorChoice_;
};

} // namespace kelvo
