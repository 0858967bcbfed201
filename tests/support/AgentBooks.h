#pragma once

// Books for the agent toolbox tests: the small shop of the documents tests with a draft journal
// entry JE-1050 and a posted one JE-1051, both of 2026-03-05, and helpers that run a tool
// through the gate and catch its refusal.

#include <string>

#include "core/agent/AgentToolbox.h"
#include "support/DocumentShop.h"
#include "support/Values.h"

namespace kelvo::test {

struct AgentShop : Shop {
    LocalDate today = day("2026-03-10");

    AgentShop() {
        books.entries.append(entry("JE-1050", EntryStatus::draft));
        books.entries.append(entry("JE-1051", EntryStatus::posted));
    }

    /// A 100.00 sale from the bank account to Sales, numbered and with the status given.
    [[nodiscard]] JournalEntry entry(std::string number, EntryStatus status) const {
        JournalEntry made;
        made.id = Uuid::random();
        made.number = std::move(number);
        made.date = day("2026-03-05");
        made.memo = "Consulting";
        made.status = status;
        for (const auto& [name, debit, credit] : {std::tuple{"Bank account", "100", "0"}, {"Sales", "0", "100"}}) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = account(name).id;
            line.debit = dec(debit);
            line.credit = dec(credit);
            line.currency = CurrencyCode::usd();
            line.rate = dec("1");
            made.lines.push_back(std::move(line));
        }
        return made;
    }

    /// Runs the tool through the gate.
    ToolOutcome run(std::string_view name, const JSONValue& input, AgentPermission permission,
                    std::string_view agent = "Claude Code") {
        return AgentToolbox::run(name, input, books, today, agent, permission);
    }

    /// The refusal sentence of a gated call that must fail; "" when it did not fail.
    std::string refusal(std::string_view name, const JSONValue& input, AgentPermission permission,
                        std::string_view agent = "Claude Code") {
        try {
            (void)run(name, input, permission, agent);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    /// The code of the starter account named `name`.
    [[nodiscard]] std::string code(const std::string& name) const { return account(name).code; }
};

/// The status text of an answer.
inline std::string statusOf(const ToolOutcome& outcome) {
    const JSONValue* status = outcome.result["status"];
    return status != nullptr ? status->string().value_or("") : "";
}

} // namespace kelvo::test
