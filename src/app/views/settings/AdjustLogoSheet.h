#pragma once

#include <QByteArray>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/model/LogoFraming.h"
#include "core/records/InvoiceStyle.h"

namespace kelvo {

class LogoCanvas;
class LogoPreviewBox;

/// The sheet in which a logo is framed over its kept original: a crop frame to drag and
/// resize, a shape to lock it to, the space around the logo, white made transparent, trim and
/// reset, and previews on white paper and on the brand's colour. Its controls are made once and
/// follow the form (the crop and the shape it is locked to) through its host. Nothing is stored
/// while it is open: "Save" hands the crop to `save`; `close` takes the sheet away (its opener
/// owns it).
class AdjustLogoSheet : public QWidget {
    Q_OBJECT
public:
    struct Form {
        LogoCrop crop;
        LogoFraming::Shape shape = LogoFraming::Shape::free;
    };
    AdjustLogoSheet(QByteArray source, const LogoCrop& crop, std::optional<std::string> accent,
                    std::function<void(const LogoCrop&)> save, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const LogoCrop& crop() const { return host_->form().crop; }
    [[nodiscard]] LogoFraming::Shape shape() const { return host_->form().shape; }
    /// The picture's width over its height; 1 when it does not decode.
    [[nodiscard]] double pixelAspect() const;
    /// The crop as a control changed it; the previews follow.
    void setCrop(const LogoCrop& crop);
    void pickShape(LogoFraming::Shape shape);
    void trim();
    void reset();
    void saveAndClose();
    /// Renders the previews now (they also follow 0.12 s after the last change).
    void renderPreview();
    [[nodiscard]] const QByteArray& preview() const { return preview_; }
    [[nodiscard]] LogoCanvas* canvas() const { return canvas_; }

private:
    QByteArray source_;
    QImage picture_;
    FormHost<Form>* host_;
    std::function<void(const LogoCrop&)> save_;
    std::function<void()> close_;
    /// The crop where a drag of the frame began, while it lasts.
    std::optional<LogoCrop> start_;
    /// The crop the previews show.
    std::optional<LogoCrop> rendered_;
    QByteArray preview_;
    QTimer previewTimer_;
    LogoCanvas* canvas_ = nullptr;
    LogoPreviewBox* onPaper_ = nullptr;
    LogoPreviewBox* onColor_ = nullptr;
};

} // namespace kelvo
