#pragma once

#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/EntryPanelParts.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/ScreenBase.h"
#include "app/views/ledger/model/LedgerPage.h"

namespace kelvo {

class ASelect;
class AppStore;
class ClosedChip;
class DetailSplit;
class EntryDetail;
class HeaderButton;
class LedgerModel;
class LedgerNames;
class LedgerTable;
class ListPeriodPicker;
class SearchField;
class TextLabel;

/// The general ledger page: the posted lines of one account or of all accounts between two
/// days, with running balances, under a search; the selected entry's detail beside the table
/// or in its place. Everything the user chooses lives in the store's `LedgerState`, so other
/// screens open the ledger on an account, a month, a range or an entry, and the page comes back
/// as it was left. The model is rebuilt only when the books, the account, the dates or the
/// committed search change; names and posted dates are worked out once per state of the books.
class GeneralLedgerView : public ScreenBase {
    Q_OBJECT
public:
    GeneralLedgerView(AppStore& store, ViewContext& context, const EntryPanelParts& parts, QWidget* parent = nullptr);
    ~GeneralLedgerView() override;

    [[nodiscard]] LedgerTable* table() const { return table_; }
    [[nodiscard]] SearchField* searchField() const { return search_; }
    /// The model shown now.
    [[nodiscard]] const LedgerModel* model() const { return model_.get(); }
    /// Takes the search field's text: shown at once, committed after a pause (blank at once).
    void setFilter(const QString& text);

protected:
    void refresh() override;
    void onAppear() override;

private:
    void buildHeader();
    void buildFilterBar(QWidget* bar);
    void refreshBooks();
    void refreshBar();
    void refreshDetail(const JournalEntry* selected, bool replacesTable);
    void updateRoom();
    void clearFilter();
    void firstScroll();
    [[nodiscard]] QString originText() const;

    AppStore& store_;
    const EntryPanelParts& parts_;
    /// The text the search field shows while it runs ahead of the committed search.
    std::optional<QString> filterText_;
    QTimer applyQuery_;
    /// What the last state change held, to tell a new account or period.
    LedgerState last_;

    // Worked out once per state of the books.
    std::shared_ptr<const LedgerNames> names_;
    LedgerPage::PostedSpan span_;
    std::vector<const JournalEntry*> voided_;
    bool booksChanged_ = true;
    // The model and the inputs it was built for.
    /// Shared with the table, which paints it until it takes the next one; an edit of the books
    /// patches it in place through the table (`LedgerTable::editModel`).
    std::shared_ptr<LedgerModel> model_;
    std::optional<LedgerPage::Shown> modelInputs_;
    /// The journal the model was made from, shared with that state of the books: an edit
    /// patches the model by the entries that changed since.
    RecordList<JournalEntry> modelEntries_;
    /// The journal `span_` and `voided_` were worked out from.
    RecordList<JournalEntry> booksEntries_;
    bool builtOnce_ = false;
    bool scrolled_ = false;
    /// The row of a newly selected entry, brought into view after the next refresh.
    std::optional<std::string> revealID_;

    HeaderButton* export_ = nullptr;
    HeaderButton* journal_ = nullptr;
    ListPeriodPicker* period_ = nullptr;
    ASelect* account_ = nullptr;
    SearchField* search_ = nullptr;
    TextLabel* searchNote_ = nullptr;
    QWidget* spacer_ = nullptr;
    ClosedChip* closed_ = nullptr;
    LedgerTable* table_ = nullptr;
    DetailSplit* split_ = nullptr;
    QWidget* panelHost_ = nullptr;
    QWidget* aloneHost_ = nullptr;
    QPointer<EntryDetail> detail_;
};

} // namespace kelvo
