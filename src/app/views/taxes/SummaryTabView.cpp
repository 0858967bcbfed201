/*
 * Stacks the match notice, the empty state, the list of returns and the footer lines in one
 * scrolling column. The constructor builds the fixed parts and connects them to the owner's
 * callbacks; setProps then decides what is visible and adjusts the number of footer lines. The
 * notice last shown is kept in shown_, because opening and dismissing pass it back to the owner.
 */
#include "app/views/taxes/SummaryTabView.h"

#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/taxes/MatchNoticeView.h"
#include "app/views/taxes/TaxReturnList.h"
#include "app/views/taxes/TaxWidgets.h"
#include "core/base/TextKey.h"

namespace kelvo {

SummaryTabView::SummaryTabView(AppStore& store, ViewContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxSummaryTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setAccessibleName(kelvo::tr("Summary"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The host carries the margins around the notice, and setProps hides the host, not the notice.
    // Hiding just the notice would leave its 12 + 4 pixels of margin as a gap at the top.
    noticeHost_ = new QWidget(content);
    auto* noticeMargins = new QVBoxLayout(noticeHost_);
    noticeMargins->setContentsMargins(24, 12, 24, 4);
    notice_ = new MatchNoticeView(store, noticeHost_);
    notice_->onOpen = [this] {
        if (shown_ && onOpenMatch) onOpenMatch(*shown_);
    };
    notice_->onDismiss = [this] {
        if (shown_ && onDismissMatch) onDismissMatch(*shown_);
    };
    noticeMargins->addWidget(notice_);
    column->addWidget(noticeHost_);
    empty_ = new ActionEmptyState(content);
    empty_->setObjectName(QStringLiteral("taxSummaryEmpty"));
    empty_->setFixedHeight(240);
    // These texts do not depend on the data, so they are set once and setProps only shows or hides
    // the widget.
    empty_->setProps({QStringLiteral("percent"), QString::fromUtf8(textKey("No taxes set up yet")),
                      QString::fromUtf8(
                          textKey("Add the sales tax, VAT or withholding you charge. Returns appear here as you record.")),
                      ActionEmptyState::Action{QString::fromUtf8(textKey("New tax code")), QStringLiteral("plus"), true,
                                               [this] {
                                                   if (onNewCode) onNewCode();
                                               },
                                               true}});
    column->addWidget(empty_);
    list_ = new TaxReturnList(content);
    list_->onRow = [this](const std::string& key) {
        if (onRow) onRow(key);
    };
    column->addWidget(list_);
    footers_ = new QVBoxLayout;
    footers_->setSpacing(0);
    column->addLayout(footers_);
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

void SummaryTabView::setProps(Props props) {
    shown_ = std::move(props.notice);
    noticeHost_->setVisible(shown_.has_value());
    if (shown_) notice_->setNotice(*shown_);
    empty_->setVisible(props.empty);
    list_->setItems(std::move(props.items));
    // Existing lines are reused and only the difference is removed or added. Going from 3 to 1
    // takes index 2, then 1, and the first line stays. takeAt hands back just the layout's item,
    // so the widget has to be deleted as well.
    while (footers_->count() > static_cast<int>(props.footers.size())) {
        QLayoutItem* item = footers_->takeAt(footers_->count() - 1);
        delete item->widget();
        delete item;
    }
    while (footers_->count() < static_cast<int>(props.footers.size())) {
        auto* line = new TaxFooterView(this);
        // The count is read before the line is added, so names start at taxSummaryFooter0 and
        // match the line's index.
        line->setObjectName(QStringLiteral("taxSummaryFooter%1").arg(footers_->count()));
        footers_->addWidget(line);
    }
    for (std::size_t i = 0; i < props.footers.size(); ++i) {
        const TaxFooterLine& footer = props.footers[i];
        // The cast holds because only TaxFooterView widgets are added to this layout.
        auto* line = static_cast<TaxFooterView*>(footers_->itemAt(static_cast<int>(i))->widget());
        line->setLine(footer.symbol, footer.text, footer.link);
        // Set again on each call, since a reused line may now stand for another footer. The action
        // is copied because props ends with this function.
        line->link()->onClick = [this, action = footer.action] {
            if (onFooter) onFooter(action); // switches the tab
        };
    }
}

} // namespace kelvo

#include "moc_SummaryTabView.cpp"
