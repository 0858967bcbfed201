/*
 * Hands out one formatter per key from a process-wide map: lookups share a lock, and only an
 * insertion takes it exclusively.
 */
#include "core/money/NumberFormatters.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace kelvo {

const icu::number::LocalizedNumberFormatter&
sharedNumberFormatter(const std::string& key, const std::function<icu::number::LocalizedNumberFormatter()>& make) {
    static std::shared_mutex mutex;
    // Never erased: the formatters handed out live for the run.
    static std::map<std::string, icu::number::LocalizedNumberFormatter, std::less<>> made;
    {
        const std::shared_lock lock(mutex);
        if (const auto found = made.find(key); found != made.end()) return found->second;
    }
    // Built with no lock held, so two threads may both build for one key; `try_emplace` then keeps
    // the first and drops the other.
    icu::number::LocalizedNumberFormatter formatter = make();
    const std::unique_lock lock(mutex);
    return made.try_emplace(key, std::move(formatter)).first->second;
}

} // namespace kelvo
