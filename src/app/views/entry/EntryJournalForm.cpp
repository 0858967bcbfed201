#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

// The fixed columns of the lines table; the account takes the rest.
constexpr int memoWidth = 140;
constexpr int currencyWidth = 96;
constexpr int rateWidth = 104;
constexpr int amountWidth = 128;
constexpr int removeWidth = 20;
constexpr int inset = 12;
constexpr int gap = 8;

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
        Painting::roundedBox(painter, QRectF(rect()), 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
    }
};

// An empty cell of the remove column: a widget, as a layout's spacer takes no spacing beside it.
QWidget* emptyCell(QWidget* parent) {
    auto* cell = new QWidget(parent);
    cell->setFixedWidth(removeWidth);
    return cell;
}

TextLabel* headerCell(const QString& text, int width, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new TextLabel(Theme::caption(), ColorRole::textTertiary, parent);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (width > 0) label->setFixedWidth(width);
    return label;
}

} // namespace

JournalFormView::JournalFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("journalForm"));
    const EntryEditor& editor = sheet.editor();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    date_ = new ADateField;
    date_->setObjectName(QStringLiteral("datePicker"));
    date_->setFixedWidth(150);
    date_->onChange = [this](LocalDate day) {
        sheet_.edit([day](EntryEditor& e, const EntryBooks&) { e.date = day; });
    };
    top->addWidget(new FieldBlock(QString::fromUtf8(textKey("Date")), date_, this), 0, Qt::AlignTop);
    memo_ = new TextField;
    memo_->setObjectName(QStringLiteral("memoField"));
    memo_->onEdited = [this](const QString& text) {
        sheet_.edit([memo = text.toStdString()](EntryEditor& e, const EntryBooks&) { e.memo = memo; });
    };
    top->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo_, this), 1, Qt::AlignTop);
    contact_ = makeContactPicker(sheet_, nullptr);
    auto* contactBlock = new FieldBlock(QString::fromUtf8(textKey("Contact")), contact_, this);
    contactBlock->setFixedWidth(220);
    top->addWidget(contactBlock, 0, Qt::AlignTop);
    column->addLayout(top);

    // The table: header, rows, totals.
    auto* table = new TableFrame(this);
    auto* stack = new QVBoxLayout(table);
    stack->setContentsMargins(1, 1, 1, 1);
    stack->setSpacing(0);
    auto* header = new TableBand(true, true, table);
    header->setFixedHeight(30);
    auto* headerCells = tableRow(header, 0);
    headerCells->addWidget(headerCell(kelvo::tr("Account"), 0, Qt::AlignLeading, header), 1);
    headerCells->addWidget(headerCell(kelvo::tr("Memo"), memoWidth, Qt::AlignLeading, header));
    headerCells->addWidget(headerCell(kelvo::tr("Currency"), currencyWidth, Qt::AlignLeading, header));
    rateHeader_ = headerCell(QString(), rateWidth, Qt::AlignTrailing, header);
    rateHeader_->setElide(Qt::ElideRight);
    headerCells->addWidget(rateHeader_);
    headerCells->addWidget(headerCell(kelvo::tr("Debit"), amountWidth, Qt::AlignTrailing, header));
    headerCells->addWidget(headerCell(kelvo::tr("Credit"), amountWidth, Qt::AlignTrailing, header));
    headerCells->addWidget(emptyCell(header));
    stack->addWidget(header);

    auto* rows = new QWidget;
    auto* rowStack = new QVBoxLayout(rows);
    rowStack->setContentsMargins(0, 0, 0, 0);
    rowStack->setSpacing(0);
    for (std::size_t i = 0; i < editor.lines.size(); ++i) rowStack->addWidget(buildRow(editor.lines[i], i, rows));
    stack->addWidget(scrollingPart(rows, table));

    auto* totals = new TableBand(true, false, table);
    totals->setFixedHeight(40);
    auto* totalCells = tableRow(totals, 0);
    totalLabel_ = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, totals);
    totalCells->addWidget(totalLabel_, 1);
    totalDebit_ = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, totals);
    totalDebit_->setObjectName(QStringLiteral("totalDebit"));
    totalDebit_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    totalDebit_->setFixedWidth(amountWidth);
    totalCells->addWidget(totalDebit_);
    totalCredit_ = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, totals);
    totalCredit_->setObjectName(QStringLiteral("totalCredit"));
    totalCredit_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    totalCredit_->setFixedWidth(amountWidth);
    totalCells->addWidget(totalCredit_);
    totalCells->addWidget(emptyCell(totals));
    stack->addWidget(totals);
    column->addWidget(table);

    auto* add = new SymbolLink(kelvo::tr("Add line"), QStringLiteral("plus"), Theme::uiMedium(), ColorRole::accentText,
                               this);
    add->setObjectName(QStringLiteral("addLine"));
    add->onClick = [this] { sheet_.edit([](EntryEditor& e, const EntryBooks& books) { e.addLine(books); }); };
    column->addWidget(add, 0, Qt::AlignLeading);
}

QWidget* JournalFormView::buildRow(const EntryEditor::Line& line, std::size_t index, QWidget* parent) {
    auto* band = new TableBand(false, true, parent);
    auto* cells = tableRow(band, 8);
    const Uuid id = line.id;
    const auto change = [this, id](std::function<void(EntryEditor::Line&)> edit) {
        sheet_.edit([id, edit](EntryEditor& e, const EntryBooks&) {
            if (EntryEditor::Line* row = e.line(id)) edit(*row);
        });
    };
    Row row{};
    row.id = id;
    // The account takes the width the fixed columns leave, its top on the row's top.
    auto* accountCell = new QWidget(band);
    auto* accountStack = new QVBoxLayout(accountCell);
    accountStack->setContentsMargins(0, 0, 0, 0);
    row.account = new AccountPicker(accountCell);
    row.account->setObjectName(QStringLiteral("lineAccount%1").arg(index));
    row.account->onSelect = [change](const std::optional<Uuid>& account) {
        change([account](EntryEditor::Line& l) { l.accountID = account; });
    };
    accountStack->addWidget(row.account);
    accountStack->addStretch(1);
    cells->addWidget(accountCell, 1);
    row.memo = new TextField(band);
    row.memo->setObjectName(QStringLiteral("lineMemo%1").arg(index));
    row.memo->setFixedWidth(memoWidth);
    row.memo->onEdited = [change](const QString& text) {
        change([memo = text.toStdString()](EntryEditor::Line& l) { l.memo = memo; });
    };
    cells->addWidget(row.memo, 0, Qt::AlignTop);
    row.currency = new CurrencyPicker(band);
    row.currency->setObjectName(QStringLiteral("lineCurrency%1").arg(index));
    row.currency->setFixedWidth(currencyWidth);
    row.currency->onSelect = [this, id](const CurrencyCode& code) {
        sheet_.edit([id, code](EntryEditor& e, const EntryBooks& books) { e.setLineCurrency(id, code, books); });
    };
    cells->addWidget(row.currency, 0, Qt::AlignTop);
    row.rate = new TextField(band);
    row.rate->setObjectName(QStringLiteral("lineRate%1").arg(index));
    row.rate->setFixedWidth(rateWidth);
    row.rate->editor()->setFont(Theme::amount(12));
    row.rate->onEdited = [change](const QString& text) {
        change([rate = text.toStdString()](EntryEditor::Line& l) { l.rate = rate; });
    };
    cells->addWidget(row.rate, 0, Qt::AlignTop);
    row.dash = new FieldChrome(band);
    row.dash->setFixedWidth(rateWidth);
    // As tall as the rate field it stands for, which keeps no padding above and below its line:
    // the dash's line in the Arabic face is as tall as the field itself.
    row.dash->contentLayout()->setContentsMargins(10, 0, 10, 0);
    row.dash->setProps({false, true});
    row.dash->contentLayout()->addStretch(1);
    auto* dash = new TextLabel(Theme::amount(12), ColorRole::textTertiary, row.dash);
    dash->setText(QStringLiteral("—"));
    row.dash->contentLayout()->addWidget(dash);
    cells->addWidget(row.dash, 0, Qt::AlignTop);
    const auto amountCell = [&](SymbolMoneyField*& field, TextLabel*& hint, bool debit) {
        auto* cell = new QWidget(band);
        cell->setFixedWidth(amountWidth);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        field = new SymbolMoneyField(cell);
        field->setObjectName(QStringLiteral("%1%2").arg(debit ? QStringLiteral("lineDebit") : QStringLiteral("lineCredit")).arg(index));
        field->onText = [change, debit](const std::string& text) {
            change([text, debit](EntryEditor::Line& l) { (debit ? l.debit : l.credit) = text; });
        };
        stack->addWidget(field);
        hint = new TextLabel(Theme::amount(10), ColorRole::textTertiary, cell);
        hint->setAlignment(Qt::AlignTrailing);
        stack->addWidget(hint);
        cells->addWidget(cell, 0, Qt::AlignTop);
    };
    amountCell(row.debit, row.debitHint, true);
    amountCell(row.credit, row.creditHint, false);
    row.remove = new SymbolButton(QStringLiteral("minus.circle"), 20, 13, Icons::Weight::regular, band);
    row.remove->setObjectName(QStringLiteral("removeLine%1").arg(index));
    row.remove->setFixedSize(removeWidth, 30);
    row.remove->setRole(ColorRole::textTertiary);
    row.remove->onClick = [this, id] { sheet_.edit([id](EntryEditor& e, const EntryBooks&) { e.removeLine(id); }); };
    cells->addWidget(row.remove, 0, Qt::AlignTop);
    rows_.push_back(row);
    return band;
}

void JournalFormView::refresh() {
    const EntryEditor& editor = sheet_.editor();
    const EntrySheet::Model& model = sheet_.model();
    if (!model.journal) return;
    const EntrySheet::JournalModel& journal = *model.journal;
    date_->setProps({editor.date, sheet_.booksToday()});
    memo_->setProps({QString::fromStdString(editor.memo), QString::fromUtf8(textKey("e.g. Office rent — November"))});
    showAccountSelect(contact_, sheet_.options().contacts, editor.contactID, textKey("Choose…"), QStringLiteral("person"),
                      1);
    rateHeader_->setText(journal.rateHeader);
    for (std::size_t i = 0; i < rows_.size() && i < editor.lines.size(); ++i) {
        Row& row = rows_[i];
        const EntryEditor::Line& line = editor.lines[i];
        const EntrySheet::JournalRow& shown = journal.rows.at(i);
        // The pickers' option lists are made again only when their books or their value changed.
        if (row.shownBooks != &sheet_.books() || row.shownAccount != line.accountID) {
            row.account->setProps({&sheet_.books().books(), line.accountID, {}, QString::fromUtf8(textKey("Choose account")), 2, {}});
            row.shownAccount = line.accountID;
        }
        if (row.shownBooks != &sheet_.books() || row.shownCurrency != line.currency) {
            row.currency->setProps({&sheet_.books().books(), line.currency, false, std::nullopt});
            row.shownCurrency = line.currency;
        }
        row.shownBooks = &sheet_.books();
        row.memo->setProps({QString::fromStdString(line.memo), QString()});
        row.rate->setVisible(!shown.rateDash);
        row.dash->setVisible(shown.rateDash);
        row.rate->setProps({QString::fromStdString(line.rate), QString(), true, Qt::AlignTrailing});
        row.debit->setProps({line.debit, line.currency, true, true});
        row.credit->setProps({line.credit, line.currency, true, true});
        row.debitHint->setVisible(shown.debitHint.has_value());
        row.debitHint->setText(shown.debitHint.value_or(QString()));
        row.creditHint->setVisible(shown.creditHint.has_value());
        row.creditHint->setText(shown.creditHint.value_or(QString()));
        row.remove->setEnabled(journal.removesLines);
    }
    totalLabel_->setText(journal.totals.label);
    totalDebit_->setText(journal.totals.debit);
    totalCredit_->setText(journal.totals.credit);
}

} // namespace kelvo
