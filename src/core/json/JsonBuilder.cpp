/*
 * Turns a stream of begin, key, value and end calls into the flat slot array of a JsonDocument.
 * Every value first lands on pending_, while open_ remembers where each unfinished container's
 * children start there. Closing a container moves its children as one block to the storage and
 * leaves just its own slot pending, so inner containers are stored before outer ones. For
 * {"a":[1,2]} the final slots are 1, 2, the array, the object, with the root at index 3. Calls out
 * of order throw std::logic_error.
 */
#include "core/json/JsonBuilder.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "core/base/NumberText.h"
#include "core/json/JsonError.h"

namespace kelvo {

using detail::JsonSlot;

JsonBuilder::JsonBuilder() : storage_(std::make_unique<detail::JsonStorage>()) {
    pending_.reserve(64);
    open_.reserve(16);
}

// The length is kept apart because the padded buffer is longer than its text. The input must be in
// place before an object whose keys lie in it is closed, since endContainer reads those keys.
void JsonBuilder::adoptInput(std::string&& input, std::size_t length) {
    storage_->input = std::move(input);
    storage_->inputLength = length;
}

void JsonBuilder::reserveNodes(std::size_t count) { storage_->slots.reserve(count); }

std::uint32_t JsonBuilder::own(std::string_view text) {
    std::string& owned = storage_->owned;
    // Subtracting avoids an overflowing sum: with 4294967290 bytes held, 5 more fit and 6 throw.
    // The check also keeps the callers' casts of text.size() to 32 bits lossless.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - owned.size()) {
        throw JsonError(JsonErrorCase::tooLarge, 0, "its strings exceed 4 GiB");
    }
    const auto offset = static_cast<std::uint32_t>(owned.size());
    owned.append(text);
    return offset;
}

// Every value passes through here, containers included, so this is where a waiting key is joined
// to its value and where a second top value is refused.
void JsonBuilder::push(JsonSlot slot) {
    if (!open_.empty() && open_.back().isObject) {
        if (!hasKey_) {
            throw std::logic_error("JsonBuilder: a member of an object needs a key first");
        }
        slot.keyOffset = nextKey_.keyOffset;
        slot.keyLength = nextKey_.keyLength;
        // Merged rather than assigned, because the slot may already carry flags of its own value,
        // such as kTrue or kTextOwned.
        slot.flags |= nextKey_.flags;
        hasKey_ = false;
    } else if (open_.empty() && !pending_.empty()) {
        throw std::logic_error("JsonBuilder: a document holds one top value");
    }
    pending_.push_back(slot);
}

void JsonBuilder::keyAt(std::uint32_t offset, std::uint32_t length, bool owned) {
    // A key still waiting for its value also refuses a second key, which would otherwise overwrite
    // it.
    if (open_.empty() || !open_.back().isObject || hasKey_) {
        throw std::logic_error("JsonBuilder: a key belongs inside an object, before its value");
    }
    nextKey_ = JsonSlot{};
    nextKey_.keyOffset = offset;
    nextKey_.keyLength = length;
    nextKey_.flags = owned ? JsonSlot::kKeyOwned : 0;
    hasKey_ = true;
}

void JsonBuilder::textAt(JsonKind kind, std::uint32_t offset, std::uint32_t length, bool owned) {
    JsonSlot slot;
    slot.kind = kind;
    slot.first = offset;
    slot.length = length;
    slot.flags = owned ? JsonSlot::kTextOwned : 0;
    push(slot);
}

void JsonBuilder::beginContainer(JsonKind kind) {
    JsonSlot slot;
    slot.kind = kind;
    push(slot);
    // Recorded after the push, so the container's own slot lies at firstChild - 1, where
    // endContainer finds it.
    open_.push_back(Open{static_cast<std::uint32_t>(pending_.size()), kind == JsonKind::object});
}

void JsonBuilder::endContainer(JsonKind kind) {
    // A waiting key blocks the end too, so an object cannot close on a key without a value.
    if (open_.empty() || open_.back().isObject != (kind == JsonKind::object) || hasKey_) {
        throw std::logic_error("JsonBuilder: end of a container that is not open");
    }
    const std::uint32_t firstChild = open_.back().firstChild;
    open_.pop_back();
    auto& slots = storage_->slots;
    JsonSlot& container = pending_[firstChild - 1];
    const std::size_t count = pending_.size() - firstChild;
    if (slots.size() + count > std::numeric_limits<std::uint32_t>::max()) {
        throw JsonError(JsonErrorCase::tooLarge, 0, "it holds too many values");
    }
    // The children's block will start at the current end of the slots, so this must be set before
    // the insert below. An empty container gets length 0.
    container.first = static_cast<std::uint32_t>(slots.size());
    container.length = static_cast<std::uint32_t>(count);
    if (kind == JsonKind::object) {
        // Neighbours must be strictly ascending, so a repeated key clears this: a, b, b counts as
        // unsorted. Objects with no member or one count as sorted.
        bool sorted = true;
        const detail::JsonStorage& storage = *storage_;
        for (std::size_t i = firstChild + 1; i < pending_.size() && sorted; ++i) {
            const JsonSlot& a = pending_[i - 1];
            const JsonSlot& b = pending_[i];
            sorted = storage.text(a.keyOffset, a.keyLength, (a.flags & JsonSlot::kKeyOwned) != 0) <
                     storage.text(b.keyOffset, b.keyLength, (b.flags & JsonSlot::kKeyOwned) != 0);
        }
        if (sorted) {
            container.flags |= JsonSlot::kSortedKeys;
        }
    }
    slots.insert(slots.end(), pending_.begin() + firstChild, pending_.end());
    // Drops the moved children but keeps the container's slot, which is now a finished child of
    // the container around it.
    pending_.resize(firstChild);
}

void JsonBuilder::beginObject() { beginContainer(JsonKind::object); }
void JsonBuilder::endObject() { endContainer(JsonKind::object); }
void JsonBuilder::beginArray() { beginContainer(JsonKind::array); }
void JsonBuilder::endArray() { endContainer(JsonKind::array); }

void JsonBuilder::key(std::string_view text) {
    const std::uint32_t offset = own(text);
    keyAt(offset, static_cast<std::uint32_t>(text.size()), true);
}

void JsonBuilder::addNull() { push(JsonSlot{}); }

void JsonBuilder::addBool(bool value) {
    JsonSlot slot;
    slot.kind = JsonKind::boolean;
    slot.flags = value ? JsonSlot::kTrue : 0;
    push(slot);
}

void JsonBuilder::addNumber(std::string_view text) {
    // Checked before copying, so a refused text leaves nothing in the owned buffer.
    if (!NumberText::isJsonNumber(text)) {
        throw JsonError(JsonErrorCase::invalidNumber, JsonError::npos,
                        "\"" + quotedValue(text) + "\" is not a JSON number");
    }
    const std::uint32_t offset = own(text);
    textAt(JsonKind::number, offset, static_cast<std::uint32_t>(text.size()), true);
}

void JsonBuilder::addString(std::string_view text) {
    const std::uint32_t offset = own(text);
    textAt(JsonKind::string, offset, static_cast<std::uint32_t>(text.size()), true);
}

JsonDocument JsonBuilder::finish() {
    if (!open_.empty() || pending_.size() != 1) {
        throw std::logic_error("JsonBuilder::finish: the document needs one complete top value");
    }
    auto& slots = storage_->slots;
    // The top value has no parent to move it, so it is appended last and its index becomes the
    // root.
    slots.push_back(pending_.front());
    storage_->root = static_cast<std::uint32_t>(slots.size() - 1);
    pending_.clear();
    JsonDocument document(std::move(storage_));
    // The move left storage_ null, and the next call that adds text or closes a container would
    // dereference it.
    storage_ = std::make_unique<detail::JsonStorage>();
    return document;
}

} // namespace kelvo
