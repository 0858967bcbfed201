#include "app/views/documents/PaymentSheet.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/MoneyText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

// The result card: rows stacked on the surface, clipped to its corners.
class ResultCard : public CardFrame {
public:
    explicit ResultCard(QWidget* parent) : CardFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::border), 1);
    }
};

// One row of the result card: a plain row (label and amount), the exchange row (its symbol, the
// label over the account line, the amount) or the last row, stronger on a tinted ground. What
// kind of row it is is fixed when it is made; its texts follow the form.
class ResultLine : public CardRow {
public:
    using Kind = PaymentForm::ResultRow::Kind;
    ResultLine(Kind kind, QWidget* parent)
        : CardRow(parent, 12, kind == Kind::last ? 9 : 7, kind != Kind::last,
                  kind == Kind::last ? std::optional<ColorRole>(ColorRole::bgHover) : std::nullopt),
          kind_(kind) {
        const bool last = kind == Kind::last;
        content()->setSpacing(8);
        if (kind == Kind::exchange) {
            symbolRow_ = new QHBoxLayout;
            symbolRow_->setContentsMargins(0, 0, 0, 0);
            content()->addLayout(symbolRow_);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(1);
            label_ = textLabel({}, Theme::uiSmall(), ColorRole::textPrimary, this);
            sub_ = textLabel({}, Theme::system(11), ColorRole::textTertiary, this);
            texts->addWidget(label_);
            texts->addWidget(sub_);
            content()->addLayout(texts, 1);
            value_ = textLabel({}, Theme::amount(12, QFont::Medium), ColorRole::textPrimary, this);
            content()->addWidget(value_);
            return;
        }
        label_ = textLabel({}, last ? Theme::system(12, QFont::DemiBold) : Theme::uiSmall(),
                           last ? ColorRole::textPrimary : ColorRole::textSecondary, this, !last);
        content()->addWidget(label_, last ? 0 : 1);
        value_ = textLabel({}, Theme::amount(12, last ? QFont::DemiBold : QFont::Normal), ColorRole::textPrimary, this);
        value_->setElide(Qt::ElideNone);
        if (last) {
            // The last row's figure may be a sentence ("$120.00 more than is owed"): it wraps in
            // the room its label leaves, at the trailing edge, rather than run past the card.
            value_->setWraps(true);
            value_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            content()->addWidget(value_, 1);
            return;
        }
        content()->addWidget(value_);
    }
    void setRow(const PaymentForm::ResultRow& row) {
        label_->setText(row.label);
        value_->setText(row.value);
        value_->setRole(row.valueRole);
        if (kind_ != Kind::exchange) return;
        sub_->setVisible(row.sub.has_value());
        sub_->setText(row.sub.value_or(QString()));
        // The symbol is drawn in the value's role: made again only when either changes.
        if (symbol_ && row.symbol == symbolName_ && row.valueRole == symbolRole_) return;
        delete symbol_;
        symbolName_ = row.symbol;
        symbolRole_ = row.valueRole;
        symbol_ = symbolMark(row.symbol, 10, row.valueRole, this, Icons::Weight::semibold);
        symbolRow_->addWidget(symbol_, 0, Qt::AlignTop);
    }

private:
    Kind kind_;
    QHBoxLayout* symbolRow_ = nullptr;
    QWidget* symbol_ = nullptr;
    QString symbolName_;
    ColorRole symbolRole_ = ColorRole::textPrimary;
    TextLabel* label_ = nullptr;
    TextLabel* sub_ = nullptr;
    TextLabel* value_ = nullptr;
};

} // namespace

BigAmountField::BigAmountField(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bigAmountField"));
    setFixedHeight(56);
    Painting::followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    chip_ = new TextLabel(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, this);
    chip_->setFixedHeight(26);
    chip_->setContentsMargins(8, 0, 8, 0);
    row->addWidget(chip_);
    field_ = new MoneyField(this);
    field_->setObjectName(QStringLiteral("amountText"));
    field_->onChange = [this](const std::string& text) {
        if (onChange) onChange(text);
    };
    field_->onFocus = [this](bool) { update(); };
    // The frame is the field's: it marks an amount the field refuses as the field's own does.
    connect(field_, &TextField::readingChanged, this, qOverload<>(&QWidget::update));
    row->addWidget(field_, 1);
}

void BigAmountField::setProps(const std::string& text, const CurrencyCode& currency) {
    MoneyField::Props field = field_->moneyProps();
    field.text = text;
    field.currency = currency;
    field.large = true;
    field.framed = false;
    // A currency without a sign of its own is named by the chip already.
    field.sign = RateText::moneySign(currency) != QString::fromStdString(currency.rawValue());
    field_->setProps(field);
    chip_->setText(QString::fromStdString(currency.rawValue()));
}

QLineEdit* BigAmountField::editor() const { return field_->editor(); }

void BigAmountField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.7);
    const bool focused = field_->editor()->hasFocus();
    const bool refused = !field_->refusal().isEmpty();
    const ColorRole border = refused ? ColorRole::negative : focused ? ColorRole::accentMark : ColorRole::borderStrong;
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface), Theme::color(border),
                         focused || refused ? 1.5 : 1);
    const QRectF chip = QRectF(chip_->geometry());
    Painting::roundedBox(painter, chip, 5, Theme::color(ColorRole::bgActive), QColor(), 0);
}

PaymentSheet::PaymentSheet(AppStore& store, ViewContext& context, const BusinessDocument& document, LocalDate today,
                           bool refund, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<PaymentForm>(
          PaymentForm::open(document, store.workspace(), today, refund, Format::state().locale), this)) {
    setObjectName(QStringLiteral("paymentSheet"));
    (void)context;
    host_->onRefresh(this, [this] {
        const Workspace& books = store_.workspace();
        const bool there = DocumentIndex::firstPosition(books.documents, host_->form().document.id).has_value();
        preview_ = there ? host_->form().preview(books) : std::nullopt;
    });
    // The document as the books hold it now (an agent may pay it meanwhile); a document that
    // went leaves no preview, and nothing to record.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        const Workspace& books = store_.workspace();
        if (const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, host_->form().document.id))
            host_->edit([&](PaymentForm& f) { f.document = books.documents[*at]; });
        else
            host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    // The scaffold insets the body as it insets the title and the footer.
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addLayout(buildAmountAndDate(content));
    auto* rate = new DocumentRateLine(content);
    rate->onChange = host_->editor([](PaymentForm& f, const std::string& text) { f.rate = text; });
    host_->onRefresh(rate, [this, rate] {
        const Workspace& books = store_.workspace();
        const PaymentForm& f = host_->form();
        const bool foreign = f.document.currency != books.reporting;
        rate->setVisible(foreign);
        if (foreign)
            rate->setProps({&books, f.rate, f.document.currency, f.date, f.typedAmount(), std::nullopt,
                            ColorRole::textTertiary, true});
    });
    stack->addWidget(rate);
    stack->addLayout(buildAccount(content));
    stack->addWidget(buildResult(content));

    footer_ = buildFooter();
    acceptOnReturn(this, [this] {
        // The button as it stands after the last key.
        if (host_->refreshQueued()) host_->refreshNow();
        footer_->press(QStringLiteral("paymentRecord"));
    });
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->onRefresh(scaffold, [this, scaffold] {
        const Workspace& books = store_.workspace();
        const PaymentForm& f = host_->form();
        scaffold->setProps({f.title(books), interfaceDirected(f.subtitle(books)), 520, false});
    });
    layout->addWidget(scaffold);
}

void PaymentSheet::edit(const std::function<void(PaymentForm&)>& change) { host_->edit(change); }

QLayout* PaymentSheet::buildAmountAndDate(QWidget* parent) {
    const PaymentForm& opening = host_->form();
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(6);
    auto* amountHead = new QHBoxLayout;
    amountHead->addWidget(textLabel(trKit("Amount"), Theme::uiMedium(), ColorRole::textSecondary, parent));
    amountHead->addStretch(1);
    // The amount is made before "Pay all" in its head: the sheet opens on the amount, and Tab goes
    // from it to what fills it, then on down the sheet as it is drawn, rather than back up to
    // the head after the footer.
    auto* amount = new BigAmountField(parent);
    auto* payAll = new TextButton(opening.amountButton(), ColorRole::accentText, Theme::system(12, QFont::Medium), parent);
    payAll->setObjectName(QStringLiteral("paymentPayAll"));
    payAll->onClick = [this] {
        host_->edit([&](PaymentForm& f) { f.amount = f.payAll(f.preview(store_.workspace())); });
    };
    amountHead->addWidget(payAll);
    amountColumn->addLayout(amountHead);
    // Named as a form row names its field: this column's head holds "Pay all" beside the label.
    amount->editor()->setAccessibleName(trKit("Amount"));
    amount->onChange = host_->editor([](PaymentForm& f, const std::string& text) { f.amount = text; });
    host_->onRefresh(amount, [this, amount] { amount->setProps(host_->form().amount, host_->form().document.currency); });
    amountColumn->addWidget(amount);
    first->addLayout(amountColumn, 1);
    auto* date = host_->bind(new ADateField(parent), [this](const PaymentForm& f) {
        return ADateField::Props{f.date, store_.today()};
    });
    date->setObjectName(QStringLiteral("paymentDate"));
    date->setFixedWidth(150);
    date->onChange = host_->editor([this](PaymentForm& f, LocalDate day) { f.setDate(store_.workspace(), day); });
    first->addWidget(new FormRow(trKit(opening.dateLabel().toStdString()), date, parent), 0, Qt::AlignTop);
    return first;
}

QLayout* PaymentSheet::buildAccount(QWidget* parent) {
    auto* accountColumn = new QVBoxLayout;
    accountColumn->setSpacing(6);
    auto* accountHead = new QHBoxLayout;
    accountHead->addWidget(textLabel(host_->form().accountLabel(), Theme::uiMedium(), ColorRole::textSecondary, parent));
    accountHead->addStretch(1);
    TextLabel* balance = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, parent);
    host_->onRefresh(balance, [this, balance] {
        const std::optional<QString> shown = host_->form().balance(store_.workspace());
        balance->setVisible(shown.has_value());
        if (shown) balance->setText(*shown);
    });
    accountHead->addWidget(balance);
    accountColumn->addLayout(accountHead);
    // As the account pickers: the open list is as wide as its longest name and currencies need,
    // within the window, as a cut account reads as another one.
    auto* account = host_->bind(new ASelect(parent), [this](const PaymentForm& f) {
        return ASelect::Props{selectOptions(PaymentForm::accountOptions(store_.workspace())),
                              QVariant::fromValue(f.bankID), QString::fromUtf8(textKey("Choose account")),
                              QStringLiteral("building.columns"), false, 260, 2, std::nullopt, true};
    });
    account->setObjectName(QStringLiteral("paymentAccount"));
    account->setAccessibleName(host_->form().accountLabel());
    account->onPick = selectPick<std::optional<Uuid>>(
        host_->editor([](PaymentForm& f, const std::optional<Uuid>& id) { f.bankID = id; }));
    accountColumn->addWidget(account);
    // What lands on an account that does not hold the document's currency, in its own.
    TextLabel* banked = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, parent);
    banked->setObjectName(QStringLiteral("paymentBanked"));
    host_->onRefresh(banked, [this, banked] {
        const std::optional<QString> shown = host_->form().banked(preview_);
        banked->setVisible(shown.has_value());
        if (shown) banked->setText(*shown);
    });
    accountColumn->addWidget(banked);
    return accountColumn;
}

// The card of what the posting will do, one row per line of it, each kept by its place and kind.
QWidget* PaymentSheet::buildResult(QWidget* parent) {
    auto* result = new ResultCard(parent);
    result->setObjectName(QStringLiteral("paymentResult"));
    QVBoxLayout* rows = result->rows();
    auto lines = std::make_shared<KeyedWidgets<std::pair<std::size_t, PaymentForm::ResultRow::Kind>, ResultLine>>();
    host_->onRefresh(result, [this, result, rows, lines] {
        result->setVisible(preview_.has_value());
        const std::vector<PaymentForm::ResultRow> shown =
            preview_ ? host_->form().result(store_.workspace(), *preview_) : std::vector<PaymentForm::ResultRow>{};
        std::vector<std::pair<std::size_t, PaymentForm::ResultRow::Kind>> keys;
        for (std::size_t i = 0; i < shown.size(); ++i) keys.emplace_back(i, shown[i].kind);
        const std::vector<ResultLine*>& made = lines->sync(rows, 0, keys, [result](const auto& key) {
            return new ResultLine(key.second, result);
        });
        for (std::size_t i = 0; i < shown.size(); ++i) made[i]->setRow(shown[i]);
    });
    return result;
}

SheetFooter* PaymentSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("paymentCancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("paymentRecord"), SheetFooter::Side::trailing, [this] { (void)record(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const PaymentForm& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        SheetFooter::Button recordButton;
        recordButton.shownTitle = f.recordTitle();
        recordButton.look = SheetFooter::Look::primary;
        recordButton.enabled = !recorded_ && f.canRecord(preview_);
        props.buttons.push_back(std::move(recordButton));
        props.status = f.footerNote(preview_).value_or(QString());
        return props;
    });
}

bool PaymentSheet::record() {
    // One press records once: a second press (a double click, Return held) finds it done.
    if (recorded_) return false;
    const PaymentForm form = host_->form();
    if (!form.canRecord(form.preview(store_.workspace()))) return false;
    recorded_ = true;
    const bool saved =
        store_.perform(form.failureTitle(), [&form](Workspace& workspace) { form.commitBody(workspace); });
    if (!saved) {
        recorded_ = false;
        host_->requestRefresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_PaymentSheet.cpp"
