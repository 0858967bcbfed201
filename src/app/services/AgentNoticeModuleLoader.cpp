#include "app/services/AgentNoticeModule.h"

#include <dlfcn.h>

#include <memory>
#include <optional>
#include <utility>

namespace kelvo {

AgentNotices moduleNotices(std::filesystem::path module) {
    using Post = void (*)(const AgentNotice&);
    // Looked up once, on the first notice; null when the module did not load.
    auto post = std::make_shared<std::optional<Post>>();
    return [module = std::move(module), post](const AgentNotice& notice) {
        if (!*post) {
            // Never closed: the bus connection the module opens lives until the process ends.
            void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            *post = handle ? reinterpret_cast<Post>(::dlsym(handle, "kelvoPostAgentNotice")) : nullptr;
        }
        if (**post != nullptr) (**post)(notice);
    };
}

} // namespace kelvo
