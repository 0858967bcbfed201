#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EditorSheet.h"
#include "app/views/contacts/model/ContactForm.h"

namespace kelvo {

class AppStore;
class ASegmented;
class ASelect;
class GrowingTextField;
class OptionalCurrencyPicker;
class SheetScaffold;
class StyledButton;
class TextField;
class TextLabel;
class Toggle;
class ViewContext;
class Glyph;

/// The sheet that adds a contact to the books or edits one: name, kind, contact details,
/// payment terms, tax id, the paper of the contact's documents and, for a stored contact, the
/// archived flag. It edits a copy; only Save sends it through the store, as one undoable step,
/// and closes the sheet. A refusal keeps everything as typed; a contact another writer changed
/// while the sheet was open is not overwritten without asking.
class ContactEditor : public QWidget {
    Q_OBJECT
public:
    /// For `contact` (none: a new customer). `parts` give the look of the contact's documents.
    ContactEditor(AppStore& store, ViewContext& context, const std::optional<Contact>& contact,
                  DocumentPaperParts parts, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const ContactForm& form() const { return form_; }
    /// Sends the contact as typed through the store (asking first when another writer changed
    /// it meanwhile); closes the sheet when the books took it. Nothing while Save is disabled.
    void save();

private:
    QWidget* buildForm();
    QWidget* buildPaper(QWidget* parent);
    QWidget* buildFooter();
    void commit(const Contact& contact);
    // Shows the form's state: title, Save, the paper panel.
    void refresh();

    AppStore& store_;
    ViewContext& context_;
    DocumentPaperParts parts_;
    std::function<void()> close_;
    ContactForm form_;
    /// The contact as the books held it when the sheet opened (none for a new one).
    std::optional<Contact> opened_;
    bool saving_ = false;

    SheetScaffold* scaffold_ = nullptr;
    TextField* name_ = nullptr;
    ASegmented* kind_ = nullptr;
    TextField* email_ = nullptr;
    TextField* phone_ = nullptr;
    GrowingTextField* address_ = nullptr;
    TextField* person_ = nullptr;
    TextField* terms_ = nullptr;
    // The word after the terms field, in the form of the days typed.
    TextLabel* termsUnit_ = nullptr;
    TextField* taxID_ = nullptr;
    ASelect* language_ = nullptr;
    OptionalCurrencyPicker* currency_ = nullptr;
    Glyph* info_ = nullptr;
    TextLabel* sample_ = nullptr;
    Toggle* archived_ = nullptr;
    StyledButton* saveButton_ = nullptr;
};

/// The contact editor a sheet asks for; none for any other sheet.
[[nodiscard]] QWidget* makeContactEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         const DocumentPaperParts& parts, std::function<void()> close);

} // namespace kelvo
