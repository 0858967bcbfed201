#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/store/EntryPanelParts.h"
#include "app/views/ledger/model/EntryDetailModel.h"
#include "core/base/Uuid.h"
#include "core/records/Journal.h"

class QScrollArea;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class Badge;
class JournalLinesTable;
class NoticeCard;
class SymbolButton;
class TextLabel;
class ViewContext;

/// One journal entry in full, beside its host's list or in its place: a bar that steps through
/// the list and closes the panel, the memo and amount, the entry's state note, its facts, its
/// journal lines, where it was opened from, its attachments and history, an optional bar that
/// opens it on the transactions screen, and the footer of the actions its state allows. The
/// state note, attachments, history and footer come from `EntryPanelParts`, built by the entry
/// editor's area. The panel changes nothing in the books; the host owns the selection.
///
/// The panel is built once for its frame (whether it replaces the list, whether it offers
/// "Open in Transactions") and shows each entry it is given in place: stepping through the list
/// or posting an entry changes its texts and moves its parts, it does not build them again.
class EntryDetail : public QWidget {
    Q_OBJECT
public:
    struct Props {
        JournalEntry entry;
        /// Where the entry stands in the host's list, which the panel steps through.
        EntryDetailModel::Position position;
        bool replacesList = false;
        std::optional<QString> origin;
        /// Offers "Open in Transactions".
        bool openInTransactions = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    /// `parts` outlive the panel (the program keeps them for its whole run).
    EntryDetail(AppStore& store, ViewContext& context, const EntryPanelParts& parts, QWidget* parent = nullptr);
    void setProps(Props props);

    /// Changes the host's selection: an entry id, or none to leave the entry.
    std::function<void(const std::optional<Uuid>&)> select;
    /// Opens the entry on the transactions screen.
    std::function<void()> openInTransactions;

    [[nodiscard]] SymbolButton* previousButton() const { return previous_; }
    [[nodiscard]] SymbolButton* nextButton() const { return next_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Facts;
    /// Builds the frame for `props_` and shows its entry.
    void build();
    /// Shows `props_`' entry in the frame; `anotherEntry` when it is not the entry shown
    /// before (its lines fold again and the body scrolls back to the top).
    void showEntry(bool anotherEntry);
    void showTitle();
    void showLines(bool anotherEntry);
    void showProvenance();
    void step(const std::optional<Uuid>& to);
    void openLedger(const JournalLine& line);
    /// Makes `make`'s part for the entry shown into `layout`; none when the part is empty.
    EntryPanelPart* addPart(const EntryPanelParts::Part& make, QWidget* parent, QLayout* layout);

    AppStore& store_;
    ViewContext& context_;
    const EntryPanelParts& parts_;
    Props props_;
    QVBoxLayout* layout_;
    // The frame and the parts that show the entry, children of `content_`, made by `build`.
    QWidget* content_ = nullptr;
    SymbolButton* previous_ = nullptr;
    SymbolButton* next_ = nullptr;
    TextLabel* number_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    TextLabel* memo_ = nullptr;
    TextLabel* amount_ = nullptr;
    TextLabel* subLine_ = nullptr;
    Facts* facts_ = nullptr;
    QVBoxLayout* factsColumn_ = nullptr;
    QWidget* provenance_ = nullptr;
    TextLabel* lineCount_ = nullptr;
    Badge* balance_ = nullptr;
    JournalLinesTable* lines_ = nullptr;
    NoticeCard* origin_ = nullptr;
    std::vector<EntryPanelPart*> entryParts_;
};

} // namespace kelvo
