#pragma once

// Books for the work tools' tests: the agent shop with helpers that issue documents, pay them,
// read arguments written as JSON text and run a tool through the work family alone.

#include <string>

#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/worktools/WorkToolFamily.h"
#include "support/AgentBooks.h"

namespace kelvo::test {

/// Arguments written as JSON text.
inline JSONValue args(std::string_view text) { return JSONValue::parse(text); }

struct WorkShop : AgentShop {
    /// The sales tax is filed quarterly, so the books have returns.
    WorkShop() {
        vat.filing = FilingSchedule{FilingSchedule::Every::quarterly, 31, 1};
        books.taxCodes.replace(0, vat);
    }

    /// Stores `document` as a draft, issues it and gives its stored copy.
    const BusinessDocument& issued(BusinessDocument document) {
        const Uuid id = document.id;
        saveDocument(books, std::move(document));
        issue(books, id);
        return this->document(id);
    }

    /// Records a payment into the bank account and gives the document after it.
    /// The id is taken by value: callers pass the id of the stored copy the payment replaces.
    const BusinessDocument& paid(const Uuid documentID, const char* date, const char* amount) {
        (void)recordPayment(books, documentID, day(date), dec(amount), dec("1"), account("Bank account").id);
        return document(documentID);
    }

    /// The entry numbered `number`.
    [[nodiscard]] const JournalEntry& entryNumbered(std::string_view number) const {
        for (const JournalEntry& candidate : books.entries) {
            if (candidate.number == number) return candidate;
        }
        ADD_FAILURE() << "no entry " << number;
        return books.entries.front();
    }

    /// Runs the tool through the work family alone, without the gate; none for another name.
    std::optional<ToolOutcome> family(std::string_view name, const JSONValue& input, AgentPermission permission,
                                      std::string_view agent = "Claude Code") {
        return workToolFamily().run(ToolCall{name, input, books, today, agent, permission});
    }
};

} // namespace kelvo::test
