#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/store/ShellLayout.h"
#include "app/views/documents/model/DocumentGroups.h"
#include "app/views/kit/model/SelectOption.h"
#include "app/views/kit/model/SummaryBar.h"
#include "core/books/SharedBooks.h"

namespace kelvo {

/// The invoices or bills page's own view state: its tab, filters and search. Lives with the page.
struct DocumentsFilters {
    std::string tab = "Unpaid";
    /// "all", "main" (the business's own) or a brand id's text.
    std::string brand = "all";
    std::optional<Uuid> contact;
    std::string query;
    friend bool operator==(const DocumentsFilters&, const DocumentsFilters&) = default;
};

/// What the invoices and bills pages show around their list: the tabs, filters, summary bar,
/// empty state and width rules, as plain values.
namespace DocumentsPageModel {

/// The tab keys of the page, in order.
[[nodiscard]] std::vector<std::string_view> tabs(DocumentKind kind);
/// The text shown for a tab key.
[[nodiscard]] QString tabLabel(DocumentKind kind, std::string_view key);
/// The tab a key opens: "Draft" opens "Drafts"; any key that is no tab of the page stays as it
/// is (and lays out as "Unpaid").
[[nodiscard]] std::string openedTab(std::string_view key);

/// A search (trimmed of spaces and tabs) or a contact filter is in force; the brand is no filter.
[[nodiscard]] bool filtered(const DocumentsFilters& filters);
/// The brand filter's test of one document.
[[nodiscard]] bool showsBrand(const Workspace& books, const BusinessDocument& document, std::string_view brand);
/// Whether `document` is of the page kind and passes the brand and contact filters.
[[nodiscard]] bool passes(const Workspace& books, DocumentKind kind, const DocumentsFilters& filters,
                          const BusinessDocument& document);

/// The contact filter's options: "All customers" (or vendors), then every contact that has a
/// document of the page kind, by name.
[[nodiscard]] std::vector<SelectOption<std::optional<Uuid>>> contactOptions(const Workspace& books, DocumentKind kind);
/// The brand filter's options: all brands, the business, then each brand.
[[nodiscard]] std::vector<SelectOption<std::string>> brandOptions(const Workspace& books);
/// The active repeating-document templates of the kind, and the recurring button's title.
[[nodiscard]] int recurringCount(const Workspace& books, DocumentKind kind);
[[nodiscard]] QString recurringTitle(const Workspace& books, DocumentKind kind);
/// The title of the new-document button.
[[nodiscard]] QString newTitle(DocumentKind kind, std::string_view tab);
/// The search prompt (English key).
[[nodiscard]] const char* searchPrompt(DocumentKind kind);

/// The empty state in place of the list.
struct EmptyState {
    enum class Action { none, clearSearch, clearFilters, newQuote, newDocument };
    QString symbol;
    QString title; ///< English key, or the translated no-results line
    std::optional<QString> message;
    Action action = Action::none;
    QString actionTitle;  ///< English key
    QString actionSymbol;
    bool primary = false;
    bool noResults = false; ///< the no-results state of a search (title translated already)
};
[[nodiscard]] EmptyState emptyState(const Workspace& books, DocumentKind kind, const DocumentsFilters& filters);

/// The summary bar of the tab for the documents shown (`documents`, after every filter, pointing
/// into `books`); on the unpaid layout its open, overdue, due-soon and draft rows are those of
/// the groups shown. `paidLast30Days` is the money received on `documents` in the 30 days up to
/// `today` where the caller keeps it (`DocumentsList::paidLast30Days`); worked out here without.
struct Summary {
    std::vector<SummaryFigure> figures;
    QString trailing;
};
[[nodiscard]] Summary summary(const Workspace& books, DocumentKind kind, std::string_view tab,
                              std::span<const BusinessDocument* const> documents,
                              std::span<const DocumentGroup> groups, LocalDate today,
                              std::optional<Decimal> paidLast30Days = std::nullopt);
/// The payments on `documents` dated in the `days` days up to `today`, in the reporting
/// currency at each payment's own rate (refunds lower it).
[[nodiscard]] Decimal paidRecently(const Workspace& books, std::span<const BusinessDocument* const> documents,
                                   LocalDate today, std::int64_t days);

/// The panel takes the list's place: a selection and a page below 960 wide.
[[nodiscard]] bool panelReplacesList(double width, bool selected);
/// The width the list has beside the panel.
[[nodiscard]] double listWidth(double width, bool selected);
/// The room the page asks of the window: 560, 960 wished while a document is selected.
[[nodiscard]] PageRoom room(bool selected);

} // namespace DocumentsPageModel

/// The list of the invoices or bills page, made once per state of the books, day, tab, brand and
/// contact filter, and narrowed by the search without sorting again: a keystroke in the search
/// walks the rows once and matches each document once. After an edit of the documents alone
/// the documents passing the filters follow the documents edited, and the unpaid and drafts
/// layouts take their rows from the books' kept unpaid lists, so an edit costs the rows listed.
class DocumentsList {
public:
    explicit DocumentsList(DocumentKind kind) : kind_(kind) {}

    /// Brings the list up to date for the books, the day and the filters; work is done only for
    /// what changed.
    void update(const SharedBooks& books, LocalDate today, const DocumentsFilters& filters);

    /// The groups shown, in order.
    [[nodiscard]] const std::vector<DocumentGroup>& groups() const noexcept { return query_.empty() ? base_ : shown_; }
    /// The documents shown (after every filter), in the books' order.
    [[nodiscard]] const std::vector<const BusinessDocument*>& documents() const noexcept {
        return query_.empty() ? filtered_ : matching_;
    }
    /// The panel's order of document ids, worked out when first asked after an update.
    [[nodiscard]] const std::vector<Uuid>& order() const;
    /// The money received on `documents()` in the 30 days up to the day, in the reporting
    /// currency, kept with them and following the documents edited; none while searching.
    [[nodiscard]] std::optional<Decimal> paidLast30Days() const;
    /// How many times the groups were built (sorted) from the books, for tests and benchmarks.
    [[nodiscard]] int builds() const noexcept { return builds_; }

private:
    /// The folded texts a search of `document` looks in.
    [[nodiscard]] std::string haystackOf(const BusinessDocument& document) const;
    /// Brings the documents passing `base` from those of the state before (`changed` says where
    /// the two differ; all of `books`' documents when it had none) to those of `books`, judging
    /// only the documents edited.
    void refilter(const DocumentGroups::ChangedStretch& changed, const Workspace& books, const DocumentsFilters& base,
                  LocalDate today);

    DocumentKind kind_;
    // What the base groups were built from: the books (held, so the pointers below stay valid),
    // the day (none before the first update) and the filters.
    std::optional<LocalDate> today_;
    std::optional<DocumentsFilters> baseFilters_;
    std::string query_;
    bool hasQuery_ = false;
    SharedBooks books_;
    /// The documents passing the filters but the search, in the books' order, and their places
    /// in the books' documents.
    std::vector<const BusinessDocument*> filtered_;
    std::vector<std::size_t> positions_;
    Decimal paidLast30Days_;
    std::vector<DocumentGroup> base_;
    /// The groups and documents a search keeps; empty without a search.
    std::vector<DocumentGroup> shown_;
    std::vector<const BusinessDocument*> matching_;
    mutable std::optional<std::vector<Uuid>> order_;
    /// The contacts' names, made at the first search after the contacts change.
    std::unordered_map<Uuid, std::string> names_;
    /// Each filtered document's folded texts, made at the first search that reaches it and
    /// dropped when it is edited or the rest of the books change.
    std::unordered_map<Uuid, std::string> haystacks_;
    int builds_ = 0;
};

} // namespace kelvo
