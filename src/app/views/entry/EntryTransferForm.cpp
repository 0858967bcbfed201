/*
 * Builds the form for moving money between two accounts and keeps it in step with the sheet's
 * model. The constructor lays the widgets out once through three build methods. From then on data
 * runs in a circle: callbacks made by sheet_.editor write what was typed or picked into
 * EntryEditor, and the follow callbacks push the editor's values and the TransferModel back into
 * the widgets as props. The widgets are not asked for their values here, so a new input needs both
 * halves, or what the user enters and what is shown will part ways.
 */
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

// The accounts, the amounts and the rate line go straight into the form's own column, outside the
// scrolling part; the date, fee and preview share a separate widget. The order of the build calls
// is the order on screen, since each one appends to the column it is given.
TransferFormView::TransferFormView(EntryEditorSheet& sheet, QWidget* parent) : EntryForm(sheet, parent) {
    setObjectName(QStringLiteral("transferForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    buildAccounts(column);
    buildAmounts(column);
    // The rate line gets a selector instead of a value. The selector points into the model it is
    // handed and gives null while that model holds no transfer, so an empty transfer is not
    // dereferenced.
    auto* rateLine = makeRateLine(
        sheet_, [](const EntrySheet::Model& model) { return model.transfer ? &model.transfer->rateLine : nullptr; }, this);
    column->addWidget(rateLine);

    // The rest scrolls inside the sheet when the window is low.
    auto* rest = new QWidget;
    auto* restColumn = new QVBoxLayout(rest);
    restColumn->setContentsMargins(0, 0, 0, 0);
    restColumn->setSpacing(16);
    // The widget is passed along with its layout because the field blocks made there need the
    // scrolled widget as their parent, not the form.
    buildDateAndFee(restColumn, rest);
    auto* preview = new PostingPreviewBox(rest);
    follow(preview, &EntrySheet::Model::transfer, [preview](const EntryEditor&, const EntrySheet::TransferModel& transfer) {
        preview->setRows(transfer.preview, true);
    });
    restColumn->addWidget(preview);
    column->addWidget(scrollingPart(rest, this));
}

void TransferFormView::buildAccounts(QVBoxLayout* column) {
    // From and To.
    auto* accounts = new QHBoxLayout;
    accounts->setSpacing(8);
    // Picking an account goes through setBank, and below through setTo, each with the books, where
    // plain fields such as the memo are simply assigned. A direct write to bankID or toID would
    // bypass whatever the editor does with the books on that choice.
    auto* from = makeBankPicker(QStringLiteral("fromPicker"),
                                sheet_.editor([](EntryEditor& e, const EntryBooks& books, std::optional<Uuid> id) {
                                    e.setBank(id, books);
                                }),
                                nullptr);
    auto* fromBlock = new FieldBlock(QString::fromUtf8(textKey("From")), from, this);
    accounts->addWidget(fromBlock, 1, Qt::AlignTop);
    // The arrow between the two accounts, 30 below the top, level with the selects.
    auto* arrowColumn = new QWidget(this);
    auto* arrowStack = new QVBoxLayout(arrowColumn);
    arrowStack->setContentsMargins(0, 30, 0, 0);
    auto* arrow = new QLabel(arrowColumn);
    arrow->setObjectName(QStringLiteral("transferArrow"));
    // The symbol is a pixmap with its colour drawn in, so it has to be made again on each theme
    // change. The signal tells only of changes, hence the direct call below for the first picture.
    // With the label as the connection's context, the connection ends when the label is deleted.
    const auto paintArrow = [arrow] {
        arrow->setPixmap(Painting::symbol(arrow, QStringLiteral("arrow.forward"), 13, Icons::Weight::regular,
                                          ColorRole::textTertiary));
    };
    connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, arrow, paintArrow);
    paintArrow();
    arrowStack->addWidget(arrow);
    arrowStack->addStretch(1);
    // The arrow's width is fixed while both blocks have stretch 1, so From and To share what is
    // left. A row 415 wide leaves 415 - 15 - 2 × 8 = 384, which is 192 for each block as long as
    // neither needs more.
    arrowColumn->setFixedWidth(15);
    accounts->addWidget(arrowColumn);
    auto* to = makeBankPicker(QStringLiteral("toPicker"),
                              sheet_.editor([](EntryEditor& e, const EntryBooks& books, std::optional<Uuid> id) {
                                  e.setTo(id, books);
                              }),
                              nullptr);
    auto* toBlock = new FieldBlock(QString::fromUtf8(textKey("To")), to, this);
    accounts->addWidget(toBlock, 1, Qt::AlignTop);
    // One callback serves both pickers, because the To list depends on the transfer as a whole and
    // not just on the To account. Options, selection and hints are set together, so the two sides
    // show the same state of the editor.
    follow(fromBlock, &EntrySheet::Model::transfer,
           [this, from, fromBlock, to, toBlock](const EntryEditor& e, const EntrySheet::TransferModel& transfer) {
               from->setProps(accountSelect(sheet_.options().banks, e.bankID, textKey("Choose account"),
                                            QStringLiteral("building.columns"), 2));
               fromBlock->setHint(transfer.fromHint);
               std::vector<AnyOption> toOptions;
               // Keeps the banks in their order and drops the one the model leaves out. With banks
               // A, B and C and toLeavesOut set to B, the list is A and C; with toLeavesOut empty,
               // all three stay. An option that holds no id is kept too, since an empty id differs
               // from a set one.
               for (const AnyOption& option : sheet_.options().banks)
                   if (!transfer.toLeavesOut || option.value.value<std::optional<Uuid>>() != transfer.toLeavesOut)
                       toOptions.push_back(option);
               to->setProps(accountSelect(toOptions, e.toID, textKey("Choose account"),
                                          QStringLiteral("building.columns"), 2));
               toBlock->setHint(transfer.holdsHint);
           });
    column->addLayout(accounts);
}

void TransferFormView::buildAmounts(QVBoxLayout* column) {
    auto* amounts = new QHBoxLayout;
    amounts->setSpacing(8);
    auto* amount = new AmountField;
    amount->setObjectName(QStringLiteral("amountField"));
    // The text is stored as typed and turned into a number only when a draft is made, so a
    // half-written amount survives the trip through the editor and back into the field.
    amount->onText = sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::string& text) { e.amount = text; });
    amount->onCurrency = sheet_.editor(
        [](EntryEditor& e, const EntryBooks& books, const CurrencyCode& code) { e.setCurrency(code, books); });
    // The block starts without a label because its wording depends on the transfer; the follow
    // callback below fills it in.
    auto* amountBlock = new FieldBlock(QString(), amount, this);
    amounts->addWidget(amountBlock, 1, Qt::AlignTop);
    auto* receivedColumn = new QWidget(this);
    auto* receivedRow = new QHBoxLayout(receivedColumn);
    receivedRow->setContentsMargins(0, 0, 0, 0);
    receivedRow->setSpacing(8);
    // This lead sits inside receivedColumn, not in the outer row, so it disappears along with the
    // column. When only one amount is asked for, the amount field then takes the whole width with
    // no gap left at its end.
    receivedRow->addSpacing(13);
    auto* received = new AmountField;
    received->setObjectName(QStringLiteral("receivedField"));
    received->onText = sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::string& text) { e.received = text; });
    received->onCurrency = sheet_.editor([](EntryEditor& e, const EntryBooks&, const CurrencyCode& code) { e.toCurrency = code; });
    auto* receivedBlock = new FieldBlock(QString::fromUtf8(textKey("They receive")), received, receivedColumn);
    receivedRow->addWidget(receivedBlock, 1);
    amounts->addWidget(receivedColumn, 1, Qt::AlignTop);
    follow(amountBlock, &EntrySheet::Model::transfer,
           [amount, amountBlock, receivedColumn, received, receivedBlock](const EntryEditor& e,
                                                                          const EntrySheet::TransferModel& transfer) {
               amountBlock->setLabel(transfer.amountLabel);
               amount->setProps(
                   {e.amount, e.currency, transfer.currencies, true, true, trKit(transfer.amountLabel.toStdString())});
               // Hiding the column leaves e.received as it was, and the props are set even while
               // it is hidden, so the field is current when it shows again. A leftover text does
               // no harm to a transfer in one currency: EntryDraft::simple reads the received
               // amount only when the currencies differ.
               receivedColumn->setVisible(transfer.showsReceived);
               received->setProps(
                   {e.received, e.toCurrency, transfer.receivedCurrencies, true, true, kelvo::tr("They receive")});
               receivedBlock->setHint(transfer.conversionHint);
           });
    column->addLayout(amounts);
}

void TransferFormView::buildDateAndFee(QVBoxLayout* rest, QWidget* parent) {
    auto* dated = new QHBoxLayout;
    dated->setSpacing(12);
    auto* date = new ADateField;
    date->setObjectName(QStringLiteral("datePicker"));
    date->setLeastWidth(160);
    date->onChange = sheet_.editor([](EntryEditor& e, const EntryBooks&, LocalDate day) { e.date = day; });
    dated->addWidget(new FieldBlock(QString::fromUtf8(textKey("Date")), date, parent), 0, Qt::AlignTop);
    auto* memo = new TextField;
    memo->setObjectName(QStringLiteral("memoField"));
    memo->onEdited = sheet_.editor([](EntryEditor& e, const EntryBooks&, const QString& text) { e.memo = text.toStdString(); });
    dated->addWidget(new FieldBlock(QString::fromUtf8(textKey("Description")), memo, parent), 1, Qt::AlignTop);
    rest->addLayout(dated);

    auto* fees = new QHBoxLayout;
    fees->setSpacing(12);
    auto* fee = new AmountField;
    fee->setObjectName(QStringLiteral("feeField"));
    // The fee has no currency callback. It is always in the currency of the amount sent, which is
    // why its props further down offer e.currency as the only choice.
    fee->onText = sheet_.editor([](EntryEditor& e, const EntryBooks&, const std::string& text) { e.fee = text; });
    auto* feeBlock = new FieldBlock(QString::fromUtf8(textKey("Fee")), fee, parent);
    feeBlock->setHint(kelvo::tr("Taken from the From account"));
    feeBlock->setFixedWidth(200);
    fees->addWidget(feeBlock, 0, Qt::AlignTop);
    auto* feeAccount = new AccountPicker;
    feeAccount->setObjectName(QStringLiteral("feeAccountPicker"));
    feeAccount->onSelect = sheet_.editor(
        [](EntryEditor& e, const EntryBooks&, const std::optional<Uuid>& id) { e.feeAccountID = id; });
    fees->addWidget(new FieldBlock(QString::fromUtf8(textKey("Fee account")), feeAccount, parent), 1, Qt::AlignTop);
    rest->addLayout(fees);
    // The fee account's options are made again only when its books or its value changed.
    struct Shown {
        // Starting from null makes the first run fill the picker, even when no fee account is
        // chosen yet: the address of the sheet's books is never null.
        const EntryBooks* books = nullptr;
        std::optional<Uuid> account;
    };
    // Although tied to the fee field, this callback updates the date, the memo and the fee account
    // as well. The record of what was last shown is held by a shared pointer, so the callback can
    // write to it without being mutable, and copies of the callback share one record.
    follow(fee, &EntrySheet::Model::transfer,
           [this, date, memo, fee, feeAccount, shown = std::make_shared<Shown>()](
               const EntryEditor& e, const EntrySheet::TransferModel& transfer) {
               date->setProps({e.date, sheet_.booksToday()});
               memo->setProps({QString::fromStdString(e.memo), QString::fromUtf8(textKey("e.g. Convert USD → IDR"))});
               fee->setProps({e.fee, e.currency, {e.currency}, false, true, kelvo::tr("Fee")});
               if (shown->books != &sheet_.books() || shown->account != e.feeAccountID) {
                   AccountPicker::Props picker;
                   picker.books = &sheet_.books().books();
                   picker.selection = e.feeAccountID;
                   picker.filter = [](const Account& account) { return account.type == AccountType::expense; };
                   picker.placeholder = QString::fromUtf8(textKey("Choose account"));
                   feeAccount->setProps(picker);
                   *shown = {&sheet_.books(), e.feeAccountID};
               }
               // This stays outside the check above: whether the account can be chosen may change
               // while the books and the chosen account stay the same, for instance when only the
               // model's feeAccountEnabled flips.
               feeAccount->setEnabled(transfer.feeAccountEnabled);
           });
}

} // namespace kelvo
