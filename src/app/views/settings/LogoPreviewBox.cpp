/*
 * Draws a sample strip of a printed document: a child widget shows the logo at the leading side,
 * while the strip itself paints the background and the word at the other end. Whether it is a band
 * is fixed at construction and decides fill, border and text colour.
 */
#include "app/views/settings/LogoPreviewBox.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/logo/PrintLogo.h"
#include "app/views/kit/model/ColorPanel.h"

namespace kelvo {

LogoPreviewBox::LogoPreviewBox(bool band, QWidget* parent) : QWidget(parent), band_(band) {
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(14, 0, 14, 0);
    logo_ = new PrintLogo(this);
    line->addWidget(logo_, 0, Qt::AlignVCenter);
    line->addStretch(1);
    Painting::followTheme(this);
}

// The band flag goes along so that the logo is drawn for the same background as the strip.
void LogoPreviewBox::setLogo(const QByteArray& png) { logo_->setProps({png, 34, 170, band_}); }

void LogoPreviewBox::setColor(const std::optional<std::string>& color) {
    color_ = color;
    update();
}

void LogoPreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A missing or unreadable colour gives none here, and the band falls back to the accent; the
    // white strip ignores the colour.
    const std::optional<QColor> read = color_ ? ColorPanelModel::colorFromHex(*color_) : std::nullopt;
    const QColor fill = band_ ? read.value_or(Theme::color(ColorRole::accent)) : QColor(Qt::white);
    Painting::roundedBox(painter, QRectF(rect()), 6, fill, band_ ? QColor() : Theme::color(ColorRole::borderSubtle),
                         band_ ? 0 : 1);
    painter.setFont(Theme::system(14, QFont::DemiBold));
    painter.setPen(band_ ? QColor(Qt::white) : QColor(Qt::black));
    // The inset of 14 equals the layout's side margins, so word and logo keep the same distance
    // from the edges.
    Painting::drawText(painter, QRectF(rect()).adjusted(14, 0, -14, 0), Qt::AlignTrailing | Qt::AlignVCenter,
                       kelvo::tr("Invoice"));
}

} // namespace kelvo
