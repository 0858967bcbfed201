/*
 * Lays out a finished what-moved model in the constructor: header, net income with its chip, one
 * row per driver, footnote. The Explain link and the clickable rows call into AnalyticsActions,
 * which they hold by reference, so that object must outlive the card.
 */
#include "app/views/analytics/WhatMovedCard.h"

#include "app/l10n/Tr.h"
#include "app/views/analytics/AnalyticsActions.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {


WhatMovedCard::WhatMovedCard(const WhatMovedModel::Card& card, AnalyticsActions& actions, QWidget* parent)
    : CardFrame(12, parent) {
    using namespace analytics;
    setObjectName(QStringLiteral("analyticsWhatMovedCard"));
    CardColumn* content = column();
    std::vector<QWidget*> trailing;
    // The model decides whether the question can be asked; otherwise the header gets an empty list
    // of trailing widgets.
    if (card.showsExplain) {
        auto* explain = new LinkButton(kelvo::tr("Explain"), ColorRole::info, QStringLiteral("sparkles"));
        explain->setObjectName(QStringLiteral("analyticsExplain"));
        explain->setToolTip(kelvo::tr("Ask AI why net income moved"));
        explain->onClick = [&actions] { actions.explain(); };
        trailing.push_back(explain);
    }
    content->add(header(kelvo::tr("What moved"), card.note, trailing));

    auto* block = new CardColumn(4);
    block->add(caption(card.caption));
    auto* figure = new FittedLabel(card.netIncome, Theme::amount(24, QFont::Medium), ColorRole::textPrimary);
    block->add(line({figure, new ChipLabel(card.chip)}, 10));
    content->addRow(block);

    // With no drivers the card goes straight from the figure to the footnote.
    if (!card.rows.empty()) {
        std::vector<QWidget*> rows;
        const QString origin = kelvo::tr("from Analytics · What moved");
        for (const WhatMovedModel::Row& item : card.rows) {
            // Stays empty for a row that cannot be clicked, and the LinkRow is made with no
            // action. A clickable one copies the account and the origin text, as both the model
            // reference and the local string end before the click.
            std::function<void()> action;
            if (item.clickable)
                action = [&actions, account = item.accountID, origin] { actions.openTransactions(account, origin); };
            auto* row = new LinkRow(46, std::move(action));
            row->padVertically(5);
            row->line()->addWidget(new Dot(item.role, 7));
            // An account's row is titled by its name; the others by words of the screen.
            row->line()->addWidget(titled(item.title, item.note, item.accountID ? RowTitle::name : RowTitle::words), 1);
            row->line()->addSpacing(8);
            row->line()->addWidget(amount(item.amount, 12, QFont::Normal, item.role));
            rows.push_back(row);
        }
        content->addRows(rows);
    }
    content->add(footnote(card.footnote));
    content->finish();
}

} // namespace kelvo

#include "moc_WhatMovedCard.cpp"
