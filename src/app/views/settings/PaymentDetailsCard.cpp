/*
 * Lets one block of bank details be edited and shows how it prints. An edit travels from a control
 * through `change` to the owner's `edit` as a function on the block; `detail_` is not touched on
 * the way, so the hint and the preview move only when the owner answers with `setDetail`. The
 * constructor fills `fields_` through `addField`, and `setDetail`, `setPlace` and `field` all work
 * from that list. On resize the hint moves between the currency line and the column below it.
 */
#include "app/views/settings/PaymentDetailsCard.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/settings/model/BusinessPage.h"
#include "app/views/settings/model/PaymentBlockText.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Two fields side by side sharing the width, aligned at their tops.
QHBoxLayout* pairRow(QVBoxLayout* into) {
    auto* pair = new QHBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(12);
    into->addLayout(pair);
    return pair;
}

} // namespace

PaymentDetailsCard::PaymentDetailsCard(const Workspace& books, const PaymentDetails& detail, QWidget* parent)
    : SettingsCard(SettingsCard::Look{}, parent), books_(books), detail_(detail) {
    setObjectName(QStringLiteral("paymentDetails"));
    auto* parts = column(this, 12);
    parts->setContentsMargins(14, 14, 14, 14);
    parts_ = parts;

    auto* currencyLine = new QHBoxLayout;
    currencyLine_ = currencyLine;
    currencyLine->setSpacing(10);
    currency_ = new OptionalCurrencyPicker(this);
    currency_->setObjectName(QStringLiteral("paymentCurrency"));
    currency_->setAccessibleName(kelvo::tr("Currency"));
    // 240 wide, and narrower in a narrow room (beside a chat panel) rather than push the card
    // out of sight.
    currency_->setMinimumWidth(150);
    currency_->setMaximumWidth(240);
    // The code is captured by value because the owner decides when the change runs, which may be
    // after this call's argument is gone. An empty choice clears the block's currency.
    currency_->onSelect = [this](const std::optional<CurrencyCode>& code) {
        change([code](PaymentDetails& block) { block.currency = code; });
    };
    currencyLine->addWidget(currency_, 0, Qt::AlignVCenter);
    hint_ = text(QString(), Theme::system(11), ColorRole::textTertiary, true, this);
    // The hint sits at index 1, between the picker and the bin, and its stretch keeps the bin at
    // the far end. `resizeEvent` relies on that index when it puts the hint back.
    currencyLine->addWidget(hint_, 1, Qt::AlignVCenter);
    auto* removeButton = new SymbolButton(QStringLiteral("trash"), 24, 13, Icons::Weight::regular, this);
    removeButton->setObjectName(QStringLiteral("removePayment"));
    removeButton->setRole(ColorRole::textTertiary);
    remove_ = removeButton;
    // `remove` is looked up at the click, so the owner may set it after building the card. Without
    // one the click does nothing.
    removeButton->onClick = [this] {
        if (remove) remove();
    };
    currencyLine->addWidget(removeButton, 0, Qt::AlignVCenter);
    parts->addLayout(currencyLine);

    QHBoxLayout* bank = pairRow(parts);
    bank->addWidget(addField(textKey("Bank"), textKey("e.g. BCA, Mercury, DBS"), &PaymentDetails::bank, false), 1, Qt::AlignTop);
    bank->addWidget(addField(textKey("Account name"), textKey("As the bank has it"), &PaymentDetails::accountName, false), 1,
                    Qt::AlignTop);
    QHBoxLayout* account = pairRow(parts);
    account->addWidget(addField(textKey("Account number"), textKey("e.g. 123 456 7890"), &PaymentDetails::accountNumber, true), 1,
                       Qt::AlignTop);
    account->addWidget(addField(textKey("Branch, SWIFT or IBAN"), textKey("Optional"), &PaymentDetails::code, false), 1, Qt::AlignTop);

    note_ = new GrowingTextField(this);
    note_->setObjectName(QStringLiteral("paymentNote"));
    // The note is a plain string in the block, so it goes in as typed, without the `storedText`
    // step that the optional fields take.
    note_->onEdited = [this](const QString& typed) {
        change([value = typed.toStdString()](PaymentDetails& block) { block.text = value; });
    };
    parts->addWidget(new FormRow(TextKey("Note on the invoice"), note_, std::nullopt, this));

    preview_ = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, std::nullopt, 1, 0, 6}, this);
    preview_->setObjectName(QStringLiteral("paymentPreview"));
    previewLines_ = column(preview_, 3);
    previewLines_->setContentsMargins(12, 10, 12, 10);
    parts->addWidget(preview_);
    // This comes last because `setDetail` writes to the picker, the hint, each entry of `fields_`,
    // the note and the preview, which must all exist by then.
    setDetail(detail);
}

// The member pointer ties an editor to its place in the block, so one handler serves all the
// fields: with `&PaymentDetails::bank`, typing produces a change that writes `block.bank`. The row
// is returned for the layout, while the editor itself is kept in `fields_`.
QWidget* PaymentDetailsCard::addField(const char* label, const char* placeholder,
                                      std::optional<std::string> PaymentDetails::* member, bool mono) {
    auto* editor = new TextField(this);
    if (mono) editor->editor()->setFont(Theme::amount(12));
    editor->setProps({QString(), QString::fromUtf8(placeholder)});
    editor->onEdited = [this, member](const QString& typed) {
        change([member, value = BusinessPage::storedText(typed)](PaymentDetails& block) { block.*member = value; });
    };
    // The label stays a bare pointer that `setPlace` reads again later, so it must outlive the
    // card, as a string literal does. The placeholder is copied.
    fields_.push_back({member, editor, QString::fromUtf8(placeholder), label});
    return new FormRow(TextKey(label), editor, std::nullopt, this);
}

// The switch falls between 419, where the hint goes under the picker, and 420, where it stands
// beside it. `hintBelow_` starts false to match the layout the constructor made.
void PaymentDetailsCard::resizeEvent(QResizeEvent* event) {
    SettingsCard::resizeEvent(event);
    // In a narrow card (beside a chat panel) the currency's hint goes under the picker rather
    // than wrap word by word in the little room beside it. The card's width comes from the
    // page, so moving the hint does not move the threshold.
    constexpr int hintBeside = 420;
    const bool below = width() < hintBeside;
    // Without this return each step of a resize would take the hint out of its layout and put it
    // in again.
    if (below == hintBelow_) return;
    hintBelow_ = below;
    if (below) {
        currencyLine_->removeWidget(hint_);
        // Index 0 of the column is the currency line, so 1 is directly beneath it.
        parts_->insertWidget(1, hint_);
    } else {
        parts_->removeWidget(hint_);
        // With the hint gone the bin had slid to index 1; inserting there pushes it back to the
        // end. The stretch has to be given again, as it went with the old layout item.
        currencyLine_->insertWidget(1, hint_, 1, Qt::AlignVCenter);
    }
}

void PaymentDetailsCard::setDetail(const PaymentDetails& detail) {
    // The copy is replaced first because `refreshPreview` at the end reads `detail_`, not the
    // parameter.
    detail_ = detail;
    currency_->setProps({&books_, detail.currency, QString::fromUtf8(textKey("Any currency"))});
    hint_->setText(PaymentBlockText::currencyHint(detail.currency));
    for (const Field& field : fields_) {
        TextField::Props props;
        const std::optional<std::string>& value = detail.*field.member;
        // A missing value and an empty one look the same in the field: both show the placeholder.
        props.text = value ? QString::fromStdString(*value) : QString();
        props.placeholder = field.placeholder;
        field.editor->setProps(props);
    }
    note_->setProps({QString::fromStdString(detail.text),
                     QString::fromUtf8(textKey("e.g. Put the invoice number in the transfer note")), 3, true});
    // Called by the bank and the currency of the details it removes, as every card has one.
    QStringList row;
    // Bank "DBS" with a currency whose raw value is "SGD" gives "DBS · SGD"; one alone stands
    // without the dot, and with neither the text is empty.
    if (detail.bank && !detail.bank->empty()) row << QString::fromStdString(*detail.bank);
    if (detail.currency) row << QString::fromStdString(detail.currency->rawValue());
    rowButtonHelp(remove_, kelvo::tr("Remove"), row.join(QStringLiteral(" · ")));
    refreshPreview();
}

void PaymentDetailsCard::setPlace(std::size_t number) {
    const QString place = QString::number(number);
    nameByRow(currency_, kelvo::tr("Currency"), place);
    for (const Field& field : fields_) nameByRow(field.editor, kelvo::tr(field.label), place);
    nameByRow(note_, kelvo::tr("Note on the invoice"), place);
}

TextField* PaymentDetailsCard::field(std::optional<std::string> PaymentDetails::* member) const {
    for (const Field& field : fields_)
        if (field.member == member) return field.editor;
    return nullptr;
}

// The lines are built from nothing each time, since their number changes with the details.
void PaymentDetailsCard::refreshPreview() {
    // `takeAt` hands over the layout item but not its widget, so both need deleting. The widget is
    // hidden at once because `deleteLater` waits for the event loop, and until then the old line
    // would show through the new ones.
    while (QLayoutItem* item = previewLines_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const PaymentBlockText::Preview shown = PaymentBlockText::preview(detail_);
    preview_->setVisible(shown.shown);
    if (!shown.shown) return;
    previewLines_->addWidget(text(kelvo::tr("Prints as"), Theme::system(11), ColorRole::textTertiary, false, preview_));
    for (const auto& [label, value] : shown.lines) {
        auto* line = new QWidget(preview_);
        auto* lineRow = row(line, 10);
        TextLabel* caption = text(label, Theme::system(11), ColorRole::textTertiary, false, line);
        // One fixed width for the captions makes the values line up beneath each other.
        caption->setFixedWidth(140);
        lineRow->addWidget(caption, 0, Qt::AlignTop);
        // Account numbers and codes are written left to right: in a right-to-left page, groups of
        // digits ("8420 1937") would otherwise swap places. A value in Arabic keeps its direction.
        const QString shownValue = layoutDirection() == Qt::RightToLeft
                                       ? QString::fromUtf8(BidiText::firstStrongIsolate.data(),
                                                           static_cast<qsizetype>(BidiText::firstStrongIsolate.size())) +
                                             value +
                                             QString::fromUtf8(BidiText::popIsolate.data(),
                                                               static_cast<qsizetype>(BidiText::popIsolate.size()))
                                       : value;
        lineRow->addWidget(text(shownValue, Theme::system(11.5), ColorRole::textPrimary, true, line), 1, Qt::AlignTop);
        previewLines_->addWidget(line);
    }
    if (shown.note) previewLines_->addWidget(text(*shown.note, Theme::system(11), ColorRole::textSecondary, true, preview_));
}

// Without an `edit` callback the change is dropped and the stored block stays as it was.
void PaymentDetailsCard::change(std::function<void(PaymentDetails&)> apply) {
    if (edit) edit(std::move(apply));
}

} // namespace kelvo

#include "moc_PaymentDetailsCard.cpp"
