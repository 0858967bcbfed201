#pragma once

// The words a widget paints itself, read from its paint calls rather than from its pixels: the
// widget is rendered alone (no children, no background) onto a device whose paint engine keeps
// the text of every run of text drawn and draws nothing, so the widget's own paintEvent runs as
// it does on screen and its texts come back as it drew them (an elided name with its "…").

#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QWidget>

#include <vector>

namespace kelvo::test {

namespace paintedText {

// Keeps the text of each run drawn; every other call draws nothing. All features are claimed,
// so the painter hands every call over as it is (no emulation that would turn text to paths).
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        if (!item.text().isEmpty()) texts.push_back(item.text());
    }
    [[nodiscard]] Type type() const override { return QPaintEngine::User; }
    std::vector<QString> texts;
};

// A device of the widget's size, at its resolution, that hands its painter an engine of type
// `Engine`, which keeps what is drawn.
template <typename Engine>
class EngineDevice : public QPaintDevice {
public:
    explicit EngineDevice(QSize size, const QWidget* like) : size_(size), like_(like) {}
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] const Engine& engine() const { return engine_; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return like_->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return like_->logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    const QWidget* like_;
    mutable Engine engine_;
};

// The device of `textsPaintedBy`: it keeps the texts drawn on it.
class TextDevice : public EngineDevice<TextEngine> {
public:
    using EngineDevice::EngineDevice;
    [[nodiscard]] std::vector<QString> texts() const { return engine().texts; }
};

} // namespace paintedText

/// The runs of text `widget` paints itself (its children's not), in the order drawn.
inline std::vector<QString> textsPaintedBy(QWidget* widget) {
    if (widget->size().isEmpty()) return {};
    paintedText::TextDevice device(widget->size(), widget);
    widget->render(&device, QPoint(), QRegion(widget->rect()), QWidget::RenderFlags());
    return device.texts();
}

} // namespace kelvo::test
