/*
 * Puts the controls around one form value that host_ holds, and turns that value into a change of
 * the books only on request. An edit runs through host_->editor into the form, and the bindings
 * then read the form back into the controls. The bindings also read facts_, which comes from the
 * form and the books together, so its refresh is registered before the form and the footer are
 * built. Until save() or a confirmed delete goes through store_.perform, the books stay as they
 * were, and close_ runs after either one only if perform reports success.
 */
#include "app/views/banking/BankAccountSheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

using namespace BankSheetForm;

// The order is shared: the segments' labels, the selected index and the index a pick hands back
// are all positions in this array. A card form selects index 2, and a pick of index 1 means cash.
constexpr MoneyAccountKind kinds[] = {MoneyAccountKind::bank, MoneyAccountKind::cash, MoneyAccountKind::card};

// A currency in the list: its code and a small remove button, which is on while the account
// may drop the currency.
class CurrencyChip : public QWidget {
public:
    // The remove callback is fixed when the chip is made, so a chip stands for one currency all
    // its life; only whether it may be removed changes later.
    CurrencyChip(const QString& code, std::function<void()> remove, QWidget* parent) : QWidget(parent) {
        setFixedHeight(24);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 6, 0);
        row->setSpacing(4);
        auto* label = new TextLabel(Theme::amount(12), ColorRole::textPrimary, this);
        label->setText(code);
        row->addWidget(label);
        button_ = new SymbolButton(QStringLiteral("xmark"), 14, 8, Icons::Weight::semibold, this);
        // The code is part of the object name, as each chip's button would otherwise have the same
        // one.
        button_->setObjectName(QStringLiteral("removeCurrency:") + code);
        rowButtonHelp(button_, kelvo::tr("Remove"), code); // called by its chip
        button_->onClick = std::move(remove);
        row->addWidget(button_);
        Painting::followTheme(this);
    }
    // Sets the colour and the enabled state together, so a button that does nothing also looks
    // that way.
    void setRemovable(bool removable) {
        button_->setRole(removable ? ColorRole::textTertiary : ColorRole::textDisabled);
        button_->setEnabled(removable);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), {}, 0);
    }

private:
    SymbolButton* button_;
};

// The caller sets the text, often again on each refresh; wrapping lets a longer text take more
// lines rather than widen the form.
TextLabel* note(QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    return label;
}

} // namespace

// An account given makes this an editing sheet and none makes it a new one. opened() turns either
// into the starting form, and form.original is what tells the two apart from then on.
BankAccountSheet::BankAccountSheet(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      host_(new FormHost<Form>(opened(account, store.workspace()), this)) {
    setObjectName(QStringLiteral("bankAccountSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // What the books say of the account is worked out before any control reads it, and again
    // when the books change while the sheet is open.
    host_->onRefresh(this, [this] { facts_ = facts(host_->form(), BankingBooks(store_.books(), store_.today())); });
    // A change of the books asks for a refresh only: facts_ and the controls are worked out again,
    // while the form keeps what was typed instead of being opened afresh.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
    QWidget* form = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(form, footer_, this);
    SheetScaffold::Props props;
    const Form& opening = host_->form();
    if (opening.original) {
        props.title = QString::fromUtf8(textKey("Edit account"));
        // Taken from the account as it was opened and set once, so the subtitle keeps the old name
        // while a new one is typed.
        props.subtitle = QString::fromStdString(opening.original->displayName());
    } else {
        props.title = QString::fromUtf8(textKey("New bank account"));
        props.subtitle = QString::fromUtf8(textKey("Shows on Banking and can be reconciled."));
    }
    props.width = 560;
    props.scrolls = true;
    scaffold->setProps(props);
    layout->addWidget(scaffold);
}

QWidget* BankAccountSheet::buildForm() {
    // Read once, while building: whether the group, the archived box and the entries notice exist
    // at all is settled here, and a refresh only updates the controls that were made.
    const bool editing = host_->form().original.has_value();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Kind.
    auto* kindColumn = new QWidget(form);
    auto* kindLayout = new QVBoxLayout(kindColumn);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->setSpacing(6);
    auto* kind = host_->bind(new ASegmented(kindColumn), [](const Form& f) {
        ASegmented::Props props;
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            props.labels.push_back(BankingText::kindTitle(kinds[i]));
            if (kinds[i] == f.kind) props.selected = i;
        }
        return props;
    });
    kind->setObjectName(QStringLiteral("accountKind"));
    // Set apart from the props above, as the lock comes from facts_ and can change with the books
    // while the sheet is open.
    host_->onRefresh(kind, [this, kind] { kind->setEnabled(!facts_.kindLocked); });
    // picked() hands back a whole form rather than a changed kind, since the kind also decides
    // other fields of the account.
    kind->onPick = host_->editor([this](Form& f, std::size_t index) { f = picked(std::move(f), kinds[index], store_.workspace()); });
    kindLayout->addWidget(kind);
    TextLabel* kindNote = note(kindColumn);
    host_->onRefresh(kindNote, [this, kindNote] { kindNote->setText(kindHint(host_->form(), facts_)); });
    kindLayout->addWidget(kindNote);
    column->addWidget(new FormRow(TextKey("Kind"), kindColumn, std::nullopt, form));

    // Name and code, side by side.
    auto* nameCode = new QHBoxLayout;
    nameCode->setSpacing(12);
    auto* name = host_->bind(new TextField(form), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.account.name), QString::fromUtf8(textKey("e.g. Mercury Checking"))};
    });
    name->setObjectName(QStringLiteral("accountName"));
    name->onEdited = host_->editor([](Form& f, const QString& text) { f.account.name = text.toStdString(); });
    nameCode->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, form), 1, Qt::AlignTop);
    auto* code = host_->bind(new TextField(form), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.account.code), QString::fromUtf8(textKey("1030"))};
    });
    code->setObjectName(QStringLiteral("accountCode"));
    code->editor()->setFont(Theme::amount(12));
    code->onEdited = host_->editor([](Form& f, const QString& text) { f.account.code = text.toStdString(); });
    // A new account alone gets the "Next free" text, because only then is the code a proposal; an
    // existing account already has its own.
    auto* codeRow = new FormRow(TextKey("Code"), code, editing ? std::nullopt : std::optional(TextKey("Next free")), form);
    codeRow->setFixedWidth(110);
    nameCode->addWidget(codeRow, 0, Qt::AlignTop);
    column->addLayout(nameCode);

    // Group, when editing.
    if (editing) {
        // The props take the account's present type, so a kind picked above that changes the type
        // reaches this picker on the next refresh.
        auto* group = host_->bind(new NamePicker(form), [this](const Form& f) {
            return groupPickerProps(store_.workspace(), f.account.type, f.account.group);
        });
        group->setObjectName(QStringLiteral("accountGroup"));
        group->onPick = host_->editor([](Form& f, const std::optional<std::string>& picked) { f.account.group = picked; });
        column->addWidget(new FormRow(TextKey("Group"), group, std::nullopt, form));
    }

    column->addWidget(new FormRow(TextKey("Currencies"), buildCurrencies(form), std::nullopt, form));

    // A new account's form ends here, with the import hint in place of the archived box and the
    // entries notice.
    if (!editing) {
        auto* notice = new NoticeCard(form);
        notice->setProps({QStringLiteral("info.circle"), kelvo::tr("To bring in its history, import a statement after adding it."),
                          NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(notice);
        return form;
    }
    auto* archived = host_->bind(new Toggle(Toggle::Style::checkbox, form), [this](const Form& f) {
        return Toggle::Props{QString::fromUtf8(textKey("Archived")), f.account.isArchived, canArchive(f, facts_)};
    });
    archived->setObjectName(QStringLiteral("accountArchived"));
    archived->onToggle = host_->editor([](Form& f, bool on) { f.account.isArchived = on; });
    auto* archivedColumn = new QVBoxLayout;
    archivedColumn->setSpacing(2);
    archivedColumn->addWidget(archived, 0, Qt::AlignLeading);
    auto* archivedNote = note(form);
    archivedNote->setText(kelvo::tr("Hidden from pickers and from Banking; kept in reports."));
    archivedNote->setContentsMargins(22, 0, 0, 0);
    archivedColumn->addWidget(archivedNote);
    column->addLayout(archivedColumn);
    auto* notice = new NoticeCard(form);
    notice->setObjectName(QStringLiteral("entriesNotice"));
    // The card's props are set only when there is a text. Without one the card is hidden, and
    // whatever it said before stays in it unseen until the next text replaces it.
    host_->onRefresh(notice, [this, notice] {
        const std::optional<QString> text = entriesNotice(host_->form(), facts_);
        if (text)
            notice->setProps({QStringLiteral("info.circle"), *text, NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        notice->setVisible(text.has_value());
    });
    column->addWidget(notice);
    return form;
}

// The chips and the picker share one row: the row holds the picker and a stretch from the start,
// and each refresh puts the chips in front of them.
QWidget* BankAccountSheet::buildCurrencies(QWidget* parent) {
    auto* currencies = new QWidget(parent);
    auto* currencyColumn = new QVBoxLayout(currencies);
    currencyColumn->setContentsMargins(0, 0, 0, 0);
    currencyColumn->setSpacing(6);
    auto* chipsRow = new QWidget(currencies);
    auto* chips = new QHBoxLayout(chipsRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    auto* picker = host_->bind(new CurrencyPicker(chipsRow), [this](const Form& f) {
        // The picker adds a currency: its face says so rather than name one, as a named
        // currency beside the chips reads as one the account holds. Its list offers what was
        // picked last first (the reporting currency at first); any pick, that one too, adds a
        // currency not listed yet.
        return CurrencyPicker::Props{&store_.workspace(), f.newCurrency, false, std::nullopt, QString::fromUtf8(textKey("Add")),
                                     f.account.currencies};
    });
    picker->setObjectName(QStringLiteral("addCurrency"));
    picker->onSelect = host_->editor([](Form& f, const CurrencyCode& c) { f = withCurrency(std::move(f), c); });
    chips->addWidget(picker);
    chips->addStretch(1);
    currencyColumn->addWidget(chipsRow);
    TextLabel* noteLabel = note(currencies);
    currencyColumn->addWidget(noteLabel);
    // One chip per listed currency, kept while the currency stays.
    auto list = std::make_shared<KeyedWidgets<std::string, CurrencyChip>>();
    // The callback outlives this function, so it holds the chip list through a shared pointer; a
    // local list would be gone by the first later refresh.
    host_->onRefresh(chipsRow, [this, list, chips, chipsRow, noteLabel] {
        const Form& f = host_->form();
        // The two lists run in step and leave out repeats, as each code is the key of one chip.
        // Currencies EUR, USD, EUR give listed and codes of two entries, EUR at 0 and USD at 1.
        std::vector<CurrencyCode> listed;
        std::vector<std::string> codes;
        for (const CurrencyCode& c : f.account.currencies)
            if (std::find(listed.begin(), listed.end(), c) == listed.end()) {
                listed.push_back(c);
                codes.push_back(c.rawValue());
            }
        // The chips go in from layout position 0, ahead of the picker. The maker takes listed and
        // codes by reference, so it may be used only during this refresh and must not be kept.
        const std::vector<CurrencyChip*>& shown = list->sync(chips, 0, codes, [this, chipsRow, &listed, &codes](const std::string& code) {
            // Turns the key back into its currency by position: in the example above "USD" is
            // found at 1, and listed[1] is the currency. The code comes from codes, so the search
            // finds it.
            const CurrencyCode currency = listed[static_cast<std::size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin())];
            // The currency is captured by value, because the chip's callback is still in use after
            // listed is gone.
            return new CurrencyChip(QString::fromStdString(code),
                                    host_->editor([currency](Form& form) { form = withoutCurrency(std::move(form), currency); }),
                                    chipsRow);
        });
        // Covers chips kept from earlier refreshes too, since an edit or a change of the books can
        // alter what may be removed. It relies on shown having the order of listed.
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setRemovable(canRemove(f, facts_, listed[i]));
        noteLabel->setText(currencyNote(f, facts_));
    });
    return currencies;
}

// The actions here and the buttons in the props carry no common name and are matched by place, so
// both lists must keep the same order: Delete when editing, then Cancel, then Save.
SheetFooter* BankAccountSheet::buildFooter() {
    const bool editing = host_->form().original.has_value();
    std::vector<SheetFooter::Action> actions;
    if (editing) actions.push_back({QStringLiteral("sheetDelete"), SheetFooter::Side::leading, [this] { confirmDelete(); }, false});
    // Cancel has nothing to undo: edits so far have changed the form alone.
    actions.push_back({QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [this] {
                           if (close_) close_();
                       }, false});
    actions.push_back({QStringLiteral("sheetSave"), SheetFooter::Side::trailing, [this] { save(); }});
    // Worked out on each refresh, so Delete and Save turn on or off as the form and facts_ change.
    auto* footer = host_->bind(new SheetFooter(std::move(actions)), [this, editing](const Form& f) {
        SheetFooter::Props props;
        if (editing)
            props.buttons.push_back({TextKey("Delete"), SheetFooter::Look::destructive, canDelete(f, facts_), true,
                                     QStringLiteral("trash")});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({editing ? TextKey("Save") : TextKey("Add account"), SheetFooter::Look::primary, canSave(f),
                                 true, editing ? std::nullopt : std::optional<QString>(QStringLiteral("plus"))});
        return props;
    });
    return footer;
}

// Return and keypad Enter act as the Save button when the key reaches the sheet. If press()
// reports false, the key goes on to QWidget, which leaves it for the parent widget.
void BankAccountSheet::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && footer_->press(QStringLiteral("sheetSave")))
        return;
    QWidget::keyPressEvent(event);
}

bool BankAccountSheet::save() {
    // A refresh still waiting changes no value: the form already holds every key typed.
    const Form& form = host_->form();
    // Tested here as well as for the button, as save() is public and can be called without it.
    if (!canSave(form)) return false;
    const Account account = prepared(form, store_.workspace());
    // The kelvo:: is needed: inside this class a plain save would name the member function and
    // hide the one that writes to the books. If perform fails, the sheet stays open with the form
    // as typed.
    if (!store_.perform(QStringLiteral("Couldn’t save the account"), [account](Workspace& books) { kelvo::save(books, account); }))
        return false;
    // close_ ends the sheet, so nothing of the sheet is used after this call.
    if (close_) close_();
    return true;
}

// Deletes nothing itself: it hands the store a question, and the deletion waits in the
// confirmation's action.
void BankAccountSheet::confirmDelete() {
    const Form& form = host_->form();
    if (!form.original) return;
    // The action may run when this sheet is gone, so it captures the store's address and copies of
    // the id and the callback, and not the sheet itself.
    AppStore* store = &store_;
    const std::function<void()> close = close_;
    // The question names the account as it was opened, not as the form now has it: renamed from
    // Main to Old without saving, it is still asked about by its Main name.
    const Account original = *form.original;
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", BankingText::named(QString::fromStdString(original.displayName())));
    confirmation.message = kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
    confirmation.button = kelvo::tr("Delete");
    confirmation.destructive = true;
    const Uuid id = original.id;
    // The sheet closes only after the store has made the deletion; on a failure it stays open.
    confirmation.action = [store, id, close] {
        if (store->perform(QStringLiteral("Couldn’t delete the account"), [id](Workspace& books) { deleteAccount(books, id); }) &&
            close)
            close();
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_BankAccountSheet.cpp"
