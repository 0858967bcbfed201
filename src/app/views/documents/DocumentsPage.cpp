/*
 * Builds the page for one kind of document, invoices or bills, and keeps its widgets in step with
 * the store's books, the filters and the selection. The setters and select() change only the
 * page's own fields and the store's state, then ask for a refresh. refresh() carries the new
 * values to the widgets: it runs the filters through the model, then sets the header, filter bar,
 * list or empty state and, last, the document's panel. The list and the panel report back through
 * callbacks that end in select(), so control runs in one loop. Two hosts share the body, one for
 * list and panel side by side and one for the panel alone.
 */
#include "app/views/documents/DocumentsPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <unordered_map>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/views/documents/DocumentList.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/records/Brand.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// The filter bar: a 46-high row, 24 from either side.
class FilterBar : public QWidget {
public:
    explicit FilterBar(QWidget* parent) : QWidget(parent) { setFixedHeight(46); }
};

// The destructor asks this of the screen being opened: the room and state shared by the two
// document screens are dropped only when neither of them comes next.
bool isDocumentScreen(Screen screen) { return screen == Screen::invoices || screen == Screen::bills; }

} // namespace

// Widgets are made first, the store's signals connected next, and refresh() runs last, because it
// uses the header, bar, list, split and hosts without checking that they exist. The few widgets
// that depend on the kind are the ones refresh() tests for null.
DocumentsPage::DocumentsPage(AppStore& store, ViewContext& context, DocumentKind kind, const std::string& tab,
                             std::optional<Uuid> selected, DocumentPaperParts parts, QWidget* parent)
    : ScreenBase(context, parent), store_(store), kind_(kind), parts_(std::move(parts)), model_(kind) {
    setObjectName(kind == DocumentKind::invoice ? QStringLiteral("invoicesPage") : QStringLiteral("billsPage"));
    filters_.tab = DocumentsPageModel::openedTab(tab);
    // The record handed over is chosen here only when it is of this page's kind: an invoice
    // handed to the invoices screen (one just issued there) is still the one handed when the
    // bills screen opens after it, and never shows in its panel.
    const Workspace& books = store.workspace();
    // The lookup covers documents of both kinds, so a position found here says nothing yet about
    // whether the record belongs on this page.
    const std::optional<std::size_t> handed =
        selected ? DocumentIndex::firstPosition(books.documents, *selected) : std::nullopt;
    // An id the books do not hold is kept too. It shows no panel, since refreshPanel() finds no
    // document for it, but the panel appears if a later refresh does find one.
    if (!handed || books.documents[*handed].kind == kind) selectedID_ = selected;
    // Starts the search through the tabs that the first refresh() makes. It needs a document that
    // exists and is of this kind; otherwise the tab asked for stays as it is.
    if (handed && selectedID_) handedTabs_ = 0;
    buildHeader();

    bar_ = new FilterBar(this);
    buildFilterBar(bar_);
    summary_ = new ListSummaryBar(this);
    summary_->setObjectName(QStringLiteral("documentsSummary"));

    // Made without a parent; adding it to listColumn below hands it to listHost_, as happens with
    // the empty state.
    list_ = new DocumentListView(context, nullptr);
    list_->setAccessibleName(kelvo::tr(kind == DocumentKind::invoice ? "Invoices" : "Bills"));
    // The inputs are gathered afresh for each row asked for, so a row shows the selection, tab and
    // width of that moment and nothing has to be passed on when they change.
    list_->rowView = [this](const GroupRow& row) {
        const RowInputs inputs = rowInputs();
        if (const DocumentListRow* document = row.document()) return DocumentRows::row(*document, inputs);
        return DocumentRows::repeatingRow(*row.repeating(), inputs);
    };
    // A document row selects both the document and that one row, as a document can be told apart
    // by row. A row without a document stands for a recurring item, which has no panel here and
    // opens on its own screen.
    list_->onRow = [this](const GroupRow& row) {
        if (const DocumentListRow* document = row.document()) {
            select(document->document.id, document->id());
            return;
        }
        const Uuid item = row.repeating()->item.id;
        // Set before the screen changes, so that the recurring screen already finds the item to
        // focus when it opens.
        store_.editState<RecurringScreenState>([&](RecurringScreenState& state) { state.focusRecurringID = item; });
        store_.setScreen(Screen::recurring);
    };
    // Matching the document alone is not enough when it stands on more than one row, so the row's
    // own view has the last word. The cheaper id test comes first and spares building a view for
    // the other rows.
    list_->chosen = [this](const GroupRow& row) {
        const DocumentListRow* document = row.document();
        return document && selectedID_ == document->document.id && list_->rowView(row).selected;
    };
    list_->onFooter = [this] {
        // As with a single item, the filter is in place before the recurring screen opens.
        store_.editState<RecurringScreenState>([](RecurringScreenState& state) { state.recurringKindFilter = "entriesOut"; });
        store_.setScreen(Screen::recurring);
    };
    emptyState_ = new ActionEmptyState(nullptr);
    emptyState_->setObjectName(QStringLiteral("documentsEmpty"));
    listHost_ = new QWidget;
    auto* listColumn = new QVBoxLayout(listHost_);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    listColumn->addWidget(list_, 1);
    listColumn->addWidget(emptyState_, 1);
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, listHost_, panelHost_);

    // Below the header: the filter bar, summary and split, or the panel alone.
    below_ = new QWidget(this);
    auto* belowLayout = new QVBoxLayout(below_);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    belowLayout->setSpacing(0);
    belowLayout->addWidget(bar_);
    belowLayout->addWidget(summary_);
    belowLayout->addWidget(split_, 1);
    aloneHost_ = new QWidget(this);
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // Both fill the same space and refreshPanel() shows one and hides the other.
    bodyLayout->addWidget(below_, 1);
    bodyLayout->addWidget(aloneHost_, 1);
    setBody(body);

    // The preview card's keys work from anywhere on the page, the list included, as long as
    // the panel is on screen; a sheet over the page holds the focus elsewhere, so they rest.
    auto* preview = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this);
    preview->setContext(Qt::WidgetWithChildrenShortcut);
    connect(preview, &QShortcut::activated, this, [this] {
        // The panel is deleted whenever no document is found for the selection, and panel_ is then
        // null, so both its existence and its visibility are tested at each key press.
        if (panel_ && panel_->isVisible()) panel_->openPreview();
    });

    connect(&store_, &AppStore::workspaceChanged, this, &DocumentsPage::requestRefresh);
    // These signals share one member type, which is what lets a single loop connect them. What
    // they report shows in the header, the rows or the summary.
    for (auto signal : {&AppStore::todayChanged, &AppStore::backStackChanged, &AppStore::forwardStackChanged,
                        &AppStore::isChatOpenChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, &DocumentsPage::requestRefresh);
    connect(&context, &ViewContext::changed, this, &DocumentsPage::requestRefresh);
    // Called directly, not requested, so the page is filled in by the time the constructor
    // returns.
    refresh();
}

// The tests below read the screen the store names now, so it must already be the one being opened
// when this page goes. An invoices page that goes while the store says bills takes the second
// branch: the room stays and only the open tab is cleared.
DocumentsPage::~DocumentsPage() {
    // Leaving for another screen gives the window its room back; switching between invoices
    // and bills keeps it, as the page there sets its own, and the record handed to it, but not
    // this page's tab. Built again on its own screen (another language), the page keeps its tab.
    if (!isDocumentScreen(store_.screen())) {
        store_.setPageRoom(std::nullopt);
        store_.setState(DocumentsState{});
    } else if (store_.screen() != (kind_ == DocumentKind::invoice ? Screen::invoices : Screen::bills)) {
        store_.editState<DocumentsState>([](DocumentsState& state) { state.openTab.reset(); });
    }
}

// A document handed to the constructor never passes through select(), so this is where room for
// its panel is asked for.
void DocumentsPage::onAppear() { store_.setPageRoom(DocumentsPageModel::room(selectedID_.has_value())); }

// The row is optional: the panel selects by id alone, which clears the row chosen before.
void DocumentsPage::select(std::optional<Uuid> id, std::optional<std::string> row) {
    // Both must match to stop here. Another row of the same document still goes through, so the
    // mark can move between rows while the panel stays.
    if (selectedID_ == id && selectedRow_ == row) return;
    // True only when going from no selection to one or back. Moving from one document to another
    // leaves the room the page needs unchanged.
    const bool roomChanges = selectedID_.has_value() != id.has_value();
    selectedID_ = id;
    selectedRow_ = std::move(row);
    // A hidden page asks for room only when its need changes; a visible one asks at every new
    // selection.
    if (roomChanges || isVisible()) store_.setPageRoom(DocumentsPageModel::room(selectedID_.has_value()));
    requestRefresh();
}

void DocumentsPage::setTab(const std::string& tab) {
    filters_.tab = tab;
    // The page built again on this screen opens on it.
    store_.editState<DocumentsState>([&tab](DocumentsState& state) { state.openTab = tab; });
    requestRefresh();
}

void DocumentsPage::setQuery(const std::string& query) {
    filters_.query = query;
    requestRefresh();
}

void DocumentsPage::setContactFilter(std::optional<Uuid> contact) {
    filters_.contact = contact;
    requestRefresh();
}

void DocumentsPage::setBrandFilter(std::string brand) {
    filters_.brand = std::move(brand);
    requestRefresh();
}

// Builds the buttons without their titles; refresh() sets those, as they depend on the tab and the
// books.
void DocumentsPage::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new Tabs(trailing);
    tabs_->setObjectName(QStringLiteral("documentsTabs"));
    tabs_->onSelect = [this](const QString& tab) { setTab(tab.toStdString()); };
    row->addWidget(tabs_);
    row->addStretch(1);
    // Bills carry the recurring button in the header, invoices in the filter bar. One page has
    // just one of the two, so both can use the same object name.
    if (kind_ == DocumentKind::bill) {
        recurringHeader_ = new HeaderButton(HeaderButton::Kind::secondary, trailing);
        recurringHeader_->setObjectName(QStringLiteral("documentsRecurring"));
        recurringHeader_->onClick = [this] { store_.setScreen(Screen::recurring); };
        row->addWidget(recurringHeader_);
    }
    newButton_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    newButton_->setObjectName(QStringLiteral("newDocument"));
    BooksLock::mark(newButton_);
    // The tab is read at the click, so one button serves both cases: a new quote under Quotes,
    // otherwise a new document of the page's kind.
    newButton_->onClick = [this] {
        if (filters_.tab == "Quotes") store_.setSheet(EditorSheet{sheets::NewQuote{}});
        else store_.setSheet(EditorSheet{sheets::Document{kind_, std::nullopt}});
    };
    row->addWidget(newButton_);
    bar->setTrailing(trailing);
}

void DocumentsPage::buildFilterBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    if (kind_ == DocumentKind::invoice) {
        brandSelect_ = new ASelect(bar);
        brandSelect_->setObjectName(QStringLiteral("documentsBrandFilter"));
        brandSelect_->setAccessibleName(kelvo::tr("Brand"));
        brandSelect_->onPick = selectPick<std::string>([this](const std::string& brand) { setBrandFilter(brand); });
        row->addWidget(brandSelect_);
    }
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("documentsSearch"));
    search_->onEdited = [this](const QString& text) { setQuery(text.toStdString()); };
    row->addWidget(search_, 1);
    contactSelect_ = new ASelect(bar);
    contactSelect_->setObjectName(QStringLiteral("documentsContactFilter"));
    contactSelect_->setAccessibleName(kelvo::tr(kind_ == DocumentKind::invoice ? "Customer" : "Vendor"));
    contactSelect_->onPick =
        selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& contact) { setContactFilter(contact); });
    row->addWidget(contactSelect_);
    // Takes up the free width when the search field does not, which keeps what follows it at the
    // end of the bar. refresh() decides when it shows.
    barSpacer_ = new QWidget(bar);
    barSpacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(barSpacer_, 1);
    if (kind_ == DocumentKind::invoice) {
        recurringBar_ = new HeaderButton(HeaderButton::Kind::secondary, bar);
        recurringBar_->setObjectName(QStringLiteral("documentsRecurring"));
        recurringBar_->onClick = [this] { store_.setScreen(Screen::recurring); };
        row->addWidget(recurringBar_);
    }
}

// Collects what a row needs beyond its own data. The result points into the store's books and is
// meant for use at once, not to be kept across a change.
RowInputs DocumentsPage::rowInputs() const {
    RowInputs inputs;
    const Workspace& books = store_.workspace();
    inputs.books = &books;
    inputs.codes = taxCodesOf(books);
    inputs.today = store_.today();
    inputs.kind = kind_;
    inputs.tab = filters_.tab;
    inputs.brandFilter = filters_.brand;
    inputs.listWidth = DocumentsPageModel::listWidth(context().contentWidth(), selectedID_.has_value());
    inputs.selectedID = selectedID_;
    inputs.selectedRow = selectedRow_;
    const AppStore* store = &store_;
    // The three lookups answer with nothing when the id is unknown, leaving it to the row to show
    // something else or leave the place empty.
    inputs.contactName = [store](const Uuid& id) -> std::optional<std::string> {
        const Contact* contact = store->contact(id);
        return contact ? std::optional<std::string>(contact->name) : std::nullopt;
    };
    inputs.accountName = [store](const Uuid& id) -> std::optional<std::string> {
        const Account* account = store->account(id);
        return account ? std::optional<std::string>(account->displayName()) : std::nullopt;
    };
    inputs.agentName = [store](const Uuid& id) -> std::optional<std::string> {
        const ChangeSet* mark = store->agentMark(id);
        return mark ? std::optional<std::string>(mark->author.name) : std::nullopt;
    };
    return inputs;
}

// The order matters: the model is updated first, as everything below reads its result, and the tab
// must be settled before the header, summary and empty state use it.
void DocumentsPage::refresh() {
    const Workspace& books = store_.workspace();
    const double width = context().contentWidth();
    const bool selected = selectedID_.has_value();
    model_.update(store_.books(), store_.today(), filters_);
    // A document handed over (one a change in the activity log named) shows on its row: a tab
    // that does not list it (a paid invoice under Unpaid) gives way to All, then Quotes.
    while (handedTabs_ && selectedID_) {
        // Only document rows count; a recurring item's row never makes the handed document listed.
        const bool listed = std::ranges::any_of(model_.groups(), [this](const DocumentGroup& group) {
            return std::ranges::any_of(group.rows, [this](const GroupRow& row) {
                return row.document() && row.document()->document.id == *selectedID_;
            });
        });
        // For a paid invoice handed over under Unpaid, the count is 0 and it is not listed, so the
        // tab becomes All and the count 1. The next pass finds it and stops. Were it missing there
        // too, Quotes would be tried, the count would be 2 and the loop would end whether or not
        // it is listed.
        if (listed || *handedTabs_ >= 2) break;
        filters_.tab = *handedTabs_ == 0 ? "All" : "Quotes";
        handedTabs_ = *handedTabs_ + 1;
        // The groups must be rebuilt for the new tab before the next pass looks through them.
        model_.update(store_.books(), store_.today(), filters_);
    }
    // The search happens once. Without this, a tab picked later that does not list the selected
    // document would be left again at the next refresh.
    handedTabs_.reset();

    // Header.
    header()->setProps({kind_ == DocumentKind::invoice ? QString::fromUtf8(textKey("Invoices"))
                                                       : QString::fromUtf8(textKey("Bills")),
                        width >= 700, !store_.backStack().empty(), !store_.forwardStack().empty(), store_.isChatOpen()});
    Tabs::Props tabs;
    for (std::string_view key : DocumentsPageModel::tabs(kind_)) {
        const QString item = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        tabs.items.push_back(item);
        // The key is the item's identity and the label only what is shown, so the tab stored in
        // filters_ compares with plain keys such as Quotes in any language.
        tabs.labels[item] = DocumentsPageModel::tabLabel(kind_, key);
    }
    tabs.selection = QString::fromStdString(filters_.tab);
    tabs_->setProps(tabs);
    const QString recurring = DocumentsPageModel::recurringTitle(books, kind_);
    const bool compactRecurring = width < 960;
    // One of the two is null on each page, depending on its kind.
    for (HeaderButton* button : {recurringHeader_, recurringBar_}) {
        if (button)
            button->setProps({recurring, QStringLiteral("arrow.triangle.2.circlepath"), ColorRole::accent,
                              ColorRole::onAccent, compactRecurring, true});
    }
    newButton_->setProps({DocumentsPageModel::newTitle(kind_, filters_.tab), QStringLiteral("plus"), ColorRole::accent,
                          ColorRole::onAccent, false, true});

    // Filter bar.
    const bool narrow = width < 760;
    if (brandSelect_) {
        brandSelect_->setVisible(!books.brands.empty());
        brandSelect_->setProps({selectOptions(DocumentsPageModel::brandOptions(books)),
                                QVariant::fromValue(filters_.brand), QString::fromUtf8(textKey("Choose…")), std::nullopt,
                                false, 260, 1, 220});
    }
    // The query is written back into the field so that clearing it from the empty state empties
    // the field as well.
    search_->setProps({QString::fromStdString(filters_.query), QString::fromUtf8(DocumentsPageModel::searchPrompt(kind_)),
                       narrow, true});
    // At width 700 with no query the field does not stretch and the spacer takes the free width.
    // With a query typed at 700 both stretch and share it. At 1000 the field stretches alone and
    // the spacer is hidden.
    const bool searchStretches = !(narrow && filters_.query.empty());
    static_cast<QHBoxLayout*>(bar_->layout())->setStretchFactor(search_, searchStretches ? 1 : 0);
    barSpacer_->setVisible(!searchStretches || narrow);
    contactSelect_->setProps({selectOptions(DocumentsPageModel::contactOptions(books, kind_)),
                              QVariant::fromValue(filters_.contact), QString::fromUtf8(textKey("Choose…")), std::nullopt,
                              false, 260, 1, 260});

    // The list, or the empty state.
    const std::vector<DocumentGroup>& groups = model_.groups();
    const bool hasGroups = !groups.empty();
    // The list gets the query without the spaces around it, while the model was given it as typed.
    list_->setSearch(QString::fromStdString(filters_.query).trimmed());
    list_->setGroups(&groups);
    list_->setVisible(hasGroups);
    summary_->setVisible(hasGroups);
    emptyState_->setVisible(!hasGroups);
    if (hasGroups) {
        const DocumentsPageModel::Summary summary = DocumentsPageModel::summary(
            books, kind_, filters_.tab, model_.documents(), groups, store_.today(), model_.paidLast30Days());
        ListSummaryBar::Props bar;
        bar.figures = summary.figures;
        bar.currency = books.reporting;
        bar.trailing = summary.trailing;
        bar.contentWidth = width;
        summary_->setProps(std::move(bar));
    } else {
        // Kept in a member because the button is pressed later, when runEmptyAction() reads which
        // action was offered.
        empty_ = DocumentsPageModel::emptyState(books, kind_, filters_);
        if (empty_.noResults) {
            emptyState_->setProps(ActionEmptyState::noResults(empty_.title, empty_.message, [this] { setQuery({}); }));
        } else {
            ActionEmptyState::Props props{empty_.symbol, empty_.title, empty_.message, std::nullopt};
            // Without an action the props keep their empty optional. The last value passed below
            // is true for the two actions that open an editor sheet.
            if (empty_.action != DocumentsPageModel::EmptyState::Action::none)
                props.action = ActionEmptyState::Action{
                    empty_.actionTitle, empty_.actionSymbol, empty_.primary, [this] { runEmptyAction(); },
                    empty_.action == DocumentsPageModel::EmptyState::Action::newQuote ||
                        empty_.action == DocumentsPageModel::EmptyState::Action::newDocument};
            emptyState_->setProps(std::move(props));
        }
    }
    const bool replaces = DocumentsPageModel::panelReplacesList(width, selected);
    // A document's panel follows the keys where it would stand beside the list, in the room the
    // page asks for once a document is chosen.
    const PageRoom chosenRoom = DocumentsPageModel::room(true);
    // If the panel took the list's place, the first arrow key would hide the list being walked
    // through, so the choice then waits for more than a key move.
    list_->setChoiceFollowsKeys(!DocumentsPageModel::panelReplacesList(
        context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants), true));
    // Comes after the model's update, since the panel is given the order of the documents now
    // listed.
    refreshPanel(replaces);
    // A new selection can leave the groups as they were, yet the rows look different, so they are
    // painted again in any case.
    list_->viewport()->update();
}

// Acts on what the last refresh without groups stored in empty_.
void DocumentsPage::runEmptyAction() {
    switch (empty_.action) {
    case DocumentsPageModel::EmptyState::Action::clearSearch: setQuery({}); break;
    case DocumentsPageModel::EmptyState::Action::clearFilters:
        // Both fields are changed directly and followed by one request, where the setters would
        // ask for a refresh each.
        filters_.query.clear();
        filters_.contact.reset();
        requestRefresh();
        break;
    case DocumentsPageModel::EmptyState::Action::newQuote: store_.setSheet(EditorSheet{sheets::NewQuote{}}); break;
    case DocumentsPageModel::EmptyState::Action::newDocument:
        store_.setSheet(EditorSheet{sheets::Document{kind_, std::nullopt}});
        break;
    case DocumentsPageModel::EmptyState::Action::none: break;
    }
}

// Brings the panel in line with the selection: none, beside the list, or in its place.
void DocumentsPage::refreshPanel(bool replacesList) {
    const Workspace& books = store_.workspace();
    const BusinessDocument* document = nullptr;
    if (selectedID_) {
        // Looked up anew at each refresh, as a change to the books can move the document or remove
        // it.
        const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, *selectedID_);
        if (at) document = &books.documents[*at];
    }
    // The document is part of the test because a selected id without one would otherwise hide the
    // list and leave nothing in its place.
    const bool alone = replacesList && document;
    if (!document) {
        // Deleting a null pointer does nothing, and the QPointer turns null by itself once the
        // panel is gone. The selected id is left untouched.
        delete panel_.data();
        split_->setProps({400, 560, false});
        below_->show();
        aloneHost_->hide();
        return;
    }
    // A refresh for the same document keeps the panel, and with it whatever state its widgets
    // hold; only another document gets a new one.
    if (!panel_ || panel_->documentID() != document->id) {
        delete panel_.data();
        panel_ = new DocumentPanel(store_, context(), parts_, document->id);
        panel_->select = [this](const Uuid& id) { select(id); };
        panel_->close = [this] {
            // Closed from the keys (its Close, Escape), the panel gives them back to the list, on
            // the document's row, not to what follows the panel once it goes.
            if (panel_ && panel_->isAncestorOf(QApplication::focusWidget()))
                FocusKeeper::of(this)->giveBackSoon(FocusPlace::of(list_));
            // Comes after the focus is arranged, because clearing the selection is what leads to
            // the panel's deletion.
            select(std::nullopt);
        };
    }
    QWidget* host = alone ? aloneHost_ : panelHost_;
    // True for a new panel and when the page's width moves it between the two hosts. The same
    // panel is moved, not rebuilt, and it needs show() because setParent() hides a widget.
    if (panel_->parentWidget() != host) {
        panel_->setParent(host);
        host->layout()->addWidget(panel_);
        panel_->show();
    }
    panel_->setProps({model_.order(), alone});
    below_->setVisible(!alone);
    aloneHost_->setVisible(alone);
    // The split shows its panel side only while the document stands beside the list.
    split_->setProps({400, 560, !alone});
}

} // namespace kelvo

#include "moc_DocumentsPage.cpp"
