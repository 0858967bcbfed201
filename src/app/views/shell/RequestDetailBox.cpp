#include "app/views/shell/RequestDetailBox.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo {

namespace {

// `text` as it shows in at most `lines` lines `width` wide in `font`: whole when it fits, else
// shortened in the middle (an ellipsis for what is left out) to the longest that fits.
QString middleShortened(const QFont& font, const QString& text, int width, int lines) {
    const auto fits = [&](const QString& shown) { return TextBlock::lines(font, shown, width).size() <= lines; };
    if (width <= 0 || fits(text)) return text;
    const QFontMetrics metrics(font);
    // The widest middle-shortened text that still breaks into `lines` lines.
    int low = 0;
    int high = lines * width;
    QString best = metrics.elidedText(text, Qt::ElideMiddle, width);
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        const QString shown = metrics.elidedText(text, Qt::ElideMiddle, middle);
        if (fits(shown)) {
            best = shown;
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// A detail's value on up to two lines at the trailing edge: broken where the text lets it (a
// path after a slash or a dash), shortened in the middle at the width it is given when it would
// take more.
class TwoLineValue : public TextLabel {
public:
    TwoLineValue(const QString& value, const QFont& font, QWidget* parent) : TextLabel(font, ColorRole::textPrimary, parent), value_(value) {
        setWraps(true);
        setText(value_);
    }
    [[nodiscard]] int heightForWidth(int width) const override {
        return TextBlock::height(font(), TextBlock::lines(font(), middleShortened(font(), value_, width, 2), width).size());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        TextLabel::resizeEvent(event);
        setText(middleShortened(font(), value_, contentsRect().width(), 2));
    }

private:
    QString value_;
};

class DetailRow : public QWidget {
public:
    DetailRow(const RequestDetail& detail, bool wraps, QWidget* parent) : QWidget(parent), last_(detail.last) {
        auto* row = new QHBoxLayout(this);
        if (wraps) {
            row->setContentsMargins(12, 8, 12, 8);
            setMinimumHeight(33);
        } else {
            row->setContentsMargins(14, 9, 14, 9);
        }
        row->setSpacing(12);
        auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        label->setText(detail.label);
        row->addWidget(label, 0, wraps ? Qt::AlignTop : Qt::AlignVCenter);
        const QFont font = detail.mono ? Theme::amount(11.5) : Theme::uiSmall();
        // Paths and program names read left to right whatever the interface's direction.
        const QString shown = detail.mono ? BidiText::isolated(detail.value, BidiText::Isolate::leftToRight) : detail.value;
        // The trailing edge of the row, whatever direction the value's own text runs in.
        const Qt::Alignment trailing =
            Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight);
        TextLabel* value = nullptr;
        if (wraps) {
            value = new TwoLineValue(shown, font, this);
            value->setAlignment(trailing | Qt::AlignTop);
        } else {
            value = new TextLabel(font, ColorRole::textPrimary, this);
            value->setElide(Qt::ElideMiddle);
            value->setText(shown);
            value->setAlignment(trailing | Qt::AlignVCenter);
        }
        value->setObjectName(QStringLiteral("detailValue"));
        value->setToolTip(detail.value);
        // Said whole, however it is shortened on screen.
        value->setAccessibleName(detail.value);
        row->addWidget(value, 1, wraps ? Qt::AlignTop : Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (last_) return;
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::color(ColorRole::borderSubtle));
    }

private:
    bool last_;
};

} // namespace

RequestDetailBox::RequestDetailBox(const std::vector<RequestDetail>& rows, bool wraps, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("requestDetails"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    for (const RequestDetail& detail : rows) column->addWidget(new DetailRow(detail, wraps, this));
    Painting::followTheme(this);
}

void RequestDetailBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                         1);
}

} // namespace kelvo
