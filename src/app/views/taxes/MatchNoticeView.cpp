/*
 * Builds the card's widgets once and refills them from each notice. The sentence, the title of the
 * open button and the return handed to the change menu come from the same notice, so they are set
 * together in setNotice. Opening and dismissing are only forwarded, while changing the match is
 * left to the menu, which gets the store.
 */
#include "app/views/taxes/MatchNoticeView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/taxes/ChangeMatchMenu.h"
#include "app/views/taxes/TaxWidgets.h"

namespace kelvo {

MatchNoticeView::MatchNoticeView(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxMatchNotice"));
    Painting::followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    mark_ = new TaxSymbol(12, this);
    mark_->setSymbol(QStringLiteral("link"), ColorRole::info);
    mark_->setFixedWidth(16);
    line->addWidget(mark_, 0, Qt::AlignTop);
    text_ = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, this, true);
    line->addWidget(text_, 1);
    column->addLayout(line);
    auto* controls = new QHBoxLayout;
    // The indent of 26 is the mark's 16 plus the gap of 10 in the line above, so the buttons start
    // under the sentence. Changing either number means changing this one.
    controls->setContentsMargins(26, 0, 0, 0);
    controls->setSpacing(12);
    open_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    open_->setObjectName(QStringLiteral("taxMatchOpen"));
    // The call comes last, so the handler uses nothing of the card after it.
    open_->onClick = [this] {
        if (onOpen) onOpen(); // may rebuild the tab
    };
    controls->addWidget(open_);
    change_ = new ChangeMatchMenu(store, this);
    controls->addWidget(change_);
    controls->addStretch(1);
    dismiss_ = new LinkButton(this);
    dismiss_->setObjectName(QStringLiteral("taxMatchGotIt"));
    dismiss_->onClick = [this] {
        if (onDismiss) onDismiss();
    };
    controls->addWidget(dismiss_);
    column->addLayout(controls);
}

// The constructor leaves the sentence and both button titles empty, so call this before the card
// is shown.
void MatchNoticeView::setNotice(const MatchNotice::Notice& notice) {
    text_->setText(notice.text);
    open_->setProps(HeaderButton::Props{notice.openTitle});
    change_->setReturn(notice.taxReturn);
    dismiss_->setTitle(kelvo::tr("Got it"));
}

void MatchNoticeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(ColorRole::info, 0.08),
                         Painting::tinted(ColorRole::info, 0.22), 1);
}

} // namespace kelvo

#include "moc_MatchNoticeView.cpp"
