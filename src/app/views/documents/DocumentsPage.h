#pragma once

#include <QPointer>

#include <optional>
#include <string>

#include "app/store/DocumentPaperParts.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/documents/model/DocumentRows.h"
#include "app/views/documents/model/DocumentsPageModel.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class ActionEmptyState;
class AppStore;
class ASelect;
class DetailSplit;
class DocumentListView;
class DocumentPanel;
class HeaderButton;
class ListSummaryBar;
class SearchField;
class Tabs;

/// The Invoices page (invoices, quotes and their credit notes) or the Bills page: tabs and the
/// new-document button in the header, the filter bar, the summary bar and the documents grouped
/// by what is due, with the selected document's panel beside the list or in its place. Its
/// tab, filters, search and selection are the page's own and start afresh with each page.
class DocumentsPage : public ScreenBase {
    Q_OBJECT
public:
    DocumentsPage(AppStore& store, ViewContext& context, DocumentKind kind, const std::string& tab,
                  std::optional<Uuid> selected, DocumentPaperParts parts, QWidget* parent = nullptr);
    ~DocumentsPage() override;

    [[nodiscard]] DocumentKind kind() const noexcept { return kind_; }
    [[nodiscard]] const DocumentsFilters& filters() const noexcept { return filters_; }
    [[nodiscard]] const std::optional<Uuid>& selectedID() const noexcept { return selectedID_; }
    [[nodiscard]] DocumentListView* list() const { return list_; }
    [[nodiscard]] DocumentPanel* panel() const { return panel_; }
    [[nodiscard]] const DocumentsList& documents() const noexcept { return model_; }

    /// Selects a document (and one of its rows); none clears the selection.
    void select(std::optional<Uuid> id, std::optional<std::string> row = std::nullopt);
    void setTab(const std::string& tab);
    void setQuery(const std::string& query);
    void setContactFilter(std::optional<Uuid> contact);
    void setBrandFilter(std::string brand);

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildFilterBar(QWidget* bar);
    void refreshPanel(bool replacesList);
    void runEmptyAction();
    [[nodiscard]] RowInputs rowInputs() const;

    AppStore& store_;
    DocumentKind kind_;
    DocumentPaperParts parts_;
    DocumentsFilters filters_;
    std::optional<Uuid> selectedID_;
    // While the document handed over is looked for on the tabs (none once it was): how many
    // tabs besides the one asked for were tried.
    std::optional<int> handedTabs_;
    std::optional<std::string> selectedRow_;
    DocumentsList model_;
    DocumentsPageModel::EmptyState empty_;

    Tabs* tabs_ = nullptr;
    HeaderButton* recurringHeader_ = nullptr;
    HeaderButton* newButton_ = nullptr;
    QWidget* bar_ = nullptr;
    ASelect* brandSelect_ = nullptr;
    SearchField* search_ = nullptr;
    ASelect* contactSelect_ = nullptr;
    QWidget* barSpacer_ = nullptr;
    HeaderButton* recurringBar_ = nullptr;
    ListSummaryBar* summary_ = nullptr;
    DocumentListView* list_ = nullptr;
    ActionEmptyState* emptyState_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* listHost_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QWidget* below_ = nullptr;
    QPointer<DocumentPanel> panel_;
};

} // namespace kelvo
