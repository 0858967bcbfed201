#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/store/DocumentPaperParts.h"
#include "app/views/documents/model/PanelModel.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// The detail panel of one document: header with previous, next and close, the title block,
/// the notice, the preview card, the facts, the payment plan, the lines, the payments and
/// credits, the activity, the journal entry and the attachments, and the footer of actions.
/// Everything it shows is worked out again from the store's books and day whenever they
/// change; its only state is whether all lines and the journal entry's lines are unfolded,
/// which starts afresh with each panel (the page makes a new panel for another document).
/// The store outlives it.
class DocumentPanel : public QWidget {
    Q_OBJECT
public:
    struct Props {
        /// The list's document ids in display order (previous and next).
        std::vector<Uuid> order;
        /// The panel stands in place of the list and offers the way back.
        bool replacesList = false;
    };
    DocumentPanel(AppStore& store, ViewContext& context, DocumentPaperParts parts, const Uuid& documentID,
                  QWidget* parent = nullptr);

    void setProps(Props props);
    [[nodiscard]] const Uuid& documentID() const noexcept { return documentID_; }

    /// Asks the page to show another document.
    std::function<void(const Uuid&)> select;
    /// Asks the page to close the panel.
    std::function<void()> close;

    /// Runs one action of the footer, as its button or menu item does.
    void run(PanelAction action);
    /// Asks before removing the payment `paymentID`.
    void askRemovePayment(const Uuid& paymentID);
    /// Opens the printed pages of the whole document, as the preview card does; nothing for a
    /// document that has no such card (bills, vendor credits).
    void openPreview();

    [[nodiscard]] QSize sizeHint() const override { return QSize(400, 600); }

private:
    void rebuild();
    [[nodiscard]] const BusinessDocument* document() const;
    [[nodiscard]] PanelInputs inputs() const;
    QWidget* buildHeader(const BusinessDocument& document);
    QWidget* buildTitle(const BusinessDocument& document);
    QWidget* buildFacts(const BusinessDocument& document);
    QWidget* buildPlan(const BusinessDocument& document);
    QWidget* buildLines(const BusinessDocument& document);
    QWidget* buildPayments(const BusinessDocument& document);
    QWidget* buildActivity(const BusinessDocument& document);
    QWidget* buildJournal(const BusinessDocument& document);
    QWidget* buildFooter(const BusinessDocument& document);
    void issue(const BusinessDocument& document);

    AppStore& store_;
    ViewContext& context_;
    DocumentPaperParts parts_;
    Uuid documentID_;
    Props props_;
    bool showsAllLines_ = false;
    bool showsJournal_ = false;
    bool rebuildQueued_ = false;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
};

} // namespace kelvo
