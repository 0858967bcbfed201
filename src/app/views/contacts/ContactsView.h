#pragma once

#include <QPointer>

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "app/views/contacts/ContactPanel.h"
#include "app/views/contacts/model/ContactsPage.h"
#include "app/views/kit/ScreenBase.h"

namespace kelvo {

class ActionEmptyState;
class AppStore;
class ContactListView;
class DetailSplit;
class FilterChip;
class HeaderButton;
class ListSummaryBar;
class NoResultsState;
class SearchField;
class Tabs;

/// The contacts page: the business's customers and vendors with what each owes and is owed, in
/// a customers and a vendors section, under four tabs, a search, an open-balance filter and a
/// summary bar of the totals; the selected contact's panel beside the list. The page changes
/// nothing in the books itself. Its tab, search, filter and selection are its own and start
/// afresh with each page (but for the selection it is opened with). The contacts' summaries are
/// worked out in one walk of the books per state of the books and day, so a tab, a keystroke
/// or the filter walks no document or entry again.
class ContactsView : public ScreenBase {
    Q_OBJECT
public:
    ContactsView(AppStore& store, ViewContext& context, std::optional<Uuid> selected, QWidget* parent = nullptr);
    ~ContactsView() override;

    [[nodiscard]] const ContactsFilters& filters() const noexcept { return filters_; }
    [[nodiscard]] const std::optional<Uuid>& selectedID() const noexcept { return selectedID_; }
    [[nodiscard]] const ContactsPage::List& list() const noexcept { return list_; }
    [[nodiscard]] ContactListView* listView() const { return listView_; }
    [[nodiscard]] ContactPanel* panel() const { return panel_; }

    /// Selects a contact; none closes the panel.
    void select(std::optional<Uuid> id);
    void setTab(const std::string& tab);
    void setQuery(const std::string& query);
    void setOpenOnly(bool on);

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildSearchRow(QWidget* row);
    void refreshPanel();
    void askForRoom();

    AppStore& store_;
    ContactsFilters filters_;
    std::optional<Uuid> selectedID_;
    // The summaries of the books' contacts, worked out again when the books or today change.
    bool booksChanged_ = true;
    std::uint64_t generation_ = 0;
    ContactSummaries summaries_;
    ContactsPage::List list_;
    std::optional<std::unordered_set<Uuid>> shownBefore_;

    Tabs* tabs_ = nullptr;
    HeaderButton* newContact_ = nullptr;
    SearchField* search_ = nullptr;
    QWidget* searchHolder_ = nullptr; ///< the search field's box, sized to its prompt
    FilterChip* openOnly_ = nullptr;
    ListSummaryBar* summary_ = nullptr;
    QWidget* listHost_ = nullptr;
    ContactListView* listView_ = nullptr;
    NoResultsState* noResults_ = nullptr;
    ActionEmptyState* empty_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QPointer<ContactPanel> panel_;
};

} // namespace kelvo
