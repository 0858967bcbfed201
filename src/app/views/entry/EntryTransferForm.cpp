#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/EntryForms.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"

namespace kelvo {

TransferFormView::TransferFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("transferForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // From and To.
    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(8);
    from_ = makeBankPicker(QStringLiteral("fromPicker"),
                           [this](std::optional<Uuid> id) {
                               sheet_.edit([id](EntryEditor& e, const EntryBooks& books) { e.setBank(id, books); });
                           },
                           nullptr);
    fromBlock_ = new FieldBlock(QString::fromUtf8(textKey("From")), from_, this);
    accounts->addWidget(fromBlock_, 1, Qt::AlignTop);
    // The arrow between the two accounts, 30 below the top, level with the selects.
    auto* arrowColumn = new QWidget(this);
    auto* arrowStack = new QVBoxLayout(arrowColumn);
    arrowStack->setContentsMargins(0, 30, 0, 0);
    auto* arrow = new QLabel(arrowColumn);
    arrow->setObjectName(QStringLiteral("transferArrow"));
    const auto paintArrow = [arrow] {
        arrow->setPixmap(Painting::symbol(arrow, QStringLiteral("arrow.forward"), 13, Icons::Weight::regular,
                                          ColorRole::textTertiary));
    };
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, arrow, paintArrow);
    paintArrow();
    arrowStack->addWidget(arrow);
    arrowStack->addStretch(1);
    arrowColumn->setFixedWidth(15);
    accounts->addWidget(arrowColumn);
    to_ = makeBankPicker(QStringLiteral("toPicker"),
                         [this](std::optional<Uuid> id) {
                             sheet_.edit([id](EntryEditor& e, const EntryBooks& books) { e.setTo(id, books); });
                         },
                         nullptr);
    toBlock_ = new FieldBlock(QString::fromUtf8(textKey("To")), to_, this);
    accounts->addWidget(toBlock_, 1, Qt::AlignTop);
    column->addLayout(accounts);

    // The amounts.
    auto* amounts = new QHBoxLayout;
    amounts->setSpacing(8);
    amount_ = new AmountField;
    amount_->setObjectName(QStringLiteral("amountField"));
    amount_->onText = [this](const std::string& text) {
        sheet_.edit([text](EntryEditor& e, const EntryBooks&) { e.amount = text; });
    };
    amount_->onCurrency = [this](const CurrencyCode& code) {
        sheet_.edit([code](EntryEditor& e, const EntryBooks& books) { e.setCurrency(code, books); });
    };
    amountBlock_ = new FieldBlock(QString(), amount_, this);
    amounts->addWidget(amountBlock_, 1, Qt::AlignTop);
    receivedColumn_ = new QWidget(this);
    auto* receivedRow = new QHBoxLayout(receivedColumn_);
    receivedRow->setContentsMargins(0, 0, 0, 0);
    receivedRow->setSpacing(8);
    receivedRow->addSpacing(13);
    received_ = new AmountField;
    received_->setObjectName(QStringLiteral("receivedField"));
    received_->onText = [this](const std::string& text) {
        sheet_.edit([text](EntryEditor& e, const EntryBooks&) { e.received = text; });
    };
    received_->onCurrency = [this](const CurrencyCode& code) {
        sheet_.edit([code](EntryEditor& e, const EntryBooks&) { e.toCurrency = code; });
    };
    receivedBlock_ = new FieldBlock(QString::fromUtf8(textKey("They receive")), received_, receivedColumn_);
    receivedRow->addWidget(receivedBlock_, 1);
    amounts->addWidget(receivedColumn_, 1, Qt::AlignTop);
    column->addLayout(amounts);

    rateLine_ = new RateLineView(this);
    rateLine_->onRate = [this](const std::string& rate) {
        sheet_.edit([rate](EntryEditor& e, const EntryBooks&) { e.rate = rate; });
    };
    rateLine_->onChangeRate = [this] { sheet_.edit([](EntryEditor& e, const EntryBooks&) { e.editingRate = true; }); };
    column->addWidget(rateLine_);

    // The rest scrolls inside the sheet when the window is low.
    auto* rest = new QWidget;
    auto* restColumn = new QVBoxLayout(rest);
    restColumn->setContentsMargins(0, 0, 0, 0);
    restColumn->setSpacing(16);
    auto* dated = new QHBoxLayout;
    dated->setSpacing(12);
    date_ = new ADateField;
    date_->setObjectName(QStringLiteral("datePicker"));
    date_->setFixedWidth(160);
    date_->onChange = [this](LocalDate day) {
        sheet_.edit([day](EntryEditor& e, const EntryBooks&) { e.date = day; });
    };
    dated->addWidget(new FieldBlock(QString::fromUtf8(textKey("Date")), date_, rest), 0, Qt::AlignTop);
    memo_ = new TextField;
    memo_->setObjectName(QStringLiteral("memoField"));
    memo_->onEdited = [this](const QString& text) {
        sheet_.edit([memo = text.toStdString()](EntryEditor& e, const EntryBooks&) { e.memo = memo; });
    };
    dated->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo_, rest), 1, Qt::AlignTop);
    restColumn->addLayout(dated);

    auto* fees = new QHBoxLayout;
    fees->setSpacing(12);
    fee_ = new AmountField;
    fee_->setObjectName(QStringLiteral("feeField"));
    fee_->onText = [this](const std::string& text) {
        sheet_.edit([text](EntryEditor& e, const EntryBooks&) { e.fee = text; });
    };
    auto* feeBlock = new FieldBlock(QString::fromUtf8(textKey("Fee")), fee_, rest);
    feeBlock->setHint(kelvo::tr("Taken from the From account"));
    feeBlock->setFixedWidth(200);
    fees->addWidget(feeBlock, 0, Qt::AlignTop);
    feeAccount_ = new AccountPicker;
    feeAccount_->setObjectName(QStringLiteral("feeAccountPicker"));
    feeAccount_->onSelect = [this](const std::optional<Uuid>& id) {
        sheet_.edit([id](EntryEditor& e, const EntryBooks&) { e.feeAccountID = id; });
    };
    fees->addWidget(new FieldBlock(QString::fromUtf8(textKey("Fee account")), feeAccount_, rest), 1, Qt::AlignTop);
    restColumn->addLayout(fees);

    preview_ = new PostingPreviewBox(rest);
    restColumn->addWidget(preview_);
    column->addWidget(scrollingPart(rest, this));
}

void TransferFormView::refresh() {
    const EntryEditor& editor = sheet_.editor();
    const EntrySheet::Model& model = sheet_.model();
    if (!model.transfer) return;
    const EntrySheet::TransferModel& transfer = *model.transfer;
    showAccountSelect(from_, sheet_.options().banks, editor.bankID, textKey("Choose account"),
                      QStringLiteral("building.columns"), 2);
    fromBlock_->setHint(transfer.fromHint);
    showAccountSelect(to_, sheet_.options().banks, editor.toID, textKey("Choose account"),
                      QStringLiteral("building.columns"), 2);
    toBlock_->setHint(transfer.holdsHint);
    amountBlock_->setLabel(transfer.amountLabel);
    amount_->setProps({editor.amount, editor.currency, transfer.currencies, true, true});
    receivedColumn_->setVisible(transfer.showsReceived);
    received_->setProps({editor.received, editor.toCurrency, transfer.receivedCurrencies, true, true});
    receivedBlock_->setHint(transfer.conversionHint);
    rateLine_->setVisible(transfer.rateLine.has_value());
    if (transfer.rateLine) rateLine_->setLine(*transfer.rateLine, editor.rate);
    date_->setProps({editor.date, sheet_.booksToday()});
    memo_->setProps({QString::fromStdString(editor.memo), QString::fromUtf8(textKey("e.g. Convert USD → IDR"))});
    fee_->setProps({editor.fee, editor.currency, {editor.currency}, false, true});
    if (feeBooks_ != &sheet_.books() || shownFeeAccount_ != editor.feeAccountID) {
        AccountPicker::Props picker;
        picker.books = &sheet_.books().books();
        picker.selection = editor.feeAccountID;
        picker.filter = [](const Account& account) { return account.type == AccountType::expense; };
        picker.placeholder = QString::fromUtf8(textKey("Choose account"));
        feeAccount_->setProps(picker);
        shownFeeAccount_ = editor.feeAccountID;
        feeBooks_ = &sheet_.books();
    }
    feeAccount_->setEnabled(transfer.feeAccountEnabled);
    preview_->setRows(transfer.preview, true);
}

} // namespace kelvo
