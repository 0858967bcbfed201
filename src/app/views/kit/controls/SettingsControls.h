#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/OptionList.h"

namespace kelvo {

class ASelect;
class ASegmented;

/// A plain text button of settings pages: its text (shown as it is) in a font and a colour role,
/// with an optional symbol after it, the whole text its hit area.
class SettingsTextButton : public KitButton {
    Q_OBJECT
public:
    SettingsTextButton(const QString& text, const QFont& font, ColorRole role, std::optional<QString> symbol = std::nullopt,
               QWidget* parent = nullptr);
    void setText(const QString& text);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    ColorRole role_;
    std::optional<QString> symbol_;
};

namespace SettingsControls {

/// A select of settings pages: the options, the selection (none matching: the placeholder
/// "Choose…"), one line, the list `listWidth` wide, the field `width` wide; a pick runs `picked`.
[[nodiscard]] ASelect* select(std::vector<AnyOption> options, const QVariant& selection, double width,
                              std::function<void(const QVariant&)> picked, double listWidth = 260,
                              QWidget* parent = nullptr);
/// A segmented control over `labels` (shown as they are), `selected` marked, `width` wide (none:
/// its natural width); a click runs `picked` with the segment's index.
[[nodiscard]] ASegmented* segmented(std::vector<QString> labels, std::optional<std::size_t> selected,
                                    std::optional<double> width, std::function<void(std::size_t)> picked,
                                    bool fitsText = false, QWidget* parent = nullptr);
/// The outlined secondary button: title (shown as it is), optional symbol, action.
[[nodiscard]] HeaderButton* secondary(const QString& title, std::optional<QString> symbol,
                                      std::function<void()> action, QWidget* parent = nullptr);
/// The filled primary button on the accent.
[[nodiscard]] HeaderButton* primary(const QString& title, std::optional<QString> symbol, std::function<void()> action,
                                    QWidget* parent = nullptr);
/// The kit's text button (`KelvoButtonStyle`), neither primary nor destructive unless asked.
[[nodiscard]] StyledButton* button(const QString& title, std::optional<QString> symbol, std::function<void()> action,
                                   bool destructive = false, bool primary = false, QWidget* parent = nullptr);

} // namespace SettingsControls

} // namespace kelvo
