#pragma once

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "core/records/InvoiceStyle.h"

namespace kelvo {

class HeaderButton;
class LogoDropZone;
class TextLabel;

/// The place where a logo is set: a drop zone that shows the logo as printed (or the icon of
/// an earlier version, or an invitation), a caption with its shape and size, and buttons to
/// adjust, replace or remove it. A chosen or dropped picture becomes the kept original, its
/// crop and the rendered logo, and the adjust sheet opens at once. The slot owns no value: each
/// change leaves whole through `onChange`, which the host stores as one step and shows again.
class LogoSlot : public QWidget {
    Q_OBJECT
public:
    /// The four values a logo is stored as; empty data stands for none.
    struct Logo {
        QByteArray png;
        QByteArray source;
        std::optional<LogoCrop> crop;
        std::optional<std::string> symbol;
        friend bool operator==(const Logo&, const Logo&) = default;
    };
    struct Props {
        Logo logo;
        std::optional<std::string> accent; ///< the legacy tile's and coloured preview's colour
        QString name;                      ///< quoted when there is no logo
        friend bool operator==(const Props&, const Props&) = default;
    };
    explicit LogoSlot(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const Logo&)> onChange;

    /// Reads the picture file at `path` and applies it; false, with the reason shown under the
    /// caption, when it is no usable picture.
    bool useFile(const QString& path);
    /// Stores an upload of `image` and opens the adjust sheet; cancelling that sheet puts the
    /// logo of before the upload back.
    bool useImage(const QImage& image);
    /// Opens the adjust sheet over the kept original (or the rendered logo).
    void adjust();
    /// Clears the logo and the legacy icon.
    void remove();
    /// Stores a crop saved in the adjust sheet, rendering the logo again from the original.
    void saveCrop(const LogoCrop& crop);
    /// The symbol of an earlier version's icon logo, shown only while there is no image.
    [[nodiscard]] std::optional<std::string> legacySymbol() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString error() const;
    [[nodiscard]] QWidget* adjustSheet() const { return sheet_; }
    [[nodiscard]] LogoDropZone* dropZone() const { return zone_; }

private:
    void refresh();
    void change(const Logo& logo);
    void closeSheet();
    void showError(const QString& sentence);
    Props props_;
    LogoDropZone* zone_;
    TextLabel* caption_;
    TextLabel* error_;
    HeaderButton* adjust_;
    HeaderButton* choose_;
    HeaderButton* remove_;
    QPointer<QWidget> sheet_;
    /// While the adjust sheet of an upload is open: the logo a Cancel puts back.
    std::optional<Logo> beforeUpload_;
};

} // namespace kelvo
