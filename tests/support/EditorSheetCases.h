/*
 * Builds one list of name and sheet pairs: first the sheets that need no record, then those made
 * from the given books, each added only when the books hold a record for it. The length of the
 * result therefore depends on the books, and an empty workspace gives the first group alone. The
 * names are all different, so a sweep can tell by name which sheet it has open.
 */
#pragma once

// The store's editor sheets as the sweeps open them: each new one, and one of a record of the
// demo books each.

#include <string>
#include <utility>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::test {

// The store's editor sheets, new and of a record of the demo books each.
inline std::vector<std::pair<std::string, EditorSheet>> editorSheets(const Workspace& books, LocalDate today) {
    using namespace sheets;
    // A new trade and a new scenario change are not in this group: each takes the id of an
    // existing holding or scenario, so they are added further down.
    std::vector<std::pair<std::string, EditorSheet>> made = {
        {"new money out", NewEntry{TransactionKind::moneyOut, std::nullopt}},
        {"new money in", NewEntry{TransactionKind::moneyIn, std::nullopt}},
        {"new transfer", NewEntry{TransactionKind::transfer, std::nullopt}},
        {"new journal entry", NewEntry{TransactionKind::journal, std::nullopt}},
        {"new account", NewAccount{AccountType::expense, std::nullopt, false}},
        {"new bank account", BankAccount{}},
        {"new contact", EditContact{}},
        {"new tax code", EditTaxCode{}},
        {"new invoice", Document{DocumentKind::invoice, std::nullopt}},
        {"new bill", Document{DocumentKind::bill, std::nullopt}},
        {"new quote", NewQuote{}},
        {"new recurring", Recurring{}},
        {"new goal", EditGoal{}},
        {"new budget", EditBudget{}},
        {"new holding", NewHolding{}},
        {"prices", Prices{}},
        {"company value", CompanyValue{}},
        {"investment settings", InvestmentSettingsSheet{}},
        {"provider choice", sheets::AIProvider{std::nullopt, std::nullopt, 0}},
        {"local provider", sheets::AIProvider{AIProviderKind::local, std::nullopt, 1}},
        {"pending changes", Pending{}},
        {"app settings", AppSettings{}},
    };
    // The emptiness check comes before front(), so a list without records adds no sheet.
    if (!books.entries.empty()) made.emplace_back("entry", Entry{books.entries.front()});
    if (!books.accounts.empty()) made.emplace_back("account", EditAccount{books.accounts.front()});
    if (!books.contacts.empty()) made.emplace_back("contact", EditContact{books.contacts.front()});
    if (!books.recurring.empty()) made.emplace_back("recurring", Recurring{books.recurring.front()});
    if (!books.goals.empty()) made.emplace_back("goal", EditGoal{books.goals.front()});
    if (!books.budgets.empty()) made.emplace_back("budget", EditBudget{books.budgets.front()});
    // A document of more than one line where the books have one: each line's controls are told
    // apart by its number.
    const auto lines = [](const BusinessDocument& document) { return document.lines.size(); };
    // Among equal line counts the first document wins: counts of 1, 3 and 3 pick the second one.
    // Without documents the search gives end(), which must not be dereferenced.
    if (const auto most = std::ranges::max_element(books.documents, {}, lines); most != books.documents.end())
        made.emplace_back("document", Document{most->kind, *most});
    if (!books.holdings.empty()) {
        made.emplace_back("holding", EditHolding{books.holdings.front()});
        made.emplace_back("trade", NewTrade{books.holdings.front().id, TradeKind::buy});
    }
    // Only the first scenario is looked at. If it has no adjustments, the sheet for a new change
    // is still added, but none for an existing one.
    if (!books.scenarios.empty()) {
        const Scenario& scenario = books.scenarios.front();
        made.emplace_back("new scenario change", EditAdjustment{scenario.id, ScenarioModel::newChange(today)});
        if (!scenario.adjustments.empty())
            made.emplace_back("scenario change", EditAdjustment{scenario.id, scenario.adjustments.front()});
    }
    return made;
}

} // namespace kelvo::test
