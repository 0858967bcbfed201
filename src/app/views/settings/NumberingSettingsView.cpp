/*
 * Shows the three number series as a table whose widgets are made once in the constructor and only
 * updated afterwards. The digits selects and the yearly switch change the workspace through the
 * store's perform(), and refresh() writes the state of the books back into the cells. Widths take
 * a separate path: layoutColumns() sets them from the page width, over lists that hold each
 * column's header caption together with its cells. Rows, cells and series are matched by position
 * alone, so their orders have to agree.
 */
#include "app/views/settings/NumberingSettingsView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/SeriesField.h"
#include "app/views/settings/model/NumberingPage.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// A table row: its hairline along the bottom in `border` (the header) or `borderSubtle`.
class TableLine : public QWidget {
public:
    // An empty `line` means no hairline at all, which the last row of the table uses.
    TableLine(std::optional<ColorRole> line, QWidget* parent) : QWidget(parent), line_(line) {
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!line_) return;
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, *line_, layoutDirection());
    }

private:
    std::optional<ColorRole> line_;
};

// The preview chip: the number on `bgActive`, corners of 4, 22 high.
class PreviewChip : public QWidget {
public:
    // Only the height is fixed. The width follows the number inside, up to the maximum that
    // layoutColumns() sets.
    explicit PreviewChip(QWidget* parent) : QWidget(parent) {
        setFixedHeight(22);
        Painting::followTheme(this);
    }

protected:
    // Paints just the background; the number is a child label, which Qt draws on top of it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(ColorRole::bgActive), QColor(), 0);
    }
};

// The order of the table's rows. Cells are stored by position in this array but looked up by enum
// value in prefixField() and nextField(), so the two must match: invoices 0, bills 1, entries 2.
// NumberingPage::rows() has to list the series in this order too.
constexpr std::array<NumberSeries, 3> seriesOrder{NumberSeries::invoices, NumberSeries::bills, NumberSeries::entries};

} // namespace

// Creates all widgets first and ends with layoutColumns() and refresh(), which go through the
// cells and would meet null pointers if they ran earlier. Texts that depend on the books start
// empty here and are filled by that refresh.
NumberingSettingsView::NumberingSettingsView(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("numberingSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Numbering"),
                                      kelvo::tr("How new invoices, bills and journal entries are numbered. Numbers never "
                                         "repeat, which tax offices in most countries require."),
                                      this));
    auto* table = new SettingsBox(this);
    table->setObjectName(QStringLiteral("numberingTable"));
    // Header row.
    auto* header = new TableLine(ColorRole::border, table);
    header->setFixedHeight(32);
    auto* headerRow = row(header, 12);
    headerRow->setContentsMargins(16, 0, 16, 0);
    // Every caption sits in the middle of the header's height, as the preview's does.
    const auto caption = [header](const char* key) {
        TextLabel* label = text(trKit(key), Theme::caption(), ColorRole::textTertiary, false, header);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        return label;
    };
    headerRow->addWidget(caption(textKey("Document")), 1);
    // Pairs each caption with the column list it belongs to. The caption goes in as the list's
    // first entry, so it gets the same fixed width as the cells below it and stays aligned with
    // them.
    for (auto [key, cells] : {std::pair{textKey("Prefix"), &prefixColumn_}, std::pair{textKey("Digits"), &digitsColumn_},
                              std::pair{textKey("Next number"), &nextColumn_}, std::pair{textKey("Preview"), &previewColumn_}}) {
        TextLabel* label = caption(key);
        // The preview chips sit at the trailing edge of their cells, so their caption is aligned
        // there as well.
        if (cells == &previewColumn_) label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        cells->push_back(label);
        headerRow->addWidget(label);
    }
    table->addRow(header);

    // Supplies the symbol, title and first digits value of each row. It is indexed without a check
    // below, so it needs at least as many rows as `seriesOrder` has entries.
    const std::vector<NumberingPage::Row> shown = NumberingPage::rows(store_.workspace(), store_.today());
    for (std::size_t at = 0; at < seriesOrder.size(); ++at) {
        const NumberSeries series = seriesOrder[at];
        const NumberingPage::Row& info = shown[at];
        Cells& cells = cells_[at];
        // The last row has no hairline: for `at` 2, 2 + 1 < 3 is false and the line gets nullopt.
        auto* line = new TableLine(at + 1 < seriesOrder.size() ? std::optional(ColorRole::borderSubtle) : std::nullopt,
                                   table);
        line->setMinimumHeight(58);
        auto* lineRow = row(line, 12);
        lineRow->setContentsMargins(16, 10, 16, 10);
        auto* titleCell = new QWidget(line);
        auto* titleRow = row(titleCell, 10);
        titleRow->addWidget(new SymbolIcon(QString::fromUtf8(info.symbol), 13, ColorRole::textTertiary,
                                           Icons::Weight::regular, titleCell),
                            0, Qt::AlignVCenter);
        auto* titles = new QWidget(titleCell);
        auto* titleColumn = column(titles, 2);
        titleColumn->addWidget(text(trKit(info.title), Theme::uiMedium(), ColorRole::textPrimary, false, titles));
        // Kept in the cells because refresh() sets its text, and hides it while the series has no
        // last number.
        cells.last = text(QString(), Theme::system(11), ColorRole::textTertiary, false, titles);
        titleColumn->addWidget(cells.last);
        titleRow->addWidget(titles, 1);
        lineRow->addWidget(titleCell, 1);

        cells.prefix = new SeriesField(store_, series, SeriesField::Kind::prefix, line);
        cells.prefix->setObjectName(QStringLiteral("prefix-%1").arg(at));
        // The prefix, digits and next-number controls and the yearly switch are all marked this
        // way; a further control that edits the books needs the same call.
        BooksLock::mark(cells.prefix);
        prefixColumn_.push_back(cells.prefix);
        // Called by the series and the column, as the table shows them.
        const QString seriesTitle = trKit(info.title);
        cells.prefix->field()->editor()->setAccessibleName(seriesTitle + QStringLiteral(" · ") + trKit("Prefix"));
        lineRow->addWidget(cells.prefix, 0, Qt::AlignVCenter);

        std::vector<AnyOption> digits;
        // Both ends are included, so the choices are 3, 4, 5, 6 and 7 digits.
        for (int count = 3; count <= 7; ++count) digits.push_back({QVariant(count), L10n::number(count)});
        // The callback captures `series` by value, as the loop's variable is gone by the time a
        // choice is made.
        cells.digits = SettingsControls::select(
            std::move(digits), QVariant(info.digits), 80,
            [this, series](const QVariant& value) { setDigits(series, value.toInt()); }, 260, line);
        cells.digits->setObjectName(QStringLiteral("digits-%1").arg(at));
        BooksLock::mark(cells.digits);
        cells.digits->setAccessibleName(seriesTitle + QStringLiteral(" · ") + trKit("Digits"));
        digitsColumn_.push_back(cells.digits);
        lineRow->addWidget(cells.digits, 0, Qt::AlignVCenter);

        cells.next = new SeriesField(store_, series, SeriesField::Kind::next, line);
        cells.next->setObjectName(QStringLiteral("next-%1").arg(at));
        BooksLock::mark(cells.next);
        nextColumn_.push_back(cells.next);
        cells.next->field()->editor()->setAccessibleName(seriesTitle + QStringLiteral(" · ") + trKit("Next number"));
        lineRow->addWidget(cells.next, 0, Qt::AlignVCenter);

        auto* previewCell = new QWidget(line);
        auto* previewRow = row(previewCell, 0);
        auto* chip = new PreviewChip(previewCell);
        auto* chipRow = row(chip, 0);
        chipRow->setContentsMargins(8, 0, 8, 0);
        cells.preview = text(QString(), Theme::amount(12), ColorRole::textPrimary, false, chip);
        cells.preview->setObjectName(QStringLiteral("preview-%1").arg(at));
        chipRow->addWidget(cells.preview);
        // The stretch stands before the chip and takes the spare width, which pushes the chip to
        // the trailing edge.
        previewRow->addStretch(1);
        previewRow->addWidget(chip);
        // Chip and cell are kept separately: the cell gets the column's fixed width, the chip only
        // a maximum.
        cells.previewChip = chip;
        previewColumn_.push_back(previewCell);
        lineRow->addWidget(previewCell, 0, Qt::AlignVCenter);
        table->addRow(line);
    }
    addItem(table);

    addItem(new SymbolCaption(QStringLiteral("number"),
                              kelvo::tr("Drafts have no number: an invoice or credit note gets the next number when it’s "
                                 "issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re "
                                 "made, because they’re sent as drafts."),
                              Theme::uiSmall(), ColorRole::textSecondary, true, this));

    auto* yearlyBox = new SettingsBox(this);
    // The `false` is a starting value; the refresh at the end of the constructor sets the switch
    // from the books.
    yearly_ = SettingsLayout::settingsSwitch(false, true, [this](bool on) { setYearly(on); });
    yearly_->setObjectName(QStringLiteral("yearlyNumbering"));
    BooksLock::mark(yearly_);
    auto* yearlyRow = new SettingRow(kelvo::tr("Start again each year"), QString(), yearly_, true, yearlyBox);
    // The row is made with an empty hint, and its label is kept so that refresh() can write the
    // text, which depends on the books and the date.
    yearlyHint_ = yearlyRow->hintLabel();
    yearlyBox->addRow(yearlyRow);
    addItem(yearlyBox);

    addItem(new SymbolCaption(QStringLiteral("info.circle"),
                              kelvo::tr("The next number can only move forward. AI apps use the same series, so an invoice "
                                 "drafted by an agent gets the next number like any other."),
                              Theme::uiSmall(), ColorRole::textTertiary, true, this));
    // A change of the view context sets only the widths again; the values in the cells do not
    // depend on it.
    connect(&context_, &ViewContext::changed, this, &NumberingSettingsView::layoutColumns);
    followBooks();
    layoutColumns();
    refresh();
}

// Uses the enum value as the index, without a range check, so it relies on the order of
// `seriesOrder`. The same holds for nextField().
SeriesField* NumberingSettingsView::prefixField(NumberSeries series) const {
    return cells_[static_cast<std::size_t>(series)].prefix;
}

SeriesField* NumberingSettingsView::nextField(NumberSeries series) const {
    return cells_[static_cast<std::size_t>(series)].next;
}

// NumberingPage::series() has to give a reference into the numbering passed to it, for the
// assignment to reach the books. Nothing is refreshed here: the page learns of the change by
// following the books.
void NumberingSettingsView::setDigits(NumberSeries series, int digits) {
    store_.perform(kelvo::tr("Couldn’t save"), [series, digits](Workspace& books) {
        NumberingPage::series(books.numbering, series).digits = digits;
    });
}

// Today's date is read before the step and captured by value, so the change to the books does not
// reach back into the store. setYearly() needs it because the yearly restart counts from the
// coming year.
void NumberingSettingsView::setYearly(bool on) {
    const LocalDate today = store_.today();
    store_.perform(kelvo::tr("Couldn’t save"), [on, today](Workspace& books) { books.numbering.setYearly(on, today); });
}

// The title cell is the one part of a row without a fixed width, so it takes whatever these
// columns leave. The casts drop fractions: a width of 80.6 would become 80.
void NumberingSettingsView::layoutColumns() {
    const NumberingPage::Columns widths = NumberingPage::columns(pageWidth());
    for (QWidget* cell : prefixColumn_) cell->setFixedWidth(static_cast<int>(widths.prefix));
    for (QWidget* cell : digitsColumn_) cell->setFixedWidth(static_cast<int>(widths.digits));
    for (QWidget* cell : nextColumn_) cell->setFixedWidth(static_cast<int>(widths.next));
    for (QWidget* cell : previewColumn_) cell->setFixedWidth(static_cast<int>(widths.preview));
    // Just a maximum, so a short number keeps a small chip while a long one cannot grow past its
    // column.
    for (const Cells& cells : cells_) cells.previewChip->setMaximumWidth(static_cast<int>(widths.preview));
}

// Updates the existing widgets and rebuilds none, so pointers from prefixField() and nextField()
// stay valid. The loop runs over the rows it is given, which must not outnumber the three cells.
void NumberingSettingsView::refresh() {
    const Workspace& books = store_.workspace();
    const std::vector<NumberingPage::Row> shown = NumberingPage::rows(books, store_.today());
    for (std::size_t at = 0; at < shown.size(); ++at) {
        Cells& cells = cells_[at];
        // With a last number of INV-0041 the label reads "Last INV-0041" in English. Without one
        // it is emptied and hidden, and a hidden widget takes no space in the layout, so the title
        // stands alone.
        cells.last->setText(shown[at].last ? kelvo::tr("Last %@", *shown[at].last) : QString());
        cells.last->setVisible(shown[at].last.has_value());
        // Copies the present props and replaces only the selection, so the list of choices made in
        // the constructor is kept.
        ASelect::Props digits = cells.digits->props();
        digits.selection = QVariant(shown[at].digits);
        cells.digits->setProps(digits);
        cells.prefix->refresh();
        cells.next->refresh();
        cells.preview->setText(shown[at].preview);
    }
    yearly_->setProps({QString(), books.numbering.yearly, true});
    // Worked out again each time, since it depends on today's date as well as on the numbering.
    if (yearlyHint_) yearlyHint_->setText(NumberingPage::yearlyHint(books.numbering, store_.today()));
}

} // namespace kelvo

#include "moc_NumberingSettingsView.cpp"
