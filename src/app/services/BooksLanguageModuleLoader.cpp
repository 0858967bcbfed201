#include "app/services/BooksLanguageModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

std::optional<AppLanguage> booksOwnLanguage(const Workspace& books) {
    const std::optional<std::string>& named = books.profile.documentLanguage;
    const std::optional<AppLanguage> language = named ? enumFromName<AppLanguage>(*named) : std::nullopt;
    if (language == AppLanguage::system) return std::nullopt;
    return language;
}

AppLanguage namesLanguage(const Workspace& books, AppLanguage interface) {
    return booksOwnLanguage(books).value_or(interface);
}

namespace {

using BooksName = void (*)(std::string_view, AppLanguage, std::string&) noexcept;

// The module's entry, looked up once on the first name that needs it; null when the module did
// not load. Shared by every copy of the hook.
struct ModuleEntry {
    std::filesystem::path module;
    std::once_flag loaded;
    BooksName entry = nullptr;

    BooksName get() {
        std::call_once(loaded, [this] {
            // Never closed: Qt, which the module loads, stays until the process ends.
            void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle != nullptr) entry = reinterpret_cast<BooksName>(::dlsym(handle, booksLanguageEntry));
            if (entry == nullptr) {
                const char* reason = handle != nullptr ? "it has no names entry" : ::dlerror();
                std::fprintf(stderr,
                             "Kelvo could not load its books-language module %s (%s): names it writes into "
                             "books stay in English.\n",
                             module.c_str(), reason != nullptr ? reason : "unknown error");
            }
        });
        return entry;
    }
};

} // namespace

std::function<std::string(std::string_view, const Workspace&)>
moduleLocalizedNames(std::filesystem::path module, std::function<AppLanguage()> interfaceLanguage) {
    auto shared = std::make_shared<ModuleEntry>();
    shared->module = std::move(module);
    return [shared, interfaceLanguage = std::move(interfaceLanguage)](std::string_view text, const Workspace& books) {
        const AppLanguage language = namesLanguage(books, interfaceLanguage());
        // English names are the keys themselves: no module needed.
        if (language == AppLanguage::en) return std::string(text);
        const BooksName entry = shared->get();
        if (entry == nullptr) return std::string(text);
        std::string name;
        entry(text, language, name);
        return name;
    };
}

} // namespace kelvo
