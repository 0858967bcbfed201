#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

#include "app/store/DocumentPaperParts.h"
#include "app/store/EditorSheet.h"
#include "app/views/kit/model/OptionList.h"
#include "core/base/RecordList.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"
#include "app/views/documents/model/EditorForm.h"

class QLabel;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class ASelect;
class ADateField;
class DocumentRateLine;
class HeaderButton;
class LineCard;
class PaperStripView;
class PlanSectionView;
class SheetScaffold;
class StyledButton;
class TextButton;
class TextField;
class TextLabel;
class ViewContext;

/// The editor sheet of an invoice, bill, quote or credit note: the header fields, the line
/// cards, the totals, the payment plan and the note, and the footer that saves. It holds the
/// document as typed (`EditorForm`) and changes the books only when it saves, through the
/// store's one edit path, as one undoable step; a refused save keeps the sheet open with all
/// that was typed. Its controls are made once and take new props on every change, so typing
/// in a long invoice re-lays nothing out but what changed. The store outlives it.
class DocumentEditor : public QWidget {
    Q_OBJECT
public:
    DocumentEditor(AppStore& store, ViewContext& context, DocumentPaperParts parts, DocumentKind kind,
                   const std::optional<BusinessDocument>& document, const std::optional<Uuid>& contactID,
                   LocalDate today, std::function<void()> close, QWidget* parent = nullptr);
    ~DocumentEditor() override;

    [[nodiscard]] const EditorForm& form() const noexcept { return form_; }
    /// Changes the form and shows the change (as the controls do).
    void edit(const std::function<void(EditorForm&)>& change);
    /// Saves as the footer's button of `action` does.
    void save(int action);
    /// Opens the draft preview of the document as typed.
    void openPreview();
    /// The card of the line `id`; none when it has none.
    [[nodiscard]] LineCard* card(const Uuid& id) const;

private:
    void build();
    QWidget* buildFields();
    QWidget* buildLines();
    QWidget* buildBottom();
    QWidget* buildFooter();
    void refresh();
    void syncCards(const EditorDerived& derived);
    void commit(const BusinessDocument& document, bool issued, bool issue);

    AppStore& store_;
    ViewContext& context_;
    DocumentPaperParts parts_;
    LocalDate today_;
    std::function<void()> close_;
    EditorForm form_;
    bool saving_ = false;

    // The option lists of the line cards, made again only when the books' accounts or tax
    // codes change.
    RecordList<Account> accountsSeen_;
    RecordList<TaxCode> taxesSeen_;
    std::vector<AnyOption> accounts_;
    std::vector<AnyOption> taxes_;
    std::map<Uuid, std::vector<AnyOption>> ownAccounts_;
    int optionsRevision_ = 0;

    SheetScaffold* scaffold_ = nullptr;
    QWidget* notice_ = nullptr;
    TextLabel* noticeTitle_ = nullptr;
    TextLabel* noticeBody_ = nullptr;
    QWidget* noticeSymbol_ = nullptr;
    TextButton* noticeCredit_ = nullptr;
    ASelect* contact_ = nullptr;
    QWidget* numberDisplay_ = nullptr;
    QWidget* numberInput_ = nullptr;
    QLabel* numberCaption_ = nullptr;
    TextButton* numberEdit_ = nullptr;
    TextButton* numberAutomatic_ = nullptr;
    TextField* number_ = nullptr;
    TextLabel* numberTaken_ = nullptr;
    QWidget* numberColumn_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    ADateField* issueDate_ = nullptr;
    QWidget* dueColumn_ = nullptr;
    QLabel* dueLabel_ = nullptr;
    QWidget* dueMenu_ = nullptr;
    TextLabel* dueMenuLabel_ = nullptr;
    TextLabel* dueCaption_ = nullptr;
    ADateField* dueDate_ = nullptr;
    QWidget* brandRow_ = nullptr;
    QWidget* brandField_ = nullptr;
    ASelect* brand_ = nullptr;
    TextField* reference_ = nullptr;
    TextField* reason_ = nullptr;
    PaperStripView* paper_ = nullptr;
    QWidget* billRow_ = nullptr;
    std::vector<TextButton*> chips_;
    ASelect* billCurrency_ = nullptr;
    DocumentRateLine* billRate_ = nullptr;
    QWidget* linesHeader_ = nullptr;
    QWidget* cards_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    std::map<Uuid, LineCard*> cardByID_;
    TextButton* addLine_ = nullptr;
    TextButton* addDiscount_ = nullptr;
    QLabel* discountHint_ = nullptr;
    QWidget* totals_ = nullptr;
    QVBoxLayout* totalsLayout_ = nullptr;
    PlanSectionView* plan_ = nullptr;
    QWidget* noteRow_ = nullptr;
    TextField* note_ = nullptr;
    QLabel* summary_ = nullptr;
    TextButton* preview_ = nullptr;
    std::vector<StyledButton*> saveButtons_;
    std::vector<int> saveActions_;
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
