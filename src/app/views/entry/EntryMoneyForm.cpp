#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo {

void showAccountSelect(ASelect* select, const std::vector<AnyOption>& options, const std::optional<Uuid>& selection,
                       const char* placeholder, std::optional<QString> symbol, int lines) {
    ASelect::Props props;
    props.options = options;
    props.selection = QVariant::fromValue(selection);
    props.placeholder = QString::fromUtf8(placeholder);
    props.symbol = std::move(symbol);
    props.listWidth = 260;
    // As the account pickers: the open list is as wide as its longest name needs, within the
    // window, as a cut account name reads as another account.
    props.listFits = true;
    props.lines = lines;
    select->setProps(props);
}

ASelect* makeBankPicker(const QString& name, std::function<void(std::optional<Uuid>)> pick, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(name);
    select->onPick = selectPick<std::optional<Uuid>>(std::move(pick));
    return select;
}

ASelect* makeContactPicker(EntryEditorSheet& sheet, QWidget* parent) {
    auto* select = new ASelect(parent);
    select->setObjectName(QStringLiteral("contactPicker"));
    select->onPick = selectPick<std::optional<Uuid>>([&sheet](const std::optional<Uuid>& id) {
        sheet.edit([id](EntryEditor& editor, const EntryBooks& books) { editor.setContact(id, books); });
    });
    return select;
}

namespace {

// Tells the scrolling part when its content asks to be laid out again: the content lives in the
// part's viewport, whose layout requests never reach the part by themselves.
class LayoutRelay : public QObject {
public:
    LayoutRelay(QWidget* content, QWidget* part) : QObject(part), part_(part) { content->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            QEvent again(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(part_, &again);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* part_;
};

} // namespace

QWidget* scrollingPart(QWidget* content, QWidget* parent) {
    auto* part = new SheetScrollingPart(120, content, parent);
    new LayoutRelay(content, part);
    return part;
}

namespace {

QHBoxLayout* sideBySide(int spacing) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

MoneyFormView::MoneyFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("moneyForm"));
    const EntryEditor& editor = sheet.editor();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Amount and date.
    auto* first = sideBySide(12);
    amount_ = new AmountField;
    amount_->setObjectName(QStringLiteral("amountField"));
    amount_->onText = [this](const std::string& text) {
        sheet_.edit([text](EntryEditor& e, const EntryBooks&) { e.amount = text; });
    };
    amount_->onCurrency = [this](const CurrencyCode& code) {
        sheet_.edit([code](EntryEditor& e, const EntryBooks& books) { e.setCurrency(code, books); });
    };
    amountBlock_ = new FieldBlock(QString::fromUtf8(textKey("Amount")), amount_, this);
    first->addWidget(amountBlock_, 1, Qt::AlignTop);
    date_ = new ADateField;
    date_->setObjectName(QStringLiteral("datePicker"));
    date_->setFixedWidth(160);
    date_->onChange = [this](LocalDate day) {
        sheet_.edit([day](EntryEditor& e, const EntryBooks&) { e.date = day; });
    };
    dateBlock_ = new FieldBlock(QString::fromUtf8(textKey("Date")), date_, this);
    first->addWidget(dateBlock_, 0, Qt::AlignTop);
    column->addLayout(first);

    rateLine_ = new RateLineView(this);
    rateLine_->onRate = [this](const std::string& rate) {
        sheet_.edit([rate](EntryEditor& e, const EntryBooks&) { e.rate = rate; });
    };
    rateLine_->onChangeRate = [this] { sheet_.edit([](EntryEditor& e, const EntryBooks&) { e.editingRate = true; }); };
    column->addWidget(rateLine_);

    // Bank account and contact.
    auto* second = sideBySide(12);
    bank_ = makeBankPicker(QStringLiteral("bankPicker"),
                           [this](std::optional<Uuid> id) {
                               sheet_.edit([id](EntryEditor& e, const EntryBooks& books) { e.setBank(id, books); });
                           },
                           nullptr);
    bankBlock_ = new FieldBlock(QString(), bank_, this);
    second->addWidget(bankBlock_, 1, Qt::AlignTop);
    contact_ = makeContactPicker(sheet_, nullptr);
    contactBlock_ = new FieldBlock(QString::fromUtf8(textKey("Contact")), contact_, this);
    second->addWidget(contactBlock_, 1, Qt::AlignTop);
    column->addLayout(second);

    memo_ = new TextField;
    memo_->setObjectName(QStringLiteral("memoField"));
    memo_->onEdited = [this](const QString& text) {
        sheet_.edit([memo = text.toStdString()](EntryEditor& e, const EntryBooks&) { e.memo = memo; });
    };
    column->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo_, this));

    // The rest scrolls inside the sheet when the window is low.
    auto* rest = new QWidget;
    auto* restColumn = new QVBoxLayout(rest);
    restColumn->setContentsMargins(0, 0, 0, 0);
    restColumn->setSpacing(16);
    const bool incoming = editor.kind == TransactionKind::moneyIn;
    const auto pickCategory = [this](const Uuid& splitID) {
        return selectPick<std::optional<Uuid>>([this, splitID](const std::optional<Uuid>& id) {
            sheet_.edit([splitID, id](EntryEditor& e, const EntryBooks&) { e.pickCategory(splitID, id); });
        });
    };
    if (editor.splits.size() < 2) {
        category_ = new ASelect;
        category_->setObjectName(QStringLiteral("categoryPicker"));
        category_->onPick = pickCategory(editor.splits.empty() ? Uuid() : editor.splits.front().id);
        categoryBlock_ = new FieldBlock(QString::fromUtf8(textKey("Category")), category_, rest);
        restColumn->addWidget(categoryBlock_);
    } else {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(8);
        // The header of several categories, tight on the rows below.
        splitHeader_ = new QWidget(rest);
        auto* header = new QHBoxLayout(splitHeader_);
        header->setContentsMargins(0, 0, 0, 0);
        auto* categories = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, splitHeader_);
        categories->setText(kelvo::tr("Categories"));
        header->addWidget(categories);
        header->addStretch(1);
        splitCount_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, splitHeader_);
        header->addWidget(splitCount_);
        rows->addWidget(splitHeader_);
        for (std::size_t i = 0; i < editor.splits.size(); ++i) {
            const EntryEditor::Split& split = editor.splits[i];
            auto* line = sideBySide(8);
            auto* pick = new ASelect(rest);
            pick->setObjectName(QStringLiteral("splitCategory%1").arg(i));
            pick->onPick = pickCategory(split.id);
            line->addWidget(pick, 1);
            auto* amount = new SymbolMoneyField(rest);
            amount->setObjectName(QStringLiteral("splitAmount%1").arg(i));
            amount->setFixedWidth(150);
            amount->onText = [this, id = split.id](const std::string& text) {
                sheet_.edit([id, text](EntryEditor& e, const EntryBooks&) {
                    if (EntryEditor::Split* row = e.split(id)) row->amount = text;
                });
            };
            line->addWidget(amount);
            auto* remove = new SymbolButton(QStringLiteral("minus.circle"), 20, 13, Icons::Weight::regular, rest);
            remove->setObjectName(QStringLiteral("removeSplit%1").arg(i));
            remove->setRole(ColorRole::textTertiary);
            remove->onClick = [this, id = split.id] {
                sheet_.edit([id](EntryEditor& e, const EntryBooks&) { e.removeSplit(id); });
            };
            line->addWidget(remove);
            rows->addLayout(line);
            splitRows_.push_back({split.id, pick, amount});
        }
        rows->addSpacing(4);
        auto* add = new SymbolLink(kelvo::tr("Add category"), QStringLiteral("plus"), Theme::uiMedium(),
                                   ColorRole::accentText, rest);
        add->setObjectName(QStringLiteral("addCategory"));
        add->onClick = [this] { sheet_.edit([](EntryEditor& e, const EntryBooks&) { e.addCategory(); }); };
        rows->addWidget(add, 0, Qt::AlignLeading);
        restColumn->addLayout(rows);
    }
    (void)incoming;

    if (!splitHeader_) {
        splitHeader_ = new QWidget(rest);
        splitHeader_->hide();
        splitCount_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, splitHeader_);
    }
    callout_ = new OpenDocumentCallout(rest);
    callout_->onApply = [this] { sheet_.applyDocument(); };
    callout_->onKeep = [this] { sheet_.keepEntry(); };
    restColumn->addWidget(callout_);

    auto* taxLine = sideBySide(10);
    includesTax_ = new Toggle(Toggle::Style::switchStyle, rest);
    includesTax_->setObjectName(QStringLiteral("includesTax"));
    includesTax_->onToggle = [this](bool on) {
        sheet_.edit([on](EntryEditor& e, const EntryBooks& books) { e.setIncludesTax(on, books); });
    };
    taxLine->addWidget(includesTax_, 0, Qt::AlignVCenter);
    tax_ = new ASelect(rest);
    tax_->setObjectName(QStringLiteral("taxPicker"));
    tax_->setFixedWidth(160);
    tax_->onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        sheet_.edit([id](EntryEditor& e, const EntryBooks&) { e.taxCodeID = id; });
    });
    taxLine->addWidget(tax_, 0, Qt::AlignVCenter);
    taxLine->addStretch(1);
    split_ = new SymbolLink(kelvo::tr("Split across categories"), QStringLiteral("arrow.triangle.branch"),
                            Theme::uiMedium(), ColorRole::accentText, rest);
    split_->setObjectName(QStringLiteral("splitButton"));
    split_->onClick = [this] { sheet_.edit([](EntryEditor& e, const EntryBooks&) { e.splitAcrossCategories(); }); };
    taxLine->addWidget(split_, 0, Qt::AlignVCenter);
    restColumn->addLayout(taxLine);

    preview_ = new PostingPreviewBox(rest);
    restColumn->addWidget(preview_);
    column->addWidget(scrollingPart(rest, this));
}

void MoneyFormView::refresh() {
    const EntryEditor& editor = sheet_.editor();
    const EntrySheet::Model& model = sheet_.model();
    if (!model.money) return;
    const EntrySheet::MoneyModel& money = *model.money;
    const bool matched = model.matchedOn.has_value();
    const bool incoming = editor.kind == TransactionKind::moneyIn;

    amount_->setProps({editor.amount, editor.currency, money.currencies, true, !matched});
    amountBlock_->setHint(money.wasAmount);
    date_->setProps({editor.date, sheet_.booksToday()});
    date_->setEnabled(!matched);
    dateBlock_->setHint(money.wasDate);
    rateLine_->setVisible(money.rateLine.has_value());
    if (money.rateLine) rateLine_->setLine(*money.rateLine, editor.rate);

    bankBlock_->setLabel(money.bankLabel);
    bankBlock_->setNote(money.balanceHint);
    bankBlock_->setHint(money.wasBank);
    showAccountSelect(bank_, sheet_.options().banks, editor.bankID, textKey("Choose account"),
                      QStringLiteral("building.columns"), 2);
    bank_->setEnabled(!matched);
    showAccountSelect(contact_, sheet_.options().contacts, editor.contactID, textKey("Choose…"), QStringLiteral("person"),
                      1);
    contactBlock_->setHint(money.lastTimeHint);
    memo_->setProps({QString::fromStdString(editor.memo), money.memoPlaceholder});

    splitHeader_->setVisible(money.splitCount.has_value());
    splitCount_->setText(money.splitCount.value_or(QString()));
    const std::vector<AnyOption>& categories = incoming ? sheet_.options().categoriesIn : sheet_.options().categoriesOut;
    if (category_) {
        showAccountSelect(category_, categories, editor.splits.empty() ? std::nullopt : editor.splits.front().accountID,
                          textKey("Choose category"), QStringLiteral("tag"), 2);
        categoryBlock_->setHint(money.wasCategory);
    }
    for (SplitRow& row : splitRows_) {
        const auto found = std::find_if(editor.splits.begin(), editor.splits.end(),
                                        [&](const EntryEditor::Split& split) { return split.id == row.id; });
        if (found == editor.splits.end()) continue;
        showAccountSelect(row.category, categories, found->accountID, textKey("Choose category"), QStringLiteral("tag"),
                          2);
        row.amount->setProps({found->amount, editor.currency, false, true});
    }

    callout_->setVisible(money.callout.has_value());
    if (money.callout) callout_->setCallout(*money.callout);
    includesTax_->setProps({QString::fromUtf8(textKey("Amount includes tax")), editor.includesTax, true});
    tax_->setVisible(editor.includesTax);
    showAccountSelect(tax_, sheet_.options().taxes, editor.taxCodeID, textKey("Choose…"), std::nullopt, 1);
    split_->setVisible(money.showsSplitButton);
    preview_->setRows(money.preview, false);
}

} // namespace kelvo
