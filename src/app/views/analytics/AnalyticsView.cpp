/*
 * Builds the analytics page: a header with month, range and export controls above a scrolling
 * column of cards drawn from one model. Picking a month or range changes the offset or the stored
 * preference and requests a refresh, which clamps the offset, updates the header and rebuilds the
 * cards when the page key differs from the last one built. A workspace change drops the cached
 * books, model and key; a new day, language or format drops the key alone. The cards reach back
 * through the callbacks in actions_.
 */
#include "app/views/analytics/AnalyticsView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/ReportScreens.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReportsState.h"
#include "app/views/analytics/CashBurnCard.h"
#include "app/views/analytics/InvestmentsCard.h"
#include "app/views/analytics/OperatingCostCard.h"
#include "app/views/analytics/ProfitCard.h"
#include "app/views/analytics/RevenueCard.h"
#include "app/views/analytics/TrendCards.h"
#include "app/views/analytics/WhatMovedCard.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/analytics/model/CashBurnModel.h"
#include "app/views/analytics/model/InvestmentsCardModel.h"
#include "app/views/analytics/model/OperatingCostModel.h"
#include "app/views/analytics/model/RevenueCardModel.h"
#include "app/views/analytics/model/WhatMovedModel.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

constexpr int sideWidth = 380;

/// Two cards side by side, 16 apart, both as tall as the taller; the second `sideWidth` wide,
/// or both sharing the width.
QWidget* pair(QWidget* first, QWidget* second, bool fixedSecond) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // Ignored makes the layout disregard the card's own width hint, so long contents cannot widen
    // the row; the stretch factor decides the width, and two cards with equal stretch come out
    // even.
    first->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(first, 1);
    if (fixedSecond) {
        second->setFixedWidth(sideWidth);
        layout->addWidget(second);
    } else {
        second->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(second, 1);
    }
    return row;
}

// Can be called on each refresh: setGraphicsEffect takes ownership of the effect and deletes the
// one set before, so effects do not pile up, and null brings back full opacity.
void dim(QWidget* widget, bool dimmed) {
    widget->setEnabled(!dimmed);
    if (dimmed) {
        auto* effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(0.5);
        widget->setGraphicsEffect(effect);
    } else {
        widget->setGraphicsEffect(nullptr);
    }
}

} // namespace

// What the built cards depend on besides the books and the number format. Changes to those two are
// not visible in the key, so their signal handlers have to reset shown_ to force a rebuild.
struct AnalyticsView::PageKey {
    bool blank = false;
    LocalDate today;
    LocalDate month;
    int range = 0;
    int widthClass = 0;
    std::string language;
    friend bool operator==(const PageKey&, const PageKey&) = default;
};

// Offsets count months from the current one, with the past negative, so a positive start is cut to
// 0. The lower limit depends on the books and is applied in refresh.
AnalyticsView::AnalyticsView(AppStore& store, ViewContext& context, AnalyticsParts parts, int offset, QWidget* parent)
    : ScreenBase(context, parent), store_(store), parts_(std::move(parts)), offset_(std::min(offset, 0)) {
    setObjectName(QStringLiteral("analyticsPage"));
    actions_.openReport = [this](ReportKind kind, LocalDate from, LocalDate to) { openReport(kind, from, to); };
    actions_.pickProfit = [this](const ProfitPeriod& period) { pickProfit(period); };
    actions_.pickCash = [this](const ProfitPeriod& period) { openMonth(period.start); };
    actions_.explain = [this] { explain(); };
    actions_.openTransactions = [this](std::optional<Uuid> account, const QString& origin) {
        openTransactions(account, origin);
    };
    buildHeader();
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical);
    scroll_->setObjectName(QStringLiteral("analyticsScroll"));
    scroll_->setAccessibleName(kelvo::tr("Analytics"));
    setBody(scroll_);

    // The model is built from the cached books, so both go together. Without the reset of shown_
    // the same month and range would give an equal key, and the old figures would stay on the
    // page.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        books_.reset();
        model_.reset();
        shown_.reset();
        requestRefresh();
    });
    // The books are kept, as the workspace is the same, but the model is built again. The key
    // holds the day and the language yet no format version, so a changed number format needs this
    // reset to reach the cards.
    for (auto signal : {&AppStore::todayChanged, &AppStore::languageChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, [this] {
            shown_.reset();
            requestRefresh();
        });
    // These change the header's buttons; the key stays, so refresh can leave the cards standing.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &AnalyticsView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &AnalyticsView::requestRefresh);
    // A direct call fills the page before the constructor returns. It needs the header controls
    // and the scroll area created above.
    refresh();
}

// Defined here because PageKey is complete in this file, and destroying shown_ needs the full
// type.
AnalyticsView::~AnalyticsView() = default;

int AnalyticsView::storedRange() const { return AnalyticsRange::stored(store_.preferences()); }

// The first month that can be chosen, as an offset from the current one. The books may have been
// dropped by a workspace change and not yet rebuilt by refresh, so a temporary one stands in. The
// result is the lower bound of the clamp in refresh and must not exceed 0.
int AnalyticsView::earliest() const {
    const std::optional<LocalDate> start = books_ ? books_->analyticsStart() : AnalyticsBooks(store_.workspace()).analyticsStart();
    return AnalyticsRange::earliestOffset(start, store_.today());
}

// Creates the controls once and wires their callbacks; their texts, selection and widths come from
// refreshHeader, which runs again on later refreshes.
void AnalyticsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    switcher_ = new MonthSwitcher(trailing);
    switcher_->setObjectName(QStringLiteral("analyticsMonth"));
    switcher_->onPick = [this](LocalDate month) { openMonth(month); };
    row->addWidget(switcher_);
    back_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    back_->setObjectName(QStringLiteral("analyticsBackToToday"));
    back_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    back_->onClick = [this] {
        offset_ = 0;
        requestRefresh();
    };
    row->addWidget(back_);
    currency_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, trailing);
    currency_->setObjectName(QStringLiteral("analyticsReporting"));
    currency_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(currency_);
    row->addStretch(1);
    row->addSpacing(8);
    range_ = new ASegmented(trailing);
    range_->setObjectName(QStringLiteral("analyticsRange"));
    range_->setToolTip(kelvo::tr("The months every card covers"));
    // The picked index is turned back into a range through choices, so the labels set in
    // refreshHeader must stand in that array's order.
    range_->onPick = [this](std::size_t index) { setRange(AnalyticsRange::choices[index]); };
    row->addWidget(range_);
    export_ = new HeaderButton(HeaderButton::Kind::secondary, trailing);
    export_->setObjectName(QStringLiteral("analyticsExport"));
    export_->onClick = [this] {
        const LocalDate month = AnalyticsRange::selectedMonth(store_.today(), offset_);
        // The stored range goes to the export as it is, without the correction to 12.
        store_.setSheet(EditorSheet{sheets::Export{
            "insight-analytics-" + month.toString() + "-" + std::to_string(storedRange()), {}}});
    };
    row->addWidget(export_);
    bar->setTrailing(trailing);
}

void AnalyticsView::refreshHeader(bool blank) {
    const double width = context().contentWidth();
    const LocalDate today = store_.today();
    const LocalDate current = today.startOfMonth();
    const int low = earliest();
    // An earliest offset of -14 in March 2025 makes January 2024 the first month offered.
    const LocalDate first = current.addingMonths(low);
    switcher_->setProps({AnalyticsRange::selectedMonth(today, offset_), current, {first, current},
                         kelvo::tr("Books start %@", AnalyticsText::date(first, "yMMM", false)), width});
    back_->setVisible(offset_ != 0);
    back_->setProps({kelvo::tr("Back to %@", AnalyticsText::date(today, width < 1000 ? "LLL" : "LLLL", false)), std::nullopt,
                     ColorRole::systemBlue, ColorRole::white, false, true});
    // In a narrow header the currency gives way to the back button: at 950 wide it shows with
    // offset 0 and hides with offset -2.
    const bool showsCurrency = !(width < 1000 && offset_ != 0);
    currency_->setVisible(showsCurrency);
    const QString code = QString::fromStdString(store_.workspace().reporting.rawValue());
    currency_->setText(width >= 1100 ? kelvo::tr("Reporting in %@", code) : code);
    const int effective = AnalyticsRange::effective(storedRange());
    // Stays empty when no choice equals the effective range, and then no segment is marked.
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < std::size(AnalyticsRange::choices); ++i)
        if (AnalyticsRange::choices[i] == effective) selected = i;
    range_->setProps({{kelvo::trn("%ldM", "%ldM", 6), kelvo::trn("%ldM", "%ldM", 12), kelvo::trn("%ldM", "%ldM", 24)},
                      selected,
                      false});
    // The spans as the language writes them ("١٢ شهرًا") may need more than the usual width:
    // their texts and some air around each.
    range_->setFixedWidth(std::max(width < 1000 ? 112 : 128, range_->sizeHint().width() + 3 * 10));
    dim(range_, blank);
    export_->setProps({textKey("Export"), QStringLiteral("square.and.arrow.down"), ColorRole::accent, ColorRole::onAccent,
                       width < 1000, true});
    dim(export_, blank);
}

// The order matters: the books come first because the blank state and the earliest month are read
// from them, and the offset is clamped before the header and the selected month use it.
void AnalyticsView::refresh() {
    header()->setProps({textKey("Analytics"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    if (!books_) books_ = std::make_unique<AnalyticsBooks>(store_.workspace());
    const bool blank = !books_->analyticsStart();
    // With an offset of -8 and books that now reach back to -3, the page moves to -3.
    offset_ = std::clamp(offset_, earliest(), 0);
    refreshHeader(blank);

    const double width = context().contentWidth();
    const int range = AnalyticsRange::effective(storedRange());
    const LocalDate month = AnalyticsRange::selectedMonth(store_.today(), offset_);
    // The width enters as a class, so resizing from 1000 to 1050 keeps the cards, while going from
    // 1090 to 1100 rebuilds them for the wide layout.
    PageKey key{blank, store_.today(), month, range, width >= 1100 ? 2 : (width >= 900 ? 1 : 0), Format::state().language};
    if (shown_ && *shown_ == key) return;
    shown_ = std::make_unique<PageKey>(key);
    if (blank)
        model_.reset();
    else
        model_ = buildAnalyticsModel(*books_, store_.today(), month, range);
    rebuildPage(blank);
}

// Needs model_ to be set unless blank is true; refresh sees to that just before the call.
void AnalyticsView::rebuildPage(bool blank) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("analyticsCards"));
    auto* column = new QVBoxLayout(page);
    if (blank) {
        column->setContentsMargins(32, 64, 32, 32);
        auto* blankPage = new BlankAnalytics(store_);
        // The message keeps 32 of margin on both sides within limits: a content width of 500 gives
        // 436, 700 gives 560 and 240 gives 200.
        blankPage->setFixedWidth(static_cast<int>(std::clamp(context().contentWidth() - 64, 200.0, 560.0)));
        column->addWidget(blankPage, 0, Qt::AlignHCenter | Qt::AlignTop);
        column->addStretch(1);
        scroll_->setWidget(page);
        return;
    }
    column->setContentsMargins(32, 20, 32, 20);
    column->setSpacing(16);
    const AnalyticsModel& m = *model_;
    const double width = context().contentWidth();
    const bool wide = width >= 1100;

    auto* trends = new TrendCards(TrendTiles::tiles(m), !wide);
    // The dates are captured by value, because refresh replaces the model while the old cards are
    // still in place.
    trends->onOpen = [this, from = m.rangeFrom(), to = m.asOf](TrendTile::Target target) {
        switch (target) {
        case TrendTile::Target::profitAndLoss: openReport(ReportKind::profitAndLoss, from, to); break;
        case TrendTile::Target::cashFlow: openReport(ReportKind::cashFlow, from, to); break;
        case TrendTile::Target::banking: store_.setScreen(Screen::banking); break;
        }
    };
    auto* profit = new ProfitCard(ProfitChart::card(m), m.c, actions_);
    auto* moved = new WhatMovedCard(WhatMovedModel::card(m), actions_);
    auto* revenue = new RevenueCard(RevenueCardModel::card(m), store_);
    auto* cash = new CashBurnCard(CashBurnModel::card(m), m.month, m.asOf, actions_);
    auto* costs = new OperatingCostCard(OperatingCostModel::table(m), m, width >= OperatingCostModel::wideWidth,
                                        context().amountExtra(), store_, actions_);
    QWidget* investments = nullptr;
    // Without holdings there is no investments card, and in the wide layout the costs card then
    // takes the full row.
    if (!m.workspace().holdings.empty()) investments = new InvestmentsCard(InvestmentsCardModel::card(m), store_);

    column->addWidget(trends);
    if (wide) {
        column->addWidget(pair(profit, moved, true));
        column->addWidget(pair(revenue, cash, true));
        column->addWidget(investments ? pair(costs, investments, true) : costs);
    } else {
        column->addWidget(profit);
        column->addWidget(pair(moved, cash, false));
        column->addWidget(revenue);
        column->addWidget(costs);
        if (investments) column->addWidget(investments);
    }
    column->addStretch(1);
    // A month picked in a chart builds the page anew: it keeps its place, and the keys stay on
    // the control they were on (its namesake in the new page), in sight.
    QWidget* focus = QApplication::focusWidget();
    // Focus name and scroll position are read before setWidget replaces the old page. Focus
    // outside the cards, as in the header, gives an empty name and is left where it is.
    const QString focused =
        focus && scroll_->widget() && scroll_->widget()->isAncestorOf(focus) ? focus->objectName() : QString();
    const int top = scroll_->verticalScrollBar()->value();
    scroll_->setWidget(page);
    // Lays the new page out at once, so that the scroll bar's range fits it before the old
    // position is put back; a value beyond the range would be cut.
    page->layout()->activate();
    scroll_->verticalScrollBar()->setValue(top);
    if (focused.isEmpty()) return;
    // The control may be missing from the new page or no longer take focus; then the focus is not
    // restored.
    if (auto* again = page->findChild<QWidget*>(focused); again && again->focusPolicy() != Qt::NoFocus) {
        again->setFocus(Qt::OtherFocusReason);
        scroll_->ensureWidgetVisible(again, 0, 0);
    }
}

// The range lives in the preferences, not in the view; refresh reads it back through storedRange.
void AnalyticsView::setRange(int range) {
    AnalyticsRange::store(store_.preferences(), range);
    requestRefresh();
}

void AnalyticsView::openMonth(LocalDate date) {
    const int offset = AnalyticsRange::pickOffset(date, store_.today(), earliest());
    // Picking the month already shown asks for no refresh.
    if (offset == offset_) return;
    offset_ = offset;
    requestRefresh();
}

// A quarterly column spans several months, so a click sets the range to 12 and opens the month the
// period ends in. The end is cut at today: for a period ending 31 March with today 10 February, 10
// February is passed on. A monthly column opens its own month.
void AnalyticsView::pickProfit(const ProfitPeriod& period) {
    if (model_ && model_->quarterly) {
        setRange(12);
        openMonth(std::min(store_.today(), period.end));
        return;
    }
    openMonth(period.start);
}

// Reads the kept options for this kind, puts the date range into them and writes them back before
// switching screens, so the report opens with the new dates. The hooks in parts_ take the place of
// ReportsState for reading and writing separately.
void AnalyticsView::openReport(ReportKind kind, LocalDate from, LocalDate to) {
    ReportOptions options;
    if (parts_.reportOptions) {
        options = parts_.reportOptions(store_, kind);
    } else {
        // Both aging reports share one entry, kept under receivablesAging. The write below has to
        // use the same key, or the next read would miss what was stored. A kind without an entry
        // starts from default options.
        const ReportKind key = kind == ReportKind::payablesAging ? ReportKind::receivablesAging : kind;
        const auto& kept = store_.state<ReportsState>().reportOptions;
        if (const auto found = kept.find(key); found != kept.end()) options = found->second;
    }
    options = AnalyticsReports::periodOptions(std::move(options), from, to);
    if (parts_.setReportOptions) {
        parts_.setReportOptions(store_, std::move(options), kind);
    } else {
        const ReportKind key = kind == ReportKind::payablesAging ? ReportKind::receivablesAging : kind;
        store_.editState<ReportsState>([&](ReportsState& state) { state.reportOptions[key] = std::move(options); });
    }
    store_.setScreen(reportScreen(kind));
}

void AnalyticsView::explain() {
    if (!model_) return;
    const QString question = explainQuestion(*model_);
    if (parts_.ask) {
        parts_.ask(store_, question);
    } else {
        store_.setChatOpen(true);
    }
}

// Month, account and origin are written together before the screen changes. Passing no account
// clears a filter left by an earlier visit, and the month is the selected one, whatever the range.
void AnalyticsView::openTransactions(std::optional<Uuid> account, const QString& origin) {
    const LocalDate month = AnalyticsRange::selectedMonth(store_.today(), offset_);
    store_.editState<LedgerState>([&](LedgerState& state) {
        state.transactionsMonth = month;
        state.transactionsAccountID = account;
        state.transactionsOrigin = origin.toStdString();
    });
    store_.setScreen(Screen::transactions);
}

} // namespace kelvo

#include "moc_AnalyticsView.cpp"
