#include "app/views/taxes/TaxPaymentSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/taxes/TaxPanelParts.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

TaxPaymentSheet::TaxPaymentSheet(AppStore& store, ViewContext&, const TaxReturn& taxReturn, LocalDate today,
                                 bool refund, std::optional<std::string> typedAmount, std::optional<Uuid> paidFrom,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("taxPaymentSheet"));
    form_ = TaxPaymentForm::open(taxReturn, store_.workspace(), today, refund, std::move(typedAmount), paidFrom,
                                 Format::state().locale);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(16);
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(6);
    auto* amountHead = new QHBoxLayout;
    amountLabel_ = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, content);
    amountHead->addWidget(amountLabel_, 1);
    all_ = new TaxLink(Theme::uiSmall(), ColorRole::accentText, content);
    all_->setObjectName(QStringLiteral("taxPaymentAll"));
    all_->onClick = [this] {
        edit([this](TaxPaymentForm& form) { form.amount = form.allOfIt(store_.workspace(), Format::state().locale); });
    };
    amountHead->addWidget(all_);
    amountColumn->addLayout(amountHead);
    amount_ = new MoneyField(content);
    amount_->setObjectName(QStringLiteral("taxPaymentAmount"));
    amount_->setFixedHeight(30);
    amount_->onChange = [this](const std::string& text) { edit([&](TaxPaymentForm& form) { form.amount = text; }); };
    amountColumn->addWidget(amount_);
    first->addLayout(amountColumn, 1);
    date_ = new ADateField(content);
    date_->setObjectName(QStringLiteral("taxPaymentDate"));
    date_->setFixedWidth(150);
    date_->onChange = [this](LocalDate day) { edit([&](TaxPaymentForm& form) { form.date = day; }); };
    // The date's caption is the kit's form label, a little taller than the amount's caption line
    // with its link: the two fields line up at their bottoms instead.
    first->addWidget(new FormRow(TextKey("Date"), date_, std::nullopt, content), 0,
                     Qt::AlignBottom);
    stack->addLayout(first);

    auto* accountColumn = new QVBoxLayout;
    accountColumn->setSpacing(6);
    auto* accountHead = new QHBoxLayout;
    accountLabel_ = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, content);
    accountHead->addWidget(accountLabel_, 1);
    balanceLabel_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content);
    balanceLabel_->setElide(Qt::ElideNone);
    accountHead->addWidget(balanceLabel_);
    accountColumn->addLayout(accountHead);
    account_ = new ASelect(content);
    account_->setObjectName(QStringLiteral("taxPaymentAccount"));
    account_->onPick = selectPick<std::optional<Uuid>>(
        [this](const std::optional<Uuid>& id) { edit([&](TaxPaymentForm& form) { form.bankID = id; }); });
    accountColumn->addWidget(account_);
    stack->addLayout(accountColumn);
    card_ = new ReturnCard(content);
    stack->addWidget(card_);
    warning_ = new TaxTextLine(Theme::uiSmall(), content);
    warning_->setObjectName(QStringLiteral("taxPaymentWarning"));
    stack->addWidget(warning_);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("taxPaymentCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    recordButton_ = new StyledButton(footer);
    recordButton_->setObjectName(QStringLiteral("taxPaymentRecord"));
    recordButton_->onClick = [this] { (void)record(); };
    row->addWidget(recordButton_);

    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)record(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        ++booksRevision_;
        refresh();
    });
    refresh();
}

void TaxPaymentSheet::edit(const std::function<void(TaxPaymentForm&)>& change) {
    change(form_);
    refresh();
}

void TaxPaymentSheet::refresh() {
    const Workspace& books = store_.workspace();
    const Locale& locale = Format::state().locale;
    scaffold_->setProps({form_.title(), form_.subtitle(books, store_.today()), 480, false, std::nullopt, false});
    amountLabel_->setText(form_.amountLabel(books));
    all_->setTitle(form_.allTitle());
    amount_->setProps({form_.amount, books.reporting, QString(), false, 0});
    date_->setProps({form_.date, store_.today()});
    accountLabel_->setText(form_.accountLabel());
    const std::tuple<std::optional<Uuid>, LocalDate, int> key{form_.bankID, form_.date, booksRevision_};
    if (balanceFor_ != key) {
        balance_ = form_.balance(books);
        balanceFor_ = key;
    }
    balanceLabel_->setVisible(balance_.has_value());
    if (balance_) balanceLabel_->setText(*balance_);
    // The open list widens to its longest option; it starts wide enough for the line under the
    // owner's option, which names the account the payment is booked to.
    account_->setProps({selectOptions(form_.accountOptions(books)), QVariant::fromValue(form_.bankID),
                        QString::fromUtf8(textKey("Choose account")), QStringLiteral("building.columns"), false, 400, 2,
                        std::nullopt, true});
    card_->setRows(form_.rows(books, locale));
    const std::optional<QString> warning = form_.warning(locale);
    warning_->setVisible(warning.has_value());
    if (warning) warning_->setLine({*warning, QStringLiteral("exclamationmark.triangle"), ColorRole::warning});
    const bool enabled = !recorded_ && form_.canRecord(locale);
    recordButton_->setProps({form_.title(), true, false, enabled});
    recordButton_->setEnabled(enabled);
}

bool TaxPaymentSheet::record() {
    // One press records once: a second press (a double click, Return held) finds it done.
    const Locale& locale = Format::state().locale;
    if (recorded_ || !form_.canRecord(locale)) return false;
    recorded_ = true;
    const TaxPaymentForm form = form_;
    const LocalDate today = store_.today();
    if (!store_.perform(form.failureTitle(), [&](Workspace& books) { form.commit(books, today, locale); })) {
        recorded_ = false;
        refresh();
        return false;
    }
    if (const std::optional<LocalDate> offer =
            TaxesPageModel::closeOffer(store_.workspace().closedThrough, form.taxReturn.period.end, store_.today()))
        store_.setCloseOffer(offer);
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TaxPaymentSheet.cpp"
