#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The area of the books an agent tool works in; every tool belongs to exactly one. `read` is
/// the area of all tools that only read. Coded as the case name.
enum class AgentArea : std::uint8_t {
    read,
    transactions,
    journal,
    documents,
    contacts,
    reconciliation,
    planning,
    settings,
    brands,
    investments,
};

/// The ten areas in their fixed order (also the order of every list of areas).
constexpr auto enumCases(AgentArea) {
    using A = AgentArea;
    return std::to_array<EnumCase<A>>({{A::read, "read"},
                                       {A::transactions, "transactions"},
                                       {A::journal, "journal"},
                                       {A::documents, "documents"},
                                       {A::contacts, "contacts"},
                                       {A::reconciliation, "reconciliation"},
                                       {A::planning, "planning"},
                                       {A::settings, "settings"},
                                       {A::brands, "brands"},
                                       {A::investments, "investments"}});
}

/// What agents may do in an area: `off` refuses its tools, `ask` queues a changing tool for the
/// user's approval, `allow` runs it at once. Coded as the case name.
enum class AgentPermission : std::uint8_t { off, ask, allow };

/// "off", "ask" and "allow".
constexpr auto enumCases(AgentPermission) {
    return std::to_array<EnumCase<AgentPermission>>(
        {{AgentPermission::off, "off"}, {AgentPermission::ask, "ask"}, {AgentPermission::allow, "allow"}});
}

/// The access one agent app has to these books. Coded as "off", "readOnly" and "full".
enum class AgentAccess : std::uint8_t { off, readOnly, full };

/// "off", "readOnly" and "full".
constexpr auto enumCases(AgentAccess) {
    return std::to_array<EnumCase<AgentAccess>>(
        {{AgentAccess::off, "off"}, {AgentAccess::readOnly, "readOnly"}, {AgentAccess::full, "full"}});
}

/// One agent app that has used these books, identified by its name.
struct AgentApp {
    /// The app's name as the MCP client reports it; also its identity.
    std::string name;
    /// How much of the books the app may reach.
    AgentAccess access = AgentAccess::full;
    /// When the app first used the books (seconds since 2001-01-01 00:00 UTC).
    double firstSeen = 0;
    /// When the app was last recorded as using the books.
    double lastSeen = 0;

    bool operator==(const AgentApp&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The books' own rules for AI agents: the apps seen, the permission of each area and the
/// accounts hidden from agents. They travel with the books file, so they hold for whichever
/// program reaches the books.
struct AgentSettings {
    /// The agent apps seen, in the order they were first seen.
    std::vector<AgentApp> apps;
    /// The permission chosen for an area, keyed by the area's name. An area without an entry
    /// has its default; keys that name no area are kept and ignored.
    std::map<std::string, AgentPermission> permissions;
    /// The ids of the accounts hidden from agents.
    std::vector<Uuid> hiddenAccountIDs;

    /// `ask` for reconciliation, settings, brands and investments; `allow` for the other areas.
    [[nodiscard]] static constexpr AgentPermission defaultPermission(AgentArea area) noexcept {
        switch (area) {
        case AgentArea::reconciliation:
        case AgentArea::settings:
        case AgentArea::brands:
        case AgentArea::investments: return AgentPermission::ask;
        default: return AgentPermission::allow;
        }
    }

    /// The entry of `permissions` for the area, else its default. Reading has no waiting
    /// state: a read answers at once or not at all, so Ask first stored for `read` counts as
    /// `off`, the choice that lets nothing be read the user did not allow.
    [[nodiscard]] AgentPermission permission(AgentArea area) const;
    /// Whether the books hold Ask first for `read`, which `permission` reads as `off`.
    [[nodiscard]] bool readAsksFirst() const;

    /// The permission of an area for the app named `app` (exact, case-sensitive): `off` for
    /// every area when that app's access is off, `off` for every area but `read` when it is
    /// read-only, else `permission(area)`. Access narrows, never widens.
    [[nodiscard]] AgentPermission permission(AgentArea area, std::string_view app) const;

    /// Stores `permission` for the area, replacing an earlier entry (also when it equals the
    /// default).
    void set(AgentPermission permission, AgentArea area);

    bool operator==(const AgentSettings&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AgentApp>;
extern template struct RecordCoding<AgentSettings>;

} // namespace kelvo
