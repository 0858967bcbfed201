/*
 * Names the sections of the settings screen and ties each to a text name and to a help page. The
 * enumerators, the rows of `enumCases` and the switch in `helpTopic` describe the same set, so a
 * new section has to be considered in all three. Everything is `constexpr` and the texts are
 * literals, so the views handed out stay valid.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base/EnumCases.h"

namespace kelvo {

/// The sections of the settings screen, in the order its sidebar lists them.
enum class SettingsSection : std::uint8_t {
    business,
    invoiceDesign,
    brands,
    language,
    currencies,
    fiscal,
    numbering,
    bankImport,
    backup,
    agents,
    privacy,
    notifications,
    appearance,
    help,
    about,
};

// The parameter has no name because only its type matters: it picks this overload among those of
// other enums.
constexpr auto enumCases(SettingsSection) {
    using S = SettingsSection;
    // `std::to_array` takes the length from the rows, so a new section needs only its row here,
    // with no count to adjust.
    return std::to_array<EnumCase<SettingsSection>>({{S::business, "business"},
                                                     {S::invoiceDesign, "invoiceDesign"},
                                                     {S::brands, "brands"},
                                                     {S::language, "language"},
                                                     {S::currencies, "currencies"},
                                                     {S::fiscal, "fiscal"},
                                                     {S::numbering, "numbering"},
                                                     {S::bankImport, "bankImport"},
                                                     {S::backup, "backup"},
                                                     {S::agents, "agents"},
                                                     {S::privacy, "privacy"},
                                                     {S::notifications, "notifications"},
                                                     {S::appearance, "appearance"},
                                                     {S::help, "help"},
                                                     {S::about, "about"}});
}

/// The help page that explains a settings section; none for the help section itself.
constexpr std::optional<std::string_view> helpTopic(SettingsSection section) {
    using S = SettingsSection;
    switch (section) {
    // Two sections share one page: the design of invoices is explained with brands.
    case S::invoiceDesign:
    case S::brands: return "brands";
    case S::currencies: return "currencies";
    case S::fiscal: return "closing";
    case S::numbering: return "invoices-bills";
    case S::bankImport: return "bank-import";
    case S::backup: return "sharing";
    case S::agents: return "ai-agents";
    // `AppStore::openHelpForScreen` then opens the help with no topic set.
    case S::help: return std::nullopt;
    // Takes the sections without a page of their own, such as `language` and `privacy`. A section
    // added later also lands here until it gets a case.
    default: return "settings";
    }
}

} // namespace kelvo
