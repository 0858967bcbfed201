#include "app/views/kit/ScreenBase.h"

#include <QPointer>
#include <QTimer>

#include "app/views/kit/ScreenHeader.h"

namespace kelvo {

ScreenBase::ScreenBase(ViewContext& context, QWidget* parent)
    : QWidget(parent), context_(context), header_(new ScreenHeader(context, this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(header_);
    connect(&context_, &ViewContext::changed, this, &ScreenBase::requestRefresh);
}

void ScreenBase::requestRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshQueued_ = false;
        refresh();
    });
}

void ScreenBase::setSummary(QWidget* summary) { layout_->insertWidget(1, summary); }
void ScreenBase::setBody(QWidget* body) { layout_->addWidget(body, 1); }

void ScreenBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    onAppear();
}

void ScreenBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    onLeave();
}

} // namespace kelvo

#include "moc_ScreenBase.cpp"
