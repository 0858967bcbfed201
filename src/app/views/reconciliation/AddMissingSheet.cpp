/*
 * Builds a sheet whose controls are made once and kept in step with one form held by a host. A
 * control's edit callback writes into the form through the host, and refresh callbacks carry the
 * form and the books back into the controls. A change of the store's books raises a counter and
 * asks for the same refresh, so hints and the difference strip move with both. The reconciliation
 * is looked up by its id at each use. Saving turns the form into a transaction, books it through
 * the store, then runs the added callback before the closing one.
 */
#include "app/views/reconciliation/AddMissingSheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using AddMissingForm::Form;

// The order is that of the two segments: a pick's index is looked up here, and the form's kind is
// turned back into 0 or 1 against the first element.
constexpr TransactionKind directions[] = {TransactionKind::moneyOut, TransactionKind::moneyIn};

// A box of the sheet: a fill, an optional outline, rounded corners.
class FilledBox : public QWidget {
public:
    FilledBox(bool outlined, QWidget* parent) : QWidget(parent), outlined_(outlined) { Painting::followTheme(this); }

protected:
    // The half-pixel inset keeps a one-pixel outline inside the widget: in a box 30 high the
    // outline's path runs from 0.5 to 29.5, so the stroke covers 0 to 30 and is not clipped.
    // Without an outline the fill reaches the edges.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double inset = outlined_ ? 0.5 : 0;
        Painting::roundedBox(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), 6,
                             Theme::color(ColorRole::bgHover),
                             outlined_ ? Theme::color(ColorRole::border) : QColor(), outlined_ ? 1 : 0);
    }

private:
    bool outlined_;
};

} // namespace

// The form is made from `request_`, not from the parameter, which has already been moved from.
// This relies on `request_` being declared before `host_` in the class, as members are initialised
// in that order.
AddMissingSheet::AddMissingSheet(AppStore& store, Suggestions::MissingRequest request,
                                 const std::optional<Uuid>& category, std::function<void(const JournalEntry&)> onAdded,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), request_(std::move(request)), onAdded_(std::move(onAdded)), close_(std::move(close)),
      host_(new FormHost<Form>(AddMissingForm::withSuggestedCategory(AddMissingForm::initial(request_, category), store.workspace()),
                               this)) {
    setObjectName(QStringLiteral("addMissingSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The reconciliation's figures follow the books while the sheet is open.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        // Raised before the refresh is asked for, so the category picker's callback compares
        // against the new count.
        ++booksChanges_;
        host_->requestRefresh();
    });
    // Kept in a member because the Return key presses its button by name.
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(buildForm(), footer_, this);
    scaffold->setProps({QString::fromUtf8(textKey("Add a missing transaction")), std::nullopt, 520, true});
    // Gone from the books (removed by another writer): nothing to show until it closes.
    host_->onRefresh(scaffold, [this, scaffold] { scaffold->setVisible(reconciliation() && account()); });
    layout->addWidget(scaffold);
}

// The pointer leads into the store's books, so use it at once and do not keep it across an edit.
// Null when no reconciliation has the requested id any more.
const Reconciliation* AddMissingSheet::reconciliation() const {
    for (const Reconciliation& found : store_.workspace().reconciliations)
        if (found.id == request_.reconciliationID) return &found;
    return nullptr;
}

// Null when the reconciliation is gone, so callers test the result before reading it, even if they
// have already found the reconciliation.
const Account* AddMissingSheet::account() const {
    const Reconciliation* found = reconciliation();
    return found ? store_.account(found->accountID) : nullptr;
}

// False also when the account cannot be found, so the titles then fall back to the wording for
// accounts that are not cards.
bool AddMissingSheet::isCard() const {
    const Account* held = account();
    return held && ReconciliationText::isCard(*held);
}

QWidget* AddMissingSheet::buildForm() {
    const Reconciliation* rec = reconciliation();
    // Read once, for the notice, whose text is not refreshed later. The amount field asks for the
    // currency again at each refresh. US dollars only fill in while there is no reconciliation,
    // when the refresh hides the whole scaffold.
    const CurrencyCode currency = rec ? rec->currency : CurrencyCode::usd();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* notice = new NoticeCard(form);
    notice->setObjectName(QStringLiteral("addMissingNotice"));
    notice->setProps({request_.fromAgent ? QStringLiteral("sparkles") : QStringLiteral("info.circle"),
                      AddMissingForm::notice(request_, currency),
                      request_.fromAgent ? NoticeCard::Tone::info : NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
    column->addWidget(notice);

    auto* kind = host_->bind(new ASegmented(form), [this](const Form& f) {
        const bool card = isCard();
        return ASegmented::Props{{AddMissingForm::kindTitle(directions[0], card), AddMissingForm::kindTitle(directions[1], card)},
                                 std::size_t{f.kind == directions[0] ? 0u : 1u}};
    });
    kind->setObjectName(QStringLiteral("addMissingKind"));
    // The index goes into the array unchecked, so the segments must stay as many as its elements
    // and in the same order.
    kind->onPick = host_->editor([](Form& f, std::size_t index) { f.kind = directions[index]; });
    column->addWidget(kind);

    auto* dateAmount = new QHBoxLayout;
    dateAmount->setSpacing(12);
    auto* date = host_->bind(new ADateField(form), [this](const Form& f) { return ADateField::Props{f.date, store_.today()}; });
    date->setObjectName(QStringLiteral("addMissingDate"));
    date->onChange = host_->editor([](Form& f, LocalDate picked) { f.date = picked; });
    auto* dateRow = new FormRow(TextKey("Date"), date, std::nullopt, form);
    // The hint depends on the picked date as well as on the books, so it is worked out at each
    // refresh. With the reconciliation gone, the last hint simply stays.
    host_->onRefresh(dateRow, [this, dateRow] {
        if (const Reconciliation* shown = reconciliation())
            dateRow->setHintText(AddMissingForm::dateHint(store_.workspace(), *shown, host_->form().date));
    });
    dateAmount->addWidget(dateRow, 1, Qt::AlignTop);
    auto* amount = new CurrencyMoneyField(form);
    amount->setObjectName(QStringLiteral("addMissingAmount"));
    host_->onRefresh(amount, [this, amount] {
        const Reconciliation* shown = reconciliation();
        amount->show(host_->form().amount, shown ? shown->currency : CurrencyCode::usd(), 13);
    });
    // The form keeps the amount as text; it is read as a figure only when the form is checked,
    // compared or booked.
    amount->onChange = host_->editor([](Form& f, const std::string& text) { f.amount = text; });
    dateAmount->addWidget(new FormRow(TextKey("Amount"), amount, std::nullopt, form), 1, Qt::AlignTop);
    column->addLayout(dateAmount);

    auto* memo = host_->bind(new TextField(form), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.memo), QString::fromUtf8(textKey("What the statement says"))};
    });
    memo->setObjectName(QStringLiteral("addMissingMemo"));
    memo->onEdited = host_->editor([](Form& f, const QString& text) { f.memo = text.toStdString(); });
    column->addWidget(new FormRow(TextKey("Description"), memo, std::nullopt, form));
    // The statement line gave its direction, date, amount and words: the sheet opens on what is
    // left to fill, the category.
    for (QWidget* given : std::initializer_list<QWidget*>{kind, date, amount, memo})
        OverlayLayer::markChosenByOpener(given);

    auto* category = new AccountPicker(form);
    category->setObjectName(QStringLiteral("addMissingCategory"));
    category->onSelect = host_->editor([](Form& f, const std::optional<Uuid>& picked) { f.categoryID = picked; });
    auto* categoryRow = new FormRow(TextKey("Category"), category, std::nullopt, form);
    // The options are made again only when the books or the choice changed, not for each key.
    struct Shown {
        // Starts at -1 while the sheet's counter starts at 0, so the first refresh always fills
        // the picker. Typing a description then finds 0 equal to 0 and the same category, and
        // returns early; a change of the books makes the counter 1, and the options are made
        // again.
        int booksChanges = -1;
        std::optional<Uuid> category;
    };
    // The remembered state is shared through a pointer because it must outlast one run of the
    // callback, and copies of the callback must see the same state.
    host_->onRefresh(category, [this, category, categoryRow, shown = std::make_shared<Shown>()] {
        const Form& f = host_->form();
        categoryRow->setHintText(f.suggested ? kelvo::tr("Suggested from your import rules") : QString());
        if (shown->booksChanges == booksChanges_ && shown->category == f.categoryID) return;
        *shown = {booksChanges_, f.categoryID};
        const Reconciliation* rec = reconciliation();
        // The id is copied for the filter below, which the picker may run later, when a pointer
        // into the books could no longer hold.
        const Uuid reconciled = rec ? rec->accountID : Uuid();
        category->setProps({&store_.workspace(), f.categoryID,
                            [reconciled](const Account& offered) {
                                // Other bank accounts are left out along with the reconciled one,
                                // so a transfer between two of them cannot be entered here.
                                return offered.id != reconciled && !offered.isBank && offered.type != AccountType::equity;
                            },
                            QString::fromUtf8(textKey("Choose a category…")), 1, {}});
    });
    column->addWidget(categoryRow);

    column->addWidget(buildAccount(form));
    column->addWidget(buildDifference(form));
    return form;
}

// The reconciled account, read only.
QWidget* AddMissingSheet::buildAccount(QWidget* parent) {
    auto* held = new QWidget(parent);
    auto* heldColumn = new QVBoxLayout(held);
    heldColumn->setContentsMargins(0, 0, 0, 0);
    heldColumn->setSpacing(6);
    auto* title = TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textSecondary, QString(), held);
    heldColumn->addWidget(title);
    auto* box = new FilledBox(true, held);
    box->setFixedHeight(30);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(10, 0, 10, 0);
    boxRow->setSpacing(8);
    auto* name = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), box);
    name->setElide(Qt::ElideRight);
    boxRow->addWidget(name, 1);
    boxRow->addWidget(new BoxedSymbol(QStringLiteral("lock"), 11, ColorRole::textTertiary, QSize(14, 18), 0, box));
    heldColumn->addWidget(box);
    heldColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                          kelvo::tr("The account being reconciled"), held));
    // The title depends on the chosen direction and on whether the account is a card, so both
    // labels start empty and are filled here. `this->account()` is spelled out because the local
    // variable hides the method.
    host_->onRefresh(held, [this, title, name] {
        const Account* account = this->account();
        if (!account) return;
        title->setText(AddMissingForm::accountTitle(host_->form().kind, ReconciliationText::isCard(*account)));
        name->setText(QString::fromStdString(account->displayName()));
    });
    return held;
}

QWidget* AddMissingSheet::buildDifference(QWidget* parent) {
    auto* strip = new FilledBox(false, parent);
    strip->setFixedHeight(36);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 0, 12, 0);
    stripRow->setSpacing(8);
    stripRow->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary,
                                        kelvo::tr("Difference after adding"), strip));
    stripRow->addStretch(1);
    auto* now = TextLabel::made(Theme::amount(12), ColorRole::textTertiary, QString(), strip);
    stripRow->addWidget(now);
    stripRow->addWidget(new BoxedSymbol(QStringLiteral("arrow.forward"), 10, ColorRole::textTertiary, QSize(12, 16), 0, strip));
    auto* after = TextLabel::made(Theme::amount(12, QFont::DemiBold), ColorRole::textTertiary, QString(), strip);
    after->setObjectName(QStringLiteral("addMissingAfter"));
    stripRow->addWidget(after);
    // The present difference comes from the books and the later one from applying the form to it,
    // so the strip follows typing as well as edits made elsewhere.
    host_->onRefresh(strip, [this, now, after] {
        const Reconciliation* rec = reconciliation();
        const Account* held = account();
        if (!rec || !held) return;
        const AddMissingForm::Difference shown =
            AddMissingForm::difference(reconciliationStatus(store_.workspace(), *rec).difference(), host_->form(),
                                       ReconciliationText::isCard(*held), rec->currency);
        now->setText(shown.now);
        after->setText(shown.after.value_or(QString(QChar(0x2014))));
        // Whether there is a result is tested first: without one the dash stays grey. A result
        // that brings the difference to zero turns positive, and one that leaves a remainder turns
        // to the warning colour.
        after->setRole(!shown.after ? ColorRole::textTertiary : shown.reachesZero ? ColorRole::positive : ColorRole::warning);
    });
    return strip;
}

// The actions here and the buttons in the props run in the same order, Cancel and then Add; keep
// the two lists in step when changing either.
SheetFooter* AddMissingSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("addMissingCancel"), SheetFooter::Side::trailing, [this] {
                           // Reads the member at the moment of the click, so a function given
                           // later through `setClose` is the one that runs.
                           if (close_) close_();
                       }, false});
    actions.push_back({QStringLiteral("addMissingAdd"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [](const Form& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Add and tick"), SheetFooter::Look::primary, AddMissingForm::canAdd(f), true,
                                 QStringLiteral("checkmark")});
        return props;
    });
}

// Returns false with the sheet left open in each failing case: silently when the reconciliation is
// gone or the form is not ready, with an alert when the form is refused, and also when the store's
// edit fails or yields no entry. The form is checked here too because this method can be called
// without the button.
bool AddMissingSheet::save() {
    // The reconciliation as it is now in the books: the form adds to it, never to the copy the
    // sheet opened with.
    const Form& form = host_->form();
    const Reconciliation* rec = reconciliation();
    if (!rec || !AddMissingForm::canAdd(form)) return false;
    const std::variant<SimpleTransaction, AddMissingForm::Refusal> made =
        AddMissingForm::transaction(store_.workspace(), *rec, form);
    if (const auto* refused = std::get_if<AddMissingForm::Refusal>(&made)) {
        store_.setAlert(AlertMessage{Uuid::random(), refused->title, refused->message});
        return false;
    }
    const SimpleTransaction transaction = std::get<SimpleTransaction>(made);
    // Copied before the edit, since `rec` points into the books that the edit is about to change.
    const Uuid id = rec->id;
    std::optional<JournalEntry> added;
    // The edit writes to the local `added` by reference. Success needs both a true result and an
    // entry, because the callback below is handed that entry.
    if (!store_.perform(QStringLiteral("Couldn’t add the transaction"),
                        [&](Workspace& books) { added = addMissingTransaction(books, transaction, id); }) ||
        !added)
        return false;
    // The callbacks may delete the sheet: keep them.
    const std::function<void(const JournalEntry&)> onAdded = onAdded_;
    const std::function<void()> close = close_;
    // From here on only locals are used, so it does not matter if the first callback already
    // deletes the sheet.
    if (onAdded) onAdded(*added);
    if (close) close();
    return true;
}

// Handles both Return and the keypad's Enter. After a successful press it returns without touching
// a member, as saving may have deleted the sheet. If the footer does not take the press, the key
// goes to the base class, which ignores it so that the parent widget can have it.
void AddMissingSheet::keyPressEvent(QKeyEvent* event) {
    // Escape is the sheet layer's: it closes the sheet before the key comes here.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && footer_->press(QStringLiteral("addMissingAdd")))
        return;
    QWidget::keyPressEvent(event);
}

} // namespace kelvo

#include "moc_AddMissingSheet.cpp"
