#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>
#include <string>

namespace kelvo {

class PrintLogo;

/// A strip 56 high showing a logo as a document prints it beside the word "Invoice": on white
/// paper, or white on the brand's colour band (the accent when the colour does not read).
class LogoPreviewBox : public QWidget {
    Q_OBJECT
public:
    LogoPreviewBox(bool band, QWidget* parent = nullptr);
    void setLogo(const QByteArray& png);
    void setColor(const std::optional<std::string>& color);
    [[nodiscard]] QSize sizeHint() const override { return QSize(200, 56); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool band_;
    std::optional<std::string> color_;
    PrintLogo* logo_;
};

} // namespace kelvo
