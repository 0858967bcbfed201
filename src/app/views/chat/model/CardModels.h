#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QString>

#include "app/store/Screen.h"
#include "app/store/ToolFailureText.h"
#include "app/views/chat/model/CardLayout.h"
#include "app/views/kit/model/Colors.h"
#include "core/books/SharedBooks.h"
#include "core/chat/ChatCards.h"
#include "core/mcp/ChatMode.h"
#include "core/records/ChangeSet.h"
#include "core/records/Journal.h"

namespace kelvo {

class AccountIndex;

/// What the result cards under a reply show and offer, without widgets: one view model per
/// card of `ChatCards::cards`, each worked out afresh from the message and the books as they
/// are now, and the follow-up line.
namespace Cards {

/// Look-ups the cards of one state of the books share, built once on first need: documents
/// and entries by number, and the voided entries. Holds the books it points into, so it stays
/// valid while the store moves on.
class BooksIndex {
public:
    explicit BooksIndex(SharedBooks books);
    [[nodiscard]] const Workspace& books() const noexcept { return *books_; }
    [[nodiscard]] const BusinessDocument* document(const Uuid& id) const;
    [[nodiscard]] const JournalEntry* entry(const Uuid& id) const;
    /// The first document whose number is `number`.
    [[nodiscard]] const BusinessDocument* documentNumbered(const std::string& number) const;
    /// The first entry whose number is `number`.
    [[nodiscard]] const JournalEntry* entryNumbered(const std::string& number) const;
    /// The voided entries, in the books' order.
    [[nodiscard]] const std::vector<const JournalEntry*>& voided() const;

private:
    SharedBooks books_;
    mutable std::optional<std::unordered_map<std::string, std::size_t>> documentNumbers_;
    mutable std::optional<std::unordered_map<std::string, std::size_t>> entryNumbers_;
    mutable std::optional<std::vector<const JournalEntry*>> voided_;
};

/// What a card's button does; the widget carries it out with the card's targets.
enum class Action : std::uint8_t {
    approveEntry,
    declineEntry,
    editEntry,
    openEntry,
    undo,
    seeActivity,
    openDocument,
    approveDocument,
    declineDocument,
    exportPDF,
    recordPayment,
    approvePending,
    declinePending,
    openAgentSettings,
    openScreen,
    ask,
};

/// Whether `action` changes the books (or opens an editor that would): off where they take no
/// change. Opening, exporting, asking and going to a screen only read them.
[[nodiscard]] bool changesBooks(Action action);

struct Button {
    /// English source text; the button translates it, in the place `context` names when set.
    const char* title = "";
    const char* context = nullptr;
    std::optional<QString> symbol;
    bool primary = false;
    /// An ask button (sparkles, accent outline) rather than a card button.
    bool asks = false;
    bool enabled = true;
    Action action = Action::openScreen;
    friend bool operator==(const Button&, const Button&) = default;
};

struct Title {
    QString title;
    std::optional<QString> amount;
    bool struck = false;
    int lines = 2;
    friend bool operator==(const Title&, const Title&) = default;
};
struct Note {
    QString text;
    std::optional<QString> symbol;
    ColorRole color = ColorRole::textTertiary;
    friend bool operator==(const Note&, const Note&) = default;
};
/// The agent's reason for a waiting change, quoted (`ChangeTexts::quoted`).
struct Reason {
    QString text;
    friend bool operator==(const Reason&, const Reason&) = default;
};
/// A small line with figures in digits of one width (the converted total of a foreign document).
struct Figures {
    QString text;
    friend bool operator==(const Figures&, const Figures&) = default;
};
/// The first lines of an entry, "Dr"/"Cr" with the account and the amount.
struct EntryLines {
    struct Line {
        QString account;
        QString amount;
        friend bool operator==(const Line&, const Line&) = default;
    };
    std::vector<Line> lines;
    std::optional<QString> more;
    friend bool operator==(const EntryLines&, const EntryLines&) = default;
};
/// The oldest overdue documents.
struct OverdueTable {
    struct Row {
        QString name;
        QString number;
        QString due;
        QString late;
        QString amount;
        std::optional<QString> converted;
        friend bool operator==(const Row&, const Row&) = default;
    };
    QString nameHeader;
    std::vector<Row> rows;
    QString count;
    QString total;
    std::optional<QString> shown;
    friend bool operator==(const OverdueTable&, const OverdueTable&) = default;
};
/// Income, expenses and net income per period.
struct ProfitTable {
    /// The periods' short names; empty for one period.
    std::vector<QString> headers;
    struct Row {
        QString label;
        std::vector<QString> figures;
        bool bold = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> rows;
    friend bool operator==(const ProfitTable&, const ProfitTable&) = default;
};

using Piece = std::variant<Title, Note, Reason, Figures, EntryLines, OverdueTable, ProfitTable>;

/// One result card.
struct Card {
    QString symbol;
    QString state;
    std::optional<QString> number;
    bool numberMono = true;
    std::optional<QString> badge;
    ColorRole badgeColor = ColorRole::textSecondary;
    CardTone tone = CardTone::done;
    std::vector<Piece> pieces;
    std::vector<Button> buttons;
    bool trailingLast = false;

    // What the buttons act on.
    /// The entry, document or pending change of the card.
    Uuid record;
    /// The document `openDocument` opens (the card's own, or the target of a pending change).
    std::optional<Uuid> document;
    /// The entry `openEntry` selects.
    std::optional<Uuid> entry;
    /// The change set `undo` undoes.
    std::optional<ChangeSet> undoSet;
    Screen screen = Screen::overview;
    /// The question `ask` sends (already in the interface language).
    QString prompt;

    friend bool operator==(const Card&, const Card&) = default;
};

/// What a screen reader says of a card as the keys come to it: its state (and number) as its
/// name, the words of its title, reason, notes and figures as its description.
struct Spoken {
    QString name;
    QString description;
    friend bool operator==(const Spoken&, const Spoken&) = default;
};
[[nodiscard]] Spoken spoken(const Card& card);

/// One item under a reply: a card, the line of further posted entries, or the follow-up.
struct Item {
    enum class Kind { card, moreEntries, suggestion };
    Kind kind = Kind::card;
    /// The card reference's identity (the suggestion's is "suggestion").
    std::string key;
    Card card;
    /// The more-entries line's text, translated.
    QString moreText;
    /// The follow-up's sentence, button title (English key) and question.
    QString sentence;
    const char* askTitle = "";
    QString prompt;
    bool enabled = true;
    friend bool operator==(const Item&, const Item&) = default;
};

/// What the cards read besides the message.
struct Context {
    /// The books the cards read, as they are now, and their accounts by id.
    const BooksIndex& index;
    const AccountIndex& accounts;
    LocalDate today;
    /// The chat's agent name and mode, whether a reply runs and which message is written.
    std::string agentName;
    ChatMode mode = ChatMode::approve;
    bool running = false;
    std::optional<Uuid> writingID;
    /// Now, in seconds since 2001.
    double now = 0;
    /// The refusal of the last approval tried from a card, by record id.
    const std::map<Uuid, QString>* problems = nullptr;
};

/// The items under `message`, in order; empty when it has neither cards nor a follow-up.
[[nodiscard]] std::vector<Item> items(const Context& context, const ChatMessage& message);

[[nodiscard]] Card entryCard(const Context& context, const ChatMessage& message, const Uuid& id, bool draft);
[[nodiscard]] Card documentCard(const Context& context, const ChatMessage& message, const Uuid& id, bool draft);
[[nodiscard]] Card pendingCard(const Context& context, const ChatMessage& message, const Uuid& id);
[[nodiscard]] Card failureCard(const Context& context, const ChatStep& step, const std::string& agent);
[[nodiscard]] Card overdueCard(const Context& context, DocumentKind kind);
[[nodiscard]] Card profitLossCard(const Context& context, const std::vector<ChatPeriod>& periods);
/// The follow-up line's sentence, button and question.
[[nodiscard]] Item suggestionLine(const Context& context, const ChatSuggestion& suggestion);

/// Why a change of `area` waits, for the card under `message`.
[[nodiscard]] QString waitNote(const Context& context, AgentArea area, const ChatMessage& message);

/// A tool's English error said for the user in the interface language: a date in a closed
/// period gets the closed-through date and what to do; anything else as `ToolFailureText` words it.
[[nodiscard]] ToolFailureText readable(const std::string& error, std::optional<LocalDate> closedThrough);

/// The verb of a pending change's waiting line, and the word of its approved line, by tool.
[[nodiscard]] QString pendingAction(const std::string& tool);
[[nodiscard]] QString pendingDone(const std::string& tool);

/// A pending change's title worded in the interface language from its tool and its subject
/// (the record number or name its first argument gives), for the tools whose subject is known;
/// none for any other, whose card falls back to the change's own summary.
[[nodiscard]] std::optional<QString> pendingSubjectTitle(const std::string& tool,
                                                         const std::vector<std::string>& arguments);

/// The pending card's state, which its buttons check again before they act.
enum class PendingState { waiting, failed, approved, declined, gone };
[[nodiscard]] PendingState pendingState(const Workspace& books, const ChatMessage& message, const Uuid& id);

} // namespace Cards

} // namespace kelvo
