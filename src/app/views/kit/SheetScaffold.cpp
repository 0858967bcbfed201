#include "app/views/kit/SheetScaffold.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

namespace {

std::optional<double>& snapshotHeight() {
    static std::optional<double> height;
    return height;
}

} // namespace

SheetScaffold::SheetScaffold(QWidget* content, QWidget* footer, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    titleBlock_ = new QWidget(this);
    titleBlock_->setObjectName(QStringLiteral("sheetTitle"));
    auto* titleLayout = new QVBoxLayout(titleBlock_);
    titleLayout->setContentsMargins(20, 20, 20, 20);
    titleLayout->setSpacing(4);
    title_ = new QLabel(titleBlock_);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(Theme::system(18, QFont::DemiBold));
    subtitle_ = new QLabel(titleBlock_);
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setFont(Theme::uiSmall());
    titleLayout->addWidget(title_);
    titleLayout->addWidget(subtitle_);
    column->addWidget(titleBlock_);

    middle_ = new QWidget;
    middle_->setObjectName(QStringLiteral("sheetMiddle"));
    auto* middleLayout = new QVBoxLayout(middle_);
    middleLayout->setContentsMargins(20, 0, 20, 16);
    middleLayout->setSpacing(16);
    middleLayout->addWidget(content);
    middleLayout->addStretch(1);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(middle_);
    column->addWidget(scroll_, 1);

    footer_ = new QWidget(this);
    footer_->setObjectName(QStringLiteral("sheetFooter"));
    auto* footerLayout = new QHBoxLayout(footer_);
    footerLayout->setContentsMargins(20, 14, 20, 14);
    footerLayout->setSpacing(8);
    footerLayout->addWidget(footer);
    column->addWidget(footer_);

    Painting::followTheme(this);
    const auto colourLabels = [this] {
        for (QLabel* label : {title_, subtitle_}) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, Theme::color(label == title_ ? ColorRole::textPrimary : ColorRole::textSecondary));
            label->setPalette(p);
        }
    };
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, this, colourLabels);
    colourLabels();
    middle_->installEventFilter(this);
    setProps(props_);
}

void SheetScaffold::setProps(const Props& props) {
    props_ = props;
    title_->setText(trKit(props.title.toStdString()));
    subtitle_->setVisible(props.subtitle.has_value());
    if (props.subtitle) subtitle_->setText(trKit(props.subtitle->toStdString()));
    setFixedWidth(qRound(props.width));
    fit();
}

std::optional<double> SheetScaffold::windowHeight() {
    if (snapshotHeight()) return snapshotHeight();
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) {
            main = window;
            break;
        }
    if (!main) return std::nullopt;
    const QWidget* content = static_cast<QMainWindow*>(main)->centralWidget();
    return content ? content->height() : main->height();
}

void SheetScaffold::setSnapshotWindowHeight(std::optional<double> height) { snapshotHeight() = height; }

void SheetScaffold::fit() {
    const double titleHeight = titleBlock_->sizeHint().height();
    const double footerHeight = footer_->sizeHint().height();
    const double middleHeight = middle_->sizeHint().height();
    scrollsWhole_ = KitLayout::sheetScrollsWhole(scrollsWhole_, props_.scrolls, titleHeight, middleHeight, footerHeight,
                                                 windowHeight());
    const bool scrolling = props_.scrolls || scrollsWhole_;
    const bool snapshot = Theme::isSnapshot();
    scroll_->setVerticalScrollBarPolicy(scrolling && !snapshot ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const KitLayout::SheetBounds bounds = KitLayout::sheetBounds({props_.tall, props_.height, props_.scrolls}, scrollsWhole_,
                                                                 windowHeight());
    setMinimumHeight(qRound(bounds.minimum));
    setMaximumHeight(qRound(bounds.maximum));
    updateGeometry();
}

QSize SheetScaffold::sizeHint() const {
    const double natural = titleBlock_->sizeHint().height() + middle_->sizeHint().height() + footer_->sizeHint().height();
    return QSize(qRound(props_.width), std::clamp(qRound(natural), minimumHeight(), maximumHeight()));
}

bool SheetScaffold::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) fit();
    return QWidget::event(event);
}

void SheetScaffold::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::bgElevated), Theme::color(ColorRole::border), 1);
    Painting::hairline(painter, QRectF(footer_->geometry()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
}

} // namespace kelvo
