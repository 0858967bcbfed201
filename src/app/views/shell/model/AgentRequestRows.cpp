/*
 * Turns an agent's request to create a workspace or to connect into the titles, warnings, notes
 * and rows of a sheet. The functions keep no state; they work from their arguments, the current
 * language and the number style. A workspace request carries its choices as raw strings, which are
 * parsed here with a fallback for those that are not recognised. For a connection,
 * connectionWarning() picks one warning by comparing it with earlier decisions, and
 * connectionIntro() puts that warning into words.
 */
#include "app/views/shell/model/AgentRequestRows.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/shell/model/NewWorkspaceForm.h"
#include "app/views/shell/model/PathText.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/ChartTemplate.h"

namespace kelvo {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// An unknown name reads as Services, through value_or. The return after the switch covers a value
// that matches no case.
QString chartName(const std::string& raw) {
    switch (enumFromName<ChartTemplate>(raw).value_or(ChartTemplate::services)) {
    case ChartTemplate::services: return tr("Services");
    case ChartTemplate::products: return tr("Products");
    case ChartTemplate::freelancer: return tr("Freelancer");
    case ChartTemplate::minimal: return tr("Start small");
    }
    return tr("Services");
}

// The rate an agent asked for, as every percentage is written: its own decimals, the number
// style's digits; as it came when it is no number.
QString requestedRate(const std::string& rate) {
    // The string already counts in percent and is not scaled: "8.25" stands for 8.25%, not for
    // 0.0825.
    const std::optional<Decimal> value = Decimal::parse(rate);
    // The sign is added here too, so "abc" shows as "abc%".
    if (!value) return text(rate) + QStringLiteral("%");
    return FigureText::piece(QString::fromStdString(
        Format::withPercentSign(NumberInput::exact(*value, Format::state().locale, 0))));
}

QString taxDescription(const AgentWorkspaceRequest& request) {
    // An unknown tax name ends in the same "None" as a request without tax, and the rate is then
    // not shown at all.
    const std::optional<TaxStyle> style = enumFromName<TaxStyle>(request.tax);
    if (style == TaxStyle::salesTax || style == TaxStyle::vat)
        return taxStyleLabel(*style) + BidiText::separator() + requestedRate(request.taxRate);
    return tr("None");
}

} // namespace

QString workspaceRequestTitle(const AgentWorkspaceRequest& request) {
    return tr("%@ wants to create a workspace", request.agent);
}

std::vector<RequestDetail> workspaceRequestRows(const AgentWorkspaceRequest& request,
                                                const std::filesystem::path& documents,
                                                const std::function<bool(const std::filesystem::path&)>& taken,
                                                std::string_view home) {
    const std::filesystem::path file = AgentWorkspaces::proposedFile(documents, request.name, taken);
    // The two flags are `mono` and `last`. Only the path is set in the amount font, and `last`
    // belongs on the final row alone, since it drops the separator below.
    return {
        {tr("Name"), text(request.name), false, false},
        {tr("Reporting currency"), text(request.currency), false, false},
        {tr("Starter chart"), chartName(request.chartTemplate), false, false},
        {tr("Taxes"), taxDescription(request), false, false},
        {tr("Saved as"), text(abbreviatedPath(file.string(), home)), true, true},
    };
}

QString connectionTitle(const AgentConnection& connection) {
    return tr("%@ wants to connect to Kelvo", connection.name);
}

// Refused programs count as well, for `allowed` is not looked at. The same program at the same
// path is no rival to itself, but the same program under this name at another path is.
bool connectionNameTaken(const AgentConnection& connection, const std::vector<AgentConnection>& decided) {
    for (const AgentConnection& other : decided) {
        if (other.name == connection.name && (other.program != connection.program || other.path != connection.path)) {
            return true;
        }
    }
    return false;
}

ConnectionWarning connectionWarning(const AgentConnection& connection, const std::vector<AgentConnection>& decided) {
    // Tested first, because the later checks compare program, path and id, which say little about
    // a program that cannot be recognised. A taken name in turn goes before a changed script, so
    // only one warning is given.
    if (connection.once() || !connection.recognised()) return ConnectionWarning::notRecognised;
    if (connectionNameTaken(connection, decided)) return ConnectionWarning::nameTaken;
    // Only an earlier permission counts: a script allowed with digest A that now has digest B, or
    // the same digest under another interpreter, is changed, while one that was refused is not.
    const bool changed = std::any_of(decided.begin(), decided.end(), [&connection](const AgentConnection& other) {
        // A decision kept before scripts had digests says nothing of what the script was.
        return other.allowed && other.id() == connection.id() && other.digest &&
               (other.digest != connection.digest || other.interpreter != connection.interpreter);
    });
    return changed ? ConnectionWarning::changed : ConnectionWarning::none;
}

QString connectionIntro(ConnectionWarning warning) {
    switch (warning) {
    case ConnectionWarning::nameTaken:
        return tr("Another program already uses this name. Allow this one only if you just set it up.");
    case ConnectionWarning::changed:
        return tr("This program changed since you allowed it. Allow it only if you just updated it.");
    case ConnectionWarning::notRecognised:
        return tr("Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you "
                  "just started it yourself.");
    case ConnectionWarning::none: break;
    }
    // Serves `none`, and any value the switch does not name.
    return tr("A program on this computer is asking to work in your books. Allow it only if you just set it up.");
}

QString connectionNote(const AgentConnection& connection) {
    return connection.once()
               ? tr("Your answer holds for this connection only. Kelvo asks again the next time this program connects.")
               : tr("You’re asked once for each program. If another program uses the same name, Kelvo asks again.");
}

const char* connectionAcceptKey(const AgentConnection& connection) {
    // Returns the untranslated key, so the caller has to translate it before showing it.
    return connection.once() ? textKey("Allow this connection") : textKey("Allow");
}

std::vector<RequestDetail> connectionRows(const AgentConnection& connection, bool reachAll, std::string_view home) {
    // A signed program shows the signer's name with the program's key in brackets after it.
    const QString signer = connection.signer ? text(*connection.signer) + " (" + text(connection.program) + ")"
                                             : tr("Not signed");
    // The path uses the amount font, but the sentence that replaces it for an unrecognised program
    // does not, so recognised() sets the flag as well as the text.
    std::vector<RequestDetail> rows{
        {tr("App"), text(connection.name), false, false},
        {tr("Program"),
         connection.recognised() ? text(abbreviatedPath(connection.path, home)) : tr("Can’t be recognised"),
         connection.recognised(), false},
    };
    // Added only for a program run by an interpreter, which makes five rows instead of four. It is
    // pushed here to stand straight after the program's path.
    if (connection.interpreter) rows.push_back({tr("Run by"), text(abbreviatedPath(*connection.interpreter, home)), true, false});
    rows.push_back({tr("Signed by"), signer, false, false});
    rows.push_back({tr("Can do"),
                    reachAll ? tr("What Settings → AI agents allows, in every workspace in your list")
                             : tr("What Settings → AI agents allows, in the workspace open in Kelvo"),
                    false, true});
    return rows;
}

} // namespace kelvo
