/*
 * Builds the journal form as a column: date, description and contact on top, then a framed table
 * of lines, then a link that adds a line. Typed and picked values go through handlers made by the
 * sheet's `editor`, which change the `EntryEditor`; on a refresh the callbacks given to `follow`
 * read the editor and the journal model and set the controls again. Table rows are matched to
 * lines by id, so a handler looks its line up at the moment of the edit and a row survives changes
 * around it. Header, rows and totals are separate layouts that line up because they share the same
 * widths, inset and gap.
 */
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The fixed columns of the lines table; the account takes the rest.
constexpr int memoWidth = 140;
constexpr int currencyWidth = 96;
constexpr int rateWidth = 104;
// Serves debit and credit alike. A row has seven visible cells: the fixed ones take 140 + 96 + 104
// + 128 + 128 + 20 = 616, the six gaps 48 and the two insets 24, so 688 in all. A row 900 wide
// leaves the account 212.
constexpr int amountWidth = 128;
// Width of the remove button and of the empty cells that stand in for it in the header and the
// totals; the two must agree or the amount columns shift.
constexpr int removeWidth = 20;
constexpr int inset = 12;
constexpr int gap = 8;

// Gives `row` its layout, with the inset and gap all bands share. Lines pass a vertical margin of
// 8 as their height follows their content; header and totals pass 0, having a fixed height.
QHBoxLayout* tableRow(QWidget* row, int vertical) {
    auto* cells = new QHBoxLayout(row);
    cells->setContentsMargins(inset, vertical, inset, vertical);
    cells->setSpacing(gap);
    return cells;
}

// A band of the table: the header and the totals on the surface, a row with a hairline below.
class TableBand : public QWidget {
public:
    TableBand(bool surface, bool hairline, QWidget* parent) : QWidget(parent), surface_(surface), hairline_(hairline) {
        Painting::followTheme(this);
    }

protected:
    // The fill comes first: painted after the hairline it would cover it. Colours are looked up at
    // each paint, not kept, so a repaint is enough to show another theme.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (surface_) painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
        if (hairline_)
            Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                               layoutDirection());
    }

private:
    bool surface_;
    bool hairline_;
};

// The table's frame: clipped to rounded corners and outlined.
class TableFrame : public QWidget {
public:
    explicit TableFrame(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The box is transparent, so only its outline shows; what lies inside is painted by the
        // child bands.
        Painting::roundedBox(painter, QRectF(rect()), 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
    }
};

// An empty cell of the remove column: a widget, as a layout's spacer takes no spacing beside it.
QWidget* emptyCell(QWidget* parent) {
    auto* cell = new QWidget(parent);
    cell->setFixedWidth(removeWidth);
    return cell;
}

// A `width` of 0 sets no fixed width, for the account column, which gets its room from the
// layout's stretch instead.
TextLabel* headerCell(const QString& text, int width, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new TextLabel(Theme::caption(), ColorRole::textTertiary, parent);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (width > 0) label->setFixedWidth(width);
    return label;
}

} // namespace

// One line of the table: account, memo, currency, rate, debit and credit, and a remove button,
// made for the line's id and kept while the line stays, so typing in one of its fields never
// meets a new field.
class JournalLineRow : public TableBand {
public:
    // Makes the controls and connects their edits but shows no values; `showLine` must follow
    // before the row means anything. The base is told to paint no surface, only the hairline
    // below.
    JournalLineRow(EntryEditorSheet& sheet, const Uuid& id, QWidget* parent) : TableBand(false, true, parent), sheet_(sheet) {
        auto* cells = tableRow(this, 8);
        // Wraps an edit of one line into a handler for the sheet. It keeps the id, not a pointer
        // to the line, since adding or removing lines can move or end the line between two edits.
        // When the id is no longer found the edit does nothing.
        const auto change = [&sheet, id](auto edit) {
            return sheet.editor([id, edit](EntryEditor& e, const EntryBooks&, const auto& value) {
                if (EntryEditor::Line* row = e.line(id)) edit(*row, value);
            });
        };
        // The account takes the width the fixed columns leave, its top on the row's top.
        auto* accountCell = new QWidget(this);
        auto* accountStack = new QVBoxLayout(accountCell);
        // The stretch below the picker takes the extra height when another cell makes the row
        // taller, such as an amount with its hint.
        accountStack->setContentsMargins(0, 0, 0, 0);
        account_ = new AccountPicker(accountCell);
        account_->onSelect = change([](EntryEditor::Line& l, const std::optional<Uuid>& account) { l.accountID = account; });
        accountStack->addWidget(account_);
        accountStack->addStretch(1);
        cells->addWidget(accountCell, 1);
        memo_ = new TextField(this);
        memo_->setFixedWidth(memoWidth);
        memo_->onEdited = change([](EntryEditor::Line& l, const QString& text) { l.memo = text.toStdString(); });
        cells->addWidget(memo_, 0, Qt::AlignTop);
        currency_ = new CurrencyPicker(this);
        currency_->setFixedWidth(currencyWidth);
        // Does not go through `change`, which hands the edit only the line and the value:
        // `setLineCurrency` needs the books as well.
        currency_->onSelect = sheet.editor([id](EntryEditor& e, const EntryBooks& books, const CurrencyCode& code) {
            e.setLineCurrency(id, code, books);
        });
        cells->addWidget(currency_, 0, Qt::AlignTop);
        rate_ = new NumberField(this);
        rate_->setFixedWidth(rateWidth);
        rate_->editor()->setFont(Theme::amount(12));
        // The rate is stored as the text typed, with no parsing here, so a half-typed number stays
        // as it is in the field.
        rate_->onEdited = change([](EntryEditor::Line& l, const QString& text) { l.rate = text.toStdString(); });
        cells->addWidget(rate_, 0, Qt::AlignTop);
        // Stands in the rate's place on lines that show no rate. Both are made with the same width
        // and `showLine` shows exactly one of them, so the columns beside them do not move.
        dash_ = new FieldChrome(this);
        dash_->setFixedWidth(rateWidth);
        // As tall as the rate field it stands for, which keeps no padding above and below its
        // line: the dash's line in the Arabic face is as tall as the field itself.
        dash_->contentLayout()->setContentsMargins(10, 0, 10, 0);
        // A field's frame on the ground every field has, its dash in the faint ink that says
        // there is nothing to type: the disabled fill drew a dark box no other field has.
        dash_->setProps({false, false});
        dash_->contentLayout()->addStretch(1);
        auto* dash = new TextLabel(Theme::amount(12), ColorRole::textTertiary, dash_);
        dash->setText(QStringLiteral("—"));
        dash_->contentLayout()->addWidget(dash);
        cells->addWidget(dash_, 0, Qt::AlignTop);
        // Makes one amount cell, the field over its hint, and hands both back through the
        // references to the row's pointers. It is used for debit and credit, which differ only in
        // the side they write.
        const auto amountCell = [&](SymbolMoneyField*& field, TextLabel*& hint, bool debit) {
            auto* cell = new QWidget(this);
            cell->setFixedWidth(amountWidth);
            auto* stack = new QVBoxLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(2);
            field = new SymbolMoneyField(cell);
            // `debit` is captured by value because the handler outlives this call. The conditional
            // picks the string to assign to; the other side is left as it was.
            field->onText = change([debit](EntryEditor::Line& l, const std::string& text) { (debit ? l.debit : l.credit) = text; });
            stack->addWidget(field);
            hint = new TextLabel(Theme::amount(10), ColorRole::textTertiary, cell);
            hint->setAlignment(Qt::AlignTrailing);
            stack->addWidget(hint);
            cells->addWidget(cell, 0, Qt::AlignTop);
        };
        amountCell(debit_, debitHint_, true);
        amountCell(credit_, creditHint_, false);
        remove_ = new SymbolButton(QStringLiteral("minus.circle"), 20, 13, Icons::Weight::regular, this);
        remove_->setFixedSize(removeWidth, 30);
        remove_->setRole(ColorRole::textTertiary);
        iconHelp(remove_, kelvo::tr("Remove line"));
        // Only changes the editor. The row itself goes when the next refresh syncs the table with
        // ids that no longer hold this one.
        remove_->onClick = sheet.editor([id](EntryEditor& e, const EntryBooks&) { e.removeLine(id); });
        cells->addWidget(remove_, 0, Qt::AlignTop);
    }

    // The line's first field, the account, where a line just added takes the focus.
    [[nodiscard]] QWidget* firstField() const { return account_; }

    // Shows `line`, the `index`th of the table (its controls are named by their place).
    void showLine(const EntryEditor::Line& line, std::size_t index, const EntrySheet::JournalRow& shown, bool removes) {
        // Names count from 0, the spoken numbers below from 1: the first line has "lineAccount0"
        // and is called by 1. They are set at each showing because removing a line moves those
        // after it up: with the first of three gone, the second row turns from "lineAccount1" into
        // "lineAccount0".
        account_->setObjectName(QStringLiteral("lineAccount%1").arg(index));
        memo_->setObjectName(QStringLiteral("lineMemo%1").arg(index));
        currency_->setObjectName(QStringLiteral("lineCurrency%1").arg(index));
        rate_->setObjectName(QStringLiteral("lineRate%1").arg(index));
        dash_->setObjectName(QStringLiteral("lineRateDash%1").arg(index));
        debit_->setObjectName(QStringLiteral("lineDebit%1").arg(index));
        credit_->setObjectName(QStringLiteral("lineCredit%1").arg(index));
        remove_->setObjectName(QStringLiteral("removeLine%1").arg(index));
        // Every line has the same controls: each is called by its line's number as well.
        const QString number = QString::number(index + 1);
        nameByRow(account_, kelvo::tr("Account"), number);
        nameByRow(memo_, kelvo::tr("Memo"), number);
        nameByRow(currency_, kelvo::tr("Currency"), number);
        nameByRow(rate_, kelvo::trc("Rate", "exchange"), number);
        nameByRow(debit_, kelvo::tr("Debit"), number);
        nameByRow(credit_, kelvo::tr("Credit"), number);
        rowButtonHelp(remove_, kelvo::tr("Remove line"), number);
        // The pickers' option lists are made again only when their books or their value changed.
        const EntryBooks* books = &sheet_.books();
        // Books are compared by address, not by content. At the first showing `shownBooks_` is
        // still null, so both pickers are filled even for a line with no account.
        if (shownBooks_ != books || shownAccount_ != line.accountID) {
            account_->setProps({&books->books(), line.accountID, {}, QString::fromUtf8(textKey("Choose account")), 2, {}});
            shownAccount_ = line.accountID;
        }
        if (shownBooks_ != books || shownCurrency_ != line.currency) {
            currency_->setProps({&books->books(), line.currency, false, std::nullopt});
            shownCurrency_ = line.currency;
        }
        // Must stay after both checks: set before the currency's, it would hide a change of books
        // from that picker.
        shownBooks_ = books;
        memo_->setProps({QString::fromStdString(line.memo), QString()});
        rate_->setVisible(!shown.rateDash);
        dash_->setVisible(shown.rateDash);
        // Set even while the dash stands in its place, so the field already holds the right text
        // when it comes back.
        rate_->setProps({QString::fromStdString(line.rate), QString()});
        debit_->setProps({line.debit, line.currency, true, true});
        credit_->setProps({line.credit, line.currency, true, true});
        debitHint_->setVisible(shown.debitHint.has_value());
        // A missing hint also clears the text, so no earlier amount stays behind in the hidden
        // label.
        debitHint_->setText(shown.debitHint.value_or(QString()));
        creditHint_->setVisible(shown.creditHint.has_value());
        creditHint_->setText(shown.creditHint.value_or(QString()));
        // The button is disabled rather than hidden, which keeps its column in place.
        remove_->setEnabled(removes);
    }

private:
    EntryEditorSheet& sheet_;
    // The controls are children of the row, directly or through a cell, and are deleted with it by
    // Qt.
    AccountPicker* account_;
    TextField* memo_;
    CurrencyPicker* currency_;
    NumberField* rate_;
    FieldChrome* dash_;
    SymbolMoneyField* debit_;
    TextLabel* debitHint_;
    SymbolMoneyField* credit_;
    TextLabel* creditHint_;
    SymbolButton* remove_;
    // The values the pickers were last filled with, compared in `showLine`. They have meaning only
    // once `shownBooks_` is set.
    std::optional<Uuid> shownAccount_;
    CurrencyCode shownCurrency_;
    // The books the pickers' options were made from.
    const EntryBooks* shownBooks_ = nullptr;
};

JournalFormView::JournalFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("journalForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    buildTop(column);
    column->addWidget(buildTable());
    // Added to the form's column and not to the scrolling rows, so it stays in view however many
    // lines there are.
    auto* add = new SymbolLink(kelvo::tr("Add line"), QStringLiteral("plus"), Theme::uiMedium(), ColorRole::accentText,
                               this);
    add->setObjectName(QStringLiteral("addLine"));
    // The new line's account takes the keys.
    add->onClick = sheet_.editor([this](EntryEditor& e, const EntryBooks& books) {
        // The line has to be added before its id can be read from the back of the list. Its row
        // does not exist yet; the sync in `buildTable` makes it, which is why the focus is asked
        // for by id.
        e.addLine(books);
        rows_.focusWhenShown(e.lines.back().id);
    });
    column->addWidget(add, 0, Qt::AlignLeading);
}

void JournalFormView::buildTop(QVBoxLayout* column) {
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    auto* date = new ADateField;
    date->setObjectName(QStringLiteral("datePicker"));
    date->setLeastWidth(150);
    date->onChange = sheet_.editor([](EntryEditor& e, const EntryBooks&, LocalDate day) { e.date = day; });
    top->addWidget(new FieldBlock(QString::fromUtf8(textKey("Date")), date, this), 0, Qt::AlignTop);
    auto* memo = new TextField;
    memo->setObjectName(QStringLiteral("memoField"));
    memo->onEdited = sheet_.editor([](EntryEditor& e, const EntryBooks&, const QString& text) { e.memo = text.toStdString(); });
    top->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo, this), 1, Qt::AlignTop);
    // One callback fills both date and description, since both come straight from the editor and
    // need nothing from the journal model.
    follow(date, &EntrySheet::Model::journal, [this, date, memo](const EntryEditor& e, const EntrySheet::JournalModel&) {
        date->setProps({e.date, sheet_.booksToday()});
        memo->setProps({QString::fromStdString(e.memo), QString::fromUtf8(textKey("e.g. Office rent — November"))});
    });
    // The contact select refreshes itself through `makeContactPicker`, so nothing here follows the
    // model for it.
    auto* contactBlock = new FieldBlock(QString::fromUtf8(textKey("Contact")), makeContactPicker(sheet_, nullptr), this);
    contactBlock->setFixedWidth(220);
    top->addWidget(contactBlock, 0, Qt::AlignTop);
    column->addLayout(top);
}

QWidget* JournalFormView::buildTable() {
    // The table: header, rows, totals.
    auto* table = new TableFrame(this);
    auto* stack = new QVBoxLayout(table);
    // Keeps the bands one pixel off the edge: children paint over their parent and would cover the
    // frame's outline.
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(0);
    auto* header = new TableBand(true, true, table);
    header->setFixedHeight(30);
    auto* headerCells = tableRow(header, 0);
    headerCells->addWidget(headerCell(kelvo::tr("Account"), 0, Qt::AlignLeading, header), 1);
    headerCells->addWidget(headerCell(kelvo::tr("Memo"), memoWidth, Qt::AlignLeading, header));
    headerCells->addWidget(headerCell(kelvo::tr("Currency"), currencyWidth, Qt::AlignLeading, header));
    // Starts empty, as its text comes from the model at each refresh; it is cut with an ellipsis
    // when that text is wider than the fixed column.
    auto* rateHeader = headerCell(QString(), rateWidth, Qt::AlignTrailing, header);
    rateHeader->setElide(Qt::ElideRight);
    headerCells->addWidget(rateHeader);
    headerCells->addWidget(headerCell(kelvo::tr("Debit"), amountWidth, Qt::AlignTrailing, header));
    headerCells->addWidget(headerCell(kelvo::tr("Credit"), amountWidth, Qt::AlignTrailing, header));
    headerCells->addWidget(emptyCell(header));
    stack->addWidget(header);

    auto* rows = new QWidget;
    auto* rowStack = new QVBoxLayout(rows);
    rowStack->setContentsMargins(0, 0, 0, 0);
    rowStack->setSpacing(0);
    // Only the rows go into the scrolling part, so header and totals stay put while lines scroll
    // between them.
    stack->addWidget(scrollingPart(rows, table));

    auto* totals = new TableBand(true, false, table);
    totals->setFixedHeight(40);
    auto* totalCells = tableRow(totals, 0);
    auto* totalLabel = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, totals);
    // The label takes the spare width, which pushes the totals under their columns. Counted from
    // the trailing edge, the credit column begins after 12 + 20 + 8 = 40 in header, rows and
    // totals alike.
    totalCells->addWidget(totalLabel, 1);
    // Each call appends a cell, so the debit total must be made before the credit total.
    const auto total = [&](const char* name) {
        auto* label = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, totals);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        label->setFixedWidth(amountWidth);
        totalCells->addWidget(label);
        return label;
    };
    TextLabel* totalDebit = total("totalDebit");
    TextLabel* totalCredit = total("totalCredit");
    totalCells->addWidget(emptyCell(totals));
    stack->addWidget(totals);
    // A row per line, by the line's id.
    follow(table, &EntrySheet::Model::journal,
           [this, rows, rowStack, rateHeader, totalLabel, totalDebit, totalCredit](const EntryEditor& e,
                                                                                   const EntrySheet::JournalModel& journal) {
               rateHeader->setText(journal.rateHeader);
               std::vector<Uuid> ids;
               for (const EntryEditor::Line& line : e.lines) ids.push_back(line.id);
               rows_.sync(
                   rowStack, 0, ids, [this, rows](const Uuid& id) { return new JournalLineRow(sheet_, id, rows); },
                   [&](JournalLineRow* row, std::size_t i) {
                       // Editor and model are two lists. With three lines but two model rows, the
                       // third table row is left as it is instead of reading past the end of
                       // `journal.rows`.
                       if (i < journal.rows.size()) row->showLine(e.lines[i], i, journal.rows[i], journal.removesLines);
                   });
               totalLabel->setText(journal.totals.label);
               totalDebit->setText(journal.totals.debit);
               totalCredit->setText(journal.totals.credit);
           });
    return table;
}


} // namespace kelvo
