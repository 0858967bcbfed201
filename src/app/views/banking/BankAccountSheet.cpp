#include "app/views/banking/BankAccountSheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/NamePicker.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

using namespace BankSheetForm;

constexpr MoneyAccountKind kinds[] = {MoneyAccountKind::bank, MoneyAccountKind::cash, MoneyAccountKind::card};

// A currency in the list: its code and a small remove button.
class CurrencyChip : public QWidget {
public:
    CurrencyChip(const QString& code, bool removable, std::function<void()> remove, QWidget* parent) : QWidget(parent) {
        setFixedHeight(24);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 6, 0);
        row->setSpacing(4);
        auto* label = new TextLabel(Theme::amount(12), ColorRole::textPrimary, this);
        label->setText(code);
        row->addWidget(label);
        auto* button = new SymbolButton(QStringLiteral("xmark"), 14, 8, Icons::Weight::semibold, this);
        button->setObjectName(QStringLiteral("removeCurrency:") + code);
        button->setRole(removable ? ColorRole::textTertiary : ColorRole::textDisabled);
        button->setEnabled(removable);
        iconHelp(button, kelvo::tr("Remove"));
        button->onClick = std::move(remove);
        row->addWidget(button);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), {}, 0);
    }
};

TextLabel* note(const QString& text, QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->setText(text);
    return label;
}

// The sheet's height in a window `window` high: at least the smaller of 420 and the room, at
// most the room (the window less 28, kept between 320 and 760; 720 without a window).
std::pair<double, double> heightRange(std::optional<double> window) {
    const double room = window ? std::clamp(*window - 28, 320.0, 760.0) : 720.0;
    return {std::min(420.0, room), room};
}

} // namespace

BankAccountSheet::BankAccountSheet(AppStore& store, ViewContext& context, const std::optional<Account>& account,
                                   std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      form_(opened(account, store.workspace())), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("bankAccountSheet"));
    layout_->setContentsMargins(0, 0, 0, 0);
    // What the books say of the account follows them while the sheet is open.
    connect(&store_, &AppStore::workspaceChanged, this, [this] { edit([](Form&) {}); });
    rebuild();
}

void BankAccountSheet::edit(const std::function<void(Form&)>& change) {
    change(form_);
    // The control that asked may be one the rebuild replaces: rebuild on the next turn.
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

void BankAccountSheet::rebuild() {
    facts_ = facts(form_, BankingBooks(store_.workspace(), store_.today()));
    QWidget* focused = focusWidget();
    const QString focusName = focused ? focused->objectName() : QString();
    if (scaffold_) {
        scaffold_->hide();
        scaffold_->deleteLater();
    }
    scaffold_ = new SheetScaffold(buildForm(), buildFooter(), this);
    SheetScaffold::Props props;
    if (form_.original) {
        props.title = QString::fromUtf8(textKey("Edit account"));
        props.subtitle = QString::fromStdString(form_.original->displayName());
    } else {
        props.title = QString::fromUtf8(textKey("New bank account"));
        props.subtitle = QString::fromUtf8(textKey("Shows on Banking and can be reconciled."));
    }
    props.width = 560;
    props.scrolls = true;
    scaffold_->setProps(props);
    const auto [least, most] = heightRange(OverlayLayer::sheetRoom(this));
    scaffold_->setMinimumHeight(static_cast<int>(least));
    scaffold_->setMaximumHeight(static_cast<int>(most));
    layout_->addWidget(scaffold_);
    if (!focusName.isEmpty()) {
        if (auto* again = scaffold_->findChild<QWidget*>(focusName)) {
            if (auto* field = dynamic_cast<TextField*>(again)) {
                field->editor()->setFocus();
                field->editor()->end(false);
            } else {
                again->setFocus();
            }
        }
    }
}

QWidget* BankAccountSheet::buildForm() {
    const Workspace& books = store_.workspace();
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Kind.
    auto* kind = new ASegmented(form);
    kind->setObjectName(QStringLiteral("accountKind"));
    ASegmented::Props kindProps;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        kindProps.labels.push_back(BankingText::kindTitle(kinds[i]));
        if (kinds[i] == form_.kind) kindProps.selected = i;
    }
    kind->setProps(kindProps);
    kind->setEnabled(!facts_.kindLocked);
    kind->onPick = [this](std::size_t index) {
        const MoneyAccountKind chosen = kinds[index];
        edit([this, chosen](Form& f) { f = picked(std::move(f), chosen, store_.workspace()); });
    };
    auto* kindColumn = new QWidget(form);
    auto* kindLayout = new QVBoxLayout(kindColumn);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    kindLayout->setSpacing(6);
    kindLayout->addWidget(kind);
    kindLayout->addWidget(note(kindHint(form_, facts_), kindColumn));
    column->addWidget(new FormRow(QString::fromUtf8(textKey("Kind")), kindColumn, std::nullopt, form));

    // Name and code, side by side.
    auto* nameCode = new QHBoxLayout;
    nameCode->setSpacing(12);
    auto* name = new TextField(form);
    name->setObjectName(QStringLiteral("accountName"));
    name->setProps({QString::fromStdString(form_.account.name), QString::fromUtf8(textKey("e.g. Mercury Checking"))});
    name->onEdited = [this](const QString& text) {
        form_.account.name = text.toStdString();
        edit([](Form&) {});
    };
    nameCode->addWidget(new FormRow(QString::fromUtf8(textKey("Name")), name, std::nullopt, form), 1, Qt::AlignTop);
    auto* code = new TextField(form);
    code->setObjectName(QStringLiteral("accountCode"));
    code->editor()->setFont(Theme::amount(12));
    code->setProps({QString::fromStdString(form_.account.code), QString::fromUtf8(textKey("1030"))});
    code->onEdited = [this](const QString& text) {
        form_.account.code = text.toStdString();
        edit([](Form&) {});
    };
    auto* codeRow = new FormRow(QString::fromUtf8(textKey("Code")), code,
                                form_.original ? std::nullopt : std::optional<QString>(QString::fromUtf8(textKey("Next free"))),
                                form);
    codeRow->setFixedWidth(110);
    nameCode->addWidget(codeRow, 0, Qt::AlignTop);
    column->addLayout(nameCode);

    // Group, when editing.
    if (form_.original) {
        auto* group = new NamePicker(form);
        group->setObjectName(QStringLiteral("accountGroup"));
        group->setProps(groupPickerProps(books, form_.account.type, form_.account.group));
        group->onPick = [this](const std::optional<std::string>& picked) {
            edit([picked](Form& f) { f.account.group = picked; });
        };
        column->addWidget(new FormRow(QString::fromUtf8(textKey("Group")), group, std::nullopt, form));
    }

    // Currencies.
    auto* currencies = new QWidget(form);
    auto* currencyColumn = new QVBoxLayout(currencies);
    currencyColumn->setContentsMargins(0, 0, 0, 0);
    currencyColumn->setSpacing(6);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    std::vector<CurrencyCode> listed;
    for (const CurrencyCode& c : form_.account.currencies) {
        if (std::find(listed.begin(), listed.end(), c) == listed.end()) listed.push_back(c);
    }
    for (const CurrencyCode& c : listed) {
        chips->addWidget(new CurrencyChip(QString::fromStdString(c.rawValue()), canRemove(form_, facts_, c),
                                          [this, c] { edit([c](Form& f) { f = withoutCurrency(std::move(f), c); }); },
                                          currencies));
    }
    auto* picker = new CurrencyPicker(currencies);
    picker->setObjectName(QStringLiteral("addCurrency"));
    // The picker adds a currency: its face says so rather than name one, as a named currency
    // beside the chips reads as one the account holds. Its list offers what was picked last
    // first (the reporting currency at first); any pick, that one too, adds a currency not
    // listed yet.
    picker->setProps({&books, form_.newCurrency, false, std::nullopt, QString::fromUtf8(textKey("Add"))});
    picker->onSelect = [this](const CurrencyCode& c) { edit([c](Form& f) { f = withCurrency(std::move(f), c); }); };
    chips->addWidget(picker);
    chips->addStretch(1);
    currencyColumn->addLayout(chips);
    currencyColumn->addWidget(note(currencyNote(form_, facts_), currencies));
    column->addWidget(new FormRow(QString::fromUtf8(textKey("Currencies")), currencies, std::nullopt, form));

    if (!form_.original) {
        auto* notice = new NoticeCard(form);
        notice->setProps({QStringLiteral("info.circle"), kelvo::tr("To bring in its history, import a statement after adding it."),
                          NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        column->addWidget(notice);
    } else {
        auto* archived = new Toggle(Toggle::Style::checkbox, form);
        archived->setObjectName(QStringLiteral("accountArchived"));
        archived->setProps({QString::fromUtf8(textKey("Archived")), form_.account.isArchived, canArchive(form_, facts_)});
        archived->onToggle = [this](bool on) { edit([on](Form& f) { f.account.isArchived = on; }); };
        auto* archivedColumn = new QVBoxLayout;
        archivedColumn->setSpacing(2);
        archivedColumn->addWidget(archived, 0, Qt::AlignLeading);
        auto* archivedNote = note(kelvo::tr("Hidden from pickers and from Banking; kept in reports."), form);
        archivedNote->setContentsMargins(22, 0, 0, 0);
        archivedColumn->addWidget(archivedNote);
        column->addLayout(archivedColumn);
        if (const std::optional<QString> text = entriesNotice(form_, facts_)) {
            auto* notice = new NoticeCard(form);
            notice->setObjectName(QStringLiteral("entriesNotice"));
            notice->setProps({QStringLiteral("info.circle"), *text, NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
            column->addWidget(notice);
        }
    }
    return form;
}

QWidget* BankAccountSheet::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    if (form_.original) {
        auto* remove = new StyledButton(footer);
        remove->setObjectName(QStringLiteral("sheetDelete"));
        remove->setProps({QString::fromUtf8(textKey("Delete")), false, true, canDelete(form_, facts_), QStringLiteral("trash")});
        remove->onClick = [this] { confirmDelete(); };
        row->addWidget(remove);
    }
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("sheetCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (close_) close_();
    };
    row->addWidget(cancel);
    auto* done = new StyledButton(footer);
    done->setObjectName(QStringLiteral("sheetSave"));
    done->setProps({QString::fromUtf8(form_.original ? textKey("Save") : textKey("Add account")), true, false,
                    canSave(form_), form_.original ? std::nullopt : std::optional<QString>(QStringLiteral("plus"))});
    done->onClick = [this] { save(); };
    row->addWidget(done);
    return footer;
}

void BankAccountSheet::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && canSave(form_)) {
        save();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool BankAccountSheet::save() {
    if (!canSave(form_)) return false;
    const Account account = prepared(form_, store_.workspace());
    if (!store_.perform(QStringLiteral("Couldn’t save the account"), [account](Workspace& books) { kelvo::save(books, account); }))
        return false;
    if (close_) close_();
    return true;
}

void BankAccountSheet::confirmDelete() {
    if (!form_.original) return;
    AppStore* store = &store_;
    const std::function<void()> close = close_;
    const Account original = *form_.original;
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", BankingText::named(QString::fromStdString(original.displayName())));
    confirmation.message = kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
    confirmation.button = kelvo::tr("Delete");
    confirmation.destructive = true;
    const Uuid id = original.id;
    confirmation.action = [store, id, close] {
        if (store->perform(QStringLiteral("Couldn’t delete the account"), [id](Workspace& books) { deleteAccount(books, id); }) &&
            close)
            close();
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_BankAccountSheet.cpp"
