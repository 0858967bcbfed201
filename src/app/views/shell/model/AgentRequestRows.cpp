#include "app/views/shell/model/AgentRequestRows.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/shell/model/PathText.h"
#include "core/base/EnumCases.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/ChartTemplate.h"

namespace kelvo {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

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
    const std::optional<Decimal> value = Decimal::parse(rate);
    if (!value) return text(rate) + QStringLiteral("%");
    return FigureText::piece(QString::fromStdString(
        NumberInput::exact(*value, Format::state().locale, 0) + Format::percentSign()));
}

QString taxDescription(const AgentWorkspaceRequest& request) {
    const std::optional<TaxStyle> style = enumFromName<TaxStyle>(request.tax);
    if (style == TaxStyle::salesTax) return tr("Sales tax") + BidiText::separator() + requestedRate(request.taxRate);
    if (style == TaxStyle::vat) return tr("VAT · GST") + BidiText::separator() + requestedRate(request.taxRate);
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

bool connectionNameTaken(const AgentConnection& connection, const std::vector<AgentConnection>& decided) {
    for (const AgentConnection& other : decided) {
        if (other.name == connection.name && (other.program != connection.program || other.path != connection.path)) {
            return true;
        }
    }
    return false;
}

QString connectionIntro(bool nameTaken) {
    return nameTaken ? tr("Another program already uses this name. Allow this one only if you just set it up.")
                     : tr("A program on this computer is asking to work in your books. Allow it only if you just set it up.");
}

std::vector<RequestDetail> connectionRows(const AgentConnection& connection, bool reachAll, std::string_view home) {
    const QString signer = connection.signer ? text(*connection.signer) + " (" + text(connection.program) + ")"
                                             : tr("Not signed");
    return {
        {tr("App"), text(connection.name), false, false},
        {tr("Program"), text(abbreviatedPath(connection.path, home)), true, false},
        {tr("Signed by"), signer, false, false},
        {tr("Can do"),
         reachAll ? tr("What Settings → AI agents allows, in every workspace in your list")
                  : tr("What Settings → AI agents allows, in the workspace open in Kelvo"),
         false, true},
    };
}

} // namespace kelvo
