#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/EntryPanelParts.h"
#include "app/store/Screen.h"
#include "app/views/kit/ScreenBase.h"
#include "app/views/ledger/model/TransactionsList.h"
#include "app/views/ledger/model/TransactionsSummary.h"
#include "core/base/RecordList.h"
#include "core/books/SimpleTransaction.h"
#include "core/records/Contact.h"

namespace kelvo {

class ASelect;
class AccountIndex;
class AppStore;
class ClosedChip;
class DetailSplit;
class EntryDetail;
class FilterChip;
class LedgerNames;
class LinkButton;
class ListPeriodPicker;
class ListSummaryBar;
class NewTransactionButton;
class NoResultsState;
class NoticeCard;
class SearchField;
class Tabs;
class TextLabel;
class TransactionListView;
class ActionEmptyState;

/// The transactions page, shown for the transactions screen on its "All" tab and for the
/// journal screen on "Journals": the entries of a period (every date while searching), newest
/// first and grouped by week, under four tabs and a filter bar, with a summary bar and the
/// selected entry's detail beside the list or in its place. Its filters live with the page and
/// start afresh on each visit, except "Show voided", kept in the preferences; the selection is
/// the store's. The list of the period is sorted once per state of its inputs, and the tabs and
/// the search filter that sorted list.
class TransactionsView : public ScreenBase {
    Q_OBJECT
public:
    TransactionsView(AppStore& store, ViewContext& context, const EntryPanelParts& parts, std::string_view initialTab,
                     std::string query, QWidget* parent = nullptr);
    ~TransactionsView() override;

    [[nodiscard]] const TransactionsList::Filters& filters() const { return filters_; }
    /// The entries listed now, in list order.
    [[nodiscard]] const std::vector<TransactionsList::Entry>& listed() const { return shown_; }
    [[nodiscard]] TransactionListView* list() const { return list_; }
    [[nodiscard]] SearchField* searchField() const { return search_; }
    /// Changes the page's filters as the filter bar and the tabs do.
    void setFilters(TransactionsList::Filters filters);
    /// Starts a new entry of `kind`: remembers the kind and opens the entry editor for it.
    void startNewEntry(TransactionKind kind);

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildFilterBar(QWidget* bar);
    void refreshBar(const ListPeriod::BooksDates& dates);
    void refreshDetail(const JournalEntry* selected, bool replacesList, double panelWidth);
    /// Brings the listed entries and their weeks to the books' state; whether the ids listed
    /// changed (an entry edited in its place keeps them).
    bool refreshListed(const std::optional<EntryChanges>& baseChanges, int weekStart);
    /// Where the listed entries hold the entry with `id`; none when they do not.
    [[nodiscard]] std::optional<std::size_t> listedPlace(const Uuid& id) const;
    void showEntryPeriod(const std::optional<Uuid>& id);
    void updateRoom();
    void refreshBooks();
    void setShowVoided(bool on);

    AppStore& store_;
    /// The screen the page was built for: transactions, or the journal.
    Screen screen_;
    const EntryPanelParts& parts_;
    TransactionsList::Filters filters_;
    std::optional<TransactionsList::Origin> origin_;
    std::optional<Uuid> lastSelected_;

    // Worked out once per state of the books.
    bool booksChanged_ = true;
    /// Kept while the accounts are the same records, so the week figures made with it stay.
    std::shared_ptr<const AccountIndex> index_;
    RecordList<Account> indexedAccounts_;
    /// Kept while the accounts and contacts are the same records, so a search's list stays.
    std::shared_ptr<const LedgerNames> names_;
    RecordList<Contact> namedContacts_;
    /// The void entries with a note among `countedEntries_`, followed across edits.
    int voidedWithNotes_ = 0;
    RecordList<JournalEntry> countedEntries_;
    // The base list in list order, and what it was made from.
    struct BaseKey {
        RecordList<JournalEntry> entries;
        std::optional<DateRange> dates;
        std::optional<Uuid> accountID;
        bool showVoided = false;
        bool searching = false;
        std::optional<LocalDate> opening;
    };
    std::optional<BaseKey> baseKey_;
    std::vector<TransactionsList::Entry> base_;
    // The listed entries in list order and by week, and what made them of the base list: an
    // edit the base list follows is followed by them while these stay.
    struct ShownKey {
        std::string tab;
        std::string query;
        std::shared_ptr<const AccountIndex> index;
        std::shared_ptr<const LedgerNames> names;
        int weekStart = 2;
        friend bool operator==(const ShownKey&, const ShownKey&) = default;
    };
    std::optional<ShownKey> shownKey_;
    std::vector<TransactionsList::Entry> shown_;
    std::vector<TransactionsList::SharedWeek> weeks_;
    // The weeks last listed with their sums and headings, newest first: the same week value,
    // with the same index, tab kind, currency and formats, keeps them.
    struct WeekFigures {
        TransactionsList::SharedWeek week;
        TransactionsSummary::Sums sums;
        TransactionsSummary::WeekHeader header;
    };
    struct WeeksKey {
        std::shared_ptr<const AccountIndex> index;
        bool journals = false;
        CurrencyCode reporting;
        // The number and text formats the headings were written in.
        std::string locale;
        bool fixedNumberStyle = false;
        std::string language;
        friend bool operator==(const WeeksKey&, const WeeksKey&) = default;
    };
    std::optional<WeeksKey> weeksKey_;
    std::vector<WeekFigures> weekFigures_;
    bool listedOnce_ = false;

    Tabs* tabs_ = nullptr;
    NewTransactionButton* newTransaction_ = nullptr;
    ListPeriodPicker* period_ = nullptr;
    ASelect* account_ = nullptr;
    SearchField* search_ = nullptr;
    TextLabel* searchNote_ = nullptr;
    QWidget* spacer_ = nullptr;
    FilterChip* voided_ = nullptr;
    ClosedChip* closed_ = nullptr;
    TextLabel* originNote_ = nullptr;
    ListSummaryBar* summary_ = nullptr;
    QWidget* listColumn_ = nullptr;
    QWidget* noticeBox_ = nullptr;
    NoticeCard* notice_ = nullptr;
    TransactionListView* list_ = nullptr;
    QWidget* footer_ = nullptr;
    TextLabel* footerText_ = nullptr;
    ActionEmptyState* empty_ = nullptr;
    NoResultsState* noResults_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QPointer<EntryDetail> detail_;
};

} // namespace kelvo
