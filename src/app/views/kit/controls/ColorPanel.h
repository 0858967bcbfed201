#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/ColorPanel.h"

class QLineEdit;

namespace kelvo {

/// The screen eyedropper of the desktop portal (`Screenshot.PickColor`), asked over the
/// session bus without blocking. Main thread only.
class ColorSampler : public QObject {
    Q_OBJECT
public:
    /// The process's sampler; starts asking whether the portal offers colour picking.
    static ColorSampler& instance();
    /// True once the portal said it can pick colours.
    [[nodiscard]] bool available() const { return available_; }
    /// Asks the user to pick a colour; `picked` runs with its hex text unless the user cancels.
    /// The answer is dropped when `receiver` is gone by then.
    void pick(QObject* receiver, std::function<void(const std::string&)> picked);
Q_SIGNALS:
    void availabilityChanged();

private Q_SLOTS:
    void response(uint code, const QVariantMap& results);

private:
    ColorSampler();
    bool available_ = false;
    QPointer<QObject> receiver_;
    std::function<void(const std::string&)> picked_;
    QString requestPath_;
};

/// The colour panel: a saturation and brightness area, a hue strip, a hex field, the
/// eyedropper (where the desktop offers one) and the recent colours. Every change is reported
/// at once through `onChange`; closing the panel puts the colour first among the recent ones.
class ColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColorPanel(std::optional<std::string> hex, QWidget* parent = nullptr);
    ~ColorPanel() override;
    /// Runs with each new colour. The panel keeps it as its own until told otherwise.
    std::function<void(const std::optional<std::string>&)> onChange;
    [[nodiscard]] const std::optional<std::string>& hex() const { return hex_; }
    [[nodiscard]] const ColorPanelModel::Hsb& hsb() const { return hsb_; }
    [[nodiscard]] QLineEdit* field() const { return field_; }
    [[nodiscard]] QWidget* area() const { return area_; }
    [[nodiscard]] QWidget* hueStrip() const { return strip_; }
    [[nodiscard]] QWidget* eyedropper() const { return eyedropper_; }
    /// Sets the colour as a pick does (a recent colour, the eyedropper).
    void choose(const std::string& hex);
    /// Takes the pointer at `point` in the area (`onArea`) or on the hue strip.
    void pointAt(bool onArea, QPointF point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeChip();
    void publish();
    void load(const std::optional<std::string>& text);
    void set(std::optional<std::string> hex);
    std::optional<std::string> hex_;
    ColorPanelModel::Hsb hsb_;
    QWidget* area_;
    QWidget* strip_;
    QLineEdit* field_;
    QWidget* eyedropper_;
};

/// The rainbow button that opens a colour panel below it; ringed when the caller's colour is
/// none of its presets.
class CustomColorSwatch : public KitButton {
    Q_OBJECT
public:
    struct Props {
        std::optional<std::string> hex;
        bool isCustom = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit CustomColorSwatch(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const std::optional<std::string>&)> onChange;
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    [[nodiscard]] PopoverSurface* popover() const { return popover_.surface(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
