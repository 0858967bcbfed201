#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EditorSheet.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/HoldsEdits.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/model/OptionList.h"
#include "core/base/RecordList.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"
#include "app/views/documents/model/EditorForm.h"

class QLayout;

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The editor sheet of an invoice, bill, quote or credit note: the header fields, the line
/// cards, the totals, the payment plan and the note, and the footer that saves. The document as
/// typed (`EditorForm`) lives in the sheet's form host; each control is made once and follows
/// the form through the host, and the books change only when it saves, through the store's one
/// edit path, as one undoable step; a refused save keeps the sheet open with all that was typed.
/// The store outlives it.
class DocumentEditor : public QWidget, public HoldsEdits {
    Q_OBJECT
public:
    DocumentEditor(AppStore& store, ViewContext& context, DocumentPaperParts parts, DocumentKind kind,
                   const std::optional<BusinessDocument>& document, const std::optional<Uuid>& contactID,
                   LocalDate today, std::function<void()> close, QWidget* parent = nullptr);
    ~DocumentEditor() override;

    [[nodiscard]] const EditorForm& form() const noexcept { return host_->form(); }
    /// Changes the form as the controls do; the sheet shows it on the next turn of the event loop.
    void edit(const std::function<void(EditorForm&)>& change);
    /// Saves as the footer's button of `action` does.
    void save(int action);
    /// Opens the draft preview of the document as typed.
    void openPreview();
    /// The card of the line `id`; none when it has none.
    [[nodiscard]] LineCard* card(const Uuid& id) const;
    /// True once what the form would save differs from what it held as it opened (a line typed,
    /// a customer chosen), where Escape asks before throwing it away.
    [[nodiscard]] bool holdsEdits() const override;

private:
    QWidget* buildNotice(QWidget* parent);
    QLayout* buildFirstRow(QWidget* parent);
    QWidget* buildSecondRow(QWidget* parent);
    QWidget* buildBillRow(QWidget* parent);
    QWidget* buildLines();
    QWidget* buildBottom();
    QWidget* buildPlan(QWidget* parent);
    SheetFooter* buildFooter();
    /// The option lists of the line cards, made again only when the books' accounts or tax
    /// codes change.
    void refreshOptions();
    [[nodiscard]] LineCard::Props cardProps(const EditorLine& line, std::size_t number);
    void commit(const BusinessDocument& document, bool issued, bool issue, const std::optional<std::string>& named);

    AppStore& store_;
    ViewContext& context_;
    DocumentPaperParts parts_;
    LocalDate today_;
    std::function<void()> close_;
    FormHost<EditorForm>* host_;
    /// The document the form built as it opened: a stored document is saved again only once
    /// what the form builds differs (a price the field regrouped is no change).
    std::optional<BusinessDocument> openedBuilt_;
    /// What the form derives over the books, worked out once per refresh before any control
    /// reads it.
    EditorDerived derived_;
    bool saving_ = false;

    RecordList<Account> accountsSeen_;
    RecordList<TaxCode> taxesSeen_;
    std::vector<AnyOption> accounts_;
    std::vector<AnyOption> taxes_;
    std::map<Uuid, std::vector<AnyOption>> ownAccounts_;
    int optionsRevision_ = 0;

    KeyedWidgets<Uuid, LineCard> cards_;
    SheetFooter* footer_ = nullptr;
};

/// The document editor a sheet asks for: a new document of the sheet's kind (for its contact),
/// a stored one, a prepared quote or a credit note (the route's document); none for any other
/// sheet.
[[nodiscard]] QWidget* makeDocumentEditor(const EditorSheet& sheet, const std::optional<BusinessDocument>& document,
                                          LocalDate today, AppStore& store, ViewContext& context,
                                          const DocumentPaperParts& parts, std::function<void()> close);

/// A new quote, not stored: the next quote number for `today`, dated today and valid for 30
/// days, in the reporting currency at rate 1, without lines.
[[nodiscard]] BusinessDocument newQuote(const Workspace& books, LocalDate today);

} // namespace kelvo
