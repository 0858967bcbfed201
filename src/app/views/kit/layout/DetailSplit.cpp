/*
 * Places a list and a detail panel by hand, with no Qt layout, and animates the panel in and out.
 * One number, shown_, runs from 0 (hidden) to 1 (in place): setProps() jumps or animates it when
 * the selection appears or goes, and relayout() turns it into the geometry of both widgets. A
 * resize and a change of the view context lead to relayout() too.
 */
#include "app/views/kit/layout/DetailSplit.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/Layout.h"

namespace kelvo {

namespace {

// The panel around the detail: the window's background (it covers the list when floating) and
// a hairline on its leading edge.
class PanelFrame : public QWidget {
public:
    PanelFrame(QWidget* content, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("detailPanel"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, layoutDirection());
    }
};

} // namespace

DetailSplit::DetailSplit(ViewContext& context, QWidget* list, QWidget* detail, QWidget* parent)
    : QWidget(parent), context_(context), list_(list), detail_(new PanelFrame(detail, this)) {
    list->setParent(this);
    slide_.setEasingCurve(Motion::drawer());
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shown_ = v.toDouble();
        relayout();
    });
    connect(&context_, &ViewContext::changed, this, [this] { relayout(); });
    Painting::followTheme(this);
    relayout();
}

void DetailSplit::setProps(const Props& props) {
    const bool selectionChanged = props.hasSelection != props_.hasSelection;
    props_ = props;
    if (selectionChanged) {
        const double target = props.hasSelection ? 1 : 0;
        const int ms = isVisible() ? Motion::duration(Motion::drawerMs) : 0;
        // Stopped first, so a running slide cannot write over shown_ afterwards. A new slide
        // starts from the current value: closing at 0.6 runs from 0.6 to 0 without a jump.
        slide_.stop();
        if (ms == 0) {
            shown_ = target;
        } else {
            slide_.setDuration(ms);
            slide_.setStartValue(shown_);
            slide_.setEndValue(target);
            slide_.start();
        }
    }
    relayout();
}

bool DetailSplit::docks() const {
    return KitLayout::detailDocks(context_.contentWidth(), props_.panelWidth, props_.minListWidth);
}

void DetailSplit::relayout() {
    const bool docked = docks();
    const int panel =
        qRound(docked ? props_.panelWidth : KitLayout::floatingPanelWidth(context_.contentWidth(), props_.panelWidth));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The list gives up the docked panel's full width as soon as shown_ leaves 0, instead of
    // narrowing with each step. At width 1200, panel 400 and shown_ 0.25, the list is 800 wide and
    // the panel starts at 1200 - 400 + 300 = 1100.
    const int visiblePanel = shown_ > 0 ? panel : 0;
    const int listWidth = docked ? width() - visiblePanel : width();
    list_->setGeometry(rtl ? width() - listWidth : 0, 0, listWidth, height());
    // Sliding in from the trailing edge, unless motion is reduced, where the panel only fades.
    const double offset = Theme::reducesMotion() ? 0 : (1 - shown_) * panel;
    const int x = rtl ? qRound(-offset) : qRound(width() - panel + offset);
    detail_->setGeometry(x, 0, panel, height());
    detail_->setVisible(shown_ > 0);
    // The effect is needed only until the panel is fully in: at shown_ 1 the branch below removes
    // it, and Qt deletes it.
    if (Theme::reducesMotion() && shown_ < 1) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(detail_->graphicsEffect());
        if (!effect) detail_->setGraphicsEffect(effect = new QGraphicsOpacityEffect(detail_));
        effect->setOpacity(shown_);
    } else if (detail_->graphicsEffect()) {
        detail_->setGraphicsEffect(nullptr);
    }
    // The list was given this parent after the panel was built, which stacks it on top; a floating
    // panel has to cover it.
    detail_->raise();
    update();
}

void DetailSplit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace kelvo

#include "moc_DetailSplit.cpp"
