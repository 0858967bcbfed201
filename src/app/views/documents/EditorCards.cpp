#include <QHBoxLayout>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/documents/model/RateLine.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

DocumentRateLine::DocumentRateLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("documentRateLine"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    first->addWidget(symbolMark(QStringLiteral("arrow.left.arrow.right"), 10, ColorRole::textTertiary, this), 0,
                     Qt::AlignTop);
    warning_ = textLabel({}, Theme::uiSmall(), ColorRole::warning, this, true);
    first->addWidget(warning_, 1);
    converted_ = textLabel({}, Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, this);
    converted_->setElide(Qt::ElideNone);
    first->addWidget(converted_, 0, Qt::AlignTop);
    line_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, this, true);
    first->addWidget(line_, 1);
    edit_ = new TextButton(kelvo::tr("Edit rate"), ColorRole::accentText, Theme::system(12, QFont::Medium), this);
    edit_->setObjectName(QStringLiteral("editRate"));
    edit_->onClick = [this] {
        editing_ = true;
        present(props_);
        // The button is gone: the focus goes to the field it opened.
        field_->editor()->setFocus(Qt::OtherFocusReason);
    };
    first->addWidget(edit_, 0, Qt::AlignTop);
    column->addLayout(first);
    fieldRow_ = new QWidget(this);
    auto* second = new QHBoxLayout(fieldRow_);
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(8);
    fieldLabel_ = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, fieldRow_);
    fieldLabel_->setElide(Qt::ElideNone);
    second->addWidget(fieldLabel_);
    field_ = new NumberField(fieldRow_);
    field_->setObjectName(QStringLiteral("rateField"));
    field_->setFixedWidth(140);
    field_->editor()->setFont(Theme::amount(12));
    field_->onEdited = [this](const QString& text) {
        // A field shown by itself while no rate reads stays once the user types in it: it would
        // go (and take the focus with it) at the first key that makes the rate read.
        editing_ = true;
        if (onChange) onChange(text.toStdString());
    };
    second->addWidget(field_);
    second->addStretch(1);
    column->addWidget(fieldRow_);
}

void DocumentRateLine::setProps(const Props& props) {
    props_ = props;
    present(props_);
}

void DocumentRateLine::present(const Props& props) {
    if (!props.books) return;
    const RateLine line = RateLine::of(*props.books, props.rate, props.currency, props.date, props.amount, props.extra,
                                       Format::state().locale);
    const bool hasRate = line.rate.has_value();
    warning_->setVisible(!hasRate);
    warning_->setText(line.warning);
    converted_->setVisible(hasRate && line.converted);
    if (line.converted) converted_->setText(*line.converted);
    line_->setVisible(hasRate);
    line_->setText(line.line);
    line_->setRole(props.tint);
    line_->setMaximumHeight(line_->fontMetrics().lineSpacing() * 2 + 2);
    edit_->setVisible(hasRate && props.editable && !editing_);
    fieldRow_->setVisible(props.editable && (editing_ || !hasRate));
    fieldLabel_->setText(line.fieldLabel);
    // Called by the label beside it ("Rate · EUR per USD").
    field_->editor()->setAccessibleName(line.fieldLabel);
    // A rate is above zero: a minus is refused and marked, never read as no rate.
    field_->setProps({.text = QString::fromStdString(props.rate), .enabled = props.editable, .negative = false});
}

QWidget* LineCard::firstField() const { return description_->editor(); }

QWidget* LineCard::discountField() const { return discount_->editor(); }

LineCard::LineCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lineCard"));
    Painting::followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    description_ = new TextField(this);
    description_->setObjectName(QStringLiteral("lineDescription"));
    description_->onEdited = [this](const QString& text) { changed([&](EditorLine& l) { l.description = text.toStdString(); }); };
    first->addWidget(description_, 1, Qt::AlignTop);
    quantity_ = new NumberField(this);
    quantity_->setObjectName(QStringLiteral("lineQuantity"));
    quantity_->setFixedWidth(64);
    quantity_->editor()->setFont(Theme::amount(12));
    quantity_->onEdited = [this](const QString& text) { changed([&](EditorLine& l) { l.quantity = text.toStdString(); }); };
    first->addWidget(quantity_, 0, Qt::AlignTop);
    unit_ = new TextField(this);
    unit_->setObjectName(QStringLiteral("lineUnit"));
    unit_->setFixedWidth(84);
    unit_->onEdited = [this](const QString& text) { changed([&](EditorLine& l) { l.unit = text.toStdString(); }); };
    first->addWidget(unit_, 0, Qt::AlignTop);
    price_ = new MoneyField(this);
    price_->setObjectName(QStringLiteral("linePrice"));
    price_->setFixedWidth(130);
    price_->onChange = [this](const std::string& text) { changed([&](EditorLine& l) { l.price = text; }); };
    first->addWidget(price_, 0, Qt::AlignTop);
    amountFrame_ = new FieldChrome(this);
    amountFrame_->setFixedWidth(130);
    amountFrame_->setProps({false, true});
    // As tall as the fields beside it, which keep no padding above and below their line: the
    // amount's line in the Arabic face is as tall as the field itself.
    amountFrame_->contentLayout()->setContentsMargins(10, 0, 10, 0);
    amount_ = textLabel(QStringLiteral("—"), Theme::amount(12), ColorRole::textPrimary, amountFrame_);
    amount_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    amountFrame_->contentLayout()->addWidget(amount_, 1);
    first->addWidget(amountFrame_, 0, Qt::AlignTop);
    auto* slot = new QWidget(this);
    slot->setFixedSize(20, 30);
    auto* slotLayout = new QVBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    remove_ = iconButton(QStringLiteral("minus.circle"), kelvo::tr("Remove"), slot, [this] {
        if (onRemove) onRemove();
    });
    remove_->setObjectName(QStringLiteral("lineRemove"));
    remove_->setFixedSize(20, 30);
    lock_ = symbolMark(QStringLiteral("lock"), 11, ColorRole::textTertiary, slot, Icons::Weight::regular, 20);
    slotLayout->addWidget(remove_);
    slotLayout->addWidget(lock_);
    first->addWidget(slot, 0, Qt::AlignTop);
    column->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    account_ = new ASelect(this);
    account_->setObjectName(QStringLiteral("lineAccount"));
    account_->onPick = selectPick<std::optional<Uuid>>(
        [this](const std::optional<Uuid>& id) { changed([&](EditorLine& l) { l.accountID = id; }); });
    second->addWidget(account_, 1, Qt::AlignTop);
    tax_ = new ASelect(this);
    tax_->setObjectName(QStringLiteral("lineTax"));
    tax_->setFixedWidth(200);
    tax_->onPick = selectPick<std::optional<Uuid>>(
        [this](const std::optional<Uuid>& id) { changed([&](EditorLine& l) { l.taxCodeID = id; }); });
    second->addWidget(tax_, 0, Qt::AlignTop);
    discount_ = new NumberField(this);
    discount_->setObjectName(QStringLiteral("lineDiscount"));
    discount_->setFixedWidth(120);
    discount_->editor()->setFont(Theme::amount(12));
    discount_->setToolTip(trKit("Type 10% for a percentage, or an amount off the line."));
    discount_->onEdited = [this](const QString& text) { changed([&](EditorLine& l) { l.discount = text.toStdString(); }); };
    second->addWidget(discount_, 0, Qt::AlignTop);
    discountSpace_ = new QWidget(this);
    discountSpace_->setFixedSize(120, 1);
    second->addWidget(discountSpace_);
    second->addSpacing(20);
    column->addLayout(second);
    // The line's fields first, as they are read, its Remove last: Tab from the price goes on to
    // the account, so digits typed after it land in a field and a Return removes nothing.
    QWidget::setTabOrder(price_->editor(), account_);
    QWidget::setTabOrder(account_, tax_);
    QWidget::setTabOrder(tax_, discount_->editor());
    QWidget::setTabOrder(discount_->editor(), remove_);
}

void LineCard::changed(const Change& change) {
    // A field that tidies the text it is given (the price gets its grouping) is no edit. Any
    // other goes to the form, though it leaves the line as the card last showed it: a second
    // key before the form came back (a letter typed and taken back) is an edit all the same.
    if (settingProps_) return;
    if (onChange) onChange(change);
}

void LineCard::setProps(const Props& props) {
    const bool first = props_.accounts == nullptr;
    if (!first && props.line == props_.line && props.currency == props_.currency &&
        props.showsDiscount == props_.showsDiscount && props.locked == props_.locked &&
        props.canRemove == props_.canRemove && props.accounts == props_.accounts && props.taxes == props_.taxes &&
        props.optionsRevision == props_.optionsRevision && props.number == props_.number)
        return;
    props_ = props;
    // The card has no labels of its own: each control is called by its column's caption and,
    // as every line has the same ones, by the line's number.
    const QString number = QString::number(props.number);
    nameByRow(description_, kelvo::tr("Description"), number);
    nameByRow(quantity_, kelvo::tr("Qty"), number);
    nameByRow(unit_, kelvo::tr("Unit"), number);
    nameByRow(price_, kelvo::tr("Price"), number);
    nameByRow(account_, kelvo::tr("Account"), number);
    nameByRow(tax_, kelvo::tr("Tax"), number);
    nameByRow(discount_, kelvo::tr("Discount"), number);
    rowButtonHelp(remove_, kelvo::tr("Remove line"), number);
    const QScopedValueRollback<bool> setting(settingProps_, true);
    const EditorLine& line = props.line;
    const bool open = !props.locked;
    description_->setProps({QString::fromStdString(line.description), QString::fromUtf8(textKey("What it’s for")), true,
                            Qt::AlignLeading});
    quantity_->setProps({QString::fromStdString(line.quantity), QString(), open});
    unit_->setProps({QString::fromStdString(line.unit), QString::fromUtf8(textKey("unit")), open, Qt::AlignLeading});
    price_->setProps({line.price, props.currency, QString(), false, 4, 12, Qt::AlignTrailing, open});
    amount_->setText(EditorTexts::cardAmountText(line, props.currency, props.locale));
    remove_->setVisible(open);
    remove_->setEnabled(props.canRemove);
    lock_->setVisible(!open);
    std::vector<AnyOption> accounts = props.accounts ? *props.accounts : std::vector<AnyOption>{};
    // The open list fits its longest account name, as the account pickers do.
    account_->setProps({std::move(accounts), QVariant::fromValue(line.accountID),
                        QString::fromUtf8(textKey("Choose account")), QStringLiteral("tag"), false, 260, 2, std::nullopt,
                        true});
    account_->setEnabled(open);
    tax_->setProps({props.taxes ? *props.taxes : std::vector<AnyOption>{}, QVariant::fromValue(line.taxCodeID),
                    QString::fromUtf8(textKey("Choose…")), QStringLiteral("percent"), false, 260, 1, std::nullopt});
    tax_->setEnabled(open);
    const bool showsField = props.showsDiscount && (open || !line.discount.empty());
    discount_->setVisible(showsField);
    discountSpace_->setVisible(props.showsDiscount && !showsField);
    discount_->setProps({QString::fromStdString(line.discount), QString::fromUtf8(textKey("10% or 500")), open, true});
    QPalette palette = discount_->editor()->palette();
    palette.setColor(QPalette::Text, Theme::color(EditorTexts::discountInvalid(line, props.locale) ? ColorRole::negative
                                                                                                   : ColorRole::textPrimary));
    discount_->editor()->setPalette(palette);
}

void LineCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_EditorParts.cpp"
