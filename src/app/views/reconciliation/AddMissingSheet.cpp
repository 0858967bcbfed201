#include "app/views/reconciliation/AddMissingSheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

constexpr TransactionKind directions[] = {TransactionKind::moneyOut, TransactionKind::moneyIn};

// A box of the sheet: a fill, an optional outline, rounded corners.
class FilledBox : public QWidget {
public:
    FilledBox(bool outlined, QWidget* parent) : QWidget(parent), outlined_(outlined) { Painting::followTheme(this); }

protected:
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

AddMissingSheet::AddMissingSheet(AppStore& store, Suggestions::MissingRequest request,
                                 const std::optional<Uuid>& category, std::function<void(const JournalEntry&)> onAdded,
                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), request_(std::move(request)),
      form_(AddMissingForm::withSuggestedCategory(AddMissingForm::initial(request_, category), store.workspace())),
      onAdded_(std::move(onAdded)), close_(std::move(close)), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("addMissingSheet"));
    layout_->setContentsMargins(0, 0, 0, 0);
    // The reconciliation's figures follow the books while the sheet is open.
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    build();
}

const Reconciliation* AddMissingSheet::reconciliation() const {
    for (const Reconciliation& found : store_.workspace().reconciliations)
        if (found.id == request_.reconciliationID) return &found;
    return nullptr;
}

const Account* AddMissingSheet::account() const {
    const Reconciliation* found = reconciliation();
    return found ? store_.account(found->accountID) : nullptr;
}

bool AddMissingSheet::isCard() const {
    const Account* held = account();
    return held && ReconciliationText::isCard(*held);
}

void AddMissingSheet::edit(const std::function<void(AddMissingForm::Form&)>& change) {
    const TransactionKind kind = form_.kind;
    change(form_);
    if (form_.kind != kind && kind_) {
        // The account row's title follows the direction.
        kind_->setProps({{AddMissingForm::kindTitle(directions[0], isCard()), AddMissingForm::kindTitle(directions[1], isCard())},
                         form_.kind == directions[0] ? 0u : 1u});
    }
    refresh();
}

void AddMissingSheet::build() {
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    const Reconciliation* rec = reconciliation();
    const bool card = isCard();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* notice = new NoticeCard(form);
    notice->setObjectName(QStringLiteral("addMissingNotice"));
    notice->setProps({request_.fromAgent ? QStringLiteral("sparkles") : QStringLiteral("info.circle"),
                      AddMissingForm::notice(request_, rec ? rec->currency : CurrencyCode::usd()),
                      request_.fromAgent ? NoticeCard::Tone::info : NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
    column->addWidget(notice);

    kind_ = new ASegmented(form);
    kind_->setObjectName(QStringLiteral("addMissingKind"));
    kind_->setProps({{AddMissingForm::kindTitle(directions[0], card), AddMissingForm::kindTitle(directions[1], card)},
                     form_.kind == directions[0] ? 0u : 1u});
    kind_->onPick = [this](std::size_t index) {
        const TransactionKind picked = directions[index];
        edit([picked](AddMissingForm::Form& f) { f.kind = picked; });
    };
    column->addWidget(kind_);

    auto* dateAmount = new QHBoxLayout;
    dateAmount->setSpacing(12);
    auto* date = new ADateField(form);
    date->setObjectName(QStringLiteral("addMissingDate"));
    date->setProps({form_.date, store_.today()});
    date->onChange = [this](LocalDate picked) { edit([picked](AddMissingForm::Form& f) { f.date = picked; }); };
    dateRow_ = new FormRow(TextKey("Date"), date, std::nullopt, form);
    dateAmount->addWidget(dateRow_, 1, Qt::AlignTop);
    auto* amount = new CurrencyMoneyField(form);
    amount->setObjectName(QStringLiteral("addMissingAmount"));
    amount->show(form_.amount, rec ? rec->currency : CurrencyCode::usd(), 13);
    amount->onChange = [this](const std::string& text) { edit([&text](AddMissingForm::Form& f) { f.amount = text; }); };
    dateAmount->addWidget(new FormRow(TextKey("Amount"), amount, std::nullopt, form), 1, Qt::AlignTop);
    column->addLayout(dateAmount);

    auto* memo = new TextField(form);
    memo->setObjectName(QStringLiteral("addMissingMemo"));
    memo->setProps({QString::fromStdString(form_.memo), QString::fromUtf8(textKey("What the statement says"))});
    memo->onEdited = [this](const QString& text) {
        const std::string typed = text.toStdString();
        edit([&typed](AddMissingForm::Form& f) { f.memo = typed; });
    };
    column->addWidget(new FormRow(TextKey("Description"), memo, std::nullopt, form));

    auto* category = new AccountPicker(form);
    category->setObjectName(QStringLiteral("addMissingCategory"));
    const Uuid reconciled = rec ? rec->accountID : Uuid();
    category->setProps({&store_.workspace(), form_.categoryID,
                        [reconciled](const Account& offered) {
                            return offered.id != reconciled && !offered.isBank && offered.type != AccountType::equity;
                        },
                        QString::fromUtf8(textKey("Choose a category…")), 1, {}});
    category->onSelect = [this](const std::optional<Uuid>& picked) {
        edit([&picked](AddMissingForm::Form& f) { f.categoryID = picked; });
    };
    categoryRow_ = new FormRow(TextKey("Category"), category, std::nullopt, form);
    column->addWidget(categoryRow_);

    // The reconciled account, read only.
    auto* held = new QWidget(form);
    auto* heldColumn = new QVBoxLayout(held);
    heldColumn->setContentsMargins(0, 0, 0, 0);
    heldColumn->setSpacing(6);
    accountTitle_ = TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textSecondary, QString(), held);
    heldColumn->addWidget(accountTitle_);
    auto* box = new FilledBox(true, held);
    box->setFixedHeight(30);
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(10, 0, 10, 0);
    boxRow->setSpacing(8);
    accountName_ = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), box);
    accountName_->setElide(Qt::ElideRight);
    boxRow->addWidget(accountName_, 1);
    boxRow->addWidget(new BoxedSymbol(QStringLiteral("lock"), 11, ColorRole::textTertiary, QSize(14, 18), 0, box));
    heldColumn->addWidget(box);
    heldColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                          kelvo::tr("The account being reconciled"), held));
    column->addWidget(held);

    auto* strip = new FilledBox(false, form);
    strip->setFixedHeight(36);
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(12, 0, 12, 0);
    stripRow->setSpacing(8);
    stripRow->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary,
                                        kelvo::tr("Difference after adding"), strip));
    stripRow->addStretch(1);
    now_ = TextLabel::made(Theme::amount(12), ColorRole::textTertiary, QString(), strip);
    stripRow->addWidget(now_);
    stripRow->addWidget(new BoxedSymbol(QStringLiteral("arrow.forward"), 10, ColorRole::textTertiary, QSize(12, 16), 0, strip));
    after_ = TextLabel::made(Theme::amount(12, QFont::DemiBold), ColorRole::textTertiary, QString(), strip);
    after_->setObjectName(QStringLiteral("addMissingAfter"));
    stripRow->addWidget(after_);
    column->addWidget(strip);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("addMissingCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (close_) close_();
    };
    row->addWidget(cancel);
    add_ = new StyledButton(footer);
    add_->setObjectName(QStringLiteral("addMissingAdd"));
    add_->onClick = [this] { save(); };
    row->addWidget(add_);

    auto* scaffold = new SheetScaffold(form, footer, this);
    scaffold->setProps({QString::fromUtf8(textKey("Add a missing transaction")), std::nullopt, 520, false, std::nullopt, true});
    scaffold_ = scaffold;
    layout_->addWidget(scaffold_);
    refresh();
}

void AddMissingSheet::refresh() {
    const Reconciliation* rec = reconciliation();
    const Account* held = account();
    // Gone from the books (removed by another writer): nothing to show until it closes.
    scaffold_->setVisible(rec && held);
    if (!rec || !held) return;
    const bool card = ReconciliationText::isCard(*held);
    const Workspace& books = store_.workspace();
    dateRow_->setHintText(AddMissingForm::dateHint(books, *rec, form_.date));
    categoryRow_->setHintText(form_.suggested ? kelvo::tr("Suggested from your import rules") : QString());
    accountTitle_->setText(AddMissingForm::accountTitle(form_.kind, card));
    accountName_->setText(QString::fromStdString(held->displayName()));
    const AddMissingForm::Difference shown =
        AddMissingForm::difference(reconciliationStatus(books, *rec).difference(), form_, card, rec->currency);
    now_->setText(shown.now);
    after_->setText(shown.after.value_or(QString(QChar(0x2014))));
    after_->setRole(!shown.after ? ColorRole::textTertiary : shown.reachesZero ? ColorRole::positive : ColorRole::warning);
    add_->setProps({QString::fromUtf8(textKey("Add and tick")), true, false, AddMissingForm::canAdd(form_),
                    QStringLiteral("checkmark")});
}

bool AddMissingSheet::save() {
    const Reconciliation* rec = reconciliation();
    if (!rec || !AddMissingForm::canAdd(form_)) return false;
    const std::variant<SimpleTransaction, AddMissingForm::Refusal> made =
        AddMissingForm::transaction(store_.workspace(), *rec, form_);
    if (const auto* refused = std::get_if<AddMissingForm::Refusal>(&made)) {
        store_.setAlert(AlertMessage{Uuid::random(), refused->title, refused->message});
        return false;
    }
    const SimpleTransaction transaction = std::get<SimpleTransaction>(made);
    const Uuid id = rec->id;
    std::optional<JournalEntry> added;
    if (!store_.perform(QStringLiteral("Couldn’t add the transaction"),
                        [&](Workspace& books) { added = addMissingTransaction(books, transaction, id); }) ||
        !added)
        return false;
    // The callbacks may delete the sheet: keep them.
    const std::function<void(const JournalEntry&)> onAdded = onAdded_;
    const std::function<void()> close = close_;
    if (onAdded) onAdded(*added);
    if (close) close();
    return true;
}

void AddMissingSheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (close_) close_();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        save();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kelvo

#include "moc_AddMissingSheet.cpp"
