#include "core/base/RecordList.h"

namespace kelvo::detail {

std::shared_ptr<void> ListAttachments::find(const void* key) const {
    const std::lock_guard lock(mutex_);
    for (const auto& [k, value] : values_) {
        if (k == key) return value;
    }
    return nullptr;
}

std::shared_ptr<void> ListAttachments::findOrMake(const void* key, std::shared_ptr<void> (*make)(const void*),
                                                  const void* context) const {
    const std::lock_guard lock(mutex_);
    for (const auto& [k, value] : values_) {
        if (k == key) return value;
    }
    // Made under the lock: a second reader of the same state waits for this one's value
    // rather than making its own.
    std::shared_ptr<void> made = make(context);
    values_.emplace_back(key, made);
    return made;
}

void ListAttachments::put(const void* key, std::shared_ptr<void> value) const {
    const std::lock_guard lock(mutex_);
    for (auto& [k, held] : values_) {
        if (k == key) {
            held = std::move(value);
            return;
        }
    }
    values_.emplace_back(key, std::move(value));
}

std::shared_ptr<void> ListAttachments::take(const void* key) {
    const std::lock_guard lock(mutex_);
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        if (it->first != key) continue;
        if (it->second.use_count() > 1) return nullptr;
        std::shared_ptr<void> taken = std::move(it->second);
        values_.erase(it);
        return taken;
    }
    return nullptr;
}

void ListAttachments::clear() {
    // Called only by the one list that holds the state, while it changes it: no reader shares
    // the state, so the common case (nothing attached) needs no lock.
    if (values_.empty()) return;
    const std::lock_guard lock(mutex_);
    values_.clear();
}

} // namespace kelvo::detail
