#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EditorSheet.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/HoldsEdits.h"
#include "app/views/contacts/model/ContactForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet that adds a contact to the books or edits one: name, kind, contact details,
/// payment terms, tax id, the paper of the contact's documents and, for a stored contact, the
/// archived flag. Its controls are made once and follow the form through its host; only Save
/// sends the form through the store, as one undoable step, and closes the sheet. A save applies
/// the fields the user changed to the contact as it is in the books then; a contact another
/// writer changed while the sheet was open is saved over only after asking, and one removed
/// meanwhile is not made again. A refusal keeps everything as typed.
class ContactEditor : public QWidget, public HoldsEdits {
    Q_OBJECT
public:
    /// For `contact` (none: a new customer). `parts` give the look of the contact's documents.
    ContactEditor(AppStore& store, ViewContext& context, const std::optional<Contact>& contact,
                  DocumentPaperParts parts, std::function<void()> close, QWidget* parent = nullptr);

    [[nodiscard]] const ContactForm& form() const { return host_->form(); }
    /// Sends the contact as typed through the store (asking first when another writer changed
    /// it meanwhile); closes the sheet when the books took it. Nothing while Save is disabled.
    void save();
    /// True once the form differs from what it held as it opened, where Escape asks before
    /// throwing the typing away.
    [[nodiscard]] bool holdsEdits() const override { return host_->isDirty(); }

private:
    QWidget* buildForm();
    QWidget* buildPaper(QWidget* parent);
    SheetFooter* buildFooter();
    /// Applies the form to the contact as the books hold it now and stores it.
    void commit();

    AppStore& store_;
    ViewContext& context_;
    DocumentPaperParts parts_;
    std::function<void()> close_;
    FormHost<ContactForm>* host_;
    bool saving_ = false;
    /// Counts the changes of the books while the sheet is open, so the paper's options are made
    /// again only when the books or the choice changed.
    int booksChanges_ = 0;
    SheetFooter* footer_ = nullptr;
};

/// The contact editor a sheet asks for; none for any other sheet.
[[nodiscard]] QWidget* makeContactEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                         const DocumentPaperParts& parts, std::function<void()> close);

} // namespace kelvo
