/*
 * Builds the form that creates or edits one account and writes the result to the books. Edits go
 * into an AccountForm::Form kept by the form host, and refresh callbacks redraw the widgets from
 * it. Those callbacks also read facts_, a snapshot of what the books say about the account, such
 * as its role, entry count and balances. The constructor fills facts_ before it builds widgets and
 * refills it on each workspace change before it asks for a refresh. Saving, restoring, deleting
 * and switching a role each run as a change through the store's perform().
 */
#include "app/views/chart/AccountEditor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

#include "app/store/state/ChartState.h"

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/NameField.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/chart/RoleTag.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/ChartPage.h"
#include "app/views/chart/model/ChartRows.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/PickerOptions.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/ControlChecks.h"
#include "core/chart/RoleSwitchPreview.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// The switch has no default case, so a compiler that warns about unhandled enum values can point
// here when a type is added. The empty string is reached only by a value outside the listed cases.
QString typeLabel(AccountType type) {
    switch (type) {
    case AccountType::asset: return kelvo::tr("Asset");
    case AccountType::liability: return kelvo::tr("Liability");
    case AccountType::equity: return kelvo::tr("Equity");
    case AccountType::income: return kelvo::tr("Income");
    case AccountType::expense: return kelvo::tr("Expense");
    }
    return {};
}

// The label belongs to `parent`, so callers keep the pointer only to change the text later, as the
// money kind and currency notes do after starting out empty.
TextLabel* note(const QString& text, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->setText(text);
    return label;
}

// A currency of the account: its code, then a lock while it holds a balance, else a remove
// button, which is on while the account lists more than one currency.
class CurrencyChip : public QWidget {
public:
    // `held` is fixed for the chip's life: it picks the icon, the help text and whether a click
    // does anything. A currency that gains or loses its balance therefore needs a new chip, which
    // buildCurrencies() gets by putting the held state into the chip's key.
    CurrencyChip(const QString& code, bool held, std::function<void()> remove, QWidget* parent)
        : QWidget(parent), held_(held) {
        setFixedHeight(22);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(4);
        auto* label = new TextLabel(Theme::amount(11, QFont::DemiBold), ColorRole::textPrimary, this);
        label->setText(code);
        row->addWidget(label);
        button_ = new SymbolButton(held ? QStringLiteral("lock") : QStringLiteral("xmark"), 14, 8,
                                   Icons::Weight::semibold, this);
        button_->setObjectName(QStringLiteral("removeCurrency"));
        button_->setRole(ColorRole::textTertiary);
        // Off until setRemovable() is called, which the currencies' refresh does for its chips
        // once it knows how many currencies are listed.
        button_->setEnabled(false);
        if (!held) {
            rowButtonHelp(button_, kelvo::tr("Remove"), code); // called by its chip
            button_->onClick = std::move(remove);
        } else {
            // The lock says why the currency stays, to the pointer and to a screen reader.
            iconHelp(button_, kelvo::tr("Removing a currency it still holds isn’t possible (%@).", code));
        }
        row->addWidget(button_);
        Painting::followTheme(this);
    }
    // A held chip stays off whatever is passed, so the caller can apply one rule to the whole row
    // without asking which chips are locked.
    void setRemovable(bool removable) { button_->setEnabled(!held_ && removable); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Half the height as the radius gives fully round ends: 11 at the fixed height of 22.
        Painting::roundedBox(painter, QRectF(rect()), height() / 2.0, Theme::color(ColorRole::bgActive), {}, 0);
    }

private:
    SymbolButton* button_;
    bool held_;
};

// The role card: the tag, what the job is and how to free the account (`freeing`, taken over).
class RoleCard : public QWidget {
public:
    RoleCard(AccountRole role, QWidget* freeing, QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        column->setSpacing(10);
        column->addWidget(new RoleTag(role, this), 0, Qt::AlignLeading);
        auto* text = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
        text->setWraps(true);
        text->setText(ChartRows::roleText(role).help + QLatin1Char(' ') +
                      kelvo::tr("You can rename it, but it can’t be deleted, archived or changed to another type while it does this job."));
        column->addWidget(text);
        // buildHandOver() made this widget under the card's holder. Moving it under the card ties
        // its life to the card, so a replaced card takes its hand-over row with it.
        freeing->setParent(this);
        column->addWidget(freeing);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }
};

NoticeCard::Props infoNotice(const QString& text) {
    return {QStringLiteral("info.circle"), text, NoticeCard::Tone::neutral, std::nullopt, std::nullopt};
}

// The account `id` as the books hold it now; none once it is gone.
std::optional<Account> accountNow(const Workspace& books, const Uuid& id) {
    // A linear search that returns a copy, so changing the result leaves the books alone until it
    // is saved back, as restore() does.
    for (const Account& account : books.accounts)
        if (account.id == id) return account;
    return std::nullopt;
}

// The sentence for an edit of an account removed since the editor opened, which closes it.
AlertMessage goneAlert() {
    // Each call gets a fresh random id, so two alerts with the same text are still distinct
    // values.
    return {Uuid::random(), kelvo::tr("Couldn’t save the account"),
            kelvo::tr("That record is no longer in the books, so its editor was closed.")};
}

} // namespace

// Without `account` the form starts a new one from `type`, `group` and `isBank`. The host is made
// in the initialiser list because the body, from the code proposal to readBooks(), already reads
// host_->form().
AccountEditor::AccountEditor(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                             AccountType type, const std::optional<std::string>& group, bool isBank,
                             std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      host_(new FormHost<AccountForm::Form>(
          AccountForm::start(account, store.workspace().reporting, type, group, isBank), this)) {
    setObjectName(QStringLiteral("accountEditor"));
    // A new account starts with the next code for its type and group. The same text is kept in
    // proposedCode, so the code row can later tell an untouched proposal from a typed code. When
    // no code can be proposed, both are empty.
    if (!account)
        host_->edit([&](AccountForm::Form& f) {
            f.account.code = f.proposedCode =
                AccountForm::nextCode(f.account.type, f.account.group, store_.workspace()).value_or(std::string());
        });
    facts_ = readBooks();
    // The facts are replaced before the refresh is requested, so the callbacks redraw from the new
    // books. Values already typed into the form are not reset here. With `this` as context, the
    // connection ends when the editor is destroyed.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        facts_ = readBooks();
        host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The form can be built before the footer although its Return handler uses footer_: the
    // handler reads the member only when the key is pressed, and by then the next line has set it.
    QWidget* content = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    // A new account started from a group's menu is named after that group only while it still
    // goes there: another type or group picked makes it a plain new account. Set only when it
    // changes.
    host_->onRefresh(scaffold, [this, scaffold, shown = std::optional<SheetScaffold::Props>()]() mutable {
        const AccountForm::Form& form = host_->form();
        SheetScaffold::Props props;
        if (form.original) {
            props.title = QString::fromUtf8(textKey("Edit account"));
            props.subtitle = AccountPanelModel::codeAndName(*form.original);
        } else if (form.presetGroup && form.account.group == form.presetGroup) {
            props.title = kelvo::tr("New account in %@", accountGroupText(*form.presetGroup));
            props.subtitle = BidiText::path({trKit(PickerOptions::sectionTitle(form.account.type)),
                                             accountGroupText(*form.presetGroup)}) +
                             BidiText::separator() + BidiText::firstStrong(kelvo::tr("from the group’s menu"));
        } else {
            props.title = QString::fromUtf8(textKey("New account"));
            props.subtitle = QString::fromUtf8(textKey("It appears in your chart, pickers and reports."));
        }
        props.width = 560;
        props.scrolls = true;
        // `shown` lives in the mutable lambda and starts empty. An empty optional never equals a
        // value, so the first refresh always sets the props.
        if (shown == props) return;
        shown = props;
        scaffold->setProps(props);
    });
    layout->addWidget(scaffold);
    // Return saves, as the primary button would; Escape is the sheet host's.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("editorSave")); });
}

// Gathers what the widgets need from the books in one go and returns it, so callers replace the
// facts as a whole. A new account has only its standing. An existing one also gets its balance as
// text, its non-zero balances by currency and the accounts that could take over its role.
AccountEditor::Facts AccountEditor::readBooks() const {
    const Workspace& books = store_.workspace();
    const AccountForm::Form& form = host_->form();
    Facts facts;
    facts.standing = AccountForm::standing(form, books);
    if (!form.original) return facts;
    const Ledger ledger = ledgerOf(books);
    // Every account's balance today in one walk: the account's own and its possible successors'.
    const std::unordered_map<Uuid, Decimal> balances = ledger.yearBalances(store_.today());
    // An account missing from the map reads as a zero balance.
    const auto balanceOf = [&](const Uuid& id) {
        const auto found = balances.find(id);
        return found == balances.end() ? Decimal() : found->second;
    };
    // The onlyBank role has no successor list, because buildHandOver() answers it with a note. For
    // the other roles the account itself is skipped, as it can't hand the job to itself.
    if (facts.standing.role && *facts.standing.role != AccountRole::onlyBank) {
        for (const Account& candidate : candidates(books, *facts.standing.role)) {
            if (candidate.id == form.original->id) continue;
            // Code, name and balance in columns of their own, so a long name keeps its balance.
            SelectOption<QString> option;
            // The id travels through the select as text, and the pick handler in buildHandOver()
            // parses it back.
            option.value = QString::fromStdString(candidate.id.toString());
            option.label = candidate.name;
            if (!candidate.code.empty()) option.code = candidate.code;
            option.detail = Format::money(balanceOf(candidate.id), books.reporting);
            option.fieldLabel =
                BidiText::joined({QString::fromStdString(candidate.code), QString::fromStdString(candidate.name)})
                    .toStdString();
            facts.others.push_back(std::move(option));
        }
    }
    facts.balanceText = FigureText::money(balanceOf(form.original->id), books.reporting);
    for (const CurrencyCode& code : form.original->currencies) {
        // These balances are in each currency's own units, while balanceText above is in the
        // reporting currency. Zero balances are left out, so being present in `held` is what locks
        // a chip: with 20 EUR and 0 USD, EUR gets the lock and USD a remove button.
        const Money balance = ledger.nativeBalance(*form.original, code, store_.today());
        if (!balance.amount.isZero()) facts.held[code.rawValue()] = balance.amount;
    }
    return facts;
}

// Which blocks exist is decided once here, from whether an existing account is edited; later
// refreshes only show, hide or refill them. The form widget is made without a parent, and the
// constructor hands it to the scaffold.
QWidget* AccountEditor::buildForm() {
    const bool editing = host_->form().original.has_value();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (editing) {
        column->addWidget(buildArchived(form));
        column->addWidget(buildRole(form));
    }
    buildNameAndCode(column, form);
    buildTypeAndGroup(column, form);
    column->addWidget(buildMoneyKind(form));
    column->addWidget(new FormRow(TextKey("Currencies"), buildCurrencies(form), std::nullopt, form));
    if (editing) column->addWidget(buildArchiving(form));

    // Whether it can be deleted.
    if (editing) {
        auto* deleteNote = new NoticeCard(form);
        deleteNote->setObjectName(QStringLiteral("deleteNote"));
        host_->onRefresh(deleteNote, [this, deleteNote] {
            // With a role the note is hidden and its text left alone, since the role card already
            // says why the account can't be deleted.
            if (!facts_.standing.role)
                deleteNote->setProps(infoNotice(AccountForm::deleteNote(facts_.standing.entries, facts_.balanceText)));
            deleteNote->setVisible(!facts_.standing.role);
        });
        column->addWidget(deleteNote);
    } else {
        auto* notice = new NoticeCard(form);
        notice->setObjectName(QStringLiteral("moneyTypesNotice"));
        notice->setProps(infoNotice(
            kelvo::tr("Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.")));
        host_->onRefresh(notice, [this, notice] {
            // Shown for the types that allow no money kind. These are types for which
            // buildMoneyKind() hides its row, so the notice stands in for the missing choice.
            notice->setVisible(AccountForm::allowedKinds(host_->form().account.type).empty());
        });
        column->addWidget(notice);
    }
    return form;
}

QWidget* AccountEditor::buildArchived(QWidget* parent) {
    // The archived notice, with Restore, while the account is archived.
    auto* archived = new QWidget(parent);
    auto* column = new QVBoxLayout(archived);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* notice = new NoticeCard(archived);
    column->addWidget(notice);
    auto* button = new HeaderButton(HeaderButton::Kind::secondary, archived);
    button->setObjectName(QStringLiteral("editorRestore"));
    button->setHeaderCompact(false);
    button->setProps({QString::fromUtf8(textKey("Restore")), QStringLiteral("tray.and.arrow.up")});
    button->onClick = [this] { restore(); };
    column->addWidget(button, 0, Qt::AlignLeading);
    host_->onRefresh(archived, [this, archived, notice] {
        const AccountForm::Form& f = host_->form();
        // Both flags are needed: the original's says that the account was archived in the books,
        // the form's that the user hasn't unticked the box. Unticking hides the notice at once,
        // and ticking the box on an active account doesn't bring it up before the change is saved.
        const bool shown = f.original->isArchived && f.account.isArchived;
        if (shown)
            notice->setProps({QStringLiteral("archivebox"),
                              AccountPanelModel::archivedNotice(*f.original, facts_.standing.entries, facts_.balanceText),
                              NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        archived->setVisible(shown);
    });
    return archived;
}

QWidget* AccountEditor::buildArchiving(QWidget* parent) {
    // The account's archived flag, saved with the rest of the form; off while the account does a
    // job, which the books would refuse to archive.
    auto* block = new QWidget(parent);
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto* archived = host_->bind(new Toggle(Toggle::Style::checkbox, block), [this](const AccountForm::Form& f) {
        return Toggle::Props{QString::fromUtf8(textKey("Archived")), f.account.isArchived, !facts_.standing.role};
    });
    archived->setObjectName(QStringLiteral("accountArchived"));
    archived->onToggle = host_->editor([](AccountForm::Form& f, bool on) { f.account.isArchived = on; });
    lines->addWidget(archived, 0, Qt::AlignLeading);
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, block);
    note->setWraps(true);
    note->keepLeading(Qt::AlignTop);
    note->setText(kelvo::tr("Hidden from lists and pickers. Its history stays in the books."));
    // Under the label, past the box, on whichever side the interface starts.
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(0, 0, 0, 0);
    indented->addSpacing(22);
    indented->addWidget(note, 1);
    lines->addLayout(indented);
    return block;
}

// Writes to the books at once instead of waiting for Save. Other edits in the form are neither
// written nor lost. An account that is gone raises an alert and closes the editor, and a failed
// change leaves the form as it was.
void AccountEditor::restore() {
    const Uuid id = host_->form().original->id;
    if (!accountNow(store_.workspace(), id)) {
        store_.setAlert(goneAlert());
        // The call goes through a local copy because closing may destroy this editor, and close_
        // with it, while the function is still running. The other places where the editor closes
        // itself do the same.
        if (const std::function<void()> close = close_) close();
        return;
    }
    // Only the archived flag changes, on the account as it is now.
    if (!store_.perform(QStringLiteral("Couldn’t save the account"), [id](Workspace& books) {
            Account account = *accountNow(books, id);
            account.isArchived = false;
            kelvo::save(books, account);
        }))
        return;
    // Both copies change, so the form's baseline matches the books again. If only f.account
    // changed, ticking the box afterwards would bring back the archived notice for an account that
    // is active in the books.
    host_->edit([](AccountForm::Form& f) {
        f.account.isArchived = false;
        f.original->isArchived = false;
    });
}

QWidget* AccountEditor::buildRole(QWidget* parent) {
    // The card of the job the account does, made again only when the job (or whether another
    // account can take it) changes, never by the pick of a successor.
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Shared with the refresh callback, which outlives this method and has to remember the card
    // from one refresh to the next.
    auto cards = std::make_shared<KeyedWidgets<int, RoleCard>>();
    host_->onRefresh(holder, [this, holder, column, cards] {
        const std::optional<AccountRole> role = facts_.standing.role;
        std::vector<int> keys;
        // The key packs the role and the lack of a successor into one number: a role of value 2
        // gives 4 with successors and 5 without, so no two roles share a key. Without a role there
        // is no key, and so no card. If the successors change but some remain, the key and the
        // card stay, and the select reads the new options from facts_.
        if (role) keys.push_back(static_cast<int>(*role) * 2 + (facts_.others.empty() ? 1 : 0));
        cards->sync(column, 0, keys, [this, role, holder](int) {
            return new RoleCard(*role, buildHandOver(*role, holder), holder);
        });
        holder->setVisible(role.has_value());
    });
    return holder;
}

// Gives the role card its lower part: a note when only another bank account can free this one, a
// note when no candidate exists, or else a select with a switch button. The pick is kept in the
// form and not in these widgets, so it survives when the card is made again.
QWidget* AccountEditor::buildHandOver(AccountRole role, QWidget* parent) {
    if (role == AccountRole::onlyBank) return note(trKit("Add another bank account to free it."), parent);
    if (facts_.others.empty())
        return note(kelvo::tr("No other account can do this job yet: add one of the same type first."), parent);
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, row);
    label->setText(trKit("Hand this job to"));
    layout->addWidget(label);
    auto* select = host_->bind(new ASelect(row), [this](const AccountForm::Form& f) {
        ASelect::Props props;
        props.options = selectOptions(facts_.others);
        props.listFits = true;
        // Without a pick the selection stays unset, which leaves the placeholder to show.
        if (f.replacement) props.selection = QString::fromStdString(f.replacement->toString());
        props.placeholder = QString::fromUtf8(textKey("Choose account"));
        return props;
    });
    select->setObjectName(QStringLiteral("roleReplacement"));
    select->setAccessibleName(trKit("Hand this job to"));
    // Picking only records the successor in the form. The books change later, when the sheet from
    // openSwitch() runs its action.
    select->onPick = selectPick<QString>(host_->editor([](AccountForm::Form& f, const QString& picked) {
        f.replacement = Uuid::parse(picked.toStdString());
    }));
    layout->addWidget(select, 1);
    auto* switchButton = host_->bind(new HeaderButton(HeaderButton::Kind::secondary, row), [](const AccountForm::Form& f) {
        return HeaderButton::Props{QString::fromUtf8(textKey("Switch…")), std::nullopt, ColorRole::accent,
                                   ColorRole::onAccent, false, f.replacement.has_value()};
    });
    switchButton->setObjectName(QStringLiteral("roleSwitch"));
    switchButton->setHeaderCompact(false);
    switchButton->onClick = [this, role] { openSwitch(role); };
    layout->addWidget(switchButton);
    return row;
}

// Works out the effect of the switch on the current books and shows it in a sheet that carries the
// change out. Nothing opens without a pick, without an original account, when no preview can be
// made or when no overlay layer is found.
void AccountEditor::openSwitch(AccountRole role) {
    const AccountForm::Form& form = host_->form();
    if (!form.replacement || !form.original) return;
    const std::optional<RoleSwitchPreview> preview =
        roleSwitchPreview(store_.workspace(), role, *form.original, *form.replacement, store_.today());
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!preview || !layer) return;
    // The sheet's action captures the store pointer, the role and the successor's id by value
    // instead of `this`, so it doesn't read the editor or its form when it runs.
    AppStore* store = &store_;
    const Uuid to = preview->to.id;
    // The sheet's constructor needs the close function before the sheet exists. The function
    // therefore looks the sheet up through this heap-held pointer, which is filled in once the
    // sheet is made and freed when the sheet is destroyed. While it is still null, closing does
    // nothing.
    auto* holder = new QPointer<QWidget>();
    const auto close = [layer, holder] {
        if (*holder) layer->closeSheet(*holder);
    };
    auto* sheet = new RoleSwitchSheet(
        store_, *preview,
        [store, role, to] {
            return store->perform(QStringLiteral("Couldn’t switch the account"),
                                  [role, to](Workspace& books) { setControlAccount(books, role, to); });
        },
        close);
    *holder = sheet;
    connect(sheet, &QObject::destroyed, sheet, [holder] { delete holder; });
    layer->openSheet(sheet, close);
}

// Puts the name with its character counter beside the code. Both fields write edits into the form
// and take their text back from it on refresh, so the form is the one place that holds the current
// values.
void AccountEditor::buildNameAndCode(QVBoxLayout* column, QWidget* form) {
    auto* nameCode = new QHBoxLayout;
    nameCode->setSpacing(12);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    auto* nameHead = new QHBoxLayout;
    auto* nameLabel = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, form);
    nameLabel->setText(kelvo::tr("Name"));
    nameHead->addWidget(nameLabel);
    nameHead->addStretch(1);
    auto* counter = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, form);
    counter->setObjectName(QStringLiteral("nameCounter"));
    host_->onRefresh(counter, [this, counter] {
        // Counted from the form's text, not the widget's. At 44 characters the counter is hidden,
        // and at 45 it appears as "45 characters".
        const int characters = ChartRows::characterCount(QString::fromStdString(host_->form().account.name));
        counter->setVisible(characters >= 45);
        counter->setText(kelvo::trn("%ld characters", "1 character", characters));
    });
    nameHead->addWidget(counter);
    nameColumn->addLayout(nameHead);
    auto* nameField = new NameField(form);
    nameField->setObjectName(QStringLiteral("accountName"));
    // Named where a screen reader lands: the text the user types into.
    nameField->setAccessibleName(kelvo::tr("Name"));
    nameField->editor()->setAccessibleName(kelvo::tr("Name"));
    // The sheet's 560 less its margins, the row's gap and the code's 120.
    nameField->setExpectedWidth(560 - 2 * 20 - 12 - 120);
    host_->onRefresh(nameField, [this, nameField] {
        nameField->setText(QString::fromStdString(host_->form().account.name),
                           QString::fromUtf8(textKey("e.g. Software subscriptions")));
    });
    nameField->onEdited = host_->editor([](AccountForm::Form& f, const QString& text) { f.account.name = text.toStdString(); });
    // Return presses the footer's button, the same route as acceptOnReturn() in the constructor.
    // save() repeats the checks that turn that button on, so Return on an incomplete form writes
    // nothing.
    nameField->onReturn = [this] { footer_->press(QStringLiteral("editorSave")); };
    nameColumn->addWidget(nameField);
    nameColumn->addStretch(1);
    nameCode->addLayout(nameColumn, 1);
    auto* codeField = host_->bind(new TextField(form), [](const AccountForm::Form& f) {
        return TextField::Props{QString::fromStdString(f.account.code), QString::fromUtf8(textKey("6150"))};
    });
    codeField->setObjectName(QStringLiteral("accountCode"));
    codeField->editor()->setFont(Theme::amount(12));
    codeField->onEdited = host_->editor([](AccountForm::Form& f, const QString& text) { f.account.code = text.toStdString(); });
    auto* codeRow = new FormRow(TextKey("Code"), codeField, std::nullopt, form);
    // The same 120 is part of the name field's expected width, 560 − 40 − 12 − 120 = 388. A change
    // here, to the row's spacing or to the sheet's width has to be made there too.
    codeRow->setFixedWidth(120);
    // A code typed over the proposed one may be in use: the hint names only the proposal. A new
    // account keeps the hint's line while it shows none, so the rows below stay put as the user
    // types the code.
    host_->onRefresh(codeRow, [this, codeRow] {
        const AccountForm::Form& f = host_->form();
        // The hint follows the text, not the act of typing: with 6150 proposed, 6151 clears it and
        // going back to 6150 restores it. An empty code never counts, even if there was no
        // proposal and the two are equal.
        const bool proposed = !f.original && !f.account.code.empty() && f.account.code == f.proposedCode;
        codeRow->setHintText(proposed ? trKit("Next free") : QString(), !f.original);
    });
    nameCode->addWidget(codeRow, 0, Qt::AlignTop);
    column->addLayout(nameCode);
}

void AccountEditor::buildTypeAndGroup(QVBoxLayout* column, QWidget* form) {
    auto* typeGroup = new QHBoxLayout;
    typeGroup->setSpacing(12);
    auto* type = host_->bind(new ASelect(form), [](const AccountForm::Form& f) {
        std::vector<SelectOption<int>> options;
        // The options carry the enum's number as their value, and onPick casts it back to the
        // type.
        for (AccountType each : accountTypes) {
            SelectOption<int> option;
            option.value = static_cast<int>(each);
            option.label = typeLabel(each).toStdString();
            options.push_back(std::move(option));
        }
        ASelect::Props props;
        props.options = selectOptions(options);
        props.selection = static_cast<int>(f.account.type);
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        return props;
    });
    type->setObjectName(QStringLiteral("accountType"));
    // The type is changed through changeType() with the whole form and the books at hand, not by
    // setting the field, because other choices hang on it: the groups offered and the allowed
    // money kinds both depend on the type.
    type->onPick = selectPick<int>(host_->editor([this](AccountForm::Form& f, const int& value) {
        AccountForm::changeType(f, static_cast<AccountType>(value), store_.workspace());
    }));
    auto* typeRow = new FormRow(TextKey("Type"), type, std::nullopt, form);
    host_->onRefresh(type, [this, type, typeRow] {
        // The lock is read from facts_ at each refresh, so it comes and goes with the account's
        // role even if that changes while the editor is open.
        const bool locked = facts_.standing.typeLocked;
        type->setEnabled(!locked);
        typeRow->setHintText(locked ? kelvo::tr("Locked while it does this job.") : QString());
    });
    typeGroup->addWidget(typeRow, 1, Qt::AlignTop);
    // The props are made from the form's current type at each refresh, so the groups offered
    // follow a change of type. An empty pick stores no group.
    auto* group = host_->bind(new NamePicker(form), [this](const AccountForm::Form& f) {
        return groupPickerProps(store_.workspace(), f.account.type, f.account.group);
    });
    group->setObjectName(QStringLiteral("accountGroup"));
    group->onPick = host_->editor([](AccountForm::Form& f, const std::optional<std::string>& picked) { f.account.group = picked; });
    typeGroup->addWidget(new FormRow(TextKey("Group"), group,
                                     host_->form().original
                                         ? std::nullopt
                                         : std::optional<TextKey>(TextKey("Pick one, or type a name to create it.")),
                                     form),
                         1, Qt::AlignTop);
    column->addLayout(typeGroup);
}

QWidget* AccountEditor::buildMoneyKind(QWidget* parent) {
    // Shown while the type allows a money kind and the account is no receivables or payables
    // account.
    auto* money = new QWidget(parent);
    auto* moneyColumn = new QVBoxLayout(money);
    moneyColumn->setContentsMargins(0, 0, 0, 0);
    moneyColumn->setSpacing(6);
    auto* segments = host_->bind(new ASegmented(money), [](const AccountForm::Form& f) {
        ASegmented::Props props;
        const std::span<const AccountForm::Money> kinds = AccountForm::allowedKinds(f.account.type);
        // A segment's index is its position in allowedKinds() for the current type. onPick must
        // read the same list to turn an index back into a kind, so reordering or filtering it here
        // alone would store the wrong one.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            props.labels.push_back(AccountForm::title(kinds[i]));
            if (kinds[i] == f.money) props.selected = i;
        }
        return props;
    });
    segments->setObjectName(QStringLiteral("moneyKind"));
    segments->setAccessibleName(kelvo::tr("Money account"));
    segments->onPick = host_->editor([](AccountForm::Form& f, std::size_t index) {
        const std::span<const AccountForm::Money> kinds = AccountForm::allowedKinds(f.account.type);
        // An index past the end of the list for the current type is dropped, and the form keeps
        // the kind it had.
        if (index < kinds.size()) f.money = kinds[index];
    });
    moneyColumn->addWidget(segments);
    TextLabel* kindNote = note(QString(), money);
    moneyColumn->addWidget(kindNote);
    auto* row = new FormRow(TextKey("Money account"), money, std::nullopt, parent);
    host_->onRefresh(row, [this, row, segments, kindNote] {
        const AccountForm::Form& f = host_->form();
        const AccountForm::Standing& standing = facts_.standing;
        const bool controlRole =
            standing.role && (*standing.role == AccountRole::receivable || *standing.role == AccountRole::payable);
        // An empty optional never equals a value, so this is false for an account without a role.
        const bool onlyBank = standing.role == AccountRole::onlyBank;
        segments->setEnabled(!onlyBank && !standing.kindLocked);
        // The role is tested before the entry lock, so an account under both shows the role as the
        // reason. The singular text leaves the count out, so it takes the kind by position, as the
        // second argument.
        QString text;
        if (onlyBank) text = kelvo::tr("Locked while it does this job.");
        else if (standing.kindLocked)
            text = kelvo::trn("%ld entries use it, so the kind stays %@.", "1 entry uses it, so the kind stays %2$@.",
                              standing.entries, AccountForm::title(f.money));
        else if (f.money != AccountForm::Money::none) text = kelvo::tr("Shows on Banking and can be reconciled.");
        else text = kelvo::tr("A bank, cash or card account shows on Banking and can be reconciled.");
        kindNote->setText(text);
        // The whole row is hidden, not just the segments, so that its label goes with them.
        row->setVisible(!AccountForm::allowedKinds(f.account.type).empty() && !controlRole);
    });
    return row;
}

// The form's currency list is the source for everything here: the picker appends to it, a chip's
// button erases from it, and the refresh redraws the chips and the note from it. The chips keep
// the list's order.
QWidget* AccountEditor::buildCurrencies(QWidget* parent) {
    auto* currencies = new QWidget(parent);
    auto* currencyColumn = new QVBoxLayout(currencies);
    currencyColumn->setContentsMargins(0, 0, 0, 0);
    currencyColumn->setSpacing(6);
    auto* chipsRow = new QWidget(currencies);
    auto* chips = new QHBoxLayout(chipsRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    auto* picker = host_->bind(new CurrencyPicker(chipsRow), [this](const AccountForm::Form& f) {
        // The picker adds a currency: its face says so rather than name one, as a named currency
        // beside the chips reads as one the account holds (and, with none listed, as one the note
        // says is not set). Its list offers what was picked last first (the reporting currency at
        // first); a pick of a currency not listed yet adds it at the end.
        return CurrencyPicker::Props{&store_.workspace(), f.newCurrency, false, std::nullopt, QString::fromUtf8(textKey("Add")),
                                     f.account.currencies};
    });
    picker->setObjectName(QStringLiteral("addCurrency"));
    picker->onSelect = host_->editor([](AccountForm::Form& f, const CurrencyCode& code) {
        // Remembered even if the currency is already listed. Only the append below is skipped
        // then, so picking EUR twice lists it once.
        f.newCurrency = code;
        if (std::find(f.account.currencies.begin(), f.account.currencies.end(), code) == f.account.currencies.end())
            f.account.currencies.push_back(code);
    });
    chips->addWidget(picker);
    chips->addStretch(1);
    currencyColumn->addWidget(chipsRow);
    TextLabel* noteLabel = note(QString(), currencies);
    currencyColumn->addWidget(noteLabel);
    // One chip per listed currency, kept while the currency stays (and holds, or does not hold,
    // a balance: that changes its button).
    auto list = std::make_shared<KeyedWidgets<std::string, CurrencyChip>>();
    // The callback shares ownership of the chip list, so chips made in one refresh can be found
    // again in the next.
    host_->onRefresh(chipsRow, [this, list, chips, chipsRow, noteLabel] {
        const AccountForm::Form& f = host_->form();
        std::vector<CurrencyCode> listed;
        std::vector<std::string> keys;
        std::vector<std::pair<CurrencyCode, Decimal>> heldBalances;
        for (const CurrencyCode& code : f.account.currencies) {
            // Chip keys must be unique, so a repeated currency gets one chip: EUR, USD, EUR shows
            // EUR and USD. Its remove button clears the repeats too, because std::erase takes out
            // all matches.
            if (std::find(listed.begin(), listed.end(), code) != listed.end()) continue;
            listed.push_back(code);
            const auto balance = facts_.held.find(code.rawValue());
            if (balance != facts_.held.end()) heldBalances.emplace_back(code, balance->second);
            // The held state is part of the key. Once USD has a balance its key turns from "USD"
            // into "USD held", so it gets a new chip with a lock in place of the one with a remove
            // button.
            keys.push_back(code.rawValue() + (balance != facts_.held.end() ? " held" : ""));
        }
        // The chips go in from position 0, which keeps them ahead of the picker and the stretch
        // that were added to the same layout earlier.
        const std::vector<CurrencyChip*>& shown = list->sync(chips, 0, keys, [&](const std::string& key) {
            // The key may carry the " held" suffix and can't serve as the code itself. `listed`
            // and `keys` are filled side by side, so the key's position finds the currency. The
            // button's handler copies it, since both vectors are gone by the time of a click.
            const CurrencyCode currency = listed[static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin())];
            return new CurrencyChip(QString::fromStdString(currency.rawValue()), facts_.held.contains(currency.rawValue()),
                                    host_->editor([currency](AccountForm::Form& form) {
                                        std::erase(form.account.currencies, currency);
                                    }),
                                    chipsRow);
        });
        // Applied to kept chips as well as new ones, because adding or removing one currency
        // changes what the others may do. With one currency listed its button is off; with two,
        // each is on unless its currency is held.
        for (CurrencyChip* chip : shown) chip->setRemovable(f.account.currencies.size() != 1);
        QString text;
        if (f.account.currencies.empty())
            text = kelvo::tr("None set: it posts in %@, the books’ currency.",
                             QString::fromStdString(store_.workspace().reporting.rawValue()));
        else if (!heldBalances.empty()) text = AccountForm::heldNote(heldBalances);
        else text = kelvo::tr("Most accounts use one. A multi-currency wallet can hold several.");
        noteLabel->setText(text);
    });
    return currencies;
}

// The actions here and the buttons in the props below are built in the same order and under the
// same condition: Delete only when editing, then Cancel, then Save. A button added to one list
// needs its counterpart at the same place in the other.
SheetFooter* AccountEditor::buildFooter() {
    const bool editing = host_->form().original.has_value();
    std::vector<SheetFooter::Action> actions;
    if (editing) actions.push_back({QStringLiteral("editorDelete"), SheetFooter::Side::leading, [this] { confirmDelete(); }, false});
    actions.push_back({QStringLiteral("editorCancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("editorSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this, editing](const AccountForm::Form& f) {
        const Workspace& books = store_.workspace();
        // Made anew at each refresh, so the buttons follow both the form and the books. Delete is
        // on only without entries and without a role, which is what the text in confirmDelete()
        // relies on when it says that nothing else changes.
        SheetFooter::Props props;
        if (editing)
            props.buttons.push_back({TextKey("Delete"), SheetFooter::Look::destructive,
                                     facts_.standing.entries == 0 && !facts_.standing.role, true, QStringLiteral("trash")});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({editing ? TextKey("Save") : TextKey("Add account"), SheetFooter::Look::primary,
                                 AccountForm::canSave(f) && AccountForm::hasChanges(f, books), true,
                                 editing ? QStringLiteral("checkmark") : QStringLiteral("plus")});
        // The test uses the cleaned name, so text that cleaning reduces to nothing still asks for
        // a name.
        if (!editing && AccountForm::cleaned(f, books).name.empty()) props.status = trKit("Name it to add it");
        return props;
    });
}

// Only asks the question; the deletion sits in the confirmation's action, which runs if the user
// goes ahead. What the action needs is therefore copied out first: the store pointer, the
// account's id and the close function, none of them reached through this editor.
void AccountEditor::confirmDelete() {
    const Account original = *host_->form().original;
    AppStore* store = &store_;
    const std::function<void()> close = close_;
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", AccountPanelModel::codeAndName(original));
    confirmation.message = kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
    confirmation.button = kelvo::tr("Delete account");
    confirmation.destructive = true;
    const Uuid id = original.id;
    confirmation.action = [store, id, close] {
        // The order matters: the editor closes only after the deletion went through, so a failure
        // leaves it open. An empty close function is skipped.
        if (store->perform(QStringLiteral("Couldn’t delete the account"), [id](Workspace& b) { deleteAccount(b, id); }) &&
            close)
            close();
    };
    store_.setConfirmation(std::move(confirmation));
}

// Returns true only when the books took the change. Nothing to save, an account that is gone and a
// failed change all return false, and of these only the missing account closes the editor.
bool AccountEditor::save() {
    // A refresh still waiting changes no value: the form already holds every key typed.
    const AccountForm::Form& form = host_->form();
    if (!AccountForm::canSave(form) || !AccountForm::hasChanges(form, store_.workspace())) return false;
    // The result is thrown away here: the call only finds out whether the edits still have an
    // account to go to, before a change is started.
    if (!AccountForm::applied(form, store_.workspace())) {
        store_.setAlert(goneAlert());
        if (const std::function<void()> close = close_) close();
        return false;
    }
    // The edits are applied inside the change, to the books it runs on.
    if (!store_.perform(QStringLiteral("Couldn’t save the account"),
                        [form](Workspace& books) { kelvo::save(books, *AccountForm::applied(form, books)); }))
        return false;
    // Reached only after a successful write. When perform() fails, the editor stays open with the
    // user's input.
    if (const std::function<void()> close = close_) close();
    return true;
}

// Makes the editor for the two kinds of sheet that concern accounts and returns nullptr for any
// other, so the caller has to handle null. `close` is moved only in a branch that returns, so it
// is never used after the move.
QWidget* makeAccountEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    if (const auto* edit = std::get_if<sheets::EditAccount>(&sheet)) {
        // No account: a new one, of the type the chart's tab shows (the palette's "New account").
        if (!edit->account)
            return new AccountEditor(store, context, std::nullopt, ChartPage::newAccountType(store.state<ChartState>().tab),
                                     std::nullopt, false, std::move(close));
        // The type repeats the account's own, and no group is preset, as the form starts from the
        // account itself.
        return new AccountEditor(store, context, edit->account, edit->account->type, std::nullopt, false, std::move(close));
    }
    // The group passed on here becomes the form's preset group, which puts the group's name in the
    // title for as long as the new account stays in it.
    if (const auto* make = std::get_if<sheets::NewAccount>(&sheet))
        return new AccountEditor(store, context, std::nullopt, make->type, make->group, make->isBank, std::move(close));
    return nullptr;
}

} // namespace kelvo

#include "moc_AccountEditor.cpp"
