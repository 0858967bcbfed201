#include "app/views/paper/design/InvoiceDesignSettings.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/model/Layout.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/design/DesignParts.h"
#include "app/views/paper/design/SamplePaperView.h"
#include "app/views/paper/model/DesignTexts.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

constexpr int controlsWidth = 340;
constexpr int brandPickerWidth = 240;
constexpr double sheetWidth = 595;
constexpr double sheetHeight = 842;
// The tool row's fixed parts: the kind select, the full-size button and the gaps between.
constexpr int kindWidth = 170;
constexpr int toolButton = 28;

QString text(std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); }

int languageNoteWidth(const std::string& code, bool withHint) {
    const QFont font = Theme::uiSmall();
    int width = 14 + 4 + Painting::textWidth(font, text(nativeName(DesignTexts::titleLanguage(code))));
    if (withHint) width += 4 + Painting::textWidth(font, kelvo::tr("· change in Text"));
    return width;
}

} // namespace

InvoiceDesignSettings::InvoiceDesignSettings(AppStore& store, ViewContext& context, Opening opening, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), tab_(opening.tab), kind_(opening.kind), state_(opening.state),
      language_(std::move(opening.language)), page_(std::max(opening.page, 0)),
      column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("invoiceDesignSettings"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    if (language_.empty()) language_ = InvoiceDesign::defaultLanguage(store_.workspace());
    connect(&store_, &AppStore::workspaceChanged, this, &InvoiceDesignSettings::requestRefresh);
    connect(&store_, &AppStore::todayChanged, this, &InvoiceDesignSettings::requestRefresh);
    connect(&context_, &ViewContext::changed, this, &InvoiceDesignSettings::requestRefresh);
    store_.onStateChanged<SettingsState>(this, [this] { requestRefresh(); });
    refresh();
    // The sheet opens once the page stands in its window, where it has a layer to open on.
    if (opening.fullSize) QTimer::singleShot(0, this, [this] { openFullSize(); });
}

InvoiceDesignSettings::~InvoiceDesignSettings() {
    if (sheet_) {
        if (OverlayLayer* layer = OverlayLayer::of(sheet_)) layer->closeSheet(sheet_);
    }
}

void InvoiceDesignSettings::edit(const std::function<void(DesignValues&)>& body) {
    // The record is read afresh: a brand deleted meanwhile leaves the business to edit.
    const std::optional<Uuid> brandID =
        DesignRecord::of(store_.workspace(), store_.state<SettingsState>().invoiceDesignBrand).brandID();
    (void)store_.perform(QStringLiteral("Couldn’t save"),
                         [&](Workspace& books) { InvoiceDesign::apply(books, brandID, body); });
}

int InvoiceDesignSettings::shownPage() const {
    if (parts_.empty()) return 0;
    return std::min(page_, static_cast<int>(parts_.size()) - 1);
}

void InvoiceDesignSettings::setTab(DesignTab tab) {
    tab_ = tab;
    requestRefresh();
}

void InvoiceDesignSettings::setKind(SampleKind kind) {
    kind_ = kind;
    state_ = DesignSample::shownState(kind, state_);
    page_ = 0;
    requestRefresh();
}

void InvoiceDesignSettings::setState(SampleState state) {
    state_ = state;
    page_ = 0;
    requestRefresh();
}

void InvoiceDesignSettings::setLanguage(std::string language) {
    language_ = std::move(language);
    page_ = 0;
    requestRefresh();
}

void InvoiceDesignSettings::setPage(int page) {
    const int last = std::max(static_cast<int>(parts_.size()) - 1, 0);
    page_ = std::clamp(page, 0, last);
    requestRefresh();
}

double InvoiceDesignSettings::width() const {
    return InvoiceDesign::visiblePageWidth(context_.contentWidth(), context_.chatOverlap());
}

bool InvoiceDesignSettings::hintFits() const {
    const double row = InvoiceDesign::previewScale(width()) * sheetWidth;
    return kindWidth + 8 + 4 + 8 + languageNoteWidth(language_, true) + 8 + toolButton <= row;
}

void InvoiceDesignSettings::requestRefresh() {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshQueued_ = false;
        refresh();
    });
}

std::string InvoiceDesignSettings::structure() const {
    // What changes the controls built, not only what they show.
    std::string key;
    key += std::to_string(static_cast<int>(tab_));
    key += store_.workspace().brands.empty() ? "-" : "b";
    key += InvoiceDesign::sideBySide(width()) ? "w" : "n";
    key += std::to_string(static_cast<int>(kind_));
    key += parts_.size() >= 2 ? "p" : "1";
    key += hintFits() ? "h" : "-";
    key += '|' + std::to_string(static_cast<int>(InvoiceDesign::previewScale(width()) * 1000));
    key += '|' + std::to_string(static_cast<int>(width()));
    key += '|' + language_;
    return key;
}

void InvoiceDesignSettings::refresh() {
    const Workspace& books = store_.workspace();
    record_ = DesignRecord::of(books, store_.state<SettingsState>().invoiceDesignBrand);
    PaperRequest request;
    request.document = DesignSample::document(books, store_.today(), kind_, state_, language_, record_.brandID());
    request.forPrint = true;
    request.sampleCustomer = DesignSample::printedWord(textKey("Sample customer"), language_);
    request.request = DesignSample::requestTerm(kind_);
    request.paper = PaperSize::a4;
    request.fillsPage = true;
    paper_ = HeldPaper::make(books, request, store_.today());

    const std::string shape = structure();
    if (shape != built_) {
        built_ = shape;
        rebuild();
    }
    for (const std::function<void()>& update : updaters_) update();
    for (const std::function<void()>& update : sheetUpdaters_) update();

    const std::string key = DesignSample::previewKey(books, record_, kind_, state_, language_);
    if (key != splitKey_) {
        splitKey_ = key;
        split();
    }
}

void InvoiceDesignSettings::split() {
    // Laying the pages out is the slow part: it runs once per key, after the redraw that changed
    // it, on the sample of the latest redraw; a newer key before it runs replaces it.
    if (splitQueued_) return;
    splitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        splitQueued_ = false;
        if (!paper_) return;
        parts_ = DocumentPDF::documentParts(paper_->books, paper_->page->request(), store_.today());
        if (page_ >= static_cast<int>(parts_.size())) page_ = 0;
        refresh();
    });
}

void InvoiceDesignSettings::rebuild() {
    updaters_.clear();
    if (content_) {
        content_->hide();
        column_->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = SettingsLayout::column(content_, 24);
    column->addWidget(header(content_));
    auto* body = new QWidget(content_);
    const bool wide = InvoiceDesign::sideBySide(width());
    auto* layout = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    QWidget* side = controls(body);
    side->setFixedWidth(controlsWidth);
    if (wide) {
        layout->addWidget(side, 0, Qt::AlignTop | Qt::AlignLeading);
    } else {
        // Stacked, the column sits in a row of its own, so its wrapping texts are measured at
        // its own width rather than the page's.
        auto* line = new QWidget(body);
        auto* row = SettingsLayout::row(line, 0);
        side->setParent(line);
        row->addWidget(side);
        row->addStretch(1);
        layout->addWidget(line);
    }
    layout->addWidget(preview(body), wide ? 1 : 0, Qt::AlignTop);
    column->addWidget(body);
    // Beside a chat panel lying over the page, the page keeps to the room left in sight.
    if (context_.chatOverlap() > 0) {
        content_->setMaximumWidth(static_cast<int>(std::ceil(width())));
        column_->addWidget(content_, 0, Qt::AlignLeading);
    } else {
        column_->addWidget(content_);
    }
}

QWidget* InvoiceDesignSettings::header(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, 4);
    auto* top = new QWidget(block);
    QFont titleFont = Theme::system(20, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    const QString title = kelvo::tr("Invoice design");
    const bool hasBrands = !store_.workspace().brands.empty();
    // In a narrow room the brand picker goes under the title rather than cut it short.
    const bool stacked = hasBrands && Painting::textWidth(titleFont, title) + 12 + brandPickerWidth > width();
    QBoxLayout* row = nullptr;
    if (stacked) {
        row = SettingsLayout::column(top, 8);
    } else {
        row = SettingsLayout::row(top, 12);
    }
    row->addWidget(TextLabel::made(titleFont, ColorRole::textPrimary, title, top), 0, Qt::AlignLeading);
    if (!stacked) row->addStretch(1);
    if (hasBrands) {
        auto* select = new ASelect(top);
        select->setObjectName(QStringLiteral("designBrand"));
        select->setFixedWidth(brandPickerWidth);
        select->onPick = selectPick<QString>([this](const QString& value) {
            const std::optional<Uuid> id = value.isEmpty() ? std::nullopt : Uuid::parse(value.toStdString());
            page_ = 0;
            store_.editState<SettingsState>([&](SettingsState& state) { state.invoiceDesignBrand = id; });
            requestRefresh();
        });
        row->addWidget(select, 0, stacked ? Qt::AlignLeading : Qt::AlignVCenter);
        updaters_.push_back([this, select] {
            const Workspace& books = store_.workspace();
            std::vector<SelectOption<QString>> options;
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
            props.selection = record_.brand ? QString::fromStdString(record_.brand->id.toString()) : QString();
            props.placeholder = QString::fromUtf8(textKey("Choose…"));
            props.listWidth = 260;
            props.lines = 1;
            select->setProps(props);
        });
    }
    column->addWidget(top);
    TextLabel* subtitle = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), block, true);
    column->addWidget(subtitle);
    updaters_.push_back([this, subtitle] {
        subtitle->setText(kelvo::tr("How invoices from %@ look. Each brand can have its own.", record_.name));
    });
    return block;
}

QWidget* InvoiceDesignSettings::controls(QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, 20);
    ASegmented* tabs = DesignParts::segmented(
        {kelvo::tr("Look"), kelvo::tr("Layout"), kelvo::tr("Text")}, false, block);
    tabs->setObjectName(QStringLiteral("designTabs"));
    tabs->setProps({{kelvo::tr("Look"), kelvo::tr("Layout"), kelvo::tr("Text")},
                    static_cast<std::size_t>(tab_), false});
    tabs->onPick = [this](std::size_t index) { setTab(static_cast<DesignTab>(index)); };
    column->addWidget(tabs);
    switch (tab_) {
    case DesignTab::look: column->addWidget(lookTab(block)); break;
    case DesignTab::layout: column->addWidget(layoutTab(block)); break;
    case DesignTab::text: column->addWidget(textTab(block)); break;
    }
    column->addStretch(1);
    return block;
}

QWidget* InvoiceDesignSettings::languageNote(bool withHint, QWidget* parent) {
    auto* note = new QWidget(parent);
    note->setObjectName(QStringLiteral("designLanguageNote"));
    auto* row = SettingsLayout::row(note, 4);
    row->addWidget(new SymbolIcon(QStringLiteral("character.bubble"), 11, ColorRole::textTertiary,
                                  Icons::Weight::regular, note));
    row->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary,
                                   text(nativeName(DesignTexts::titleLanguage(language_))), note));
    if (withHint)
        row->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("· change in Text"), note));
    note->setToolTip(kelvo::tr("· change in Text"));
    return note;
}

QWidget* InvoiceDesignSettings::preview(QWidget* parent) {
    auto* card = new SettingsCard(SettingsCard::Look{}, parent);
    card->setObjectName(QStringLiteral("designPreview"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    const double scale = InvoiceDesign::previewScale(width());
    const int rowWidth = static_cast<int>(scale * sheetWidth);

    // The tool row: the kind, the language, the full-size button.
    auto* tools = new QWidget(card);
    tools->setFixedWidth(rowWidth);
    auto* toolRow = SettingsLayout::row(tools, 8);
    auto* kinds = new ASelect(tools);
    kinds->setObjectName(QStringLiteral("sampleKind"));
    kinds->setFixedWidth(kindWidth);
    {
        std::vector<SelectOption<int>> options;
        for (const SampleKind kind : DesignSample::kinds()) {
            SelectOption<int> option;
            option.value = static_cast<int>(kind);
            option.label = kelvo::tr(DesignSample::kindLabel(kind)).toStdString();
            options.push_back(std::move(option));
        }
        ASelect::Props props;
        props.options = selectOptions(options);
        props.selection = static_cast<int>(kind_);
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.listWidth = 200;
        props.lines = 1;
        kinds->setProps(props);
    }
    kinds->onPick = selectPick<int>([this](const int& value) { setKind(static_cast<SampleKind>(value)); });
    toolRow->addWidget(kinds);
    toolRow->addStretch(1);
    toolRow->addSpacing(4);
    toolRow->addWidget(languageNote(hintFits(), tools));
    auto* full = new StyledButton(tools);
    full->setObjectName(QStringLiteral("sampleFullSize"));
    full->setProps({QString(), false, false, true, QStringLiteral("arrow.up.left.and.arrow.down.right")});
    full->setFixedWidth(toolButton);
    iconHelp(full, kelvo::tr("Full size"));
    full->onClick = [this] { openFullSize(); };
    toolRow->addWidget(full);
    column->addWidget(tools, 0, Qt::AlignHCenter);

    // The state row, for invoices and plans.
    const std::vector<SampleState>& offered = DesignSample::offeredStates(kind_);
    if (!offered.empty()) {
        std::vector<QString> labels;
        for (const SampleState state : offered) labels.push_back(kelvo::tr(DesignSample::stateLabel(state)));
        ASegmented* states = DesignParts::segmented(labels, true, card);
        states->setObjectName(QStringLiteral("sampleState"));
        states->onPick = [this, offered](std::size_t index) {
            if (index < offered.size()) setState(offered[index]);
        };
        column->addWidget(states, 0, Qt::AlignHCenter);
        updaters_.push_back([this, states, labels, offered] {
            const SampleState shown = DesignSample::shownState(kind_, state_);
            const auto at = std::find(offered.begin(), offered.end(), shown);
            states->setProps({labels, static_cast<std::size_t>(at - offered.begin()), true});
        });
    }

    // The page.
    auto* page = new SamplePaperView(card);
    page->setObjectName(QStringLiteral("samplePage"));
    column->addWidget(page, 0, Qt::AlignHCenter);
    updaters_.push_back([this, page, scale] {
        const std::optional<PagePart> part =
            parts_.empty() ? std::nullopt : std::optional<PagePart>(parts_[static_cast<std::size_t>(shownPage())]);
        page->setPaper(paper_, part, scale, 3, true, sheetHeight);
    });

    // The caption and the page switcher.
    auto* caption = new QWidget(card);
    caption->setFixedWidth(rowWidth);
    auto* captionRow = SettingsLayout::row(caption, 6);
    captionRow->addWidget(
        TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Sample invoice · A4"), caption));
    captionRow->addStretch(1);
    if (parts_.size() >= 2) {
        auto* back = new SymbolButton(QStringLiteral("chevron.backward"), 20, 11, Icons::Weight::regular, caption);
        back->setObjectName(QStringLiteral("samplePageBack"));
        iconHelp(back, kelvo::tr("Previous page"));
        back->onClick = [this] { setPage(shownPage() - 1); };
        auto* number = TextLabel::made(Theme::amount(11), ColorRole::textSecondary, QString(), caption);
        number->keepLeading();
        auto* forward = new SymbolButton(QStringLiteral("chevron.forward"), 20, 11, Icons::Weight::regular, caption);
        forward->setObjectName(QStringLiteral("samplePageForward"));
        iconHelp(forward, kelvo::tr("Next page"));
        forward->onClick = [this] { setPage(shownPage() + 1); };
        captionRow->addWidget(back);
        captionRow->addWidget(number);
        captionRow->addWidget(forward);
        updaters_.push_back([this, back, number, forward] {
            const int shown = shownPage();
            const int last = static_cast<int>(parts_.size()) - 1;
            back->setEnabled(shown > 0);
            back->setRole(shown > 0 ? ColorRole::textSecondary : ColorRole::textTertiary);
            forward->setEnabled(shown < last);
            forward->setRole(shown < last ? ColorRole::textSecondary : ColorRole::textTertiary);
            // "1/2": page numbers are counts, in the interface's digits.
            number->setText(QString::fromStdString(L10n::number(shown + 1)) + QStringLiteral("/") +
                            QString::fromStdString(L10n::number(static_cast<std::int64_t>(parts_.size()))));
        });
    }
    column->addWidget(caption, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return card;
}

void InvoiceDesignSettings::openFullSize() {
    if (sheet_) return;
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) return;
    QWidget* sheet = fullSizeSheet();
    sheet_ = sheet;
    layer->openSheet(sheet);
}

void InvoiceDesignSettings::closeFullSize() {
    sheetUpdaters_.clear();
    if (!sheet_) return;
    if (OverlayLayer* layer = OverlayLayer::of(sheet_)) layer->closeSheet(sheet_);
    sheet_ = nullptr;
}

QWidget* InvoiceDesignSettings::fullSizeSheet() {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("sampleSheet"));
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget;
    auto* pageColumn = SettingsLayout::column(pages, 16);
    auto* footer = new QWidget;
    auto* footerRow = SettingsLayout::row(footer, 8);
    footerRow->addStretch(1);
    auto* done = new StyledButton(footer);
    done->setObjectName(QStringLiteral("sampleSheetDone"));
    done->setProps({QString::fromUtf8(textKey("Done"))});
    done->onClick = [this] { closeFullSize(); };
    footerRow->addWidget(done);
    auto* scaffold = new SheetScaffold(pages, footer, sheet);
    scaffold->setProps({QString::fromUtf8(textKey("Sample invoice")), std::nullopt, 680, false, std::nullopt, true});
    outer->addWidget(scaffold);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { closeFullSize(); });

    // One page per part (the whole document before the first split), remade with the parts.
    auto shown = std::make_shared<std::vector<SamplePaperView*>>();
    sheetUpdaters_.clear();
    sheetUpdaters_.push_back([this, pages, pageColumn, shown] {
        const std::size_t count = std::max<std::size_t>(parts_.size(), 1);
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
            const std::optional<PagePart> part = parts_.empty() ? std::nullopt : std::optional<PagePart>(parts_[at]);
            (*shown)[at]->setPaper(paper_, part, 1, 0, true, sheetHeight);
        }
    });
    for (const std::function<void()>& update : sheetUpdaters_) update();
    return sheet;
}

} // namespace kelvo
