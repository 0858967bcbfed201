/*
 * Builds the page's fixed widgets once in the constructor and afterwards feeds them new props from
 * refresh(). Control runs in a circle: a tab, filter or row callback writes to ChartState in the
 * store, the store reports the change, and a refresh reads the state back and hands it to the
 * header, filter bar, summary, list and account panel. refresh() works in layers: balances and
 * labels for the books and date, then the tree for the filters, then the props made from both.
 * Group commands go out through sheets, a confirmation or an overlay, and come back as changed
 * books.
 */
#include "app/views/chart/ChartOfAccountsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/ChartState.h"
#include "app/views/chart/AccountPanel.h"
#include "app/views/chart/ChartList.h"
#include "app/views/chart/GroupSheets.h"
#include "app/views/chart/model/ChartPage.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

// The preference the Dismiss link writes and starterDismissed() reads. Another spelling would
// bring the card back for users who have already dismissed it.
constexpr std::string_view starterKey = "chartStarterNoticeDismissed";

// The tab menu's label: the tab's title and a chevron on a hover-coloured capsule.
class TabMenuLabel : public QWidget {
public:
    explicit TabMenuLabel(QWidget* parent) : QWidget(parent) {
        setFixedHeight(26);
        Painting::followTheme(this);
    }
    // The width hint is measured from the title, so a new title needs updateGeometry() for the
    // layout as well as a repaint.
    void setTitle(const QString& title) {
        title_ = title;
        updateGeometry();
        update();
    }
    // Margin, text, gap, chevron, margin. A title 60 wide with a chevron 12 wide gives 10 + 60 + 6
    // + 12 + 10 = 98. paintEvent() places its parts with the same numbers, so the two have to
    // change together.
    [[nodiscard]] QSize sizeHint() const override {
        return {10 + Painting::textWidth(font12(), title_) + 6 + qRound(Icons::pixelsForPoints(9)) + 10, 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover),
                             Theme::color(ColorRole::borderStrong), 1);
        // The painter does not mirror by itself, so both x positions are worked out for each
        // direction. In a label 98 wide with a text of 60 and a chevron of 12, right to left puts
        // the chevron at 10 and the text at 98 - 10 - 60 = 28, which leaves the gap of 6 between
        // them.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int textWidth = Painting::textWidth(font12(), title_);
        painter.setFont(font12());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        painter.drawText(QRectF(rtl ? width() - 10 - textWidth : 10, 0, textWidth, height()), Qt::AlignVCenter, title_);
        const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.up.chevron.down"), 9,
                                                 Icons::Weight::semibold, ColorRole::textTertiary);
        const QSizeF size = chevron.deviceIndependentSize();
        const double x = rtl ? 10 : width() - 10 - size.width();
        painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), chevron);
    }

private:
    // One font for measuring and for drawing; if they differed, the hint would no longer match the
    // painted text.
    static QFont font12() { return Theme::system(12, QFont::Medium); }
    QString title_;
};

// The header's trailing controls: the tab strip when it fits, else the tab menu; then the
// "New account" button at the trailing end.
class HeaderTrailing : public QWidget {
public:
    HeaderTrailing(QWidget* tabs, QWidget* menu, QWidget* button, QWidget* parent)
        : QWidget(parent), tabs_(tabs), menu_(menu), button_(button) {
        // Expanding lets the widget take the room the header has to give, so that width() in
        // choose() measures the available space and not the size of whichever control is showing.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(tabs);
        row->addWidget(menu);
        row->addStretch(1);
        row->addSpacing(8);
        row->addWidget(button);
    }
    // Counts the menu and not the wider tab strip. With the strip in the minimum, the header could
    // not shrink to the width at which choose() swaps it for the menu.
    [[nodiscard]] QSize minimumSizeHint() const override {
        return {menu_->sizeHint().width() + 8 + button_->sizeHint().width(), 28};
    }
    // Compares size hints, which a hidden widget still reports, so the strip can come back when
    // the room returns. With tabs of 420 and a button of 120 the strip needs 420 + 8 + 120 = 548:
    // at 548 it shows, at 547 the menu takes its place. Exactly one of the two is visible
    // afterwards.
    void choose() {
        const bool fits = tabs_->sizeHint().width() + 8 + button_->sizeHint().width() <= width();
        tabs_->setVisible(fits);
        menu_->setVisible(!fits);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        choose();
    }

private:
    QWidget* tabs_;
    QWidget* menu_;
    QWidget* button_;
};

// The filter bar: a 46-high row, 24 from either side.
class FilterBar : public QWidget {
public:
    explicit FilterBar(QWidget* parent) : QWidget(parent) { setFixedHeight(46); }
};

// The starter card: what a chart of books without entries is and three ways on.
class StarterCard : public QWidget {
public:
    explicit StarterCard(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("chartStarter"));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The widget fills the whole width of the column and the card is painted inside it, 24 in
        // from the sides and 14 from top and bottom. The layout margins set in the page's
        // constructor build on these insets.
        const QRectF card = QRectF(rect()).adjusted(24, 14, -24, -14);
        Painting::roundedBox(painter, card, 8, Painting::tinted(ColorRole::info, 0.10),
                             Painting::tinted(ColorRole::info, 0.25), 1);
    }
};

// The "info.circle" symbol before a line of text, drawn but never clicked.
QWidget* infoSymbol(ColorRole role, QWidget* parent) {
    auto* symbol = new SymbolButton(QStringLiteral("info.circle"), 16, 12, Icons::Weight::regular, parent);
    symbol->setRole(role);
    // Mouse events pass through to what lies beneath, and with no focus policy the symbol stays
    // out of the Tab order, although it is built from a button class.
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    return symbol;
}

// The title arrives already translated and is shown as it is; the name is a fixed Latin-1
// identifier that becomes the object name.
LinkButton* link(const QString& title, ColorRole role, const char* name, QWidget* parent) {
    auto* button = new LinkButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(Theme::uiSmall());
    button->setTitle(title);
    button->setRole(role);
    return button;
}

} // namespace

// The order matters: the initial selection is settled first, then the widgets are built, then the
// store's signals are connected, and the first refresh() comes last because it dereferences nearly
// all of those widgets.
ChartOfAccountsView::ChartOfAccountsView(AppStore& store, ViewContext& context, QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("chartOfAccountsPage"));
    // A record brought into view from elsewhere opens with its panel.
    if (!store_.state<ChartState>().selectedID && store_.focusRecordID()) {
        // The focused id is looked up among the accounts first, so an id that belongs to none of
        // them leaves the selection empty. The edit is made before the state signal is connected
        // and therefore asks for no refresh of its own; the refresh() at the end of the
        // constructor picks it up.
        const Uuid focus = *store_.focusRecordID();
        const auto& accounts = store_.workspace().accounts;
        if (std::any_of(accounts.begin(), accounts.end(), [&](const Account& a) { return a.id == focus; }))
            store_.editState<ChartState>([&](ChartState& state) { state.selectedID = focus; });
    }
    buildHeader();

    auto* bar = new FilterBar(this);
    buildFilterBar(bar);
    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    topColumn->addWidget(bar);
    summary_ = new ListSummaryBar(top);
    summary_->setObjectName(QStringLiteral("chartSummary"));
    topColumn->addWidget(summary_);
    setSummary(top);

    // The list: the starter card, the sections, then the scope line or an empty state.
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true);
    scroll->setObjectName(QStringLiteral("chartScroll"));
    scroll->setAccessibleName(kelvo::tr("Chart of accounts"));
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    // A stored fiscal start month that is no month: the presets count from a month clamped
    // into the year, and the page says which.
    fiscalNote_ = new NoticeCard(column);
    fiscalNote_->setObjectName(QStringLiteral("chartFiscalNote"));
    // The margins sit on a holder around the card, and refresh() hides the holder. Hiding the card
    // alone would leave its 14 of top margin as a gap above the list.
    auto* fiscalHolder = new QWidget(column);
    auto* fiscalLayout = new QVBoxLayout(fiscalHolder);
    fiscalLayout->setContentsMargins(24, 14, 24, 0);
    fiscalLayout->addWidget(fiscalNote_);
    fiscalHolder_ = fiscalHolder;
    columnLayout->addWidget(fiscalHolder);
    starter_ = new StarterCard(column);
    auto* starterLayout = new QVBoxLayout(starter_);
    // The first number of each sum is the inset of the painted card in StarterCard::paintEvent(),
    // the second the padding inside it: 24 + 14 = 38 from the sides and 14 + 14 = 28 from top and
    // bottom.
    starterLayout->setContentsMargins(24 + 14, 14 + 14, 24 + 14, 14 + 14);
    starterLayout->setSpacing(6);
    auto* starterHead = new QHBoxLayout;
    starterHead->setSpacing(6);
    starterHead->addWidget(infoSymbol(ColorRole::info, starter_));
    auto* starterTitle = new TextLabel(Theme::uiMedium(), ColorRole::info, starter_);
    starterTitle->setText(kelvo::tr("Your starter chart"));
    starterHead->addWidget(starterTitle, 1);
    starterLayout->addLayout(starterHead);
    auto* starterText = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, starter_);
    starterText->setWraps(true);
    starterText->setText(trKit("Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills."));
    starterLayout->addWidget(starterText);
    auto* starterButtons = new QHBoxLayout;
    starterButtons->setSpacing(16);
    auto* starterNew = link(kelvo::tr("New account"), ColorRole::accentText, "starterNewAccount", starter_);
    // The tab is read at the moment of the click, so the editor opens with the type that belongs
    // to the tab then showing. The header's button does the same.
    starterNew->onClick = [this] { openNewAccount(std::nullopt, ChartPage::newAccountType(store_.state<ChartState>().tab)); };
    auto* learn = link(kelvo::tr("Learn the chart"), ColorRole::accentText, "starterLearn", starter_);
    learn->onClick = [this] { store_.openHelp(std::string("chart-of-accounts")); };
    auto* dismiss = link(kelvo::tr("Dismiss"), ColorRole::textTertiary, "starterDismiss", starter_);
    dismiss->onClick = [this] {
        try {
            store_.preferences().set(starterKey, JSONValue(true));
        } catch (const std::exception&) {
            // A preference that cannot be written leaves the card up; nothing else depends on it.
        }
        // Preferences are not part of ChartState, so writing one does not raise the state signal
        // this page listens to. The refresh is asked for here so that the card's visibility is
        // worked out again.
        requestRefresh();
    };
    starterButtons->addWidget(starterNew);
    starterButtons->addWidget(learn);
    starterButtons->addWidget(dismiss);
    starterButtons->addStretch(1);
    starterLayout->addLayout(starterButtons);
    columnLayout->addWidget(starter_);

    list_ = new ChartList(column);
    // The list's callbacks change no widget themselves. They write to the state, and the refresh
    // that follows passes the new selection, folding or filter back to the list, which keeps the
    // store the one source of what is shown.
    list_->onSelect = [this](const Uuid& id) {
        store_.editState<ChartState>([&](ChartState& state) { state.selectedID = id; });
    };
    list_->onToggleSection = [this](AccountType type) {
        store_.editState<ChartState>([&](ChartState& state) {
            // erase() returns how many entries it removed. One means the section was folded and is
            // now open; zero means it was open, so its type is inserted and it folds.
            if (!state.collapsed.erase(type)) state.collapsed.insert(type);
        });
    };
    list_->onShowArchived = [this] { store_.editState<ChartState>([](ChartState& state) { state.showArchived = true; }); };
    list_->onGroupMenu = [this](AccountType type, const std::string& name, QRect anchor) {
        openGroupMenu(type, name, anchor);
    };
    columnLayout->addWidget(list_);
    scopeRow_ = new QWidget(column);
    auto* scopeLayout = new QHBoxLayout(scopeRow_);
    scopeLayout->setContentsMargins(24, 12, 24, 12);
    scopeLayout->setSpacing(6);
    scopeLayout->addWidget(infoSymbol(ColorRole::textTertiary, scopeRow_), 0, Qt::AlignTop);
    scope_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, scopeRow_);
    scope_->setObjectName(QStringLiteral("chartScope"));
    scope_->setWraps(true);
    scopeLayout->addWidget(scope_, 1);
    columnLayout->addWidget(scopeRow_);
    noResults_ = new ActionEmptyState(column);
    noResults_->setObjectName(QStringLiteral("chartNoResults"));
    noResults_->setFixedHeight(240);
    columnLayout->addWidget(noResults_);
    nothing_ = new ActionEmptyState(column);
    nothing_->setObjectName(QStringLiteral("chartNothing"));
    nothing_->setFixedHeight(240);
    columnLayout->addWidget(nothing_);
    // The stretch takes up the spare height, so a short list stays at the top of the viewport
    // instead of spreading out.
    columnLayout->addStretch(1);
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);

    // There are two homes for the one account panel: this host sits beside the list inside the
    // split, while aloneHost_ fills the body when the panel replaces the list. refreshPanel()
    // moves the panel between them and shows either the split or aloneHost_.
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, scroll, panelHost_);
    aloneHost_ = new QWidget;
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(split_, 1);
    bodyLayout->addWidget(aloneHost_, 1);
    setBody(body);

    store_.onStateChanged<ChartState>(this, [this] { requestRefresh(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        // Marks the balances and labels as stale. The flag is needed because a change of the books
        // leaves the date as it was, and refresh() would otherwise see no reason to work them out
        // again.
        booksChanged_ = true;
        requestRefresh();
    });
    // These need no stale flag. A new day is noticed in refresh() when the date is compared with
    // the one the basis was made for, and the other three affect only the header's buttons.
    for (auto signal : {&AppStore::todayChanged, &AppStore::backStackChanged, &AppStore::forwardStackChanged,
                        &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &ChartOfAccountsView::requestRefresh);
    refresh();
}

ChartOfAccountsView::~ChartOfAccountsView() {
    // Leaving the screen ends what the page showed; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::chartOfAccounts) {
        // The test relies on the store naming the new screen before this page is destroyed. On
        // that path the tab, query, filters and selection go back to their defaults, and the page
        // withdraws the room it had claimed; otherwise both are left for the page that takes over.
        store_.setState(ChartState{});
        store_.setPageRoom(std::nullopt);
    }
}

void ChartOfAccountsView::onAppear() {
    store_.setPageRoom(ChartPage::room(store_.state<ChartState>().selectedID.has_value()));
}

bool ChartOfAccountsView::starterDismissed() const {
    // A preference that is missing or holds no flag counts as not dismissed, so the card shows by
    // default.
    return store_.preferences().value(starterKey).flag().value_or(false);
}

// Makes the header's controls without their contents; titles, selection and menu rows come from
// refreshHeader(). The tab strip and the tab menu both write the same state field, so whichever
// one fits shows the same choice.
void ChartOfAccountsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    // Created without a parent, like the menu and the button below: adding them to
    // HeaderTrailing's layout makes them children of that widget, which then owns them.
    auto* tabs = new Tabs;
    tabs->setObjectName(QStringLiteral("chartTabs"));
    tabs->onSelect = [this](const QString& tab) {
        store_.editState<ChartState>([&](ChartState& state) { state.tab = tab.toStdString(); });
    };
    tabs_ = tabs;
    auto* label = new TabMenuLabel(nullptr);
    auto* menu = new ADropdown(label);
    menu->setObjectName(QStringLiteral("chartTabMenu"));
    tabMenu_ = menu;
    newAccount_ = new HeaderButton(HeaderButton::Kind::primary);
    newAccount_->setObjectName(QStringLiteral("newAccount"));
    BooksLock::mark(newAccount_);
    newAccount_->setProps({textKey("New account"), QStringLiteral("plus")});
    newAccount_->onClick = [this] {
        openNewAccount(std::nullopt, ChartPage::newAccountType(store_.state<ChartState>().tab));
    };
    trailing_ = new HeaderTrailing(tabs, menu, newAccount_, nullptr);
    bar->setTrailing(trailing_);
}

// Lays out the search and the filters and ties each to its own field of ChartState. The search has
// the stretch, so it takes the width that the picker and the two chips leave over.
void ChartOfAccountsView::buildFilterBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("chartSearch"));
    search_->onEdited = [this](const QString& text) {
        store_.editState<ChartState>([&](ChartState& state) { state.query = text.toStdString(); });
    };
    row->addWidget(search_, 1);
    asOf_ = new AsOfPicker(bar);
    asOf_->setObjectName(QStringLiteral("chartAsOf"));
    asOf_->onPick = [this](LocalDate picked) {
        // An empty result is stored as no date at all, and refresh() then uses the store's current
        // day. A page without a fixed date thus moves on when the day changes, while a stored date
        // stays put.
        const std::optional<LocalDate> date = ChartPage::pickedAsOf(picked, store_.today());
        store_.editState<ChartState>([&](ChartState& state) { state.asOf = date; });
    };
    row->addWidget(asOf_);
    hideUnused_ = new FilterChip(bar);
    hideUnused_->setObjectName(QStringLiteral("hideUnused"));
    hideUnused_->onToggle = [this](bool on) {
        store_.editState<ChartState>([&](ChartState& state) { state.hideUnused = on; });
    };
    row->addWidget(hideUnused_);
    showArchived_ = new FilterChip(bar);
    showArchived_->setObjectName(QStringLiteral("showArchived"));
    showArchived_->onToggle = [this](bool on) {
        store_.editState<ChartState>([&](ChartState& state) { state.showArchived = on; });
    };
    row->addWidget(showArchived_);
}

// Fills the header from the store. It also runs inside refresh(), so it must only read the state;
// edits belong in the callbacks it hands out.
void ChartOfAccountsView::refreshHeader() {
    const ChartState& state = store_.state<ChartState>();
    const ChartPage::Widths widths = ChartPage::widths(context().contentWidth(), state.selectedID.has_value());
    header()->setProps({textKey("Chart of accounts"), widths.showsTitle, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    const QString tab = QString::fromStdString(state.tab);
    Tabs::Props tabProps;
    // The title is a string view, which need not end in a null character, so its length is passed
    // along with the pointer.
    for (const ChartPage::Tab& entry : ChartPage::tabs()) tabProps.items.push_back(QString::fromUtf8(entry.title.data(), entry.title.size()));
    tabProps.selection = tab;
    static_cast<Tabs*>(tabs_)->setProps(tabProps);
    auto* menu = static_cast<ADropdown*>(tabMenu_);
    std::vector<DropdownItem> items;
    for (const ChartPage::Tab& entry : ChartPage::tabs()) {
        // The untranslated title identifies the tab: it is compared with state.tab and stored
        // there when the row is picked. Only the row's text is translated, so a change of language
        // does not lose the selection. The closure keeps its own copy because it runs after this
        // loop has ended.
        const std::string title(entry.title);
        items.push_back({kelvo::tr(entry.title), std::nullopt, false, std::nullopt, title == state.tab, [this, title] {
                             store_.editState<ChartState>([&](ChartState& s) { s.tab = title; });
                         }});
    }
    menu->setProps({std::move(items), 200, false});
    // Finds the label given to the dropdown in buildHeader(). TabMenuLabel declares no Q_OBJECT,
    // so Qt's own lookup cannot tell it from a plain QWidget and a dynamic_cast settles the type.
    // The title is set only when the cast succeeds.
    if (auto* label = menu->findChild<QWidget*>()) {
        if (auto* tabLabel = dynamic_cast<TabMenuLabel*>(label)) tabLabel->setTitle(kelvo::tr(state.tab));
    }
    // Called by the tab it shows, as the tabs it stands for are.
    menu->setAccessibleName(kelvo::tr(state.tab));
    // New titles can change the size hints without any resize event, so the choice between strip
    // and menu is made again here.
    static_cast<HeaderTrailing*>(trailing_)->choose();
}

// Brings every part of the page in line with the books and the state. The basis must be current
// before the tree is built from it, and the tree before the summary, list, scope line and panel
// read it.
void ChartOfAccountsView::refresh() {
    const Workspace& books = store_.workspace();
    const ChartState& state = store_.state<ChartState>();
    const LocalDate date = state.asOf.value_or(store_.today());
    // Three cases call for new balances: changed books, the first run, and another date. A new
    // tab, query or filter is none of them and reuses the basis. The previous basis is passed in,
    // null on the first run, and it stays alive during the call because the new object is complete
    // before the assignment frees the old one.
    if (booksChanged_ || !basis_ || basis_->asOf != date) {
        basis_ = std::make_unique<ChartBasis>(chartBasis(books, date, basis_.get()));
        labels_ = std::make_unique<ChartRows::Labels>(ChartRows::labels(books, date));
        booksChanged_ = false;
        // Goes to the panel with its props. The labels pointer alone would not do as a sign of
        // change, since a new object can land at the address of a freed one.
        ++generation_;
    }
    // Made again on every refresh, because the tab, query and chips all act through the filter.
    // The list is given a pointer to the tree, so a new tree and the list's setProps() below
    // belong in the same pass.
    tree_ = std::make_unique<ChartTree>(ChartPage::tree(books, ChartPage::filter(state, books), *basis_));
    const ChartTree& tree = *tree_;
    const std::optional<AccountType> tabType = ChartPage::tabType(state.tab);
    const ChartPage::Widths widths = ChartPage::widths(context().contentWidth(), state.selectedID.has_value());
    const bool isNew = ChartPage::isNew(books);

    refreshHeader();

    search_->setProps({QString::fromStdString(state.query), QString::fromUtf8(textKey("Search name, code or group")),
                       widths.searchFolds, true});
    const ChartPage::Presets presets = ChartPage::presets(store_.today(), books.tax.fiscalYearStartMonth);
    AsOfPicker::Props asOf;
    asOf.date = date;
    asOf.today = store_.today();
    asOf.presets = presets.dates;
    asOf.locked = ChartPage::asOfLocked(books, date);
    if (widths.wideAsOf) asOf.width = 232;
    asOf_->setProps(std::move(asOf));
    const std::optional<QString> clamped = ChartPage::clampNote(presets);
    fiscalHolder_->setVisible(clamped.has_value());
    if (clamped)
        fiscalNote_->setProps({QStringLiteral("exclamationmark.triangle"), *clamped, NoticeCard::Tone::warning,
                               std::nullopt, std::nullopt});
    // While nothing is posted, hiding unused accounts would leave the list empty. On new books the
    // chip therefore gets false where the other chip gets true, together with the reason in words.
    hideUnused_->setProps({textKey("Hide unused"), QStringLiteral("eye.slash"), state.hideUnused, widths.compactChips,
                           std::nullopt, !isNew,
                           isNew ? kelvo::tr("Nothing is posted yet, so every account is unused.") : QString()});
    showArchived_->setProps({textKey("Show archived"), QStringLiteral("archivebox"), state.showArchived,
                             widths.compactChips, ChartPage::archivedCount(books, tabType), true, {}});

    const ChartPage::Summary summary = ChartPage::summary(tree, tabType, state.query, books.reporting);
    ListSummaryBar::Props bar;
    bar.figures = summary.figures;
    bar.currency = books.reporting;
    bar.trailing = summary.trailing;
    if (summary.badge)
        bar.badge = ListSummaryBar::Badge{summary.badge->text, summary.badge->symbol, summary.badge->color, summary.badge->help};
    bar.contentWidth = context().contentWidth();
    bar.everyFigure = summary.everyFigure;
    summary_->setProps(std::move(bar));

    // Both conditions must hold: the card goes when it is dismissed, and also without that once
    // the books no longer count as new.
    starter_->setVisible(isNew && !starterDismissed());
    ChartList::Props listProps;
    listProps.tree = &tree;
    listProps.items = ChartRows::items(tree, state.collapsed);
    listProps.labels = labels_.get();
    listProps.selectedID = state.selectedID;
    listProps.query = state.query;
    listProps.currency = books.reporting;
    listProps.collapsed = state.collapsed;
    list_->setProps(std::move(listProps));

    // A view rather than a copy, and a query that trims to nothing counts as no search. Both empty
    // states below are decided on this trimmed form.
    const std::string_view q = ChartPage::trimmedQuery(state.query);
    const bool noHits = tree.shownCount == 0 && !q.empty();
    noResults_->setVisible(noHits);
    if (noHits) {
        noResults_->setProps(ActionEmptyState::noResults(
            QString::fromUtf8(q.data(), static_cast<qsizetype>(q.size())),
            ListText::sentences({kelvo::tr("Name, code and group were searched."), ChartPage::archiveNote(state.showArchived)}),
            [this] { store_.editState<ChartState>([](ChartState& s) { s.query.clear(); }); }));
    }
    const std::optional<QString> scope = ChartPage::scopeLine(tree, state.query, state.showArchived);
    scopeRow_->setVisible(scope.has_value());
    if (scope) scope_->setText(*scope);
    // Cannot be true together with noHits, which needs a query where this needs none, so at most
    // one empty state shows. The hint about hidden accounts is added only while Hide unused is on.
    const bool nothing = tree.sections.empty() && q.empty();
    nothing_->setVisible(nothing);
    if (nothing) {
        nothing_->setProps({QStringLiteral("list.bullet.indent"), QString::fromUtf8(textKey("Nothing to show")),
                            state.hideUnused ? std::optional<QString>(QString::fromUtf8(textKey(
                                                   "Every account here is unused. Turn off Hide unused to see them.")))
                                             : std::nullopt,
                            std::nullopt});
    }

    // Points into the workspace's own account list and is meant for this pass alone. If the
    // selected id matches no account it stays null, and refreshPanel() then removes the panel.
    const Account* selected = nullptr;
    if (state.selectedID) {
        for (const Account& account : books.accounts)
            if (account.id == *state.selectedID) selected = &account;
    }
    // The panel can take the list's place only if there is an account to show; without one the
    // list stays, however narrow the page is.
    refreshPanel(selected, widths.panelReplacesList && selected);
    store_.setPageRoom(ChartPage::room(state.selectedID.has_value()));
}

// Creates, keeps, moves or removes the account panel. It reads basis_, tree_ and labels_, so
// refresh() has to have set them before the call.
void ChartOfAccountsView::refreshPanel(const Account* selected, bool replacesList) {
    const ChartState& state = store_.state<ChartState>();
    if (!selected) {
        // Deleting null does nothing, so this also covers a page without a panel. The QPointer
        // clears itself when the panel dies; the remembered account id has to be reset by hand.
        delete panel_.data();
        panelAccount_.reset();
        split_->setProps({400, 560, false});
        split_->show();
        aloneHost_->hide();
        return;
    }
    // The same panel is kept through refreshes as long as the account stays the same, and another
    // account gets a new one. The QPointer test also covers a panel that was destroyed elsewhere.
    if (!panel_ || panelAccount_ != selected->id) {
        delete panel_.data();
        panel_ = new AccountPanel(store_, context());
        panelAccount_ = selected->id;
        panel_->select = [this](const Uuid& id) {
            store_.editState<ChartState>([&](ChartState& s) { s.selectedID = id; });
        };
        panel_->showArchived = [this] { store_.editState<ChartState>([](ChartState& s) { s.showArchived = true; }); };
        // Closing just clears the selection. The panel itself is removed by the refresh that
        // follows, through the branch for no account.
        panel_->close = [this] { store_.editState<ChartState>([](ChartState& s) { s.selectedID.reset(); }); };
    }
    QWidget* host = replacesList ? aloneHost_ : panelHost_;
    // A new panel has no parent and takes this path too. Qt hides a widget when its parent
    // changes, hence the show(). While the host stays the same the panel is left where it is.
    if (panel_->parentWidget() != host) {
        panel_->setParent(host);
        host->layout()->addWidget(panel_);
        panel_->show();
    }
    // An account without an entry in the balances is shown with a zero balance.
    const auto balance = basis_->balances.find(selected->id);
    panel_->setProps({*selected, basis_->asOf, balance == basis_->balances.end() ? Decimal() : balance->second,
                      tree_->order(), replacesList, state.showArchived, labels_.get(), generation_});
    split_->setVisible(!replacesList);
    aloneHost_->setVisible(replacesList);
    // The last value tells the split whether its panel side is in use. It is false when no account
    // is selected and also when the panel stands alone in the other host.
    split_->setProps({400, 560, !replacesList});
}

// Without a group the editor starts with the type alone; the group menu passes its own name, so
// the account starts out in that group.
void ChartOfAccountsView::openNewAccount(std::optional<std::string> group, AccountType type) {
    store_.setSheet(EditorSheet{sheets::NewAccount{type, std::move(group), false}});
}

void ChartOfAccountsView::openGroupMenu(AccountType type, const std::string& name, QRect anchor) {
    const auto row = [](const char* symbol, const char* title, bool destructive, std::function<void()> action) {
        DropdownItem item{kelvo::tr(title), QString::fromLatin1(symbol), destructive, std::nullopt, false, std::move(action)};
        // A destructive command also gets a divider above it, so Remove group… stands apart from
        // the three rows before it.
        item.dividerBefore = destructive;
        // Each of a group's commands changes the chart.
        item.changesBooks = true;
        return item;
    };
    // Each action keeps its own copy of the type and name. The name came in by reference and may
    // be gone by the time a row is clicked.
    std::vector<DropdownItem> items{
        row("pencil", textKey("Rename group…"), false,
            [this, type, name] { store_.setSheet(EditorSheet{sheets::RenameGroup{type, name}}); }),
        row("arrow.triangle.merge", textKey("Merge into…"), false, [this, type, name] { openMerge(type, name); }),
        row("plus", textKey("Add account here"), false, [this, type, name] { openNewAccount(name, type); }),
        row("folder.badge.minus", textKey("Remove group…"), true, [this, type, name] { confirmRemoveGroup(type, name); }),
    };
    openDropdownMenu(list_, anchor, kelvo::tr("Group actions"), std::move(items), 220);
}

void ChartOfAccountsView::openMerge(AccountType type, const std::string& name) {
    // The sheet needs somewhere to open; with no overlay layer around the page the command does
    // nothing.
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) return;
    // The page presents the merge sheet itself; it closes on Cancel, Escape or a merge made.
    // The holder lives as long as the sheet, so a late or second close finds it gone.
    auto* holder = new QPointer<QWidget>();
    // The sheet's constructor wants a way to close a sheet that does not exist yet. The closure
    // therefore looks through the holder, which starts out empty and is filled once the sheet is
    // made. The sheet and the layer are given the same closure.
    const auto close = [layer, holder] {
        if (*holder) layer->closeSheet(*holder);
    };
    auto* sheet = new MergeGroupSheet(store_, type, name, close);
    *holder = sheet;
    connect(sheet, &QObject::destroyed, sheet, [holder] { delete holder; });
    layer->openSheet(sheet, close);
}

void ChartOfAccountsView::confirmRemoveGroup(AccountType type, const std::string& name) {
    // Counted now, for the wording of the question. The action counts nothing and removes the
    // group by name and type from the books as they are when the user confirms.
    const int count = ChartRows::groupAccountCount(store_.workspace(), type, name);
    // The action holds the store and not this page, because the page may have been destroyed by
    // the time the confirmation is answered.
    AppStore* store = &store_;
    Confirmation confirmation;
    confirmation.title = ChartRows::removeGroupTitle(name);
    confirmation.message = ChartRows::removeGroupMessage(count);
    confirmation.button = kelvo::tr("Remove group");
    confirmation.destructive = true;
    confirmation.action = [store, type, name] {
        store->perform(QStringLiteral("Couldn’t remove the group"),
                       [type, name](Workspace& books) { removeGroup(books, name, type); });
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_ChartOfAccountsView.cpp"
