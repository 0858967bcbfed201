#include "app/views/chart/AccountEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chart/NameField.h"
#include "app/views/chart/RoleSwitchSheet.h"
#include "app/views/chart/RoleTag.h"
#include "app/views/chart/model/AccountPanelModel.h"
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

TextLabel* note(const QString& text, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->setText(text);
    return label;
}

// A currency of the account: its code, then a lock while it holds a balance, else a remove button.
class CurrencyChip : public QWidget {
public:
    CurrencyChip(const QString& code, bool held, bool removable, std::function<void()> remove, QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(22);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(4);
        auto* label = new TextLabel(Theme::amount(11, QFont::DemiBold), ColorRole::textPrimary, this);
        label->setText(code);
        row->addWidget(label);
        auto* button = new SymbolButton(held ? QStringLiteral("lock") : QStringLiteral("xmark"), 14, 8,
                                        Icons::Weight::semibold, this);
        button->setObjectName(QStringLiteral("removeCurrency"));
        button->setRole(ColorRole::textTertiary);
        button->setEnabled(!held && removable);
        if (!held) {
            iconHelp(button, kelvo::tr("Remove"));
            button->onClick = std::move(remove);
        }
        row->addWidget(button);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), height() / 2.0, Theme::color(ColorRole::bgActive), {}, 0);
    }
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

} // namespace

AccountEditor::AccountEditor(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                             AccountType type, const std::optional<std::string>& group, bool isBank,
                             std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      newCurrency_(store.workspace().reporting) {
    setObjectName(QStringLiteral("accountEditor"));
    form_ = AccountForm::start(account, store_.workspace().reporting, type, group, isBank);
    if (!form_.original)
        form_.account.code = AccountForm::nextCode(form_.account.type, form_.account.group, store_.workspace())
                                 .value_or(std::string());
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        readBooks();
        edit([](AccountForm::Form&) {});
    });
    readBooks();
    rebuild();
    // Return saves, as the primary button would; Escape is the sheet host's.
    acceptOnReturn(this, [this] {
        if (AccountForm::canSave(form_)) save();
    });
}

void AccountEditor::readBooks() {
    const Workspace& books = store_.workspace();
    standing_ = AccountForm::standing(form_, books);
    held_.clear();
    balanceText_.clear();
    others_.clear();
    if (!form_.original) return;
    const Ledger ledger = ledgerOf(books);
    // Every account's balance today in one walk: the account's own and its possible successors'.
    const std::unordered_map<Uuid, Decimal> balances = ledger.yearBalances(store_.today());
    const auto balanceOf = [&](const Uuid& id) {
        const auto found = balances.find(id);
        return found == balances.end() ? Decimal() : found->second;
    };
    if (standing_.role && *standing_.role != AccountRole::onlyBank) {
        for (const Account& candidate : candidates(books, *standing_.role)) {
            if (candidate.id == form_.original->id) continue;
            // Code, name and balance in columns of their own, so a long name keeps its balance.
            SelectOption<QString> option;
            option.value = QString::fromStdString(candidate.id.toString());
            option.label = candidate.name;
            if (!candidate.code.empty()) option.code = candidate.code;
            option.detail = Format::money(balanceOf(candidate.id), books.reporting);
            option.fieldLabel =
                BidiText::joined({QString::fromStdString(candidate.code), QString::fromStdString(candidate.name)})
                    .toStdString();
            others_.push_back(std::move(option));
        }
    }
    balanceText_ = FigureText::money(balanceOf(form_.original->id), books.reporting);
    std::vector<CurrencyCode> seen;
    for (const CurrencyCode& code : form_.original->currencies) {
        const Money balance = ledger.nativeBalance(*form_.original, code, store_.today());
        if (!balance.amount.isZero()) held_[code.rawValue()] = balance.amount;
    }
}

void AccountEditor::edit(const std::function<void(AccountForm::Form&)>& change) {
    change(form_);
    // The control that asked may be one the rebuild replaces: rebuild on the next turn.
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

namespace {

// The field the focus is in: the nearest widget up from the focus that carries a name of its
// own (the inner editors of fields are all named "editor").
QString focusedField(QWidget* focused, const QWidget* root) {
    for (QWidget* widget = focused; widget && widget != root; widget = widget->parentWidget())
        if (!widget->objectName().isEmpty() && widget->objectName() != QStringLiteral("editor")) return widget->objectName();
    return {};
}

int caretOf(QWidget* focused) {
    if (auto* line = qobject_cast<QLineEdit*>(focused)) return line->cursorPosition();
    if (auto* text = qobject_cast<QPlainTextEdit*>(focused)) return text->textCursor().position();
    return -1;
}

void placeCaret(QWidget* widget, int caret) {
    if (caret < 0) return;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setCursorPosition(caret);
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(text->toPlainText().size())));
        text->setTextCursor(cursor);
    }
}

} // namespace

void AccountEditor::rebuild() {
    QWidget* focused = focusWidget();
    const QString field = focusedField(focused, this);
    const int caret = caretOf(focused);
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    QWidget* content = buildForm();
    QWidget* footer = buildFooter();
    scaffold_ = new SheetScaffold(content, footer, this);
    SheetScaffold::Props props;
    const std::optional<Account>& original = form_.original;
    if (original) {
        props.title = QString::fromUtf8(textKey("Edit account"));
        props.subtitle = AccountPanelModel::codeAndName(*original);
    } else if (form_.presetGroup) {
        props.title = kelvo::tr("New account in %@", accountGroupText(*form_.presetGroup));
        props.subtitle = BidiText::path({trKit(PickerOptions::sectionTitle(form_.account.type)),
                                         accountGroupText(*form_.presetGroup)}) +
                         BidiText::separator() + BidiText::firstStrong(kelvo::tr("from the group’s menu"));
    } else {
        props.title = QString::fromUtf8(textKey("New account"));
        props.subtitle = QString::fromUtf8(textKey("It appears in your chart, pickers and reports."));
    }
    props.width = 560;
    props.scrolls = true;
    scaffold_->setProps(props);
    layout_->addWidget(scaffold_);
    refreshLive();
    if (!field.isEmpty()) {
        if (auto* again = scaffold_->findChild<QWidget*>(field)) {
            if (auto* editor = again->findChild<QWidget*>(QStringLiteral("editor"))) again = editor;
            again->setFocus();
            placeCaret(again, caret);
        }
    }
}

void AccountEditor::refreshLive() {
    // What follows the typed name and code without building the form again: the counter and
    // the footer's hint and primary button.
    const Account cleaned = AccountForm::cleaned(form_, store_.workspace());
    const int characters = ChartRows::characterCount(QString::fromStdString(form_.account.name));
    if (counter_) {
        counter_->setVisible(characters >= 45);
        counter_->setText(kelvo::trn("%ld characters", "1 character", characters));
    }
    if (nameHint_) nameHint_->setVisible(cleaned.name.empty());
    if (primary_)
        primary_->setProps({form_.original ? QString::fromUtf8(textKey("Save")) : QString::fromUtf8(textKey("Add account")),
                            true, false, AccountForm::canSave(form_),
                            form_.original ? QStringLiteral("checkmark") : QStringLiteral("plus")});
}

QWidget* AccountEditor::buildForm() {
    const Workspace& books = store_.workspace();
    const AccountForm::Standing& standing = standing_;
    const std::optional<Account>& original = form_.original;
    const QString& balanceText = balanceText_;

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The archived notice, with Restore.
    if (original && original->isArchived && form_.account.isArchived) {
        auto* notice = new NoticeCard(form);
        notice->setProps({QStringLiteral("archivebox"),
                          AccountPanelModel::archivedNotice(*original, standing.entries, balanceText),
                          NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(notice);
        auto* restore = new HeaderButton(HeaderButton::Kind::secondary, form);
        restore->setObjectName(QStringLiteral("editorRestore"));
        restore->setHeaderCompact(false);
        restore->setProps({QString::fromUtf8(textKey("Restore")), QStringLiteral("tray.and.arrow.up")});
        restore->onClick = [this] {
            Account copy = *form_.original;
            copy.isArchived = false;
            if (store_.perform(QStringLiteral("Couldn’t save the account"), [copy](Workspace& b) { kelvo::save(b, copy); }))
                edit([](AccountForm::Form& f) { f.account.isArchived = false; });
        };
        column->addWidget(restore, 0, Qt::AlignLeading);
    }
    if (original && standing.role) column->addWidget(new RoleCard(*standing.role, buildHandOver(*standing.role), form));

    // Name and code.
    auto* nameCode = new QHBoxLayout;
    nameCode->setSpacing(12);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    auto* nameHead = new QHBoxLayout;
    auto* nameLabel = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, form);
    nameLabel->setText(kelvo::tr("Name"));
    nameHead->addWidget(nameLabel);
    nameHead->addStretch(1);
    const QString name = QString::fromStdString(form_.account.name);
    auto* counter = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, form);
    counter->setObjectName(QStringLiteral("nameCounter"));
    counter_ = counter;
    nameHead->addWidget(counter);
    nameColumn->addLayout(nameHead);
    auto* nameField = new NameField(form);
    nameField->setObjectName(QStringLiteral("accountName"));
    // The sheet's 560 less its margins, the row's gap and the code's 120.
    nameField->setExpectedWidth(560 - 2 * 20 - 12 - 120);
    nameField->setText(name, QString::fromUtf8(textKey("e.g. Software subscriptions")));
    nameField->onEdited = [this](const QString& text) {
        form_.account.name = text.toStdString();
        refreshLive();
    };
    nameField->onReturn = [this] {
        if (AccountForm::canSave(form_)) save();
    };
    nameColumn->addWidget(nameField);
    nameColumn->addStretch(1);
    nameCode->addLayout(nameColumn, 1);
    auto* codeField = new TextField(form);
    codeField->setObjectName(QStringLiteral("accountCode"));
    codeField->editor()->setFont(Theme::amount(12));
    codeField->setProps({QString::fromStdString(form_.account.code), QString::fromUtf8(textKey("6150"))});
    codeField->onEdited = [this](const QString& text) {
        form_.account.code = text.toStdString();
        refreshLive();
    };
    auto* codeRow = new FormRow(TextKey("Code"), codeField,
                                original ? std::nullopt : std::optional<TextKey>(TextKey("Next free")), form);
    codeRow->setFixedWidth(120);
    nameCode->addWidget(codeRow, 0, Qt::AlignTop);
    column->addLayout(nameCode);

    // Type and group.
    auto* typeGroup = new QHBoxLayout;
    typeGroup->setSpacing(12);
    auto* type = new ASelect(form);
    type->setObjectName(QStringLiteral("accountType"));
    std::vector<SelectOption<int>> typeOptions;
    for (AccountType each : accountTypes) {
        SelectOption<int> option;
        option.value = static_cast<int>(each);
        option.label = typeLabel(each).toStdString();
        typeOptions.push_back(std::move(option));
    }
    ASelect::Props typeProps;
    typeProps.options = selectOptions(typeOptions);
    typeProps.selection = static_cast<int>(form_.account.type);
    typeProps.placeholder = QString::fromUtf8(textKey("Choose…"));
    type->setProps(typeProps);
    type->setEnabled(!standing.typeLocked);
    type->onPick = selectPick<int>([this](const int& value) {
        const auto picked = static_cast<AccountType>(value);
        edit([this, picked](AccountForm::Form& f) { AccountForm::changeType(f, picked, store_.workspace()); });
    });
    typeGroup->addWidget(new FormRow(TextKey("Type"), type,
                                     standing.typeLocked ? std::optional<TextKey>(TextKey("Locked while it does this job."))
                                                         : std::nullopt,
                                     form),
                         1, Qt::AlignTop);
    auto* group = new NamePicker(form);
    group->setObjectName(QStringLiteral("accountGroup"));
    group->setProps(groupPickerProps(books, form_.account.type, form_.account.group));
    group->onPick = [this](const std::optional<std::string>& picked) {
        edit([picked](AccountForm::Form& f) { f.account.group = picked; });
    };
    typeGroup->addWidget(new FormRow(TextKey("Group"), group,
                                     original ? std::nullopt
                                              : std::optional<TextKey>(TextKey("Pick one, or type a name to create it.")),
                                     form),
                         1, Qt::AlignTop);
    column->addLayout(typeGroup);

    // Money account.
    const std::span<const AccountForm::Money> kinds = AccountForm::allowedKinds(form_.account.type);
    const bool controlRole =
        standing.role && (*standing.role == AccountRole::receivable || *standing.role == AccountRole::payable);
    if (!kinds.empty() && !controlRole) {
        auto* money = new QWidget(form);
        auto* moneyColumn = new QVBoxLayout(money);
        moneyColumn->setContentsMargins(0, 0, 0, 0);
        moneyColumn->setSpacing(6);
        auto* segments = new ASegmented(money);
        segments->setObjectName(QStringLiteral("moneyKind"));
        ASegmented::Props segmentProps;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            segmentProps.labels.push_back(AccountForm::title(kinds[i]));
            if (kinds[i] == form_.money) segmentProps.selected = i;
        }
        segments->setProps(segmentProps);
        const bool onlyBank = standing.role == AccountRole::onlyBank;
        segments->setEnabled(!onlyBank && !standing.kindLocked);
        const std::vector<AccountForm::Money> kindList(kinds.begin(), kinds.end());
        segments->onPick = [this, kindList](std::size_t index) {
            const AccountForm::Money picked = kindList.at(index);
            edit([picked](AccountForm::Form& f) { f.money = picked; });
        };
        moneyColumn->addWidget(segments);
        QString text;
        if (onlyBank) text = kelvo::tr("Locked while it does this job.");
        else if (standing.kindLocked)
            text = kelvo::trn("%ld entries use it, so the kind stays %@.", "1 entry uses it, so the kind stays %2$@.",
                              standing.entries, AccountForm::title(form_.money));
        else if (form_.money != AccountForm::Money::none) text = kelvo::tr("Shows on Banking and can be reconciled.");
        else text = kelvo::tr("A bank, cash or card account shows on Banking and can be reconciled.");
        moneyColumn->addWidget(note(text, money));
        column->addWidget(new FormRow(TextKey("Money account"), money, std::nullopt, form));
    }

    // Currencies.
    auto* currencies = new QWidget(form);
    auto* currencyColumn = new QVBoxLayout(currencies);
    currencyColumn->setContentsMargins(0, 0, 0, 0);
    currencyColumn->setSpacing(6);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    std::vector<std::pair<CurrencyCode, Decimal>> heldBalances;
    std::vector<CurrencyCode> listed;
    for (const CurrencyCode& code : form_.account.currencies) {
        if (std::find(listed.begin(), listed.end(), code) == listed.end()) listed.push_back(code);
    }
    for (const CurrencyCode& code : listed) {
        const auto balance = held_.find(code.rawValue());
        const bool held = balance != held_.end();
        if (held)
            heldBalances.emplace_back(code, balance->second);
        chips->addWidget(new CurrencyChip(QString::fromStdString(code.rawValue()), held,
                                          form_.account.currencies.size() != 1, [this, code] {
                                              edit([code](AccountForm::Form& f) { std::erase(f.account.currencies, code); });
                                          },
                                          currencies));
    }
    auto* picker = new CurrencyPicker(currencies);
    picker->setObjectName(QStringLiteral("addCurrency"));
    // The picker adds a currency: its face says so rather than name one, as a named currency
    // beside the chips reads as one the account holds (and, with none listed, as one the note
    // says is not set). Its list offers what was picked last first (the reporting currency at
    // first); a pick of a currency not listed yet adds it at the end.
    picker->setProps({&books, newCurrency_, false, std::nullopt, QString::fromUtf8(textKey("Add"))});
    picker->onSelect = [this](const CurrencyCode& code) {
        newCurrency_ = code;
        edit([code](AccountForm::Form& f) {
            if (std::find(f.account.currencies.begin(), f.account.currencies.end(), code) == f.account.currencies.end())
                f.account.currencies.push_back(code);
        });
    };
    chips->addWidget(picker);
    chips->addStretch(1);
    currencyColumn->addLayout(chips);
    QString currencyNote;
    if (form_.account.currencies.empty())
        currencyNote = kelvo::tr("None set: it posts in %@, the books’ currency.", QString::fromStdString(books.reporting.rawValue()));
    else if (!heldBalances.empty()) currencyNote = AccountForm::heldNote(heldBalances);
    else currencyNote = kelvo::tr("Most accounts use one. A multi-currency wallet can hold several.");
    currencyColumn->addWidget(note(currencyNote, currencies));
    column->addWidget(new FormRow(TextKey("Currencies"), currencies, std::nullopt, form));

    // Whether it can be deleted.
    if (original && !standing.role) {
        const QString text = AccountForm::deleteNote(standing.entries, balanceText);
        auto* deleteNote = new NoticeCard(form);
        deleteNote->setProps({QStringLiteral("info.circle"), text, NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(deleteNote);
    }
    if (!original && kinds.empty()) {
        auto* notice = new NoticeCard(form);
        notice->setProps({QStringLiteral("info.circle"),
                          kelvo::tr("Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one."),
                          NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(notice);
    }
    return form;
}

QWidget* AccountEditor::buildHandOver(AccountRole role) {
    if (role == AccountRole::onlyBank) return note(trKit("Add another bank account to free it."), nullptr);
    if (others_.empty())
        return note(kelvo::tr("No other account can do this job yet: add one of the same type first."), nullptr);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, row);
    label->setText(trKit("Hand this job to"));
    layout->addWidget(label);
    auto* select = new ASelect(row);
    select->setObjectName(QStringLiteral("roleReplacement"));
    ASelect::Props props;
    props.options = selectOptions(others_);
    props.listFits = true;
    if (replacement_) props.selection = QString::fromStdString(replacement_->toString());
    props.placeholder = QString::fromUtf8(textKey("Choose account"));
    select->setProps(props);
    select->onPick = selectPick<QString>([this](const QString& picked) {
        const std::optional<Uuid> id = Uuid::parse(picked.toStdString());
        edit([this, id](AccountForm::Form&) { replacement_ = id; });
    });
    layout->addWidget(select, 1);
    auto* switchButton = new HeaderButton(HeaderButton::Kind::secondary, row);
    switchButton->setObjectName(QStringLiteral("roleSwitch"));
    switchButton->setHeaderCompact(false);
    switchButton->setProps({QString::fromUtf8(textKey("Switch…")), std::nullopt, ColorRole::accent, ColorRole::onAccent,
                            false, replacement_.has_value()});
    switchButton->onClick = [this, role] { openSwitch(role); };
    layout->addWidget(switchButton);
    return row;
}

void AccountEditor::openSwitch(AccountRole role) {
    if (!replacement_ || !form_.original) return;
    const std::optional<RoleSwitchPreview> preview =
        roleSwitchPreview(store_.workspace(), role, *form_.original, *replacement_, store_.today());
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!preview || !layer) return;
    AppStore* store = &store_;
    const Uuid to = preview->to.id;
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
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), sheet, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, sheet, close);
    layer->openSheet(sheet);
}

QWidget* AccountEditor::buildFooter() {
    const AccountForm::Standing& standing = standing_;
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    nameHint_ = nullptr;
    if (!form_.original) {
        auto* hint = note(trKit("Name it to add it"), footer);
        hint->setObjectName(QStringLiteral("nameItHint"));
        nameHint_ = hint;
        row->addWidget(hint);
    } else {
        auto* remove = new StyledButton(footer);
        remove->setObjectName(QStringLiteral("editorDelete"));
        remove->setProps({QString::fromUtf8(textKey("Delete")), false, true, standing.entries == 0 && !standing.role,
                          QStringLiteral("trash")});
        const Account original = *form_.original;
        remove->onClick = [this, original] {
            AppStore* store = &store_;
            const std::function<void()> close = close_;
            Confirmation confirmation;
            confirmation.title = kelvo::tr("Delete %@?", AccountPanelModel::codeAndName(original));
            confirmation.message = kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
            confirmation.button = kelvo::tr("Delete account");
            confirmation.destructive = true;
            const Uuid id = original.id;
            confirmation.action = [store, id, close] {
                if (store->perform(QStringLiteral("Couldn’t delete the account"),
                                   [id](Workspace& b) { deleteAccount(b, id); }) &&
                    close)
                    close();
            };
            store_.setConfirmation(std::move(confirmation));
        };
        row->addWidget(remove);
    }
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("editorCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    auto* primary = new StyledButton(footer);
    primary->setObjectName(QStringLiteral("editorSave"));
    primary->onClick = [this] { save(); };
    primary_ = primary;
    row->addWidget(primary);
    return footer;
}

bool AccountEditor::save() {
    const Account copy = AccountForm::cleaned(form_, store_.workspace());
    if (!store_.perform(QStringLiteral("Couldn’t save the account"), [copy](Workspace& books) { kelvo::save(books, copy); }))
        return false;
    if (const std::function<void()> close = close_) close();
    return true;
}

QWidget* makeAccountEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    if (const auto* edit = std::get_if<sheets::EditAccount>(&sheet)) {
        if (!edit->account) return nullptr;
        return new AccountEditor(store, context, edit->account, edit->account->type, std::nullopt, false, std::move(close));
    }
    if (const auto* make = std::get_if<sheets::NewAccount>(&sheet))
        return new AccountEditor(store, context, std::nullopt, make->type, make->group, make->isBank, std::move(close));
    return nullptr;
}

} // namespace kelvo

#include "moc_AccountEditor.cpp"
