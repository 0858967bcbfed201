#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/BankLine.h"

namespace kelvo {

struct Workspace;

/// A statement line's suggested counter account and contact, with where the account came from.
struct ImportSuggestion {
    /// Where a suggested account came from.
    struct Reason {
        enum class Kind : std::uint8_t {
            rule,    ///< the import rule `ruleID`
            history, ///< the learned history, from `count` earlier entries
            contact, ///< the usual category of the contact named in the description
        };
        Kind kind = Kind::rule;
        /// The rule, for `rule`.
        Uuid ruleID;
        /// How many posted entries taught the account, for `history`.
        std::int64_t count = 0;

        [[nodiscard]] static Reason fromRule(const Uuid& id) { return {Kind::rule, id, 0}; }
        [[nodiscard]] static Reason fromHistory(std::int64_t count) { return {Kind::history, Uuid(), count}; }
        [[nodiscard]] static Reason fromContact() { return {Kind::contact, Uuid(), 0}; }
        friend bool operator==(const Reason&, const Reason&) = default;
    };

    /// The suggested counter account.
    std::optional<Uuid> accountID;
    /// The suggested contact.
    std::optional<Uuid> contactID;
    /// Where the account came from; none without an account.
    std::optional<Reason> reason;
    friend bool operator==(const ImportSuggestion&, const ImportSuggestion&) = default;
};

/// A statement line ready for review: its suggestion, the posted entry it repeats, and whether
/// it falls in the closed period. Identified by the line's row.
struct ImportCandidate {
    BankLine line;
    ImportSuggestion suggestion;
    /// The entry, posted or draft, this line repeats; each entry repeats at most one line.
    std::optional<Uuid> duplicateOf;
    /// The line is dated on or before the books' closed-through date.
    bool inClosedPeriod = false;

    [[nodiscard]] int id() const { return line.row; }
    friend bool operator==(const ImportCandidate&, const ImportCandidate&) = default;
};

/// One candidate per line, in the lines' order. The account comes from the first matching
/// import rule, else from the learned history (the counter account most often on the first
/// counter line of the account's posted entries whose memo shares the line's first two key
/// words), else from the usual category of the first contact named in the description. A
/// line repeats the first entry of the account, posted ones in books order before drafts (a
/// statement imported before as drafts), not taken by an earlier line, dated within 3 days with
/// the same net amount on the account. Reads only; the
/// books' indexes are built once per call, so each line costs a look-up, not a walk.
[[nodiscard]] std::vector<ImportCandidate> importCandidates(const Workspace& books, std::span<const BankLine> lines,
                                                            const Uuid& bankAccountID);

} // namespace kelvo
