#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "app/store/EditorSheet.h"
#include "app/store/Screen.h"
#include "app/l10n/AppLanguage.h"
#include "core/books/SharedBooks.h"

namespace kelvo {

class HelpLibrary;

/// What running a palette row does to the store, as a value: the records to focus, then the
/// screen, then the editor sheet, then the command. Built with the list; applied when the row
/// runs (the palette has closed by then).
struct PaletteAction {
    enum class Command : std::uint8_t {
        none,
        openChat,
        askAgent,
        createDueDrafts,
        businessProfile,
        importStatement,
        importTrades,
        backUp,
        openHelp,
        exportCopy,
        toggleSidebar,
    };
    Command command = Command::none;
    std::optional<Uuid> focusRecordID;
    std::optional<Uuid> focusDocumentID;
    std::optional<Uuid> ledgerAccountID;
    std::optional<Uuid> selectedEntryID;
    std::optional<Screen> screen;
    std::optional<EditorSheet> sheet;
    /// The help topic to open (`openHelp`; none: the help pages without a topic).
    std::optional<std::string> helpTopic;
    /// The question as typed (`askAgent`).
    QString question;
};

/// One row of the command palette.
struct PaletteCommand {
    /// Unique within one list: an action's fixed id, or a prefix and a case name or record id.
    std::string id;
    /// The English section name ("Recent", "Actions", "Go to", "Help", "Investments",
    /// "Accounts & contacts", "Invoices & bills", "Entries").
    std::string_view section;
    QString symbol;
    /// Translated.
    QString title;
    QString detail;
    /// A key combination shown at the row's end; display only.
    QString shortcut;
    PaletteAction action;
};

/// What the palette reads besides its query.
struct PaletteInputs {
    Screen screen = Screen::overview;
    std::vector<Screen> backStack;
    bool sidebarCollapsed = false;
    LocalDate today;
    /// The interface language: the help search's language.
    AppLanguage language = AppLanguage::en;
};

/// What the palette derives from one state of the books once and reuses for every query on it:
/// account balances from one ledger pass, contact names by id, and the lower-cased texts each
/// section searches. Made for one state of the books, which it holds, and one day; `matches`
/// asks for the parts it needs the first time it needs them.
class PaletteBooks {
public:
    PaletteBooks(SharedBooks books, LocalDate today);
    ~PaletteBooks();
    PaletteBooks(const PaletteBooks&) = delete;
    PaletteBooks& operator=(const PaletteBooks&) = delete;

    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] LocalDate today() const noexcept { return today_; }
    /// Whether this was made for `books` on `today` (sharing their lists).
    [[nodiscard]] bool isFor(const Workspace& books, LocalDate today) const;

    struct Derived;
    /// The derived parts, made on first use.
    [[nodiscard]] Derived& derived() const;

private:
    SharedBooks books_;
    LocalDate today_;
    mutable std::unique_ptr<Derived> derived_;
};

/// The rows for `query`, in display order. An empty query (after removing spaces and tabs at
/// both ends) lists up to four recent screens, the first six actions and every screen. Any
/// other query lists six matching actions and the first four matching screens (the screens
/// first when one was typed by its whole title and no action was; within each, one typed whole
/// comes first), then the question for the agent, three help pages, three holdings (two rows
/// each), six accounts and contacts, six documents and six entries (newest first). A row
/// matches when each word of the query (split at blanks, a closing "..." or "…" left out)
/// stands in its texts, in any order, case aside; a command or a page in its English text or
/// its translation. A section stops at its cap, so a short list costs what it shows, not what
/// the books hold.
[[nodiscard]] std::vector<PaletteCommand> paletteMatches(const QString& query, const PaletteInputs& inputs,
                                                         const PaletteBooks& books, const HelpLibrary& help);

/// Every action of the palette in the order of its table, each as its row shows it.
[[nodiscard]] std::vector<PaletteCommand> paletteActions(const PaletteInputs& inputs);

/// The search text of a query: spaces and tabs removed at both ends, lower case.
[[nodiscard]] std::string paletteSearchText(const QString& query);

/// The selection after Down and after Up in a list of `count` rows.
[[nodiscard]] int paletteIndexDown(int index, int count) noexcept;
[[nodiscard]] int paletteIndexUp(int index) noexcept;

/// What Return does: run the selected row, ask the agent, or nothing.
enum class PaletteReturn : std::uint8_t { runRow, ask, nothing };
[[nodiscard]] PaletteReturn paletteReturn(int index, int count, const QString& query);

/// Whether Tab asks the agent (a query that is not blank); otherwise the key goes on.
[[nodiscard]] bool paletteTabAsks(const QString& query);

} // namespace kelvo
