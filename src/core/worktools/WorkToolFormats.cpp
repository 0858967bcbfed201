#include <cmath>
#include <cstdio>

#include "core/agent/AgentToolbox.h"
#include "core/worktools/WorkTools.h"

namespace kelvo {

std::string isoTime(double secondsSinceReferenceDate) {
    // Whole seconds, rounded down, so a time just before midnight stays on its own day.
    // A time beyond the calendar (only a damaged file holds one) reads as the reference date.
    double whole = std::isfinite(secondsSinceReferenceDate) ? std::floor(secondsSinceReferenceDate) : 0.0;
    LocalDate day = LocalDate::fromISO("2001-01-01");
    try {
        day = LocalDate::fromInstant(whole, LocalDate::utc);
    } catch (const Error&) {
        whole = 0.0;
    }
    const auto seconds = static_cast<std::int64_t>(whole - day.utcDate());
    char text[32];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:%02dZ", day.toString().c_str(), static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

std::string accountLabel(const Account& account) { return account.code + " \u00B7 " + account.name; }

std::string moneyText(const Decimal& amount) { return JSONValue::money(amount).string().value_or("0"); }

std::optional<std::string> textOf(const JSONValue* value) {
    if (value == nullptr || value->kind() != JSONValue::Kind::string) return std::nullopt;
    return value->string();
}

ToolOutcome needsApproval() {
    return AgentToolbox::needsApproval("The user approves this kind of change themselves. Tell them what to do in "
                                       "Kelvo, or ask them to allow it in Settings \u2192 AI agents.");
}

JSONValue numberOrNull(const std::string& number) { return number.empty() ? JSONValue() : JSONValue(number); }

} // namespace kelvo
