/*
 * Answers the guided setup's two tools, one that reads the checklist and one that moves it
 * forward. A call enters through runSetupFlow, which picks the handler by name, and both paths end
 * in setupState, so the agent gets the same full picture after a change as after a read. The
 * checklist's state lives in the Workspace; step statuses are worked out from it for each answer
 * and not kept here. Words for steps and starting points go through agentName on the way out, and
 * the input is matched against those same names. Input that can't be used is refused by throwing
 * ToolError.
 */
#include "core/worktools/SetupFlowTools.h"

#include <variant>

#include "core/agent/AgentToolbox.h"
#include "core/books/SetupChecklist.h"
#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// The words listed in these enumerations are the ones updateSetup compares against, partly as
// literals and partly through agentName. A word changed in one place has to change in the other,
// or the agent is offered a value that the handler refuses.
const std::vector<ToolSpec>& setupFlowSpecs() {
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const std::vector<ToolSpec> specs{
        ToolSpec{"get_setup",
                 "The setup checklist for these books: each step (business_details, bank_accounts, starting_point, "
                 "tax_codes, recurring, chart_of_accounts) with its status (done, not_needed, to_do), who did it, "
                 "and a hint for what's left. Also the files the user handed over for setup (full paths on this "
                 "computer: read them with your own tools) and the suggested starting point. Call this first on new "
                 "books.",
                 AgentToolbox::object({}, {})},
        ToolSpec{
            "update_setup",
            "Tick a setup step, mark it not needed (e.g. no tax to collect, nothing recurring), set the starting "
            "point (opening_balances, from_zero, full_history), or post a short progress line the user sees "
            "while you work (\"Read your 4 files\", \"Asked about the Mandiri loan\"). Doesn't change the books. "
            "Post progress lines as you go when setting up from files.",
            AgentToolbox::object(
                {{"step", AgentToolbox::enumeration({"business_details", "bank_accounts", "starting_point", "recurring",
                                                     "tax_codes", "chart_of_accounts"})},
                 {"status", AgentToolbox::enumeration({"done", "not_needed", "to_do"})},
                 {"starting_point", AgentToolbox::enumeration({"opening_balances", "from_zero", "full_history"})},
                 {"progress", AgentToolbox::text("A short line about what you're doing, shown on the setup screen")}},
                {})}};
    return specs;
}

/// What is left to do for a step that is still open.
std::string_view hint(const Workspace& books, SetupStep step) {
    // Each hint is a string literal, so the returned view stays valid after the call.
    switch (step) {
    case SetupStep::profile: return "Legal name, address, tax ID: send them as profile in propose_setup.";
    case SetupStep::bankAccounts:
        return "Add or rename bank, cash and card accounts (propose_setup accounts with is_bank), or confirm the "
               "starter ones with update_setup.";
    case SetupStep::openingBalances:
        // The suggestion decides which hint fits this step. Having no suggestion is treated like
        // from_zero: that case only breaks out of the inner switch, and the general sentence below
        // it, naming the three choices, is returned.
        switch (suggestedStartingPoint(books).value_or(StartingPoint::fromZero)) {
        case StartingPoint::openingBalances: return "There's an opening entry: starting_point opening_balances.";
        case StartingPoint::fullHistory:
            return "Posted entries but no opening date: probably full_history. Confirm with the user, then "
                   "update_setup starting_point.";
        case StartingPoint::fromZero: break;
        }
        return "Opening balances from a balance sheet (propose_setup opening_balances), from_zero for a new business, "
               "or full_history if you record every transaction since the start.";
    case SetupStep::recurring:
        return "Rent, payroll, subscriptions, retainers with save_recurring, or not_needed if nothing repeats.";
    case SetupStep::taxCodes:
        return "Propose the tax codes the business charges or withholds, or update_setup not_needed if it has none.";
    case SetupStep::chartOfAccounts: return "Optional: done once the accounts fit the business.";
    }
    // Reached only by a value outside the named steps. With no default label, a compiler can warn
    // when a new step has no hint.
    return {};
}

JSONValue stepJSON(const Workspace& books, SetupStep step) {
    JSONValue::Object object{{"step", JSONValue(agentName(step))}, {"optional", JSONValue(isOptional(step))}};
    const SetupStatus status = setupStepStatus(books, step);
    // The status is a variant, and get_if gives null unless that alternative is held. Whatever is
    // neither Done nor NotNeeded is reported as to_do, and that branch alone carries a hint
    // instead of a "by".
    if (const auto* done = std::get_if<SetupStatus::Done>(&status.value)) {
        object.emplace("status", "done");
        object.emplace("by", JSONValue(done->by.value_or("the user or the books")));
    } else if (const auto* skipped = std::get_if<SetupStatus::NotNeeded>(&status.value)) {
        object.emplace("status", "not_needed");
        object.emplace("by", JSONValue(skipped->by.value_or("the user")));
    } else {
        object.emplace("status", "to_do");
        object.emplace("hint", JSONValue(hint(books, step)));
    }
    return JSONValue(std::move(object));
}

// A missing point becomes a default JSONValue, so setupState can keep both starting point keys in
// its answer whether or not a point is known.
JSONValue pointJSON(const std::optional<StartingPoint>& point) {
    return point ? JSONValue(agentName(*point)) : JSONValue();
}

/// The text of an argument, none when absent or not text.
std::optional<std::string> textOf(const JSONValue& input, std::string_view key) {
    return AgentToolbox::string(input[key]);
}

ToolOutcome updateSetup(const ToolCall& call) {
    Workspace& books = call.books;
    const std::string agent(call.agent);
    const std::optional<std::string> status = AgentToolbox::optionWord(call.input, "update_setup", "status");
    // Set once one of the three kinds of input has been used. A status on its own doesn't count,
    // because it says nothing about which step it is for, and ends in the refusal at the bottom.
    bool passed = false;

    if (const std::optional<std::string> text = textOf(call.input, "starting_point")) {
        std::optional<StartingPoint> point;
        // Matched against agentName, the function that also writes the point into the answer, so a
        // word read from get_setup can be sent back unchanged.
        for (const StartingPoint candidate :
             {StartingPoint::openingBalances, StartingPoint::fromZero, StartingPoint::fullHistory}) {
            if (agentName(candidate) == *text) point = candidate;
        }
        if (!point) throw ToolError("starting_point must be opening_balances, from_zero or full_history");
        // Opening balances can't be claimed as done before the entry that holds them exists.
        // Without the status "done" the choice is accepted ahead of the entry.
        if (*point == StartingPoint::openingBalances && !hasOpeningEntry(books) && status == "done") {
            throw ToolError("There's no opening entry yet: send opening_balances in propose_setup first.");
        }
        setStartingPoint(books, *point, agent);
        passed = true;
    }

    if (const std::optional<std::string> text = textOf(call.input, "step")) {
        const std::optional<SetupStep> step = setupStepFromAgentName(*text);
        if (!step) throw ToolError("Unknown step " + *text);
        passed = true;
        if (!status) {
            // A step without a status is accepted beside a starting_point, since the point already
            // gives the call something to do; the step itself is then left as it was.
            if (call.input["starting_point"] == nullptr) throw ToolError("Pass status: done, not_needed or to_do.");
        } else if (*status == "done") {
            // Done needs either a chosen starting point or an opening entry in the books. The
            // starting_point argument is handled above this block, so a single call can send
            // from_zero together with this step and "done".
            if (*step == SetupStep::openingBalances && !books.setup.startingPoint && !hasOpeningEntry(books)) {
                throw ToolError(
                    "Set starting_point too: opening_balances (after propose_setup), from_zero or full_history.");
            }
            markDone(books, *step, agent);
        } else if (*status == "not_needed") {
            if (*step == SetupStep::openingBalances) {
                throw ToolError("Every book has a starting point; set starting_point to from_zero for a new business.");
            }
            markNotNeeded(books, *step, agent);
        } else if (*status == "to_do") {
            reopen(books, *step);
        } else {
            throw ToolError("status must be done, not_needed or to_do");
        }
    }

    // Handled last, so a call refused for its step or status posts no line on the setup screen.
    if (const std::optional<std::string> progress = textOf(call.input, "progress")) {
        addSetupNote(books, *progress, agent, Clock::now());
        passed = true;
    }
    if (!passed) throw ToolError("Pass a step with a status, a starting_point, or a progress line.");
    return ToolOutcome{setupState(books), true};
}

// An empty result means the name isn't one of this family's tools; it is not a failure, which
// would be thrown.
std::optional<ToolOutcome> runSetupFlow(const ToolCall& call) {
    if (call.name == "get_setup") return ToolOutcome{setupState(call.books), false};
    if (call.name == "update_setup") return updateSetup(call);
    return std::nullopt;
}

} // namespace

JSONValue setupState(const Workspace& books) {
    JSONValue::Array steps;
    // The answer lists the steps in the order of allSetupSteps.
    for (const SetupStep step : allSetupSteps) steps.push_back(stepJSON(books, step));
    JSONValue::Array files;
    for (const std::string& file : books.setup.files) files.emplace_back(file);
    const std::optional<LocalDate>& opening = books.profile.openingDate;
    return JSONValue(JSONValue::Object{
        {"complete", JSONValue(isSetupComplete(books))},
        {"steps", JSONValue(std::move(steps))},
        {"starting_point", pointJSON(books.setup.startingPoint)},
        {"suggested_starting_point", pointJSON(suggestedStartingPoint(books))},
        {"books_start", opening ? JSONValue(opening->toString()) : JSONValue()},
        {"files", JSONValue(std::move(files))},
        {"how", JSONValue("Read the files, ask the user only what they don't answer, send everything in one "
                          "propose_setup, then tick or mark the rest with update_setup. Post short progress lines "
                          "with update_setup while you work.")}});
}

// Pairs the descriptions with the function that runs them. A new tool needs both an entry in
// setupFlowSpecs and a branch in runSetupFlow.
ToolFamily setupFlowToolFamily() { return ToolFamily{&setupFlowSpecs, &runSetupFlow}; }

} // namespace kelvo
