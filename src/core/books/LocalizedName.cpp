/*
 * Translates names and labels the core writes into books, through two process-wide hooks that the
 * setters replace. Every name lookup ends in localizedTableName, which returns the English text
 * unchanged while no hook is installed.
 */
#include "core/books/LocalizedName.h"

#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/money/Placeholders.h"

namespace kelvo {

namespace {

// A function-local static is built on first use, so installing a hook never depends on the order
// in which globals are initialised.
std::function<std::string(std::string_view, const Workspace&)>& hook() {
    static std::function<std::string(std::string_view, const Workspace&)> installed;
    return installed;
}

std::function<std::string()>& languageHook() {
    static std::function<std::string()> installed;
    return installed;
}

} // namespace

std::string localizedName(TextKey name, const Workspace& books) { return localizedTableName(name.view(), books); }

std::string localizedName(ContextKey name, const Workspace& books) {
    std::string placed(name.key.view());
    placed.append(" [").append(name.context).append("]");
    std::string found = localizedTableName(placed, books);
    // An unchanged result means no translation: "Investments [group]" coming back as itself leads
    // to a lookup of plain "Investments", so the brackets are never stored.
    return found != placed ? found : localizedName(name.key, books);
}

std::string localizedTableName(std::string_view name, const Workspace& books) {
    const auto& installed = hook();
    return installed ? installed(name, books) : std::string(name);
}

std::string interfaceText(TextKey format, std::string_view argument) {
    // Books that name no language of their own: their names are the interface language's.
    static const Workspace noLanguage;
    // The array must outlive the call to fill, which reads the argument from it.
    const FormatArgument filled[] = {FormatArgument(argument)};
    return Placeholders::fill(localizedTableName(format.view(), noLanguage), filled, Locale("en_US"));
}

std::string interfaceLanguage() {
    const auto& installed = languageHook();
    return installed ? installed() : std::string("en");
}

void setInterfaceLanguage(std::function<std::string()> installed) { languageHook() = std::move(installed); }

void setLocalizedName(std::function<std::string(std::string_view, const Workspace&)> installed) {
    hook() = std::move(installed);
}

} // namespace kelvo
