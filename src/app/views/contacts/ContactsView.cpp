/*
 * Builds the contacts page once and then keeps it current through refresh(). The controls'
 * callbacks and the public setters change filters_ or selectedID_ and request a refresh; signals
 * from the store and the view context request one too. refresh() works the summaries out again if
 * booksChanged_ is set, builds list_ from them and the filters, settles whether the selection
 * stays, and hands the results to the header, search row, summary bar, list and panel. The order
 * matters: the list needs the summaries, and the panel needs the settled selection.
 */
#include "app/views/contacts/ContactsView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/views/contacts/ContactList.h"
#include "app/views/contacts/ContactPanel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoResultsState.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/books/SharedBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// The search row: a 46-high row, 24 from either side.
class SearchRow : public QWidget {
public:
    explicit SearchRow(QWidget* parent) : QWidget(parent) { setFixedHeight(46); }
};

// The search field's box: 290 wide, or as wide as the prompt needs to show whole where its
// translation is longer; it gives way down to 150 when the row is short of room.
class SearchHolder : public QWidget {
public:
    explicit SearchHolder(QWidget* parent) : QWidget(parent) {
        setMinimumWidth(150);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        fit(QString());
    }
    void fit(const QString& prompt) {
        // A prompt that needs 340 gives a box of 340, one that needs 200 still gives 290. The
        // result is both the preferred and the greatest width.
        const int width = std::max(290, prompt.isEmpty() ? 0 : SearchField::wholePromptWidth(prompt));
        if (width == width_) return;
        width_ = width;
        setMaximumWidth(width_);
        updateGeometry();
    }
    [[nodiscard]] QSize sizeHint() const override { return {width_, QWidget::sizeHint().height()}; }

private:
    // Starts at 0, so the first fit() in the constructor differs from it and sets the maximum
    // width.
    int width_ = 0;
};

} // namespace

// The widgets are all made before the closing refresh(), which uses them without null checks. A
// contact given in selected is stored without asking for room; onAppear() does that.
ContactsView::ContactsView(AppStore& store, ViewContext& context, std::optional<Uuid> selected, QWidget* parent)
    : ScreenBase(context, parent), store_(store), selectedID_(selected) {
    setObjectName(QStringLiteral("contactsPage"));
    buildHeader();
    auto* searchRow = new SearchRow(this);
    buildSearchRow(searchRow);
    summary_ = new ListSummaryBar(this);
    summary_->setObjectName(QStringLiteral("contactsSummary"));

    listHost_ = new QWidget;
    auto* listColumn = new QVBoxLayout(listHost_);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // The order of the columns counts: the list's amount callback below resizes the balances by
    // their index, 3.
    auto* header = new TableHeader(
        context,
        {{QString::fromUtf8(textKey("Name")), std::nullopt, Qt::AlignLeading},
         {QString::fromUtf8(textKey("Terms")), static_cast<double>(ContactRowPainter::termsWidth()), Qt::AlignLeading},
         {QString::fromUtf8(textKey("Last activity")), ContactsPage::activityWidth, Qt::AlignLeading},
         {QString::fromUtf8(textKey("Open balance")), ContactsPage::amountWidth, Qt::AlignTrailing}},
        listHost_);
    listColumn->addWidget(header);
    listView_ = new ContactListView(context, listHost_);
    // The heading of the balances stands over them at the width they take.
    listView_->onAmountColumn = [header](double width) { header->setColumnWidth(3, width); };
    // Rows are worked out when the list asks for them and read selectedID_ at that moment, so a
    // new selection shows after a repaint. A contact without an agent's mark gets no author name.
    listView_->rowView = [this](const ContactsPage::Row& row) {
        const AppStore* store = &store_;
        return ContactsPage::rowView(row, store_.workspace().reporting, store_.today(), selectedID_,
                                     [store](const Uuid& id) -> std::optional<std::string> {
                                         const ChangeSet* mark = store->agentMark(id);
                                         return mark ? std::optional<std::string>(mark->author.name) : std::nullopt;
                                     });
    };
    listView_->onRow = [this](const Uuid& id) { select(id); };
    listView_->chosen = [this] { return selectedID_; };
    listColumn->addWidget(listView_, 1);
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, listHost_, panelHost_);
    noResults_ = new NoResultsState(this);
    noResults_->setObjectName(QStringLiteral("contactsNoResults"));
    // Clears the search alone; the tab and the open-balance filter stay as they are.
    noResults_->onClear = [this] { setQuery({}); };
    empty_ = new ActionEmptyState(this);
    empty_->setObjectName(QStringLiteral("contactsEmpty"));

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(searchRow);
    column->addWidget(summary_);
    // The split, the no-results state and the empty state share one place with equal stretch.
    // refresh() compares each with a different content value, so at most one of them is visible.
    column->addWidget(split_, 1);
    column->addWidget(noResults_, 1);
    column->addWidget(empty_, 1);
    setBody(body);

    // The summaries depend on both the books and today's date, so either change marks them stale.
    // The signals connected further down request a refresh without the mark and so reuse the
    // summaries.
    const auto booksMoved = [this] {
        booksChanged_ = true;
        requestRefresh();
    };
    connect(&store_, &AppStore::workspaceChanged, this, booksMoved);
    connect(&store_, &AppStore::todayChanged, this, booksMoved);
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged,
                        &AppStore::formatVersionChanged})
        connect(&store_, signal, this, &ContactsView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &ContactsView::requestRefresh);
    // Called directly, so the page is filled by the time the constructor returns; booksChanged_
    // starts as true, which makes this first pass work out the summaries.
    refresh();
}

ContactsView::~ContactsView() {
    // Leaving for another screen gives the window its room back; a page built anew while the
    // contacts stay on screen keeps it.
    if (store_.screen() != Screen::contacts) store_.setPageRoom(std::nullopt);
}

void ContactsView::onAppear() { askForRoom(); }

void ContactsView::askForRoom() { store_.setPageRoom(ContactsPage::room(selectedID_.has_value())); }

// selectedID_ is set before askForRoom(), which asks for a different room with and without a
// selection. Selecting the same contact again does nothing.
void ContactsView::select(std::optional<Uuid> id) {
    if (selectedID_ == id) return;
    selectedID_ = id;
    askForRoom();
    requestRefresh();
}

// This and the next two setters stop on an equal value, so a control that reports back what
// refresh() gave it would not start another refresh.
void ContactsView::setTab(const std::string& tab) {
    if (filters_.tab == tab) return;
    filters_.tab = tab;
    requestRefresh();
}

void ContactsView::setQuery(const std::string& query) {
    if (filters_.query == query) return;
    filters_.query = query;
    requestRefresh();
}

void ContactsView::setOpenOnly(bool on) {
    if (filters_.openOnly == on) return;
    filters_.openOnly = on;
    requestRefresh();
}

void ContactsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new Tabs(trailing);
    tabs_->setObjectName(QStringLiteral("contactsTabs"));
    tabs_->onSelect = [this](const QString& tab) { setTab(tab.toStdString()); };
    row->addWidget(tabs_);
    row->addStretch(1);
    newContact_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    newContact_->setObjectName(QStringLiteral("newContact"));
    BooksLock::mark(newContact_);
    newContact_->setProps({QString::fromUtf8(textKey("New contact")), QStringLiteral("plus"), ColorRole::accent,
                           ColorRole::onAccent});
    newContact_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditContact{std::nullopt}}); };
    row->addWidget(newContact_);
    bar->setTrailing(trailing);
}

void ContactsView::buildSearchRow(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    auto* holder = new SearchHolder(bar);
    // Kept as a plain QWidget because SearchHolder is local to this source; refresh() casts it
    // back, which holds as long as nothing but a SearchHolder is stored here.
    searchHolder_ = holder;
    auto* held = new QHBoxLayout(holder);
    held->setContentsMargins(0, 0, 0, 0);
    search_ = new SearchField(holder);
    search_->setObjectName(QStringLiteral("contactsSearch"));
    search_->onEdited = [this](const QString& text) { setQuery(text.toStdString()); };
    held->addWidget(search_);
    // No stretch on the field: a stretch factor shares the row by factor and would squeeze the
    // field below its width while the row still has room; the spacer after the chip takes it.
    row->addWidget(holder);
    openOnly_ = new FilterChip(bar);
    openOnly_->setObjectName(QStringLiteral("contactsOpenBalance"));
    openOnly_->onToggle = [this](bool on) { setOpenOnly(on); };
    row->addWidget(openOnly_);
    row->addStretch(1);
}

void ContactsView::refresh() {
    // Held for the whole call, because books refers to what it points to.
    const SharedBooks shared = store_.books();
    const Workspace& books = *shared;
    // generation_ counts these walks and goes to the panel with its props. The first refresh makes
    // it 1, a search or a change of tab leaves it at 1, and the next change of the books makes it
    // 2.
    if (booksChanged_) {
        const AnalyticsBooks indexed(books);
        summaries_ = summaries(indexed, store_.today());
        booksChanged_ = false;
        ++generation_;
    }
    list_ = ContactsPage::build(shared, summaries_, filters_);
    // A selection that leaves the visible contacts closes the panel; an unchanged set keeps it.
    const std::optional<Uuid> kept = ContactsPage::keptSelection(selectedID_, shownBefore_, list_.visible);
    // Replaced only after keptSelection() has read the earlier set; the other way round it would
    // compare the new set with itself and see no change.
    shownBefore_ = list_.visible;
    // Set here without select(), as a refresh is already running: the room is asked for anew, and
    // refreshPanel() below follows the new selection.
    if (kept != selectedID_) {
        selectedID_ = kept;
        askForRoom();
    }

    const double width = context().contentWidth();
    header()->setProps({QString::fromUtf8(textKey("Contacts")), true, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    Tabs::Props tabs;
    for (std::string_view tab : ContactsPage::tabs) tabs.items.push_back(QString::fromUtf8(tab.data(), qsizetype(tab.size())));
    tabs.selection = QString::fromStdString(filters_.tab);
    tabs_->setProps(tabs);
    const QString prompt = QString::fromUtf8(textKey("Search name, email, phone, tax ID"));
    // The field gets the query as typed, not list_.trimmedQuery, so a refresh does not take away a
    // space the user has just entered.
    search_->setProps({QString::fromStdString(filters_.query), prompt, false, true});
    static_cast<SearchHolder*>(searchHolder_)->fit(prompt);
    openOnly_->setProps({QString::fromUtf8(textKey("Has open balance")), QStringLiteral("wallet.pass"), filters_.openOnly,
                         false, std::nullopt});

    ListSummaryBar::Props bar;
    bar.figures = ContactsPage::figures(list_);
    bar.currency = books.reporting;
    bar.trailing = ContactsPage::countLine(list_.visible.size(), list_.tabTotal);
    bar.contentWidth = width;
    summary_->setProps(std::move(bar));

    const ContactsPage::Content content = list_.content;
    split_->setVisible(content == ContactsPage::Content::list);
    noResults_->setVisible(content == ContactsPage::Content::noResults);
    empty_->setVisible(content == ContactsPage::Content::empty);
    if (content == ContactsPage::Content::noResults) {
        const std::optional<const char*> message = ContactsPage::noResultsMessage(filters_);
        noResults_->setProps({QString::fromStdString(list_.trimmedQuery),
                              message ? std::optional<QString>(QString::fromUtf8(*message)) : std::nullopt});
    } else if (content == ContactsPage::Content::empty) {
        const ContactsPage::EmptyTexts texts = ContactsPage::emptyTexts(list_);
        empty_->setProps({QString::fromUtf8(texts.symbol), QString::fromUtf8(texts.title),
                          QString::fromUtf8(texts.message), std::nullopt});
    }
    listView_->currency = books.reporting;
    listView_->setSearch(QString::fromStdString(list_.trimmedQuery));
    // Passes the address of the sections inside the member list_, not of a local that would end
    // with this call. list_ is rebuilt on each refresh, so they are handed over each time.
    listView_->setSections(&list_.sections);
    refreshPanel();
    // Repaints even when the sections are unchanged, because the rows also show the selection and
    // the agents' marks.
    listView_->viewport()->update();
}

// A selected id the store finds no contact for is treated like no selection: the panel goes and
// the split is told there is none. panel_ is a QPointer, so it turns null on deletion, and
// deleting a null one does nothing.
void ContactsView::refreshPanel() {
    const Contact* contact = selectedID_ ? store_.contact(selectedID_) : nullptr;
    if (!contact) {
        delete panel_.data();
        split_->setProps({400, 560, false});
        return;
    }
    // The panel is kept while the contact's id stays the same and just gets new props; another
    // contact gets a new panel, so nothing of the former one's state carries over.
    if (!panel_ || panel_->contact().id != contact->id) {
        delete panel_.data();
        panel_ = new ContactPanel(store_, context(), panelHost_);
        panelHost_->layout()->addWidget(panel_);
        panel_->close = [this] { select(std::nullopt); };
        // A child added to a parent already on screen starts hidden, so it is shown explicitly.
        panel_->show();
    }
    // A contact without an entry in the summaries gets a default ContactSummary, so the panel
    // opens all the same.
    const auto found = summaries_.find(contact->id);
    panel_->setProps({*contact, found == summaries_.end() ? ContactSummary{} : found->second, generation_});
    split_->setProps({400, 560, true});
}

} // namespace kelvo

#include "moc_ContactsView.cpp"
