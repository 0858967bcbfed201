/*
 * Builds the form for money in and money out, along with the account, contact and rate-line
 * helpers the entry forms share. Edits run one way: a control calls a handler made by
 * `sheet.editor(...)`, which changes the `EntryEditor`; on a refresh the callbacks given to
 * `follow` or `onRefresh` read the editor, the options and the money model and set the controls
 * again. Called with no argument, `sheet.editor()` is the editor itself. Amount, date, bank,
 * contact and description stay fixed at the top, while categories, the open-document callout, tax
 * and the posting preview share one scrolling part. A single category is held as the one entry of
 * the editor's splits, so splitting only changes how that list is shown.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo {

ASelect::Props accountSelect(const std::vector<AnyOption>& options, const std::optional<Uuid>& selection,
                             const char* placeholder, std::optional<QString> symbol, int lines) {
    ASelect::Props props;
    props.options = options;
    // Wrapped as an optional id even when nothing is selected. The pick handlers in this file go
    // through `selectPick` with the same type, so value and handler must change together.
    props.selection = QVariant::fromValue(selection);
    props.placeholder = QString::fromUtf8(placeholder);
    props.symbol = std::move(symbol);
    props.listWidth = 260;
    // As the account pickers: the open list is as wide as its longest name needs, within the
    // window, as a cut account name reads as another account.
    props.listFits = true;
    props.lines = lines;
    return props;
}

// Sets only the name and the handler. Options and selection come later from the form's own
// refresh, as `buildBankAndContact` does for the money form.
ASelect* makeBankPicker(const QString& name, std::function<void(std::optional<Uuid>)> pick, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(name);
    select->onPick = selectPick<std::optional<Uuid>>(std::move(pick));
    return select;
}

RateLineView* makeRateLine(
    EntryEditorSheet& sheet, std::function<const std::optional<RateLine::Line>*(const EntrySheet::Model&)> lineOf,
    QWidget* parent) {
    auto* rateLine = new RateLineView(parent);
    // The rate goes into the editor as typed, without parsing or checking here.
    rateLine->onRate = sheet.editor([](EntryEditor& e, const EntryBooks&, const std::string& rate) { e.rate = rate; });
    // "Change" opens the rate for typing: the field shows at once and takes the keys.
    rateLine->onChangeRate = [&sheet, rateLine, change = sheet.editor([](EntryEditor& e, const EntryBooks&) { e.editingRate = true; })] {
        change();
        // `change` only sets a flag in the editor. The refresh has to run now, not later, so the
        // rate line is set from the new state before its field is asked to take the focus.
        sheet.host().refreshNow();
        rateLine->focusRate();
    };
    sheet.host().onRefresh(rateLine, [&sheet, rateLine, lineOf = std::move(lineOf)] {
        const std::optional<RateLine::Line>* line = lineOf(sheet.model());
        // There are three cases. A null pointer means the model holds no part of this form, and
        // the view is left untouched; an empty optional hides it; a line fills it and shows it.
        if (!line) return;
        // Filled before it is made visible, so it does not appear with the numbers of an earlier
        // line.
        if (*line) rateLine->setLine(**line, sheet.editor().rate);
        rateLine->setVisible(line->has_value());
    });
    return rateLine;
}

ASelect* makeContactPicker(EntryEditorSheet& sheet, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(QStringLiteral("contactPicker"));
    // Registers its own refresh with the sheet, so a form that places the select needs no code to
    // keep it current. Options and selection are read anew each time.
    sheet.host().onRefresh(select, [&sheet, select] {
        select->setProps(accountSelect(sheet.options().contacts, sheet.editor().contactID, textKey("Choose…"),
                                       QStringLiteral("person"), 1));
    });
    // The pick goes through `setContact` with the books at hand, not by writing the id into the
    // editor directly.
    select->onPick = selectPick<std::optional<Uuid>>(sheet.editor(
        [](EntryEditor& editor, const EntryBooks& books, const std::optional<Uuid>& id) { editor.setContact(id, books); }));
    return select;
}

namespace {

// Tells the scrolling part when its content asks to be laid out again: the content lives in the
// part's viewport, whose layout requests never reach the part by themselves.
class LayoutRelay : public QObject {
public:
    // A child of the part, so it lives as long as the part does; Qt drops an event filter by
    // itself once the filter object is gone.
    LayoutRelay(QWidget* content, QWidget* part) : QObject(part), part_(part) { content->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            // `sendEvent` delivers at once and does not take ownership, so the event can live on
            // the stack; a posted one would need the heap.
            QEvent again(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(part_, &again);
        }
        // The event is passed on, not swallowed: the content must still lay itself out.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* part_;
};

} // namespace

QWidget* scrollingPart(QWidget* content, QWidget* parent) {
    auto* part = new SheetScrollingPart(120, content, parent);
    // The result is not kept, as the relay belongs to `part` through its parent. Without it the
    // part would not hear that rows were added or removed in the content.
    new LayoutRelay(content, part);
    return part;
}

namespace {

// The layout comes without an owner. The caller must hand it to a widget or add it to another
// layout, which then also gives its widgets their parent.
QHBoxLayout* sideBySide(int spacing) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

// One category row of a split: the category, its amount and a remove button, made for its
// split's id and kept while the split stays.
class SplitRow : public QWidget {
public:
    // Makes the controls and connects their edits; the values come with `showSplit`. The handlers
    // keep the split's id and not its place, as the place changes when an earlier split is
    // removed.
    SplitRow(EntryEditorSheet& sheet, const Uuid& id, QWidget* parent) : QWidget(parent), id_(id) {
        auto* line = sideBySide(8);
        setLayout(line);
        category_ = new ASelect(this);
        category_->onPick = selectPick<std::optional<Uuid>>(sheet.editor(
            [id](EntryEditor& e, const EntryBooks&, const std::optional<Uuid>& picked) { e.pickCategory(id, picked); }));
        line->addWidget(category_, 1);
        amount_ = new SymbolMoneyField(this);
        amount_->setFixedWidth(150);
        amount_->onText = sheet.editor([id](EntryEditor& e, const EntryBooks&, const std::string& text) {
            // A split that is gone by the time the edit arrives is passed over.
            if (EntryEditor::Split* row = e.split(id)) row->amount = text;
        });
        line->addWidget(amount_);
        remove_ = new SymbolButton(QStringLiteral("minus.circle"), 20, 13, Icons::Weight::regular, this);
        remove_->setRole(ColorRole::textTertiary);
        // Takes the split out of the editor only; the sync in `buildCategories` drops the row at
        // the next refresh.
        remove_->onClick = sheet.editor([id](EntryEditor& e, const EntryBooks&) { e.removeSplit(id); });
        line->addWidget(remove_);
    }
    // The row's first field, the category, where a row just added takes the focus.
    [[nodiscard]] QWidget* firstField() const { return category_; }
    // Shows the split at `index` of the list (its controls are named by their place).
    void showSplit(const EntryEditor::Split& split, std::size_t index, const std::vector<AnyOption>& categories,
              const CurrencyCode& currency) {
        // Set at each showing because a row can move: with the first of three splits removed, the
        // row called "splitCategory1" becomes "splitCategory0". The spoken number is one higher
        // than the one in the name.
        category_->setObjectName(QStringLiteral("splitCategory%1").arg(index));
        amount_->setObjectName(QStringLiteral("splitAmount%1").arg(index));
        remove_->setObjectName(QStringLiteral("removeSplit%1").arg(index));
        category_->setProps(accountSelect(categories, split.accountID, textKey("Choose category"), QStringLiteral("tag"), 2));
        // A split has no currency of its own; the caller passes the entry's, the same for every
        // row.
        amount_->setProps({split.amount, currency, false, true});
        // Every row has the same controls: each is called by its row's number as well.
        const QString number = QString::number(index + 1);
        nameByRow(category_, kelvo::tr("Category"), number);
        nameByRow(amount_, kelvo::tr("Amount"), number);
        rowButtonHelp(remove_, kelvo::tr("Remove"), number);
    }

private:
    Uuid id_;
    ASelect* category_;
    SymbolMoneyField* amount_;
    SymbolButton* remove_;
};

namespace {

// Returns a reference into the sheet's options, not a copy, so use it within one refresh and do
// not keep it. Each kind other than money in gets the list for money out.
const std::vector<AnyOption>& categoriesFor(const EntryEditorSheet& sheet) {
    return sheet.editor().kind == TransactionKind::moneyIn ? sheet.options().categoriesIn : sheet.options().categoriesOut;
}

} // namespace

// The order of the calls is the order on screen. Each build method adds its controls to the layout
// it is given and connects both directions, edits out and refreshes in.
MoneyFormView::MoneyFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("moneyForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    buildAmountAndDate(column);
    buildBankAndContact(column);
    auto* memo = new TextField;
    memo->setObjectName(QStringLiteral("memoField"));
    follow(memo, &EntrySheet::Model::money, [memo](const EntryEditor& e, const EntrySheet::MoneyModel& money) {
        memo->setProps({QString::fromStdString(e.memo), money.memoPlaceholder});
    });
    memo->onEdited = sheet_.editor([](EntryEditor& e, const EntryBooks&, const QString& text) { e.memo = text.toStdString(); });
    column->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo, this));

    // The rest scrolls inside the sheet when the window is low.
    auto* rest = new QWidget;
    auto* restColumn = new QVBoxLayout(rest);
    restColumn->setContentsMargins(0, 0, 0, 0);
    restColumn->setSpacing(16);
    buildCategories(restColumn, rest);
    auto* callout = new OpenDocumentCallout(rest);
    // Both answers to the callout call the sheet itself instead of going through an `editor`
    // handler.
    callout->onApply = [this] { sheet_.applyDocument(); };
    callout->onKeep = [this] { sheet_.keepEntry(); };
    follow(callout, &EntrySheet::Model::money, [callout](const EntryEditor&, const EntrySheet::MoneyModel& money) {
        // Set only when there is a callout, as reading an empty optional is undefined. While there
        // is none the widget is hidden with its old text.
        if (money.callout) callout->setCallout(*money.callout);
        callout->setVisible(money.callout.has_value());
    });
    restColumn->addWidget(callout);
    buildTax(restColumn, rest);
    auto* preview = new PostingPreviewBox(rest);
    follow(preview, &EntrySheet::Model::money,
           [preview](const EntryEditor&, const EntrySheet::MoneyModel& money) { preview->setRows(money.preview, false); });
    restColumn->addWidget(preview);
    column->addWidget(scrollingPart(rest, this));
}

void MoneyFormView::buildAmountAndDate(QVBoxLayout* column) {
    auto* first = sideBySide(12);
    auto* amount = new AmountField;
    amount->setObjectName(QStringLiteral("amountField"));
    amount->onText = sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::string& text) { e.amount = text; });
    // Unlike the amount, a new currency goes through the editor's own method, which is given the
    // books.
    amount->onCurrency = sheet_.editor(
        [](EntryEditor& e, const EntryBooks& books, const CurrencyCode& code) { e.setCurrency(code, books); });
    auto* amountBlock = new FieldBlock(QString::fromUtf8(textKey("Amount")), amount, this);
    first->addWidget(amountBlock, 1, Qt::AlignTop);
    auto* date = new ADateField;
    date->setObjectName(QStringLiteral("datePicker"));
    date->setLeastWidth(160);
    date->onChange = sheet_.editor([](EntryEditor& e, const EntryBooks&, LocalDate day) { e.date = day; });
    auto* dateBlock = new FieldBlock(QString::fromUtf8(textKey("Date")), date, this);
    first->addWidget(dateBlock, 0, Qt::AlignTop);
    // One callback for amount and date, as both depend on the same matched state and the same
    // "Was" hints.
    follow(this, &EntrySheet::Model::money,
           [this, amount, amountBlock, date, dateBlock](const EntryEditor& e, const EntrySheet::MoneyModel& money) {
               // While `matchedOn` has a value, the amount gets false for its last prop and the
               // date is disabled; `buildBankAndContact` disables the bank by the same test. Keep
               // the three in step.
               const bool matched = sheet_.model().matchedOn.has_value();
               amount->setProps({e.amount, e.currency, money.currencies, true, !matched});
               // An edited posted entry keeps the room of its "Was" lines: one coming as the
               // user types moves no field under the caret.
               amountBlock->setHint(money.wasAmount, e.editsPosted());
               date->setProps({e.date, sheet_.booksToday()});
               date->setEnabled(!matched);
               dateBlock->setHint(money.wasDate, e.editsPosted());
           });
    column->addLayout(first);

    // Hands out a pointer into the model, used only within the refresh that asked for it. With no
    // money part it is null, which leaves the rate line as it was.
    auto* rateLine = makeRateLine(
        sheet_, [](const EntrySheet::Model& model) { return model.money ? &model.money->rateLine : nullptr; }, this);
    column->addWidget(rateLine);
}

void MoneyFormView::buildBankAndContact(QVBoxLayout* column) {
    auto* second = sideBySide(12);
    auto* bank = makeBankPicker(QStringLiteral("bankPicker"),
                                sheet_.editor([](EntryEditor& e, const EntryBooks& books, std::optional<Uuid> id) {
                                    e.setBank(id, books);
                                }),
                                nullptr);
    // The label is empty here because its wording comes from the model and is set at each refresh.
    auto* bankBlock = new FieldBlock(QString(), bank, this);
    follow(bankBlock, &EntrySheet::Model::money, [this, bank, bankBlock](const EntryEditor& e, const EntrySheet::MoneyModel& money) {
        bankBlock->setLabel(money.bankLabel);
        bankBlock->setNote(money.balanceHint);
        bankBlock->setHint(money.wasBank, e.editsPosted());
        bank->setProps(accountSelect(sheet_.options().banks, e.bankID, textKey("Choose account"),
                                     QStringLiteral("building.columns"), 2));
        bank->setEnabled(!sheet_.model().matchedOn);
    });
    second->addWidget(bankBlock, 1, Qt::AlignTop);
    auto* contactBlock = new FieldBlock(QString::fromUtf8(textKey("Contact")), makeContactPicker(sheet_, nullptr), this);
    // Sets only the hint below the field; options and selection are refreshed by the select
    // itself.
    follow(contactBlock, &EntrySheet::Model::money, [contactBlock](const EntryEditor&, const EntrySheet::MoneyModel& money) {
        contactBlock->setHint(money.lastTimeHint);
    });
    second->addWidget(contactBlock, 1, Qt::AlignTop);
    column->addLayout(second);
}

// Builds both the single select and the list of rows once, and a refresh shows one of them.
// Neither is rebuilt when the entry is split or joined again.
void MoneyFormView::buildCategories(QVBoxLayout* rest, QWidget* parent) {
    // One category while the amount goes to one; once split, a row per category.
    auto* category = new ASelect;
    category->setObjectName(QStringLiteral("categoryPicker"));
    category->onPick = selectPick<std::optional<Uuid>>(
        sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::optional<Uuid>& id) {
            // The first split is looked up when the pick happens, as its id may differ from the
            // one present when the form was built. With no splits the pick does nothing.
            if (!e.splits.empty()) e.pickCategory(e.splits.front().id, id);
        }));
    auto* categoryBlock = new FieldBlock(QString::fromUtf8(textKey("Category")), category, parent);
    rest->addWidget(categoryBlock);

    auto* split = new QWidget(parent);
    auto* rows = new QVBoxLayout(split);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // The header of several categories, tight on the rows below.
    auto* header = new QWidget(split);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* categories = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, header);
    categories->setText(kelvo::tr("Categories"));
    headerRow->addWidget(categories);
    headerRow->addStretch(1);
    auto* count = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, header);
    headerRow->addWidget(count);
    rows->addWidget(header);
    // Follows the header only until rows exist. They are inserted at index 1 and push it down:
    // with three splits the header is item 0, the rows 1 to 3, this spacing 4 and the link 5.
    rows->addSpacing(4);
    auto* add = new SymbolLink(kelvo::tr("Add category"), QStringLiteral("plus"), Theme::uiMedium(), ColorRole::accentText,
                               split);
    add->setObjectName(QStringLiteral("addCategory"));
    // The new row's category takes the keys.
    add->onClick = sheet_.editor([this](EntryEditor& e, const EntryBooks&) {
        // The split must exist before its id can be read from the back. Its row is made by the
        // later sync, so the focus is asked for by id.
        e.addCategory();
        splits_.focusWhenShown(e.splits.back().id);
    });
    rows->addWidget(add, 0, Qt::AlignLeading);
    rest->addWidget(split);
    follow(split, &EntrySheet::Model::money,
           [this, category, categoryBlock, split, rows, count](const EntryEditor& e, const EntrySheet::MoneyModel& money) {
               // One split, or none, counts as not split. Removing one of two therefore brings the
               // single select back, showing the category of the split that remains.
               const bool splitUp = e.splits.size() >= 2;
               const std::vector<AnyOption>& options = categoriesFor(sheet_);
               categoryBlock->setVisible(!splitUp);
               if (!splitUp) {
                   category->setProps(accountSelect(options, e.splits.empty() ? std::nullopt : e.splits.front().accountID,
                                                    textKey("Choose category"), QStringLiteral("tag"), 2));
                   categoryBlock->setHint(money.wasCategory, e.editsPosted());
               }
               // Left empty when not split, so the sync below takes away the rows of an earlier
               // split.
               std::vector<Uuid> ids;
               if (splitUp)
                   for (const EntryEditor::Split& each : e.splits) ids.push_back(each.id);
               // Shown before its rows are made: the row asked for takes the keys shown, as a
               // screen reader can follow them.
               split->setVisible(splitUp);
               // The rows stand between the header and the spacing above Add category.
               splits_.sync(
                   rows, 1, ids, [this, split](const Uuid& id) { return new SplitRow(sheet_, id, split); },
                   [&](SplitRow* row, std::size_t i) { row->showSplit(e.splits[i], i, options, e.currency); });
               // No count in the model clears the label.
               count->setText(money.splitCount.value_or(QString()));
           });
}

// The tax switch, the tax select and the split link share one line, so one callback further down
// refreshes all three.
void MoneyFormView::buildTax(QVBoxLayout* rest, QWidget* parent) {
    auto* taxLine = sideBySide(10);
    auto* includesTax = new Toggle(Toggle::Style::switchStyle, parent);
    includesTax->setObjectName(QStringLiteral("includesTax"));
    includesTax->onToggle = sheet_.editor([](EntryEditor& e, const EntryBooks& books, bool on) { e.setIncludesTax(on, books); });
    taxLine->addWidget(includesTax, 0, Qt::AlignVCenter);
    auto* tax = new ASelect(parent);
    tax->setObjectName(QStringLiteral("taxPicker"));
    tax->setFixedWidth(160);
    // No field block labels this select, so it needs a name of its own for screen readers.
    tax->setAccessibleName(kelvo::tr("Tax"));
    tax->onPick = selectPick<std::optional<Uuid>>(
        sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::optional<Uuid>& id) { e.taxCodeID = id; }));
    taxLine->addWidget(tax, 0, Qt::AlignVCenter);
    taxLine->addStretch(1);
    auto* split = new SymbolLink(kelvo::tr("Split across categories"), QStringLiteral("arrow.triangle.branch"),
                                 Theme::uiMedium(), ColorRole::accentText, parent);
    split->setObjectName(QStringLiteral("splitButton"));
    // The rows show the category chosen so far and an empty one. The first left to fill takes
    // the keys: the first row's own category when none was chosen yet, which keeps the amount.
    split->onClick = sheet_.editor([this](EntryEditor& e, const EntryBooks&) {
        // Has to run before the search, which looks through the rows it leaves behind.
        e.splitAcrossCategories();
        const auto open = std::ranges::find_if(e.splits, [](const EntryEditor::Split& row) { return !row.accountID; });
        // With a category already chosen and one empty row, the second row takes the keys. If no
        // row is left without a category, no focus is asked for.
        if (open != e.splits.end()) splits_.focusWhenShown(open->id);
    });
    taxLine->addWidget(split, 0, Qt::AlignVCenter);
    follow(includesTax, &EntrySheet::Model::money,
           [this, includesTax, tax, split](const EntryEditor& e, const EntrySheet::MoneyModel& money) {
               includesTax->setProps({QString::fromUtf8(textKey("Amount includes tax")), e.includesTax, true});
               tax->setProps(accountSelect(sheet_.options().taxes, e.taxCodeID, textKey("Choose…"), std::nullopt, 1));
               // The select is filled even while hidden, so it shows the current tax code as soon
               // as the switch is turned on.
               tax->setVisible(e.includesTax);
               // Whether splitting is on offer is decided in the model, not here.
               split->setVisible(money.showsSplitButton);
           });
    rest->addLayout(taxLine);
}

} // namespace kelvo
