#include "app/views/contacts/ContactEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

constexpr std::array<Contact::Kind, 3> kinds{Contact::Kind::customer, Contact::Kind::vendor, Contact::Kind::both};

// Two form rows side by side, aligned at the top, 12 apart, sharing the width as `firstShare`
// to `secondShare`.
QWidget* pair(QWidget* first, QWidget* second, QWidget* parent, int firstShare = 1, int secondShare = 1) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(first, firstShare, Qt::AlignTop);
    layout->addWidget(second, secondShare, Qt::AlignTop);
    return row;
}

TextField* field(const char* name, QWidget* parent) {
    auto* made = new TextField(parent);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

} // namespace

ContactEditor::ContactEditor(AppStore& store, ViewContext& context, const std::optional<Contact>& contact,
                             DocumentPaperParts parts, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(std::move(parts)), close_(std::move(close)),
      form_(ContactForm::open(contact)), opened_(contact) {
    setObjectName(QStringLiteral("contactEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(buildForm(), buildFooter(), this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, &ContactEditor::refresh);
    refresh();
    dropMeasures(this);
    // Return saves, as the default button would; Escape is the sheet host's.
    acceptOnReturn(this, [this] { save(); });
}

QWidget* ContactEditor::buildForm() {
    auto* form = new FormColumn(480);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    const auto text = [](TextField* target, QString value, const char* placeholder) {
        target->setProps({std::move(value), QString::fromUtf8(placeholder)});
    };
    const auto optionalText = [this](std::optional<std::string> Contact::* member) {
        return [this, member](const QString& typed) {
            form_.contact.*member = ContactForm::typed(typed);
            refresh();
        };
    };

    name_ = field("contactEditorName", form);
    text(name_, QString::fromStdString(form_.contact.name), textKey("e.g. Acme Robotics"));
    name_->onEdited = [this](const QString& typed) {
        form_.contact.name = typed.toStdString();
        refresh();
    };
    column->addWidget(new FormRow(TextKey("Name"), name_, std::nullopt, form));

    kind_ = new ASegmented(form);
    kind_->setObjectName(QStringLiteral("contactEditorKind"));
    kind_->onPick = [this](std::size_t index) {
        if (index >= kinds.size()) return;
        form_.contact.kind = kinds[index];
        refresh();
    };
    column->addWidget(new FormRow(TextKey("Type"), kind_, std::nullopt, form));

    email_ = field("contactEditorEmail", form);
    text(email_, ContactForm::shown(form_.contact.email), "");
    email_->onEdited = optionalText(&Contact::email);
    phone_ = field("contactEditorPhone", form);
    text(phone_, ContactForm::shown(form_.contact.phone), "");
    phone_->onEdited = optionalText(&Contact::phone);
    // A billing address runs long and a phone number is short: the e-mail takes two thirds, so
    // an address such as "invoices@studiocontractors.example" shows whole.
    column->addWidget(pair(new FormRow(TextKey("Email"), email_, std::nullopt, form),
                           new FormRow(TextKey("Phone"), phone_, std::nullopt, form), form, 2, 1));

    address_ = new GrowingTextField(form);
    address_->setObjectName(QStringLiteral("contactEditorAddress"));
    address_->setProps({ContactForm::shown(form_.contact.address), QString(), 3, true});
    address_->onEdited = optionalText(&Contact::address);
    address_->onReturn = [this] { save(); };
    column->addWidget(new FormRow(TextKey("Address"), address_, std::nullopt, form));

    person_ = field("contactEditorPerson", form);
    text(person_, ContactForm::shown(form_.contact.contactPerson), textKey("e.g. Dana Whitfield, Accounts payable"));
    person_->onEdited = optionalText(&Contact::contactPerson);
    column->addWidget(new FormRow(TextKey("Contact person"), person_,
                                  TextKey("Optional. Printed as “Attn.” under their name on invoices."),
                                  form));

    auto* termsRow = new QWidget(form);
    auto* termsLine = new QHBoxLayout(termsRow);
    termsLine->setContentsMargins(0, 0, 0, 0);
    termsLine->setSpacing(6);
    auto* dueIn = new TextLabel(Theme::ui(), ColorRole::textSecondary, termsRow);
    dueIn->setText(kelvo::tr("Due in"));
    terms_ = field("contactEditorTerms", termsRow);
    terms_->setFixedWidth(70);
    text(terms_, QString::fromStdString(form_.terms), "30");
    terms_->onEdited = [this](const QString& typed) {
        form_.terms = typed.toStdString();
        refresh();
    };
    termsUnit_ = new TextLabel(Theme::ui(), ColorRole::textSecondary, termsRow);
    termsUnit_->setText(form_.termsUnit());
    termsLine->addWidget(dueIn);
    termsLine->addWidget(terms_);
    termsLine->addWidget(termsUnit_);
    termsLine->addStretch(1);
    taxID_ = field("contactEditorTaxID", form);
    text(taxID_, ContactForm::shown(form_.contact.taxID), "");
    taxID_->onEdited = optionalText(&Contact::taxID);
    column->addWidget(pair(new FormRow(TextKey("Payment terms"), termsRow,
                                       TextKey("Days until due. Sets the due date on new documents."),
                                       form),
                           new FormRow(TextKey("Tax ID"), taxID_, std::nullopt, form), form));

    column->addWidget(buildPaper(form));

    if (!form_.isNew) {
        auto* archivedBlock = new QWidget(form);
        auto* lines = new QVBoxLayout(archivedBlock);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        archived_ = new Toggle(Toggle::Style::switchStyle, archivedBlock);
        archived_->setObjectName(QStringLiteral("contactEditorArchived"));
        archived_->onToggle = [this](bool on) {
            form_.contact.isArchived = on;
            refresh();
        };
        lines->addWidget(archived_, 0, Qt::AlignLeading);
        auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, archivedBlock);
        note->setWraps(true);
        note->setText(kelvo::tr("Hidden from lists and pickers. Its history stays in the books."));
        note->keepLeading(Qt::AlignTop);
        // Under the label, past the switch, on whichever side the interface starts.
        auto* indented = new QHBoxLayout;
        indented->setContentsMargins(0, 0, 0, 0);
        indented->addSpacing(36);
        indented->addWidget(note, 1);
        lines->addLayout(indented);
        column->addWidget(archivedBlock);
    }
    column->addStretch(1);
    return form;
}

QWidget* ContactEditor::buildPaper(QWidget* parent) {
    auto* box = new BoxFrame(8, ColorRole::bgSurface, ColorRole::border, parent);
    box->setObjectName(QStringLiteral("contactEditorPaper"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new Glyph(QStringLiteral("translate"), 12, ColorRole::textSecondary, box));
    auto* title = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, box);
    title->setText(kelvo::tr("Paper for this contact"));
    header->addWidget(title, 1);
    column->addLayout(header);

    language_ = new ASelect(box);
    language_->setObjectName(QStringLiteral("contactEditorLanguage"));
    language_->onPick = selectPick<std::optional<std::string>>([this](const std::optional<std::string>& code) {
        form_.contact.documentLanguage = code;
        refresh();
    });
    currency_ = new OptionalCurrencyPicker(box);
    currency_->setObjectName(QStringLiteral("contactEditorCurrency"));
    currency_->onSelect = [this](const std::optional<CurrencyCode>& code) {
        form_.contact.currency = code;
        refresh();
    };
    column->addWidget(pair(new FormRow(TextKey("Document language"), language_, std::nullopt, box),
                           new FormRow(TextKey("Default currency"), currency_, std::nullopt, box), box));

    auto* sampleRow = new QHBoxLayout;
    sampleRow->setSpacing(8);
    info_ = new Glyph(QStringLiteral("info.circle"), 11, ColorRole::textTertiary, box);
    info_->setObjectName(QStringLiteral("contactEditorPaperInfo"));
    sampleRow->addWidget(info_, 0, Qt::AlignTop);
    sample_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, box);
    sample_->setObjectName(QStringLiteral("contactEditorSample"));
    sample_->setWraps(true);
    sample_->keepLeading(Qt::AlignTop);
    sampleRow->addWidget(sample_, 1);
    column->addLayout(sampleRow);
    return box;
}

QWidget* ContactEditor::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("contactEditorCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    saveButton_ = new StyledButton(footer);
    saveButton_->setObjectName(QStringLiteral("contactEditorSave"));
    saveButton_->onClick = [this] { save(); };
    row->addWidget(saveButton_);
    return footer;
}

void ContactEditor::refresh() {
    const Workspace& books = store_.workspace();
    SheetScaffold::Props frame;
    frame.title = form_.title();
    frame.width = 520;
    scaffold_->setProps(frame);

    std::vector<QString> labels{kelvo::tr("Customer"), kelvo::tr("Vendor"), kelvo::tr("Both")};
    const auto at = std::find(kinds.begin(), kinds.end(), form_.contact.kind);
    kind_->setProps({labels, static_cast<std::size_t>(at - kinds.begin()), false});

    language_->setProps({selectOptions(ContactPaper::languageOptions(books)), QVariant::fromValue(form_.contact.documentLanguage),
                         QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    currency_->setProps({&books, form_.contact.currency, QString::fromUtf8(textKey("Reporting currency"))});
    const PaperLook look = ContactPaper::look(books, form_.contact, parts_);
    info_->setRole(ContactPaper::infoRole(look));
    sample_->setText(ContactPaper::sampleLine(form_.contact, look));
    termsUnit_->setText(form_.termsUnit());

    if (archived_) archived_->setProps({QString::fromUtf8(textKey("Archived")), form_.contact.isArchived});
    const bool enabled = form_.canSave();
    saveButton_->setProps({QString::fromUtf8(textKey("Save")), true, false, enabled});
    saveButton_->setEnabled(enabled);
}

void ContactEditor::save() {
    if (saving_) return;
    const std::optional<Contact> contact = form_.saved();
    if (!contact) return;
    const Contact* stored = store_.contact(contact->id);
    const bool changedElsewhere = opened_ ? (!stored || !(*stored == *opened_)) : stored != nullptr;
    if (changedElsewhere) {
        // Another writer (an agent, through the books file) changed the contact after the sheet
        // opened: saving would overwrite that silently, so the user is asked first.
        QPointer<ContactEditor> self(this);
        Confirmation confirmation;
        confirmation.title = kelvo::tr("%@ changed while you were editing",
                                       BidiText::firstStrong(QString::fromStdString(contact->name)));
        confirmation.message = kelvo::tr("Someone else saved a change to it after you opened this editor. Save yours "
                                         "over it, or cancel and look at their change first.");
        confirmation.button = kelvo::tr("Save mine");
        confirmation.destructive = true;
        const Contact mine = *contact;
        confirmation.action = [self, mine] {
            if (self) self->commit(mine);
        };
        store_.setConfirmation(std::move(confirmation));
        return;
    }
    commit(*contact);
}

void ContactEditor::commit(const Contact& contact) {
    if (saving_) return;
    saving_ = true;
    const bool saved = store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, contact); });
    saving_ = false;
    if (saved) {
        if (const std::function<void()> close = close_) close();
    }
}

QWidget* makeContactEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                           const DocumentPaperParts& parts, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditContact>(&sheet);
    if (!edit) return nullptr;
    // A stored contact opens as the books hold it now, not as the sheet was asked for.
    std::optional<Contact> contact = edit->contact;
    if (contact) {
        if (const Contact* stored = store.contact(contact->id)) contact = *stored;
    }
    return new ContactEditor(store, context, contact, parts, std::move(close));
}

} // namespace kelvo

#include "moc_ContactEditor.cpp"
