/*
 * Builds the box in the constructor from a finished block: a header with a link, one line per
 * holding, a status line and a closing note, stacked in one column. The rows, the tone and the
 * status text arrive ready-made, so nothing is computed or checked here. The box doesn't update
 * itself when the books change. Painting draws just the frame behind the child labels.
 */
#include "app/views/chart/HoldingsInAccount.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"

namespace kelvo {

HoldingsInAccount::HoldingsInAccount(AppStore& store, const Uuid& accountID, const HoldingsInAccountModel::Block& block,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("panelHoldings"));
    Painting::followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Holdings"), this)
                          ->keepLeading(),
                      1);
    auto* open = new LinkButton(this);
    open->setObjectName(QStringLiteral("holdingsOpenInvestments"));
    // The arrow points the way the interface reads.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    open->setTitle(kelvo::tr("Open on Investments") + (rtl ? QStringLiteral(" ←") : QStringLiteral(" →")));
    // The click handler runs long after the constructor has returned, so it holds the store's
    // address and its own copy of the account id. The store must outlive this box.
    AppStore* shown = &store;
    open->onClick = [shown, accountID] { ScreenHandOver::showInvestments(*shown, accountID); };
    header->addWidget(open);
    column->addLayout(header);

    // With no rows the loop adds nothing, and the status and note follow directly under the
    // header.
    for (const HoldingsInAccountModel::Row& row : block.rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        // The name gives way (cut short) before the figures do.
        auto* name = TextLabel::made(Theme::ui(), ColorRole::textPrimary, row.name, this);
        name->setElide(Qt::ElideRight);
        // Ignored drops the name's own width from the layout's sums, so a long name can't push the
        // figures out or widen the panel.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(name->keepLeading(), 1);
        line->addWidget(TextLabel::made(Theme::amount(11), ColorRole::textTertiary, row.quantity, this));
        auto* value = TextLabel::made(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, row.bookValue, this);
        value->setObjectName(QStringLiteral("holdingBookValue"));
        // Each holding has its own layout, so nothing else lines the values up from row to row. A
        // value that needs more than 90 widens its own row alone.
        value->setMinimumWidth(90);
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        line->addWidget(value);
        column->addLayout(line);
    }

    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    auto* icon = new SymbolButton(block.symbol, 14, 11, Icons::Weight::regular, this);
    icon->setRole(block.tone);
    // The button serves as a picture here: clicks pass through it, and without a focus policy Tab
    // skips it.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setFocusPolicy(Qt::NoFocus);
    status->addWidget(icon, 0, Qt::AlignTop);
    auto* statusText = TextLabel::made(Theme::uiSmall(), block.tone, block.status, this, true);
    statusText->setObjectName(QStringLiteral("holdingsStatus"));
    status->addWidget(statusText->keepLeading(Qt::AlignTop), 1);
    column->addLayout(status);

    auto* note = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                 kelvo::tr("Its balance moves only through trades and month-end revaluation on Investments."),
                                 this, true);
    column->addWidget(note->keepLeading(Qt::AlignTop));
}

void HoldingsInAccount::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, Theme::color(ColorRole::bgSurface),
                         Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_HoldingsInAccount.cpp"
