/*
 * Builds the JSON Schema fragments that describe tool arguments to the model. The small builders
 * return a fresh value on each call; the fixed fragments are composed once, on first use, and then
 * shared by reference. Rules that the schema keywords do not carry stand in the description text,
 * so changing that wording changes what the model is told.
 */
#include "core/agent/AgentToolbox.h"
#include "core/agent/PresetNames.h"

namespace kelvo {

// Dates and amounts are built on this too, so the schema itself accepts any string there and only
// the description states the format.
JSONValue AgentToolbox::text(std::string_view description) {
    return JSONValue::makeObject({{"type", "string"}, {"description", JSONValue(description)}});
}

// Copies both arguments. Nothing here checks that a name in `required` is also a key of
// `properties`, so callers must keep the two in step.
JSONValue AgentToolbox::object(const std::map<std::string, JSONValue>& properties,
                               const std::vector<std::string>& required) {
    JSONValue::Object props(properties.begin(), properties.end());
    JSONValue::Array names(required.begin(), required.end());
    return JSONValue::makeObject(
        {{"type", "object"}, {"properties", JSONValue(std::move(props))}, {"required", JSONValue(std::move(names))}});
}

// Takes no description; `basisSpec` and `periodSpec` need one beside their choices and so build
// the object themselves.
JSONValue AgentToolbox::enumeration(const std::vector<std::string>& cases) {
    return JSONValue::makeObject(
        {{"type", "string"}, {"enum", JSONValue(JSONValue::Array(cases.begin(), cases.end()))}});
}

JSONValue AgentToolbox::integer(std::string_view description) {
    return JSONValue::makeObject({{"type", "integer"}, {"description", JSONValue(description)}});
}

JSONValue AgentToolbox::flag(std::string_view description) {
    return JSONValue::makeObject({{"type", "boolean"}, {"description", JSONValue(description)}});
}

JSONValue AgentToolbox::list(JSONValue items) {
    return JSONValue::makeObject({{"type", "array"}, {"items", std::move(items)}});
}

const JSONValue& AgentToolbox::dateSpec() {
    static const JSONValue spec = text("Date as YYYY-MM-DD");
    return spec;
}

const JSONValue& AgentToolbox::amountSpec() {
    static const JSONValue spec = text("Decimal amount as a string, e.g. \"1912.40\"");
    return spec;
}

const JSONValue& AgentToolbox::basisSpec() {
    static const JSONValue spec = JSONValue::makeObject({{"type", "string"},
                                                         {"enum", JSONValue::makeArray({"accrual", "cash"})},
                                                         {"description", "Accounting basis, default accrual"}});
    return spec;
}

// Plain dates must stay possible beside the presets, so this is free text with the preset names
// listed in the description, not an enum. The names are joined once, on the first call.
const JSONValue& AgentToolbox::asOfSpec() {
    static const JSONValue spec = [] {
        return text("Date as YYYY-MM-DD, or a preset: " + joinedNames(asOfPresetNames()) +
                    " (years follow the fiscal year). Default: today.");
    }();
    return spec;
}

// Returned by value because both the preset names and the wording depend on the use, unlike the
// shared fragments.
JSONValue AgentToolbox::periodSpec(DatePreset::Use use) {
    const std::vector<std::string> names = presetNames(use);
    std::string description =
        "A preset instead of from/to, as the app names them: years and quarters follow the fiscal year "
        "(fiscal_year_start_month in get_overview), \"This \u2026\" is the whole period, ";
    // The same preset covers different days by use. On 15 March 2025 it ends on that day for a
    // list, and otherwise runs from 1 March 2024 to 28 February 2025.
    description += use == DatePreset::Use::list ? "Last 12 months rolls to today"
                                                : "Last 12 months is the 12 whole months to the end of last month";
    description += ". Default: This month.";
    return JSONValue::makeObject({{"type", "string"},
                                  {"enum", JSONValue(JSONValue::Array(names.begin(), names.end()))},
                                  {"description", JSONValue(description)}});
}

const JSONValue& AgentToolbox::paymentPlanSchema() {
    static const JSONValue spec = [] {
        const JSONValue plainText = JSONValue::makeObject({{"type", "string"}});
        const JSONValue dueDate = JSONValue::makeObject({{"type", "string"}, {"description", "YYYY-MM-DD"}});
        const JSONValue term = JSONValue::makeObject(
            {{"type", "object"},
             {"properties",
              JSONValue::makeObject({{"due_date", dueDate}, {"amount", plainText}, {"label", plainText}})},
             {"required", JSONValue::makeArray({"due_date", "amount"})}});
        // Has no `required` list because the terms can come in two ways, as count, every and
        // first_due or as explicit terms; the description tells the model how to choose.
        return JSONValue::makeObject(
            {{"type", "object"},
             {"description",
              "Invoices only: split it into payments. Give count, every and first_due for equal terms, or terms for "
              "exact ones. billing: each_term (work done over time: each term becomes income and is owed on its date; "
              "Kelvo bills it then) or up_front (goods or finished work: all income now, the terms only set when "
              "it's paid)."},
             {"properties", JSONValue::makeObject({{"billing", enumeration({"each_term", "up_front"})},
                                                   {"count", integer("Number of equal terms")},
                                                   {"every", enumeration({"week", "two_weeks", "month", "quarter"})},
                                                   {"first_due", dueDate},
                                                   {"terms", list(term)}})}});
    }();
    return spec;
}

} // namespace kelvo
