/*
 * Runs one statement through preview or import with the same steps, so a commit works from the
 * same rows a preview would show for the same input and books. The source is read and mapped to
 * lines, the lines become candidates checked against the books, and the caller's categories are
 * laid over the suggestions. One loop then sorts each candidate into repeat, closed day, needing a
 * category, or ready to import, and builds the reply as it goes. The books are handed over for
 * change only after that, on a commit with at least one ready row.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "core/agent/AgentToolbox.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportCandidates.h"
#include "core/import/ImportError.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementFile.h"
#include "core/import/StatementPosting.h"
#include "core/records/LedgerError.h"
#include "core/setup/SetupTools.h"
#include "core/setup/StatementSource.h"

namespace kelvo::SetupTools {

namespace {

using T = AgentToolbox;

// A row's amount as the entry books it: rounded to the account currency's minor units.
std::string rowAmount(const Decimal& amount, int decimals) {
    // With 2 decimals, 12.347 is shown as 12.35.
    return amount.rounded(decimals, RoundingMode::plain).toString();
}

// "3 rows", "1 row".
std::string rowsText(std::size_t count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }

// Why a commit imported nothing, from the rows the statement gave: none read, or each left out
// as a repeat, for its closed day, or for want of a category.
std::string nothingImported(std::size_t read, std::size_t repeats, std::size_t closed, std::size_t needing) {
    // Called when no row was ready to import, so the rows read are exactly the repeats, closed and
    // needing ones together; once `read` is above 0, at least one part below is filled.
    const std::string head = "Nothing was imported and nothing changed: ";
    if (read == 0) return head + "no row of the statement reads as a transaction (see unreadable_rows and skipped_rows).";
    std::vector<std::string> parts;
    if (repeats > 0) parts.push_back(rowsText(repeats) + (repeats == 1 ? " is" : " are") + " already in the books");
    if (closed > 0) parts.push_back(rowsText(closed) + (closed == 1 ? " is" : " are") + " in a closed period");
    if (needing > 0) {
        parts.push_back(rowsText(needing) + (needing == 1 ? " has" : " have") +
                        " no category (pass categories for rows_needing_a_category)");
    }
    std::string text;
    // Three parts join as "a, b and c", two as "a and b": the last gets " and ", those between get
    // a comma.
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return head + text + ".";
}


} // namespace

ToolOutcome importStatement(const JSONValue& input, Workspace& books, std::string_view agent,
                            AgentPermission permission) {
    const Account bank = T::account(input, "bank_account_code", books);
    // Checked before the statement is read, so a wrong account is reported ahead of any trouble
    // with the file.
    if (!bank.isBank) throw ToolError(bank.displayName() + " isn't a bank, cash or card account.");
    const std::optional<StatementSource> source = statementSource(input, agent, books, &bank);
    if (!source) throw ToolError("Pass the statement as csv text or a file path.");
    const CSVTable& table = source->table;

    const StatementMapping mapping =
        statementMapping(*source, bank.id, books,
                         "Couldn't find the date, description and amount columns. Send a CSV with a header row like "
                         "Date,Description,Amount.");
    // The bank account's first currency sets the decimals both for reading the lines and for the
    // amounts in the reply; an account that lists none uses the reporting currency.
    const CurrencyCode currency = bank.currencies.empty() ? books.reporting : bank.currencies.front();
    const StatementLines read = lines(mapping, table, currency.minorUnits());
    const std::vector<ImportCandidate> candidates = importCandidates(books, read.lines, bank.id);

    struct Chosen {
        Uuid accountID;
        std::optional<Uuid> contactID;
    };
    // Keyed by the statement's row number, the same number the candidates carry. A category for a
    // row that is no candidate is never looked up and has no effect.
    std::map<int, Chosen> chosen;
    if (const JSONValue::Array* categories = input["categories"] ? input["categories"]->array() : nullptr) {
        for (const JSONValue& element : *categories) {
            if (element.object() == nullptr) continue;
            const std::optional<std::int64_t> row = element["row"] ? element["row"]->integer() : std::nullopt;
            // An item without a usable row number is passed over without an error. The range check
            // keeps the cast to int below from changing the number.
            if (!row || *row < INT32_MIN || *row > INT32_MAX) continue;
            const Account& account = T::account(element, "account_code", books);
            try {
                // The refusal is caught only to put the row number in front, so the model can tell
                // which of its categories to change.
                T::refuseOwnAccount(account, bank);
            } catch (const ToolError& error) {
                throw ToolError("Row " + std::to_string(*row) + ": " + error.what());
            }
            const JSONValue* contact = element["contact_name"];
            // When a row is named twice, the later item replaces both the account and the contact
            // of the earlier one.
            chosen.insert_or_assign(
                static_cast<int>(*row),
                Chosen{account.id,
                       contactID(contact != nullptr && contact->kind() == JSONValue::Kind::string ? contact->string()
                                                                                                  : std::nullopt,
                                 books)});
        }
    }

    std::unordered_map<Uuid, const Account*> accounts;
    for (const Account& account : books.accounts) accounts.emplace(account.id, &account);
    // Collects the ids of the repeated entries first, so that one walk over the books finds them
    // all instead of one walk per candidate. The pointers lead into the books' entries and are
    // used only before the import below.
    std::unordered_map<Uuid, const JournalEntry*> repeated;
    for (const ImportCandidate& candidate : candidates) {
        if (candidate.duplicateOf) repeated.emplace(*candidate.duplicateOf, nullptr);
    }
    if (!repeated.empty()) {
        for (const JournalEntry& entry : books.entries) {
            if (const auto found = repeated.find(entry.id); found != repeated.end()) found->second = &entry;
        }
    }

    JSONValue::Array rows;
    JSONValue::Array needing;
    // Rows read but not imported, beside those the reading left out: repeats and closed days.
    JSONValue::Array leftOut;
    std::size_t repeats = 0;
    std::size_t closed = 0;
    std::vector<ImportChoice> choices;
    for (const ImportCandidate& candidate : candidates) {
        const int row = candidate.line.row;
        const auto choice = chosen.find(row);
        // The caller's category wins over the suggestion; with neither, the row has no account and
        // may end up among those needing a category.
        const std::optional<Uuid> accountID =
            choice != chosen.end() ? std::optional(choice->second.accountID) : candidate.suggestion.accountID;
        JSONValue::Object object{{"row", JSONValue(row)},
                                 {"date", JSONValue(candidate.line.date.toString())},
                                 {"text", JSONValue(candidate.line.text)},
                                 {"amount", JSONValue(rowAmount(candidate.line.amount, currency.minorUnits()))}};
        if (accountID) {
            if (const auto found = accounts.find(*accountID); found != accounts.end()) {
                object.emplace("account", JSONValue(found->second->displayName()));
            }
        }
        // The mark tells the model that the account is a guess it may change, so a row the caller
        // categorised doesn't carry it.
        if (candidate.suggestion.reason && choice == chosen.end()) object.emplace("suggested", JSONValue(true));
        const JournalEntry* duplicate = nullptr;
        // The id was put in the map above, so this lookup adds nothing. It gives null when no
        // entry of the books has that id, and the row then goes on to the next tests as if it were
        // new.
        if (candidate.duplicateOf) duplicate = repeated[*candidate.duplicateOf];
        // The order of these branches gives each row one outcome: a repeat in a closed period
        // counts only as a repeat, and a category passed for either kind doesn't bring it in. Of
        // 10 candidates with 3 repeats, 1 closed and 2 without an account, 4 become choices.
        if (duplicate != nullptr) {
            const std::string why = "already in the books as " + duplicate->number +
                                    (duplicate->status == EntryStatus::draft ? ", a draft not yet posted" : "");
            object.emplace("skip", JSONValue(why));
            leftOut.push_back(JSONValue::makeObject({{"row", row}, {"why", JSONValue(why)}}));
            ++repeats;
        } else if (candidate.inClosedPeriod) {
            object.emplace("skip", JSONValue("closed period"));
            leftOut.push_back(
                JSONValue::makeObject({{"row", row}, {"why", JSONValue(closedPeriodSentence(candidate.line.date))}}));
            ++closed;
        } else if (!accountID) {
            needing.push_back(JSONValue(row));
        } else {
            // The contact comes from the same place as the account. A caller's category without a
            // known contact therefore clears the suggested contact instead of keeping it.
            choices.push_back({candidate.line, *accountID,
                               choice != chosen.end() ? choice->second.contactID : candidate.suggestion.contactID});
        }
        rows.push_back(JSONValue(std::move(object)));
    }
    // The list is copied here, not moved, because its size is still needed for the messages below.
    JSONValue::Object reply{{"bank_account", JSONValue(bank.displayName())},
                            {"rows_needing_a_category", JSONValue(needing)}};
    addReading(reply, read, std::move(leftOut));
    const JSONValue* commitValue = input["commit"];
    // A missing "commit", or one that isn't a true flag, means preview. This return comes before
    // anything is written.
    if (commitValue == nullptr || !commitValue->flag().value_or(false)) {
        reply.emplace("rows", JSONValue(std::move(rows)));
        reply.emplace("status", JSONValue("preview"));
        reply.emplace("message", JSONValue("Nothing imported yet. Call again with commit=true, adding categories for "
                                           "rows_needing_a_category (and for any suggestion you'd change)."));
        return ToolOutcome{JSONValue(std::move(reply)), false};
    }

    // Nothing to import leaves the books as they are, the remembered columns too.
    const auto nothing = [&] {
        reply.emplace("status", JSONValue("nothing_imported"));
        reply.emplace("imported", JSONValue(0));
        reply.emplace("message", JSONValue(nothingImported(candidates.size(), repeats, closed, needing.size())));
        return ToolOutcome{JSONValue(std::move(reply)), false};
    };
    if (choices.empty()) return nothing();

    const JSONValue* postValue = input["post"];
    // Asking to post without the `allow` permission is no error: the entries are saved as drafts,
    // and the status and message in the reply say so.
    const bool post = postValue != nullptr && postValue->flag().value_or(false) && permission == AgentPermission::allow;
    std::vector<JournalEntry> made;
    try {
        // The qualified name calls the import of the enclosing namespace, not this handler of the
        // same name.
        made = kelvo::importStatement(books, choices, bank.id, source->name, {}, mapping,
                                      post ? EntryStatus::posted : EntryStatus::draft);
    } catch (const ImportError& error) {
        // Only a missing rate is reworded, since the model can act on it; other import errors pass
        // on unchanged.
        if (error.errorCase() != ImportError::Case::noRate) throw;
        throw ToolError("No " + error.currency().rawValue() + " rate for " + error.date().toString() +
                        ". Ask the user to enter one, or add it with propose_setup.");
    } catch (const LedgerError& error) {
        // The sentence needs the closed day, so an error without a date is passed on as it came.
        if (error.errorCase() != LedgerError::Case::periodClosed || !error.date()) throw;
        throw ToolError(closedPeriodSentence(*error.date()));
    }
    std::string message =
        post ? "Posted as one change marked as made by " + std::string(agent) + "; the user can undo it in Activity."
             : std::string("Saved as drafts for the user to post in Transactions.");
    if (!needing.empty()) message += " Rows without a category were left out.";
    reply.emplace("status", JSONValue(post ? "posted" : "draft"));
    reply.emplace("imported", JSONValue(made.size()));
    reply.emplace("message", JSONValue(message));
    // The second field is true only when entries were made; the preview and the empty commit
    // return false.
    return ToolOutcome{JSONValue(std::move(reply)), !made.empty()};
}

} // namespace kelvo::SetupTools
