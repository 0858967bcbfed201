#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/store/EntryPanelParts.h"
#include "app/views/ledger/model/EntryDetailModel.h"
#include "core/base/Uuid.h"
#include "core/records/Journal.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SymbolButton;
class ViewContext;

/// One journal entry in full, beside its host's list or in its place: a bar that steps through
/// the list and closes the panel, the memo and amount, the entry's state note, its facts, its
/// journal lines, where it was opened from, its attachments and history, an optional bar that
/// opens it on the transactions screen, and the footer of the actions its state allows. The
/// state note, attachments, history and footer come from `EntryPanelParts`, built by the entry
/// editor's area. The panel changes nothing in the books; the host owns the selection.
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
    void rebuild();
    void step(const std::optional<Uuid>& to);
    QWidget* titleBlock(QWidget* parent);
    QWidget* linesSection(QWidget* parent);
    QWidget* provenance(QWidget* parent);
    void openLedger(const JournalLine& line);

    AppStore& store_;
    ViewContext& context_;
    const EntryPanelParts& parts_;
    Props props_;
    bool built_ = false;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    SymbolButton* previous_ = nullptr;
    SymbolButton* next_ = nullptr;
};

} // namespace kelvo
