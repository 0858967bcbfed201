/*
 * Shows the design controls of a business or brand beside a live sample of its paper. What is
 * being viewed (tab, kind, state, language, page) lives in the form host, while the design itself
 * lives in the books and is changed through edit. A refresh runs from readBooks, which fills
 * record_ and paper_, through the controls and place to splitIfChanged. When the printed content
 * has changed, that queues a split, which fills parts_ for the page view, the switcher and the
 * full-size sheet. Callbacks read these shared members rather than copies, so their order of
 * registration matters.
 */
#include "app/views/paper/design/InvoiceDesignSettings.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/design/DesignParts.h"
#include "app/views/paper/design/SamplePaperView.h"
#include "app/views/paper/model/DesignTexts.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

constexpr int controlsWidth = 340;
constexpr int brandPickerWidth = 240;
// The size of an A4 page in points, before scaling: at a scale of 0.8 the page is 476 wide and
// 673.6 high.
constexpr double sheetWidth = 595;
constexpr double sheetHeight = 842;
// The tool row's fixed parts: the kind select, the full-size button and the gaps between.
constexpr int kindWidth = 170;
constexpr int toolButton = 28;

QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

// Adds up by hand what languageNote lays out, with its gaps of 4 and its small font, so a change
// there has to be made here too. It is calculated rather than asked of the widget because hintFits
// uses the result to decide whether the hint shows; measuring the note itself would make the
// answer depend on the last one.
int languageNoteWidth(const std::string& code, bool withHint) {
    const QFont font = Theme::uiSmall();
    int width = 14 + 4 + Painting::textWidth(font, text(nativeName(DesignTexts::titleLanguage(code))));
    if (withHint) width += 4 + Painting::textWidth(font, kelvo::tr("· change in Text"));
    return width;
}

} // namespace

// store and context are kept by reference and must outlive the page. The host is made before the
// controls, which bind to it while they are being built.
InvoiceDesignSettings::InvoiceDesignSettings(AppStore& store, ViewContext& context, Opening opening, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("invoiceDesignSettings"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // A negative page would become a huge index once cast to std::size_t. A page that is too large
    // is left to shownPage, as the number of pages is not known yet.
    opening.page = std::max(opening.page, 0);
    if (opening.language.empty()) opening.language = InvoiceDesign::defaultLanguage(store_.workspace());
    // Taken out before the opening is moved into the host, which also leaves false in the form, so
    // the wish for the full-size sheet is acted on once.
    const bool fullSize = std::exchange(opening.fullSize, false);
    host_ = new FormHost<Opening>(std::move(opening), this);
    // The record and the sample are read before any control reads them.
    host_->onRefresh(this, [this] { readBooks(); });

    content_ = new QWidget(this);
    auto* column = SettingsLayout::column(content_, 24);
    column->addWidget(header(content_));
    auto* body = new QWidget(content_);
    body_ = new QBoxLayout(QBoxLayout::LeftToRight, body);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(24);
    // The column sits in a row of its own, so that stacked its wrapping texts are measured at
    // its own width rather than the page's.
    side_ = new QWidget(body);
    auto* sideRow = SettingsLayout::row(side_, 0);
    QWidget* controlsColumn = controls(side_);
    controlsColumn->setFixedWidth(controlsWidth);
    sideRow->addWidget(controlsColumn, 0, Qt::AlignTop);
    sideRow->addStretch(1);
    body_->addWidget(side_, 0, Qt::AlignTop | Qt::AlignLeading);
    preview_ = preview(body);
    body_->addWidget(preview_, 1, Qt::AlignTop);
    column->addWidget(body);
    column_->addWidget(content_);
    host_->onRefresh(content_, [this] { place(); });
    // Last: a change of what the pages print splits them again.
    host_->onRefresh(this, [this] { splitIfChanged(); });

    // The books, the day, the room on screen and the settings state, which holds the brand picked,
    // can each change what is shown. The handlers only request a refresh, and the callbacks then
    // read everything anew.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
    connect(&store_, &AppStore::todayChanged, host_, &FormBindings::requestRefresh);
    connect(&context_, &ViewContext::changed, host_, &FormBindings::requestRefresh);
    store_.onStateChanged<SettingsState>(this, [this] { host_->requestRefresh(); });
    // The sheet opens once the page stands in its window, where it has a layer to open on.
    if (fullSize) QTimer::singleShot(0, this, [this] { openFullSize(); });
}

// The sheet hangs on the overlay layer, and its callbacks capture this page. It is closed here so
// that it does not stay open with a pointer to a page that is gone.
InvoiceDesignSettings::~InvoiceDesignSettings() {
    if (sheet_) {
        if (OverlayLayer* layer = OverlayLayer::of(sheet_)) layer->closeSheet(sheet_);
    }
}

// The single way from the controls to the books. It looks up the brand from the store rather than
// from record_, which is only as recent as the last refresh. The result of perform is dropped on
// purpose, so callers do not learn whether the change was saved.
void InvoiceDesignSettings::edit(const std::function<void(DesignValues&)>& body) {
    // The record is read afresh: a brand deleted meanwhile leaves the business to edit.
    const std::optional<Uuid> brandID =
        DesignRecord::of(store_.workspace(), store_.state<SettingsState>().invoiceDesignBrand).brandID();
    (void)store_.perform(QStringLiteral("Couldn’t save"),
                         [&](Workspace& books) { InvoiceDesign::apply(books, brandID, body); });
}

// Caps the wanted page at the last one there is: page 4 with two parts gives index 1. Before the
// first split there are no parts and the answer is 0, which is no valid index then, so callers
// check parts_ before using it.
int InvoiceDesignSettings::shownPage() const {
    if (parts_.empty()) return 0;
    return std::min(host_->form().page, static_cast<int>(parts_.size()) - 1);
}

void InvoiceDesignSettings::setTab(DesignTab tab) {
    host_->edit([tab](Opening& view) { view.tab = tab; });
}

void InvoiceDesignSettings::setKind(SampleKind kind) {
    host_->edit([kind](Opening& view) {
        view.kind = kind;
        // The new kind may not offer the state shown so far, so the state is passed through
        // shownState for that kind before it is stored. The page starts over because the new
        // sample may have fewer of them.
        view.state = DesignSample::shownState(kind, view.state);
        view.page = 0;
    });
}

void InvoiceDesignSettings::setState(SampleState state) {
    host_->edit([state](Opening& view) {
        view.state = state;
        view.page = 0;
    });
}

void InvoiceDesignSettings::setLanguage(std::string language) {
    host_->edit([&language](Opening& view) {
        view.language = std::move(language);
        view.page = 0;
    });
}

void InvoiceDesignSettings::setPage(int page) {
    // Without parts the last index would be -1, and std::clamp must not be given an upper bound
    // below the lower one. With three parts, asking for page 3 gives 2 and asking for -1 gives 0.
    const int last = std::max(static_cast<int>(parts_.size()) - 1, 0);
    host_->edit([page, last](Opening& view) { view.page = std::clamp(page, 0, last); });
}

// The width that counts is what a chat panel lying over the page leaves in sight, not the widget's
// own. Layout, scale and hint all use this value, so they change together.
double InvoiceDesignSettings::width() const {
    return InvoiceDesign::visiblePageWidth(context_.contentWidth(), context_.chatOverlap());
}

// Compares the tool row's parts with the width of the scaled page. The fixed parts come to 226, so
// at a scale of 0.8 the row of 476 leaves 250 for the note with its hint. The sums repeat the
// spacing set in preview and have to follow it.
bool InvoiceDesignSettings::hintFits() const {
    const double row = InvoiceDesign::previewScale(width()) * sheetWidth;
    return kindWidth + 8 + 4 + 8 + languageNoteWidth(language(), true) + 8 + toolButton <= row;
}

void InvoiceDesignSettings::readBooks() {
    // Holds on to the books for the whole method, and the same books go into the paper, so the
    // record, the sample and the page drawn from it belong to one state.
    const SharedBooks shared = store_.books();
    const Workspace& books = *shared;
    const Opening& view = host_->form();
    record_ = DesignRecord::of(books, store_.state<SettingsState>().invoiceDesignBrand);
    PaperRequest request;
    request.document = DesignSample::document(books, store_.today(), view.kind, view.state, view.language, record_.brandID());
    request.forPrint = true;
    // The placeholder customer is worded in the language of the sample, not in that of the app, as
    // it is printed on the page.
    request.sampleCustomer = DesignSample::printedWord(textKey("Sample customer"), view.language);
    request.request = DesignSample::requestTerm(view.kind);
    request.paper = PaperSize::a4;
    request.fillsPage = true;
    // Made anew at each refresh, so a change of colour or text shows at once; only the division
    // into pages waits for split.
    paper_ = HeldPaper::make(shared, request, store_.today());
}

// Switches between controls beside the preview and controls above it. Direction, stretch and
// alignment are set in both cases, since values left over from the other layout would otherwise
// stay in force.
void InvoiceDesignSettings::place() {
    const bool wide = InvoiceDesign::sideBySide(width());
    body_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body_->setStretchFactor(preview_, wide ? 1 : 0);
    body_->setAlignment(side_, wide ? Qt::AlignTop | Qt::AlignLeading : Qt::Alignment());
    // Beside a chat panel lying over the page, the page keeps to the room left in sight.
    const bool overlapped = context_.chatOverlap() > 0;
    // Rounded up so that the content never gets less than the width the scale was worked out for:
    // 700.2 becomes 701. Without an overlap the limit has to be lifted again, or the page would
    // stay narrow after the chat closes.
    content_->setMaximumWidth(overlapped ? static_cast<int>(std::ceil(width())) : QWIDGETSIZE_MAX);
    column_->setAlignment(content_, overlapped ? Qt::AlignLeading : Qt::Alignment());
}

void InvoiceDesignSettings::splitIfChanged() {
    const Opening& view = host_->form();
    const std::string key = DesignSample::previewKey(store_.workspace(), record_, view.kind, view.state, view.language);
    // Most refreshes do not alter what is printed, and this comparison keeps them from laying the
    // pages out again. It also ends the cycle in which a split edits the form, which may refresh
    // and lead back here.
    if (key == splitKey_) return;
    splitKey_ = key;
    split();
}

void InvoiceDesignSettings::split() {
    // Laying the pages out is the slow part: it runs once per key, after the refresh that changed
    // it, on the sample of the latest refresh; a newer key before it runs replaces it.
    if (splitQueued_) return;
    // Cleared at the start of the callback, so a key that changes while the split is at work can
    // queue another one.
    splitQueued_ = true;
    // With `this` as the context object, Qt drops the call if the page is destroyed before it
    // runs.
    QTimer::singleShot(0, this, [this] {
        splitQueued_ = false;
        if (!paper_) return;
        // Splits the request held by the paper on screen, so the parts match the sample that
        // setPaper receives along with them.
        parts_ = DocumentPDF::documentParts(*paper_->books, paper_->page->request(), store_.today());
        const int count = static_cast<int>(parts_.size());
        // Runs after parts_ is filled, so whatever reads the page next sees the new count. Index 4
        // with two parts goes back to 0, while index 1 with three parts stays.
        host_->edit([count](Opening& view) {
            if (view.page >= count) view.page = 0;
        });
    });
}

QWidget* InvoiceDesignSettings::header(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, 4);
    auto* top = new QWidget(block);
    QFont titleFont = Theme::system(20, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    const QString title = kelvo::tr("Invoice design");
    QBoxLayout* row = SettingsLayout::row(top, 12);
    row->addWidget(TextLabel::made(titleFont, ColorRole::textPrimary, title, top), 0, Qt::AlignLeading);
    row->addStretch(1);
    auto* select = new ASelect(top);
    select->setObjectName(QStringLiteral("designBrand"));
    select->setAccessibleName(kelvo::tr("Brand"));
    select->setFixedWidth(brandPickerWidth);
    // An empty value stands for the business itself and becomes no id; the others are parsed back
    // from the text of the brand's id. The choice is kept in the settings state, where readBooks
    // and edit both look it up, and the preview returns to its first page.
    select->onPick = selectPick<QString>([this](const QString& value) {
        const std::optional<Uuid> id = value.isEmpty() ? std::nullopt : Uuid::parse(value.toStdString());
        store_.editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = id; });
        host_->edit([](Opening& view) { view.page = 0; });
    });
    row->addWidget(select, 0, Qt::AlignVCenter);
    host_->onRefresh(select, [this, select, row, titleFont, title] {
        const Workspace& books = store_.workspace();
        // Books without brands show no brand picker; in a narrow room it goes under the title
        // rather than cut it short.
        const bool hasBrands = !books.brands.empty();
        select->setVisible(hasBrands);
        // A title 150 wide needs 150 + 12 + 240 = 402, so at 400 the picker moves below it and at
        // 402 it still fits beside it. The title is measured in the font it is drawn with.
        const bool stacked = hasBrands && Painting::textWidth(titleFont, title) + 12 + brandPickerWidth > width();
        row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        row->setSpacing(stacked ? 8 : 12);
        row->setAlignment(select, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
        std::vector<SelectOption<QString>> options;
        // The main brand gets no value of its own, which matches the empty selection used below
        // when the record has no brand.
        SelectOption<QString> main;
        main.label = kelvo::tr("%@ · main brand", books.name).toStdString();
        options.push_back(main);
        for (const Brand& brand : books.brands) {
            SelectOption<QString> option;
            option.value = QString::fromStdString(brand.id.toString());
            option.label = brand.name;
            options.push_back(std::move(option));
        }
        ASelect::Props props;
        props.options = selectOptions(options);
        // Follows record_ and not the stored id, so after a brand has been deleted the picker
        // shows what the page is really editing.
        props.selection = record_.brand ? QString::fromStdString(record_.brand->id.toString()) : QString();
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.listWidth = 260;
        props.lines = 1;
        select->setProps(props);
    });
    column->addWidget(top);
    TextLabel* subtitle = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), block, true);
    column->addWidget(subtitle);
    host_->onRefresh(subtitle, [this, subtitle] {
        subtitle->setText(kelvo::tr("How invoices from %@ look. Each brand can have its own.", record_.name));
    });
    return block;
}

QWidget* InvoiceDesignSettings::controls(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, 20);
    const std::vector<QString> labels{kelvo::tr("Look"), kelvo::tr("Layout"), kelvo::tr("Text")};
    ASegmented* tabs = host_->bind(DesignParts::segmented(labels, false, block), [labels](const Opening& view) {
        // The tab doubles as an index here and in onPick, so the labels must stand in the order of
        // the DesignTab enumerators.
        return ASegmented::Props{labels, static_cast<std::size_t>(view.tab), false};
    });
    tabs->setObjectName(QStringLiteral("designTabs"));
    tabs->onPick = [this](std::size_t index) { setTab(static_cast<DesignTab>(index)); };
    column->addWidget(tabs);
    // The three tabs are made once; the one chosen shows.
    const std::pair<DesignTab, QWidget*> made[] = {
        {DesignTab::look, lookTab(block)}, {DesignTab::layout, layoutTab(block)}, {DesignTab::text, textTab(block)}};
    for (const auto& [tab, widget] : made) {
        column->addWidget(widget);
        // The tabs not chosen are hidden rather than destroyed, so their fields keep cursor and
        // scroll position and go on being refreshed.
        host_->onRefresh(widget, [this, tab, widget] { widget->setVisible(host_->form().tab == tab); });
    }
    column->addStretch(1);
    return block;
}

QWidget* InvoiceDesignSettings::languageNote(QWidget* parent) {
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("designLanguageNote"));
    auto* row = SettingsLayout::row(note, 4);
    row->addWidget(new SymbolIcon(QStringLiteral("character.bubble"), 11, ColorRole::textTertiary,
                                  Icons::Weight::regular, note));
    TextLabel* name = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), note);
    row->addWidget(name);
    TextLabel* hint = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("· change in Text"), note);
    hint->setObjectName(QStringLiteral("designLanguageHint"));
    row->addWidget(hint);
    // The tooltip carries the same words as the hint, so they can still be found when the row is
    // too narrow to show it.
    note->setToolTip(kelvo::tr("· change in Text"));
    host_->onRefresh(note, [this, name, hint] {
        name->setText(text(nativeName(DesignTexts::titleLanguage(language()))));
        hint->setVisible(hintFits());
    });
    return note;
}

// Builds the tool row, the state row, the page and the caption once; the refreshes then fill them
// from the view, record_ and parts_. Handlers go through the setters, so a new kind or state also
// resets the page.
QWidget* InvoiceDesignSettings::preview(QWidget* parent) {
    auto* card = new SettingsCard(SettingsCard::Look{}, parent);
    card->setObjectName(QStringLiteral("designPreview"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);

    // The tool row: the kind, the language, the full-size button.
    auto* tools = new QWidget(card);
    auto* toolRow = SettingsLayout::row(tools, 8);
    std::vector<SelectOption<int>> kindOptions;
    for (const SampleKind kind : DesignSample::kinds()) {
        SelectOption<int> option;
        option.value = static_cast<int>(kind);
        option.label = kelvo::tr(DesignSample::kindLabel(kind)).toStdString();
        kindOptions.push_back(std::move(option));
    }
    auto* kinds = host_->bind(new ASelect(tools), [kindOptions](const Opening& view) {
        ASelect::Props props;
        props.options = selectOptions(kindOptions);
        props.selection = static_cast<int>(view.kind);
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.listWidth = 200;
        props.lines = 1;
        return props;
    });
    kinds->setObjectName(QStringLiteral("sampleKind"));
    kinds->setAccessibleName(kelvo::tr("Sample"));
    kinds->setFixedWidth(kindWidth);
    // The kind travels through the select as an int and is cast back here; the values come from
    // kindOptions, which was made from the same enumerators.
    kinds->onPick = selectPick<int>([this](const int& value) { setKind(static_cast<SampleKind>(value)); });
    toolRow->addWidget(kinds);
    toolRow->addStretch(1);
    toolRow->addSpacing(4);
    toolRow->addWidget(languageNote(tools));
    auto* full = new StyledButton(tools);
    full->setObjectName(QStringLiteral("sampleFullSize"));
    full->setProps({QString(), false, false, true, QStringLiteral("arrow.up.left.and.arrow.down.right")});
    full->setFixedWidth(toolButton);
    iconHelp(full, kelvo::tr("Full size"));
    full->onClick = [this] { openFullSize(); };
    toolRow->addWidget(full);
    column->addWidget(tools, 0, Qt::AlignHCenter);

    // The state row, for invoices and plans.
    ASegmented* states = DesignParts::segmented({}, true, card);
    states->setObjectName(QStringLiteral("sampleState"));
    states->onPick = [this](std::size_t index) {
        // The offered states are asked for again at the click, because the kind may have changed
        // since the control was made; the index means something only within the list of the
        // current kind.
        const std::vector<SampleState>& offered = DesignSample::offeredStates(host_->form().kind);
        if (index < offered.size()) setState(offered[index]);
    };
    column->addWidget(states, 0, Qt::AlignHCenter);
    host_->onRefresh(states, [this, states] {
        const Opening& view = host_->form();
        const std::vector<SampleState>& offered = DesignSample::offeredStates(view.kind);
        states->setVisible(!offered.empty());
        // A kind without states hides the row and stops here, as there would be nothing to select.
        if (offered.empty()) return;
        std::vector<QString> labels;
        for (const SampleState state : offered) labels.push_back(kelvo::tr(DesignSample::stateLabel(state)));
        const auto at = std::find(offered.begin(), offered.end(), DesignSample::shownState(view.kind, view.state));
        states->setProps({labels, static_cast<std::size_t>(at - offered.begin()), true});
    });

    // The page.
    auto* page = new SamplePaperView(card);
    page->setObjectName(QStringLiteral("samplePage"));
    column->addWidget(page, 0, Qt::AlignHCenter);
    // Without parts the page gets no part, which stands for the whole document until the first
    // split is done. Checking parts_ first also keeps index 0 from being read out of an empty
    // vector.
    host_->onRefresh(page, [this, page] {
        const std::optional<PagePart> part =
            parts_.empty() ? std::nullopt : std::optional<PagePart>(parts_[static_cast<std::size_t>(shownPage())]);
        page->setPaper(paper_, part, InvoiceDesign::previewScale(width()), 3, true, sheetHeight);
    });

    // The caption and the page switcher, shown for two pages or more.
    auto* caption = new QWidget(card);
    auto* captionRow = SettingsLayout::row(caption, 6);
    captionRow->addWidget(
        TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Sample invoice · A4"), caption));
    captionRow->addStretch(1);
    auto* switcher = new QWidget(caption);
    auto* switcherRow = SettingsLayout::row(switcher, 6);
    auto* back = new SymbolButton(QStringLiteral("chevron.backward"), 20, 11, Icons::Weight::regular, switcher);
    back->setObjectName(QStringLiteral("samplePageBack"));
    iconHelp(back, kelvo::tr("Previous page"));
    // Steps from the page shown and not from the stored one, which may lie beyond the end. setPage
    // keeps the result in range.
    back->onClick = [this] { setPage(shownPage() - 1); };
    auto* number = TextLabel::made(Theme::amount(11), ColorRole::textSecondary, QString(), switcher);
    number->keepLeading();
    auto* forward = new SymbolButton(QStringLiteral("chevron.forward"), 20, 11, Icons::Weight::regular, switcher);
    forward->setObjectName(QStringLiteral("samplePageForward"));
    iconHelp(forward, kelvo::tr("Next page"));
    forward->onClick = [this] { setPage(shownPage() + 1); };
    switcherRow->addWidget(back);
    switcherRow->addWidget(number);
    switcherRow->addWidget(forward);
    captionRow->addWidget(switcher);
    host_->onRefresh(switcher, [this, switcher, back, number, forward] {
        switcher->setVisible(parts_.size() >= 2);
        const int shown = shownPage();
        // With three parts and index 1 shown, last is 2, both buttons work and the label reads
        // "2/3". Without parts last is -1, so the forward button is off as well, and the switcher
        // is hidden.
        const int last = static_cast<int>(parts_.size()) - 1;
        back->setEnabled(shown > 0);
        back->setRole(shown > 0 ? ColorRole::textSecondary : ColorRole::textTertiary);
        forward->setEnabled(shown < last);
        forward->setRole(shown < last ? ColorRole::textSecondary : ColorRole::textTertiary);
        // "1/2": page numbers are counts, in the number style's digits.
        number->setText(QString::fromStdString(L10n::number(shown + 1)) + QStringLiteral("/") +
                        QString::fromStdString(L10n::number(static_cast<std::int64_t>(parts_.size()))));
    });
    column->addWidget(caption, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // The tool row and the caption are as wide as the page at its scale.
    host_->onRefresh(card, [this, tools, caption] {
        // Cut down to whole pixels: at a scale of 0.75 the 446.25 become 446, so the rows do not
        // stick out past the page.
        const int rowWidth = static_cast<int>(InvoiceDesign::previewScale(width()) * sheetWidth);
        tools->setFixedWidth(rowWidth);
        caption->setFixedWidth(rowWidth);
    });
    return card;
}

// Does nothing when a sheet is already open or when the page does not yet stand on a layer. The
// layer is looked up before the sheet is built, so no sheet is left behind without an owner.
void InvoiceDesignSettings::openFullSize() {
    if (sheet_) return;
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) return;
    QWidget* sheet = fullSizeSheet();
    sheet_ = sheet;
    layer->openSheet(sheet, [this] { closeFullSize(); });
}

void InvoiceDesignSettings::closeFullSize() {
    if (!sheet_) return;
    if (OverlayLayer* layer = OverlayLayer::of(sheet_)) layer->closeSheet(sheet_);
    // Cleared so that openFullSize can open a new sheet; the early return above makes a second
    // close harmless.
    sheet_ = nullptr;
}

// Builds the sheet without a parent for openFullSize to hand to the layer. It reads the same
// paper_ and parts_ as the preview, so edits and new splits reach an open sheet too.
QWidget* InvoiceDesignSettings::fullSizeSheet() {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("sampleSheet"));
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget;
    auto* pageColumn = SettingsLayout::column(pages, 16);
    auto* footer = new SheetFooter(
        {{QStringLiteral("sampleSheetDone"), SheetFooter::Side::trailing, [this] { closeFullSize(); }}});
    footer->setProps({{{TextKey("Done")}}});
    auto* scaffold = new SheetScaffold(pages, footer, sheet);
    scaffold->setProps({QString::fromUtf8(textKey("Sample invoice")), std::nullopt, 680, true});
    outer->addWidget(scaffold);

    // One page per part (the whole document before the first split), remade with the parts;
    // bound while the sheet lives.
    auto shown = std::make_shared<std::vector<SamplePaperView*>>();
    // The list of views is shared through a pointer because it has to outlive this method and keep
    // its contents from one refresh to the next.
    host_->onRefresh(sheet, [this, pages, pageColumn, shown] {
        const std::size_t count = std::max<std::size_t>(parts_.size(), 1);
        // Going from two parts to three replaces both views with three new ones, while a change
        // that keeps the count reuses them and only sets their paper. deleteLater puts the
        // deletion off until control is back in the event loop, so no view vanishes in the middle
        // of a refresh.
        if (shown->size() != count) {
            for (SamplePaperView* view : *shown) view->deleteLater();
            shown->clear();
            for (std::size_t at = 0; at < count; ++at) {
                auto* view = new SamplePaperView(pages);
                pageColumn->addWidget(view, 0, Qt::AlignHCenter);
                shown->push_back(view);
            }
        }
        for (std::size_t at = 0; at < count; ++at) {
            // count is at least 1 even without parts, so the single view then gets no part, and
            // parts_ is indexed only when it has entries.
            const std::optional<PagePart> part = parts_.empty() ? std::nullopt : std::optional<PagePart>(parts_[at]);
            (*shown)[at]->setPaper(paper_, part, 1, 0, true, sheetHeight);
        }
    });
    return sheet;
}

} // namespace kelvo
