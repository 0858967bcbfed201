/*
 * Stacks header, summary and body in one column and turns context changes and focus moves into
 * deferred work. Both go through zero timers bound to the screen, so a destroyed screen gets no
 * late call. Showing and hiding reach the subclass hooks after QWidget has handled the event.
 */
#include "app/views/kit/ScreenBase.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/TabOrder.h"

namespace kelvo {

ScreenBase::ScreenBase(ViewContext& context, QWidget* parent)
    : QWidget(parent), context_(context), header_(new ScreenHeader(context, this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(header_);
    connect(&context_, &ViewContext::changed, this, &ScreenBase::requestRefresh);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &ScreenBase::keysLost);
}

ScreenBase::~ScreenBase() { disconnect(focusWatch_); }

void ScreenBase::keysLost(QWidget* old, QWidget* now) {
    // Goes on only when the control losing focus is hidden while this screen still shows.
    if (!old || old->isVisible() || !isVisible() || !isAncestorOf(old)) return;
    // Guarded pointers, as either widget may be deleted before the timer fires.
    QTimer::singleShot(0, this, [this, from = QPointer<QWidget>(old), now = QPointer<QWidget>(now)] {
        if (!from || !isVisible() || QApplication::focusWidget() != now.data()) return;
        if (now && isAncestorOf(now) && now->isVisible()) return; // the keys stayed in the screen
        if (QWidget* next = TabOrder::nextShownStop(this, from)) next->setFocus(Qt::TabFocusReason);
    });
}

void ScreenBase::requestRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so a request made during `refresh()` queues another turn.
        refreshQueued_ = false;
        refresh();
    });
}

// Index 1 is just under the header, even when the body was added first.
void ScreenBase::setSummary(QWidget* summary) { layout_->insertWidget(1, summary); }
void ScreenBase::setBody(QWidget* body) { layout_->addWidget(body, 1); }

bool ScreenBase::focusNextPrevChild(bool next) {
    TabOrder::chainAsLaidOut(this);
    return QWidget::focusNextPrevChild(next);
}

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
