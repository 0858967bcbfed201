#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/form/FormHost.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

class LogoCanvas;

/// The sheet in which the app icon is cut from the logo: a square dragged over the logo and
/// resized by its bottom-right handle, a tile background (white, the accent, near black) and
/// previews at three sizes. Its controls are made once and follow the form (the square and the
/// background) through its host. "Use as app icon" hands a 256-pixel PNG to `save` and closes;
/// it is off while there is no icon to show. `close` takes the sheet away (its opener owns it).
class AppIconSheet : public QWidget {
    Q_OBJECT
public:
    struct Form {
        LogoCrop square = LogoCrop::whole();
        std::string background = "#FFFFFF";
    };
    AppIconSheet(QByteArray source, std::optional<std::string> accent, std::function<void(const QByteArray&)> save,
                 std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const LogoCrop& square() const { return host_->form().square; }
    [[nodiscard]] const std::string& background() const { return host_->form().background; }
    /// The three backgrounds offered: white, the accent (the first brand colour without one),
    /// near black.
    [[nodiscard]] std::vector<std::string> backgrounds() const;
    void setSquare(const LogoCrop& square);
    void setBackground(const std::string& background);
    /// The icon at `side` pixels; none for an unreadable logo or a square under a pixel.
    [[nodiscard]] std::optional<QByteArray> icon(int side) const;
    void useAsIcon();
    [[nodiscard]] const QByteArray& preview() const { return preview_; }
    [[nodiscard]] LogoCanvas* canvas() const { return canvas_; }

private:
    QImage picture_;
    std::optional<std::string> accent_;
    std::function<void(const QByteArray&)> save_;
    std::function<void()> close_;
    FormHost<Form>* host_;
    /// The square where a drag began, while it lasts.
    std::optional<LogoCrop> start_;
    QByteArray preview_;
    LogoCanvas* canvas_ = nullptr;
};

} // namespace kelvo
