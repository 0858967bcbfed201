#pragma once

#include <array>
#include <cstdint>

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

constexpr auto enumCases(SettingsSection) {
    using S = SettingsSection;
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

} // namespace kelvo
