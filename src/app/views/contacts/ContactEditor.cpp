/*
 * Builds the sheet for one contact and takes what is typed in it to the books. Each control reads
 * the form held by the host and writes back to it through one of the host's editors, so typed
 * values live in the form and not in the widgets. The Save button, Return and the address field's
 * own Return all press the same footer action, which leads to save() and from there to commit().
 * save() decides whether the user must be asked first, while commit() looks at the books again,
 * because an answer can come later. A change of the books while the sheet is open refreshes the
 * controls but leaves the form's typing to the user.
 */
#include "app/views/contacts/ContactEditor.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

// The order matters: buildForm() uses a position here as the index of a segment and a picked index
// as a position here. Its labels Customer, Vendor and Both must stay in this order, and a new kind
// needs a label at the same place.
constexpr std::array<Contact::Kind, 3> kinds{Contact::Kind::customer, Contact::Kind::vendor, Contact::Kind::both};

// Two form rows side by side, aligned at the top, 12 apart, sharing the width as `firstShare`
// to `secondShare`.
QWidget* pair(QWidget* first, QWidget* second, QWidget* parent, int firstShare = 1, int secondShare = 1) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The shares are stretch factors: with 300 pixels to divide, 2 to 1 gives 200 and 100, as long
    // as neither row needs more as its minimum. Top alignment keeps the labels level when only one
    // of the rows has a note under it.
    layout->addWidget(first, firstShare, Qt::AlignTop);
    layout->addWidget(second, secondShare, Qt::AlignTop);
    return row;
}

TextField* field(const char* name, QWidget* parent) {
    auto* made = new TextField(parent);
    made->setObjectName(QString::fromUtf8(name));
    return made;
}

using Host = FormHost<ContactForm>;

// A text field bound to an optional field of the contact: empty text stores none.
TextField* optionalField(Host& host, const char* name, std::optional<std::string> Contact::* member, const char* placeholder,
                         QWidget* parent) {
    // The member pointer lets one function serve the e-mail, phone, contact person and tax ID. The
    // placeholder is kept as a bare pointer and read again whenever the props are made, so it must
    // point to text that outlives the field, as a literal does.
    auto* made = host.bind(field(name, parent), [member, placeholder](const ContactForm& f) {
        return TextField::Props{ContactForm::shown(f.contact.*member), QString::fromUtf8(placeholder)};
    });
    // Typing goes to the form through the host rather than straight to a contact in the books, so
    // Cancel has nothing to undo there.
    made->onEdited = host.editor([member](ContactForm& f, const QString& typed) { f.contact.*member = ContactForm::typed(typed); });
    return made;
}

} // namespace

// The host is made with the form already open, before any control, because buildForm() and
// buildFooter() bind to it and buildForm() also reads whether the contact is new.
ContactEditor::ContactEditor(AppStore& store, ViewContext& context, const std::optional<Contact>& contact,
                             DocumentPaperParts parts, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(std::move(parts)), close_(std::move(close)),
      host_(new Host(ContactForm::open(contact), this)) {
    setObjectName(QStringLiteral("contactEditor"));
    // The count goes up before the refresh is asked for, so that the refresh sees a new number and
    // makes the paper's options again. With the host as the connection's context, the connection
    // ends when the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        ++booksChanges_;
        host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* form = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(form, footer_, this);
    // The title is taken from the form at each refresh, so it can follow what is typed.
    host_->bind(scaffold, [](const auto& form) {
        SheetScaffold::Props frame;
        frame.shownTitle = form.title();
        frame.width = 520;
        return frame;
    });
    layout->addWidget(scaffold);
    dropMeasures(this);
    // Return saves, as the default button would; Escape is the sheet host's.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("contactEditorSave")); });
}

QWidget* ContactEditor::buildForm() {
    auto* form = new FormColumn(480);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* name = host_->bind(field("contactEditorName", form), [](const ContactForm& f) {
        return TextField::Props{QString::fromStdString(f.contact.name), QString::fromUtf8(textKey("e.g. Acme Robotics"))};
    });
    name->onEdited = host_->editor([](ContactForm& f, const QString& typed) { f.contact.name = typed.toStdString(); });
    column->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, form));

    // The segment shown is the distance of the form's kind from the start of the list: a vendor is
    // at 1, which selects the second label.
    auto* kind = host_->bind(new ASegmented(form), [](const ContactForm& f) {
        const auto at = std::find(kinds.begin(), kinds.end(), f.contact.kind);
        return ASegmented::Props{{kelvo::tr("Customer"), kelvo::tr("Vendor"), kelvo::tr("Both")},
                                 static_cast<std::size_t>(at - kinds.begin()), false};
    });
    kind->setObjectName(QStringLiteral("contactEditorKind"));
    kind->onPick = host_->editor([](ContactForm& f, std::size_t index) {
        // An index past the three kinds is ignored, so a pick can't read beyond the array.
        if (index < kinds.size()) f.contact.kind = kinds[index];
    });
    column->addWidget(new FormRow(TextKey("Type"), kind, std::nullopt, form));

    auto* email = optionalField(*host_, "contactEditorEmail", &Contact::email, "", form);
    auto* phone = optionalField(*host_, "contactEditorPhone", &Contact::phone, "", form);
    // A billing address runs long and a phone number is short: the e-mail takes two thirds, so
    // an address such as "invoices@studiocontractors.example" shows whole.
    column->addWidget(pair(new FormRow(TextKey("Email"), email, std::nullopt, form),
                           new FormRow(TextKey("Phone"), phone, std::nullopt, form), form, 2, 1));

    auto* address = host_->bind(new GrowingTextField(form), [](const ContactForm& f) {
        return GrowingTextField::Props{ContactForm::shown(f.contact.address), QString(), 3, true};
    });
    address->setObjectName(QStringLiteral("contactEditorAddress"));
    address->onEdited = host_->editor([](ContactForm& f, const QString& typed) { f.contact.address = ContactForm::typed(typed); });
    // The address field reports Return through its own callback, so it is sent to the same footer
    // action as Return elsewhere in the sheet.
    address->onReturn = [this] { footer_->press(QStringLiteral("contactEditorSave")); };
    column->addWidget(new FormRow(TextKey("Address"), address, std::nullopt, form));

    auto* person = optionalField(*host_, "contactEditorPerson", &Contact::contactPerson,
                                 textKey("e.g. Dana Whitfield, Accounts payable"), form);
    column->addWidget(new FormRow(TextKey("Contact person"), person,
                                  TextKey("Optional. Printed as “Attn.” under their name on invoices."),
                                  form));

    auto* termsRow = new QWidget(form);
    auto* termsLine = new QHBoxLayout(termsRow);
    termsLine->setContentsMargins(0, 0, 0, 0);
    termsLine->setSpacing(6);
    auto* dueIn = new TextLabel(Theme::ui(), ColorRole::textSecondary, termsRow);
    dueIn->setText(kelvo::tr("Due in"));
    auto* terms = new NumberField(termsRow);
    terms->setObjectName(QStringLiteral("contactEditorTerms"));
    // The terms are kept in the form as the text typed, not as a number, so an emptied field stays
    // empty instead of turning into 0 under the user's hands. The 30 is only the placeholder and
    // is not written to the form.
    host_->bind(terms, [](const ContactForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.terms),
                                  .placeholder = QStringLiteral("30"),
                                  .negative = false,
                                  .count = true};
    });
    terms->setFixedWidth(70);
    terms->onEdited = host_->editor([](ContactForm& f, const QString& typed) { f.terms = typed.toStdString(); });
    // The word after the terms field, in the form of the days typed.
    auto* termsUnit = new TextLabel(Theme::ui(), ColorRole::textSecondary, termsRow);
    host_->onRefresh(termsUnit, [this, termsUnit] { termsUnit->setText(host_->form().termsUnit()); });
    termsLine->addWidget(dueIn);
    termsLine->addWidget(terms);
    termsLine->addWidget(termsUnit);
    // The stretch takes the spare width, which keeps the words and the number together at the
    // leading side.
    termsLine->addStretch(1);
    auto* taxID = optionalField(*host_, "contactEditorTaxID", &Contact::taxID, "", form);
    column->addWidget(pair(new FormRow(TextKey("Payment terms"), termsRow,
                                       TextKey("Days until due. Sets the due date on new documents."),
                                       form),
                           new FormRow(TextKey("Tax ID"), taxID, std::nullopt, form), form));

    column->addWidget(buildPaper(form));

    // This is asked once, while the sheet is built. A sheet opened for a new contact therefore has
    // no archive switch for as long as it is open.
    if (!host_->form().isNew) {
        auto* archivedBlock = new QWidget(form);
        auto* lines = new QVBoxLayout(archivedBlock);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* archived = host_->bind(new Toggle(Toggle::Style::switchStyle, archivedBlock), [](const ContactForm& f) {
            return Toggle::Props{QString::fromUtf8(textKey("Archived")), f.contact.isArchived};
        });
        archived->setObjectName(QStringLiteral("contactEditorArchived"));
        archived->onToggle = host_->editor([](ContactForm& f, bool on) { f.contact.isArchived = on; });
        lines->addWidget(archived, 0, Qt::AlignLeading);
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
    // Spare height goes below the last row, so the rows keep their distances when the sheet is
    // taller than its content.
    column->addStretch(1);
    return form;
}

// Makes the box with the language and currency of the contact's documents and a line that tells
// how they will look. The two pickers are filled by a refresh handler instead of a plain bind,
// because their options depend on the books as well as on the form.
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

    auto* language = new ASelect(box);
    language->setObjectName(QStringLiteral("contactEditorLanguage"));
    // The choice is optional: a pick without a code clears the contact's own language. The
    // currency below works the same way.
    language->onPick = selectPick<std::optional<std::string>>(
        host_->editor([](ContactForm& f, const std::optional<std::string>& code) { f.contact.documentLanguage = code; }));
    auto* currency = new OptionalCurrencyPicker(box);
    currency->setObjectName(QStringLiteral("contactEditorCurrency"));
    currency->onSelect = host_->editor([](ContactForm& f, const std::optional<CurrencyCode>& code) { f.contact.currency = code; });
    column->addWidget(pair(new FormRow(TextKey("Document language"), language, std::nullopt, box),
                           new FormRow(TextKey("Default currency"), currency, std::nullopt, box), box));
    // The options are made again only when the books or the choices changed, not for each key.
    struct Shown {
        // The editor counts from 0, so -1 can't match at the first refresh and the pickers are
        // filled then, even for a contact with neither a language nor a currency.
        int booksChanges = -1;
        std::optional<std::string> language;
        std::optional<CurrencyCode> currency;
        bool operator==(const Shown&) const = default;
    };
    // The last state shown sits behind a shared pointer, so that copies of this handler would
    // share one record and it lasts from one refresh to the next.
    host_->onRefresh(box, [this, language, currency, shown = std::make_shared<Shown>()] {
        const Contact& contact = host_->form().contact;
        // The choices are compared along with the count because a pick changes the form and not
        // the books. Typing a name leaves all three equal and ends here, while picking a language
        // makes them differ and shows the new choice.
        const Shown now{booksChanges_, contact.documentLanguage, contact.currency};
        if (now == *shown) return;
        *shown = now;
        const Workspace& books = store_.workspace();
        language->setProps({selectOptions(ContactPaper::languageOptions(books)), QVariant::fromValue(contact.documentLanguage),
                            QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
        currency->setProps({&books, contact.currency, QString::fromUtf8(textKey("Reporting currency"))});
    });

    auto* sampleRow = new QHBoxLayout;
    sampleRow->setSpacing(8);
    auto* info = new Glyph(QStringLiteral("info.circle"), 11, ColorRole::textTertiary, box);
    info->setObjectName(QStringLiteral("contactEditorPaperInfo"));
    sampleRow->addWidget(info, 0, Qt::AlignTop);
    auto* sample = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, box);
    sample->setObjectName(QStringLiteral("contactEditorSample"));
    sample->setWraps(true);
    sample->keepLeading(Qt::AlignTop);
    sampleRow->addWidget(sample, 1);
    // Unlike the pickers, this line is made again at every refresh, since it is worked out from
    // the whole contact and not just the two choices. The symbol's colour and the text come from
    // the same look, so they can't disagree.
    host_->onRefresh(sample, [this, info, sample] {
        const Contact& contact = host_->form().contact;
        const PaperLook look = ContactPaper::look(store_.workspace(), contact, parts_);
        info->setRole(ContactPaper::infoRole(look));
        sample->setText(ContactPaper::sampleLine(contact, look));
    });
    column->addLayout(sampleRow);
    return box;
}

// The actions carry the ids that press() is called with, and the props carry the labels and the
// enabled state. The buttons in the props have no id, so they are listed in the order of the
// actions: Cancel, then Save.
SheetFooter* ContactEditor::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("contactEditorCancel"), SheetFooter::Side::trailing, [this] {
                           // The function is copied before the call because closing may destroy
                           // this editor, and with it the member that would still be running.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("contactEditorSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [](const ContactForm& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, f.canSave()});
        // The problem is shown as a warning beside the buttons; whether Save is enabled is asked
        // of the form separately.
        if (const std::optional<QString> problem = f.problem()) {
            props.status = *problem;
            props.tone = SheetFooter::Tone::warning;
            props.statusSymbol = QStringLiteral("exclamationmark.circle");
        }
        return props;
    });
}

void ContactEditor::save() {
    const ContactForm& form = host_->form();
    // Both conditions are checked here and not left to the button, since save() is public and can
    // be called without it. A call that arrives while a save is running does nothing.
    if (saving_ || !form.canSave()) return;
    const Contact* stored = store_.contact(form.contact.id);
    // For a contact opened with terms of 30 days that the books now hold with 45, the two differ
    // and the user is asked. One that is gone from the books doesn't count as changed: it goes on
    // to commit(), which refuses it. A new contact has no original, so here it is enough that its
    // id is already in the books.
    const bool changedElsewhere = form.original ? stored && !(*stored == *form.original) : stored != nullptr;
    if (!changedElsewhere) {
        commit();
        return;
    }
    // Another writer (an agent, through the books file) changed the contact after the sheet
    // opened: the user is asked first, and saving then applies only the fields the user changed
    // to the contact as it is by then.
    QPointer<ContactEditor> self(this);
    // The answer may come after the sheet is gone. The guarded pointer is null by then, and the
    // confirmation does nothing.
    store_.setConfirmation(changedWhileEditing(BidiText::firstStrong(QString::fromStdString(form.contact.name)), [self] {
        if (self) self->commit();
    }));
}

// Runs either straight from save() or later from the confirmation, so it takes nothing from the
// earlier check and reads the books as they are now.
void ContactEditor::commit() {
    if (saving_) return;
    const ContactForm& form = host_->form();
    if (form.removedSinceOpened(store_.workspace())) {
        // Another writer removed it after the sheet opened: saving would bring it back.
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t save"),
                                     kelvo::tr("“%@” was removed while you were editing it",
                                               BidiText::firstStrong(QString::fromStdString(form.contact.name)))});
        return;
    }
    // The form gives the contact to store, worked out against the present books. When it gives
    // none, nothing is stored and the sheet stays open.
    const std::optional<Contact> contact = form.applied(store_.workspace());
    if (!contact) return;
    saving_ = true;
    // The qualified name is needed: inside this class a plain save would find the member function,
    // which takes no arguments, and not the one that stores a contact in a workspace.
    const bool saved = store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, *contact); });
    // Cleared before the sheet closes, because closing may destroy the editor and no member may be
    // touched after that. After a refusal it lets the user try again.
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
    // Starting from the stored contact matters to save(), which compares the books with the
    // contact as opened: an older copy would make it ask about changes made before the sheet
    // appeared. A contact the books don't hold opens with the copy the sheet brought.
    if (contact) {
        if (const Contact* stored = store.contact(contact->id)) contact = *stored;
    }
    // The editor is made without a parent, so the caller has to place it in a widget or delete it.
    return new ContactEditor(store, context, contact, parts, std::move(close));
}

} // namespace kelvo

#include "moc_ContactEditor.cpp"
