/*
 * Edits one TaxPaymentForm and posts it to the books on a single press. The form lives in host_:
 * the controls write into it through editors and are filled from it again by bindings and
 * onRefresh callbacks, so no control has to know another's state. A change of the store's
 * workspace asks for a refresh too, because the labels, the balance and the card's rows are read
 * from the books. record() is the one path that writes to the books, while cancelling just calls
 * close_. The host has to exist before buildForm() and buildFooter() run, since both hang their
 * callbacks on it.
 */
#include "app/views/taxes/TaxPaymentSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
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
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<TaxPaymentForm>(TaxPaymentForm::open(taxReturn, store.workspace(), today, refund, std::move(typedAmount),
                                                              paidFrom, Format::state().locale),
                                         this)) {
    setObjectName(QStringLiteral("taxPaymentSheet"));
    // host_ is the connection's context, so the connection ends with the object the callback uses.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        // Counted up before the refresh is asked for, so that the account block in buildForm()
        // meets a new number and works out its balance and options again.
        ++booksRevision_;
        host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->bind(scaffold, [this](const auto& form) {
        return SheetScaffold::Props{form.title(), form.subtitle(store_.workspace(), store_.today()), 480, true};
    });
    layout->addWidget(scaffold);
    // Return goes through the footer's button by the name given to it in buildFooter(), so the two
    // strings have to stay equal. record() checks the form again for itself.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("taxPaymentRecord")); });
}

QWidget* TaxPaymentSheet::buildForm() {
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(16);
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* amountColumn = new QVBoxLayout;
    amountColumn->setSpacing(6);
    auto* amountHead = new QHBoxLayout;
    auto* amountLabel = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, content);
    amountHead->addWidget(amountLabel, 1);
    // The amount is made before the link in its head: the sheet opens on the amount, and Tab goes
    // from it to what fills it, then on down the sheet as it is drawn, rather than back up to
    // the head after the footer.
    auto* amount = host_->bind(new MoneyField(content), [this](const TaxPaymentForm& form) {
        return MoneyField::Props{form.amount, store_.workspace().reporting, QString(), false, 0};
    });
    auto* all = new TaxLink(Theme::uiSmall(), ColorRole::accentText, content);
    all->setObjectName(QStringLiteral("taxPaymentAll"));
    // The link writes to the form and not to the field; the field then shows the amount through
    // its binding, just as it shows typed text.
    all->onClick = host_->editor(
        [this](TaxPaymentForm& form) { form.amount = form.allOfIt(store_.workspace(), Format::state().locale); });
    amountHead->addWidget(all);
    amountColumn->addLayout(amountHead);
    amount->setObjectName(QStringLiteral("taxPaymentAmount"));
    amount->setFixedHeight(30);
    amount->onChange = host_->editor([](TaxPaymentForm& form, const std::string& text) { form.amount = text; });
    amountColumn->addWidget(amount);
    // The label's words depend on the form and the books, so the field is named after it again
    // each time they are set.
    host_->onRefresh(amountLabel, [this, amountLabel, all, amount] {
        const QString label = host_->form().amountLabel(store_.workspace());
        amountLabel->setText(label);
        nameByLabel(amountLabel, amount);
        all->setTitle(host_->form().allTitle());
    });
    first->addLayout(amountColumn, 1);
    auto* date = host_->bind(new ADateField(content),
                             [this](const TaxPaymentForm& form) { return ADateField::Props{form.date, store_.today()}; });
    date->setObjectName(QStringLiteral("taxPaymentDate"));
    date->setLeastWidth(150);
    date->onChange = host_->editor([](TaxPaymentForm& form, LocalDate day) { form.date = day; });
    // The date's caption is the kit's form label, a little taller than the amount's caption line
    // with its link: the two fields line up at their bottoms instead.
    first->addWidget(new FormRow(TextKey("Date"), date, std::nullopt, content), 0, Qt::AlignBottom);
    stack->addLayout(first);

    auto* accountColumn = new QVBoxLayout;
    accountColumn->setSpacing(6);
    auto* accountHead = new QHBoxLayout;
    auto* accountLabel = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, content);
    accountHead->addWidget(accountLabel, 1);
    auto* balanceLabel = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content);
    // A balance cut short would read as a different figure, so it is never elided; the label
    // beside it takes the row's spare width.
    balanceLabel->setElide(Qt::ElideNone);
    accountHead->addWidget(balanceLabel);
    accountColumn->addLayout(accountHead);
    auto* account = new ASelect(content);
    account->setObjectName(QStringLiteral("taxPaymentAccount"));
    // The picked value has the same type as the QVariant made from form.bankID in setProps below.
    // Change one and the other has to follow, or the choice no longer matches its option.
    account->onPick = selectPick<std::optional<Uuid>>(
        host_->editor([](TaxPaymentForm& form, const std::optional<Uuid>& id) { form.bankID = id; }));
    accountColumn->addWidget(account);
    stack->addLayout(accountColumn);
    // The balance line and the account options are worked out again only when the account, the
    // date or the books change, not for each key typed in the amount.
    struct Shown {
        std::optional<Uuid> account;
        LocalDate date;
        // Stands in for the whole content of the books: comparing a counter is enough to notice a
        // change.
        int books = -1;
        bool operator==(const Shown&) const = default;
    };
    // The shared pointer gives copies of this callback one memory of what was last shown. It
    // starts empty, so the first refresh fills the controls. Typing 1, 12, 125 as the amount
    // leaves account, date and revision 0 alike, and each refresh stops at the comparison; a
    // change of the books makes the revision 1 and the block is worked out anew.
    host_->onRefresh(account, [this, accountLabel, balanceLabel, account, shown = std::make_shared<std::optional<Shown>>()] {
        const TaxPaymentForm& form = host_->form();
        const Shown now{form.bankID, form.date, booksRevision_};
        if (*shown == now) return;
        *shown = now;
        const Workspace& books = store_.workspace();
        accountLabel->setText(form.accountLabel());
        nameByLabel(accountLabel, account);
        const std::optional<QString> balance = form.balance(books);
        balanceLabel->setVisible(balance.has_value());
        if (balance) balanceLabel->setText(*balance);
        // The open list widens to its longest option; it starts wide enough for the line under
        // the owner's option, which names the account the payment is booked to.
        account->setProps({selectOptions(form.accountOptions(books)), QVariant::fromValue(form.bankID),
                           QString::fromUtf8(textKey("Choose account")), QStringLiteral("building.columns"), false, 400, 2,
                           std::nullopt, true});
    });
    auto* card = new ReturnCard(content);
    // Unlike the account block, the card is worked out on each refresh, because its rows depend on
    // the form as it is being typed.
    host_->onRefresh(card, [this, card] { card->setRows(host_->form().rows(store_.workspace(), Format::state().locale)); });
    stack->addWidget(card);
    auto* warning = new TaxTextLine(Theme::uiSmall(), content);
    warning->setObjectName(QStringLiteral("taxPaymentWarning"));
    host_->onRefresh(warning, [this, warning] {
        const std::optional<QString> shown = host_->form().warning(Format::state().locale);
        warning->setVisible(shown.has_value());
        if (shown) warning->setLine({*shown, QStringLiteral("exclamationmark.triangle"), ColorRole::warning});
    });
    stack->addWidget(warning);
    return content;
}

SheetFooter* TaxPaymentSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    // close_ is copied to a local before the call, so the function stays alive while it runs even
    // if closing destroys the sheet that holds it.
    actions.push_back({QStringLiteral("taxPaymentCancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("taxPaymentRecord"), SheetFooter::Side::trailing, [this] { (void)record(); }});
    // The buttons are listed in the order of the actions above, cancel and then record, as nothing
    // in a button's props names its action.
    return host_->bind(new SheetFooter(std::move(actions)), [this](const TaxPaymentForm& form) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back(SheetFooter::Button::showing(kelvo::tr(form.title().toStdString()), SheetFooter::Look::primary,
                                                             !recorded_ && form.canRecord(Format::state().locale)));
        return props;
    });
}

bool TaxPaymentSheet::record() {
    // One press records once: a second press (a double click, Return held) finds it done.
    const Locale& locale = Format::state().locale;
    // The form is checked here as well as in the footer's props, since callers can reach record()
    // without the button.
    if (recorded_ || !host_->form().canRecord(locale)) return false;
    // Set before the books are touched, so that a press or a footer refresh during perform()
    // already finds the sheet done.
    recorded_ = true;
    // A copy, so that the failure title, the commit and the period used for the offer all come
    // from the same state of the form.
    const TaxPaymentForm form = host_->form();
    const LocalDate today = store_.today();
    if (!store_.perform(form.failureTitle(), [&](Workspace& books) { form.commit(books, today, locale); })) {
        // A refusal takes the mark back, or the button would stay disabled and later presses would
        // end at the check above. The refresh then enables it again.
        recorded_ = false;
        host_->requestRefresh();
        return false;
    }
    // The offer is worked out from the books as they stand after the posting, and without one the
    // store's offer is left alone.
    if (const std::optional<LocalDate> offer =
            TaxesPageModel::closeOffer(store_.workspace().closedThrough, form.taxReturn.period.end, store_.today()))
        store_.setCloseOffer(offer);
    // Closing comes last, because the sheet may be gone afterwards and its members must not be
    // used.
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TaxPaymentSheet.cpp"
