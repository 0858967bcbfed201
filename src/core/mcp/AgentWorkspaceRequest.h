#pragma once

#include <string>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// An agent's request for new books, waiting for the user in the requests file.
struct AgentWorkspaceRequest {
    Uuid id;
    /// Display name of the requesting client.
    std::string agent;
    /// The books' name, trimmed.
    std::string name;
    /// Reporting currency code, upper-cased.
    std::string currency;
    /// Starter chart name.
    std::string chartTemplate;
    /// "none", "salesTax" or "vat".
    std::string tax;
    /// Tax rate in percent, as text.
    std::string taxRate;
    /// Language code of the books.
    std::string language;

    bool operator==(const AgentWorkspaceRequest&) const = default;

    static constexpr auto jsonFields() {
        using R = AgentWorkspaceRequest;
        return jsonFieldList(jsonRequired<&R::id>("id"), jsonRequired<&R::agent>("agent"),
                             jsonRequired<&R::name>("name"), jsonRequired<&R::currency>("currency"),
                             jsonRequired<&R::chartTemplate>("template"), jsonRequired<&R::tax>("tax"),
                             jsonRequired<&R::taxRate>("taxRate"), jsonRequired<&R::language>("language"));
    }
};

} // namespace kelvo
