#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/json/BinaryData.h"

class QLineEdit;

namespace kelvo {

class ChoiceGroup;
class ColorDot;
class CustomColorSwatch;

/// The accent colour picker of brands and invoice designs: the palette with a custom colour, a
/// field for a typed "#RRGGBB" value, and the colours suggested from the logo when there are
/// any. It owns no colour: a pick leaves through `onChange` and the caller sets new props. A
/// typed value is taken as soon as it reads as a colour once trimmed, upper-cased and given its
/// "#"; on Return or leaving the field a text that reads as none puts the field back to the
/// colour shown. The logo is scanned for colours once each time it
/// changes, not on every new colour or redraw of the host.
class BrandColorPicker : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::optional<std::string> hex;
        /// The logo to suggest colours from; none, or one without colours, hides the "From your
        /// logo" row.
        std::optional<BinaryData> logo;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit BrandColorPicker(QWidget* parent = nullptr);
    void setProps(const Props& props);
    [[nodiscard]] const Props& props() const { return props_; }
    /// Runs with the colour picked, typed or chosen in the colour panel.
    std::function<void(const std::optional<std::string>&)> onChange;

    [[nodiscard]] QLineEdit* field() const { return field_; }
    /// The colours suggested from the logo, most frequent first.
    [[nodiscard]] const std::vector<std::string>& suggested() const { return suggested_; }
    /// Takes the typed text as the colour when it is one, else puts the field back.
    void commit();

private:
    void rebuild();
    /// Takes `typed` as the colour when it reads as one; the field keeps the text as typed.
    void take(const QString& typed);
    void pick(const std::optional<std::string>& hex);
    Props props_;
    QWidget* palette_;
    CustomColorSwatch* custom_;
    QWidget* chip_;
    QLineEdit* field_;
    QWidget* logoRow_;
    std::vector<std::string> suggested_;
    bool suggestionsShown_ = false;
    // The swatches of the palette and of the logo, in order.
    std::vector<ColorDot*> paletteSwatches_;
    ChoiceGroup* paletteChoice_ = nullptr;
    std::vector<ColorDot*> logoSwatches_;
    bool built_ = false;
};

} // namespace kelvo
