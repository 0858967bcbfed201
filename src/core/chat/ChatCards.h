#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/base/Uuid.h"
#include "core/chat/ChatRecords.h"
#include "core/dates/LocalDate.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct JournalEntry;
struct Workspace;

/// A period a reply read the profit and loss for; both days included.
struct ChatPeriod {
    LocalDate from;
    LocalDate to;
    bool operator==(const ChatPeriod&) const = default;
};

/// One result card under a reply. Computed from the message and the books as they are now,
/// never stored.
struct ChatCardRef {
    enum class Kind : std::uint8_t {
        entry,         ///< a posted journal entry (`record`)
        moreEntries,   ///< `count` posted entries not shown
        document,      ///< an issued invoice or bill (`record`)
        draftEntry,    ///< a draft journal entry (`record`)
        draftDocument, ///< a draft invoice or bill (`record`)
        pending,       ///< a pending change waiting for approval (`record`)
        failure,       ///< a failed change (`stepID`)
        overdue,       ///< overdue documents of `documentKind`
        profitAndLoss, ///< the profit and loss of `periods`
    };

    Kind kind = Kind::entry;
    Uuid record;
    std::int64_t count = 0;
    std::string stepID;
    DocumentKind documentKind = DocumentKind::invoice;
    std::vector<ChatPeriod> periods;

    /// The card's identity text ("entry-<UUID>", "more-2", "overdue-bill", "pl-2025-03-01…").
    [[nodiscard]] std::string id() const;

    bool operator==(const ChatCardRef&) const = default;
};

/// The one follow-up question a reply may offer.
struct ChatSuggestion {
    enum class Kind : std::uint8_t { invoiceSale, paymentRequest, exportProfitAndLoss };

    Kind kind = Kind::invoiceSale;
    std::optional<std::string> number;
    std::optional<std::string> contact;
    std::optional<ChatPeriod> period;

    /// The question sent when the user takes the offer (English, not translated).
    [[nodiscard]] std::string prompt() const;

    bool operator==(const ChatSuggestion&) const = default;
};

constexpr auto enumCases(ChatSuggestion::Kind) {
    using K = ChatSuggestion::Kind;
    return std::to_array<EnumCase<K>>(
        {{K::invoiceSale, "invoiceSale"}, {K::paymentRequest, "paymentRequest"}, {K::exportProfitAndLoss, "exportProfitAndLoss"}});
}

namespace ChatCards {

/// The most posted-entry cards shown for one reply.
inline constexpr std::size_t entryCardLimit = 3;

/// The cards of `message` against `books`, in their fixed order: posted entries (at most three,
/// then one for the rest), documents (an entry a document owns shows as that document), drafts,
/// pending changes, failed changes, overdue lists and at most one profit-and-loss card. Records
/// are found through the books' indexes: the cost follows the message, not the books' size.
[[nodiscard]] std::vector<ChatCardRef> cards(const ChatMessage& message, const Workspace& books);

/// The follow-up of `message` under `mode`: invoicing a direct sale (not in Ask only), asking
/// for payment of an unpaid issued invoice, or exporting the profit and loss of its card.
[[nodiscard]] std::optional<ChatSuggestion> suggestion(const ChatMessage& message, const Workspace& books,
                                                       ChatMode mode);

/// Whether `entry` is money received for a sale straight into a bank account: posted, free of
/// locks, one bank line on the debit side against income (and sales tax owed) on the credit side.
[[nodiscard]] bool isDirectSale(const Workspace& books, const JournalEntry& entry);

} // namespace ChatCards

} // namespace kelvo
