#include "app/views/shell/RequestDetailBox.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo {

namespace {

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
        auto* value = new TextLabel(detail.mono ? Theme::amount(11.5) : Theme::uiSmall(), ColorRole::textPrimary, this);
        value->setObjectName(QStringLiteral("detailValue"));
        value->setToolTip(detail.value);
        // Paths and program names read left to right whatever the interface's direction.
        const QString shown = detail.mono ? BidiText::isolated(detail.value, BidiText::Isolate::leftToRight) : detail.value;
        // The trailing edge of the row, whatever direction the value's own text runs in.
        const Qt::Alignment trailing =
            Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight);
        if (wraps && !detail.mono) {
            // Up to two lines, aligned to the trailing edge; a longer value is cut in the middle.
            value->setWraps(true);
            value->setAlignment(trailing | Qt::AlignTop);
            const QFontMetrics metrics(value->font());
            value->setText(metrics.horizontalAdvance(shown) > 2 * 300 ? metrics.elidedText(shown, Qt::ElideMiddle, 2 * 300)
                                                                        : shown);
        } else {
            value->setElide(Qt::ElideMiddle);
            value->setText(shown);
            value->setAlignment(trailing | Qt::AlignVCenter);
        }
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
