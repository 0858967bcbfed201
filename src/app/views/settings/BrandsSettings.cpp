/*
 * Builds the brands page and keeps its rows in step with the books. `refresh()` computes the rows
 * and stores them in `rows_`, `list()` turns them into one card, and `rowButton()` lays out each
 * row for the current `narrow_`. The card is built anew when the rows differ or when the width in
 * sight crosses `narrowRows`. Row clicks, "Add brand" and a request left in `SettingsState` by
 * another screen lead to `edit()`, which puts one sheet at a time on the window's overlay layer.
 * The main row goes to the business settings instead.
 */
#include "app/views/settings/BrandsSettings.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/logo/BrandLogoThumb.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/BrandSheet.h"
#include "core/books/WorkspaceCore.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// The badge after the business's name.
QWidget* mainBadge(QWidget* parent) {
    auto* badge = new SettingsCard(SettingsCard::Look{ColorRole::bgActive, 1, std::nullopt, 1, 0, 4}, parent);
    auto* inside = row(badge, 0);
    inside->setContentsMargins(6, 2, 6, 2);
    inside->addWidget(text(kelvo::tr("Main · from Business"), Theme::system(10.5, QFont::Medium),
                           ColorRole::textSecondary, false, badge));
    return badge;
}

} // namespace

// The holder and both notes must exist before `refresh()` runs at the end, since it writes to them
// without a null check.
BrandsSettings::BrandsSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("brandsSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Brands"),
                                      kelvo::tr("Products or services you sell under their own name. Each brand has its "
                                                "own logo, invoice design, numbers and bank details; the company behind "
                                                "them stays the same."),
                                      this));

    // The holder has a layout of its own, so the card can be swapped without touching the note
    // below it or the page's order of items.
    auto* listBlock = new QWidget(this);
    auto* listColumn = column(listBlock, 8);
    listHolder_ = new QWidget(listBlock);
    column(listHolder_, 0);
    listColumn->addWidget(listHolder_);
    // Stays empty until `refresh()` writes it, because the text contains the business's name.
    mainNote_ = text(QString(), Theme::uiSmall(), ColorRole::textTertiary, true, listBlock);
    listColumn->addWidget(mainNote_);
    addItem(listBlock);

    auto* addLine = new QWidget(this);
    auto* addRow = row(addLine, 12);
    auto* add = SettingsControls::button(kelvo::tr("Add brand"), QStringLiteral("plus"), [this] { addBrand(); }, false,
                                         false, addLine);
    add->setObjectName(QStringLiteral("addBrand"));
    BooksLock::mark(add);
    addRow->addWidget(add, 0, Qt::AlignTop);
    addRow->addWidget(text(kelvo::tr("Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep "
                                     "the brand of what they come from."),
                           Theme::uiSmall(), ColorRole::textTertiary, true, addLine),
                      1, Qt::AlignVCenter);
    addItem(addLine);

    auto* explain = new SettingsCard(SettingsCard::Look{ColorRole::bgSurface, 1, std::nullopt, 1, 0, 8}, this);
    auto* explainColumn = column(explain, 8);
    explainColumn->setContentsMargins(16, 16, 16, 16);
    explainColumn->addWidget(text(kelvo::tr("One company, several brands"), Theme::system(13, QFont::DemiBold),
                                  ColorRole::textPrimary, true, explain));
    // Returns the caption so that a caller can keep its label; the point on deleting needs that,
    // as its text changes with the business's name.
    const auto point = [&](const QString& line) {
        auto* caption = new SymbolCaption(QStringLiteral("checkmark"), line, Theme::uiSmall(), ColorRole::textSecondary,
                                          true, explain);
        caption->setSymbolRole(ColorRole::textTertiary);
        explainColumn->addWidget(caption);
        return caption;
    };
    point(kelvo::tr("Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the "
                    "company’s tax ID prints too."));
    point(kelvo::tr("Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash."));
    point(kelvo::tr("The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own "
                    "workspace."));
    deleteNote_ = point(QString())->label();
    addItem(explain);

    followBooks();
    // Beside a chat panel lying over the page, the page keeps to the room left in sight: the
    // brand rows cut their lines shorter and the texts wrap.
    keepInSight([this] {
        const bool narrow = visibleWidth() < narrowRows;
        // Resizing within one side of the limit rebuilds nothing: 600 to 540 keeps the rows, 540
        // to 519 rebuilds them, and exactly 520 still counts as wide.
        if (narrow == narrow_) return;
        narrow_ = narrow;
        // Before the first list exists only `narrow_` is recorded, and `refresh()` then builds
        // with it.
        if (list_) replace(list_, list(), static_cast<QBoxLayout*>(listHolder_->layout()));
    });
    refresh();
    // The request of another screen is taken once the page stands in its window, where the
    // sheet has a layer to open on.
    QTimer::singleShot(0, this, [this] { openRequested(); });
}

// Takes the request once. The ID is copied out first, so it outlives the reset, and the reset
// comes before the sheet opens, so a page made later doesn't open the same brand again. An ID that
// no brand in the books has is dropped silently.
void BrandsSettings::openRequested() {
    const std::optional<Uuid> requested = store_.state<SettingsState>().brandToEdit;
    if (!requested) return;
    store_.editState<SettingsState>([](SettingsState& state) { state.brandToEdit.reset(); });
    if (const Brand* brand = brandWithID(store_.workspace(), requested)) edit(*brand);
}

void BrandsSettings::addBrand() { edit(BrandsPage::newDraft(store_.workspace())); }

// Does nothing without a layer or while a sheet is open, so a second call never replaces a sheet
// that may hold unsaved edits.
void BrandsSettings::edit(const Brand& brand) {
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer || sheet_) return;
    // The callbacks are held outside the page and could run after it is gone, so they reach it
    // through a guarded pointer instead of `this`.
    QPointer<BrandsSettings> page(this);
    auto* sheet = new BrandSheet(store_, brand, [page] {
        if (page) page->closeSheet();
    });
    sheet_ = sheet;
    // The sheet lives on the window's layer; it goes when the page does.
    connect(this, &QObject::destroyed, layer, [layer, held = QPointer<QWidget>(sheet)] {
        // `destroyed` is emitted when the page's own members, `sheet_` among them, are already
        // gone, hence the separate pointer. It is null once its sheet is deleted, so connections
        // left from earlier sheets do nothing.
        if (held) layer->closeSheet(held);
    });
    layer->openSheet(sheet, [page] {
        if (page) page->closeSheet();
    });
}

// Both the sheet's own close and the layer's callback end here; whichever comes second finds
// `sheet_` null and returns. Clearing it by hand lets `edit()` open another sheet even if the old
// widget has yet to be deleted.
void BrandsSettings::closeSheet() {
    if (!sheet_) return;
    if (OverlayLayer* layer = OverlayLayer::of(this)) layer->closeSheet(sheet_);
    sheet_ = nullptr;
}

// With `main` false, `shown.brand` must hold an ID, as it is dereferenced below.
QWidget* BrandsSettings::rowButton(const BrandsPage::Row& shown, bool main, QWidget* parent) {
    auto* button = new TappableRow(parent);
    button->setObjectName(main ? QStringLiteral("mainBrandRow") : QStringLiteral("brandRow"));
    // The brand a change in the activity log named, opened from there: its row has the keys.
    if (const std::optional<Uuid>& shownRecord = store_.state<SettingsState>().shownRecordID;
        shownRecord && shown.brand == shownRecord)
        FocusPlace::markShownRecord(button);
    button->setAccessibleName(shown.name);
    button->setCursor(Qt::PointingHandCursor);
    // A button keeps its whole natural width by default; the row gives way on a narrow page.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* line = row(button, 14);
    line->setContentsMargins(18, 14, 18, 14);

    auto* thumb = new BrandLogoThumb(button);
    thumb->setProps({LogoProcessing::asBytes(shown.logo), shown.symbol, shown.color, shown.name});
    line->addWidget(thumb, 0, Qt::AlignVCenter);

    auto* texts = new QWidget(button);
    auto* textColumn = column(texts, 3);
    auto* nameLine = new QWidget(texts);
    auto* nameRow = row(nameLine, 8);
    auto* name = text(shown.name, Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, false, nameLine);
    // Names and summaries give way on a narrow page, cut with an ellipsis.
    name->setElide(Qt::ElideRight);
    name->keepLeading();
    nameRow->addWidget(name, 0);
    if (main) nameRow->addWidget(mainBadge(nameLine), 0, Qt::AlignVCenter);
    nameRow->addStretch(1);
    textColumn->addWidget(nameLine);
    auto* summary = text(shown.summary, Theme::uiSmall(), ColorRole::textTertiary, false, texts);
    summary->setElide(Qt::ElideRight);
    summary->keepLeading();
    textColumn->addWidget(summary);
    // The texts take all spare width, which pushes whatever follows them in the line to the far
    // edge.
    line->addWidget(texts, 1, Qt::AlignVCenter);

    // In a narrow room the count and the main brand's link go under the summary, so the name
    // keeps room to show.
    QWidget* tail = button;
    // `tail` and `tailLine` change together, so that the labels' parent is the widget whose layout
    // holds them.
    QBoxLayout* tailLine = line;
    if (narrow_) {
        tail = new QWidget(texts);
        tailLine = row(tail, 8);
        textColumn->addWidget(tail);
    }
    tailLine->addWidget(text(shown.count, Theme::uiSmall(), ColorRole::textTertiary, false, tail), 0, Qt::AlignVCenter);
    if (main) {
        tailLine->addWidget(text(kelvo::tr("Edit in Business"), Theme::uiSmall(), ColorRole::accentText, false, tail), 0,
                            Qt::AlignVCenter);
        // Keeps the count and link together at the leading edge under the summary.
        if (narrow_) tailLine->addStretch(1);
        button->onClick = [this] { store_.openSettings(SettingsSection::business); };
    } else {
        if (narrow_) tailLine->addStretch(1);
        // Goes into `line`, not `tailLine`, so the chevron stays at the row's far edge in a narrow
        // room too.
        line->addWidget(new SymbolIcon(QStringLiteral("chevron.forward"), 11, ColorRole::textTertiary,
                                       Icons::Weight::regular, button),
                        0, Qt::AlignVCenter);
        // The handler keeps a copy of the ID, since `shown` is an element of `rows_`, which
        // `refresh()` replaces. The brand is looked up at the click, so the editor starts from its
        // present state, and a brand no longer in the books opens nothing.
        const Uuid id = *shown.brand;
        // The row opens the brand's editor.
        BooksLock::mark(button);
        button->onClick = [this, id] {
            if (const Brand* brand = brandWithID(store_.workspace(), id)) edit(*brand);
        };
    }
    return button;
}

// Reads `rows_` and `narrow_`, so both must be up to date before the call. The card has no parent
// yet; the callers hand it straight to `replace()`.
QWidget* BrandsSettings::list() {
    auto* card = new SettingsCard(SettingsCard::Look{ColorRole::bgElevated, 1, ColorRole::border, 1, 1, 8});
    card->setObjectName(QStringLiteral("brandList"));
    auto* rowsColumn = column(card, 0);
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        // Dividers stand only between rows: three rows get two.
        if (at > 0) {
            auto* divider = new SettingsLine(Painting::LineEdge::top, true, card);
            divider->setFixedHeight(1);
            rowsColumn->addWidget(divider);
        }
        // The first row is treated as the business itself, so `BrandsPage::rows` has to put it
        // first.
        rowsColumn->addWidget(rowButton(rows_[at], at == 0, card));
    }
    return card;
}

// Equal rows keep their widgets, and with them the keyboard focus, when a change in the books
// doesn't show here.
void BrandsSettings::refresh() {
    const Workspace& books = store_.workspace();
    const QString booksName = QString::fromStdString(books.name);
    std::vector<BrandsPage::Row> fresh = BrandsPage::rows(books, store_.today());
    if (!list_ || fresh != rows_) {
        // Must come before `list()`, which builds from `rows_`.
        rows_ = std::move(fresh);
        replace(list_, list(), static_cast<QBoxLayout*>(listHolder_->layout()));
    }
    // The notes are set on every refresh, outside the comparison of rows, so they follow the
    // business's name by themselves.
    mainNote_->setText(kelvo::tr("New invoices take the customer’s last brand, otherwise %@, your main brand.", booksName));
    deleteNote_->setText(kelvo::tr("Deleting a brand moves its invoices to %@. Their numbers stay.", booksName));
}

} // namespace kelvo

#include "moc_BrandsSettings.cpp"
