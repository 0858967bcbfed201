#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace kelvo {

/// The text of runs of array elements that a `JsonWriter` encoded (a chunk of a record list's
/// records each), kept under the storage each run was encoded from, so that the next encoding
/// of the same storage copies the text instead of encoding it again (see
/// `JsonWriter::keepRuns`).
///
/// A kept text can never answer for other records: each run holds its storage, which is
/// immutable while held (a record list copies a chunk anything else holds before it changes
/// it, and its records are immutable values), and held storage keeps its address, so no other
/// storage can come to stand under the same key. A run is also kept with the depth it was
/// written at; one layout (the writer's options) holds for all the runs of one value, and the
/// writer refuses runs of another.
///
/// Made by one encoding and only read afterwards: share it (as `const`) between threads freely.
class EncodedRuns {
public:
    /// One run: `count` elements encoded as they stand inside an array `depth` levels deep, the
    /// text starting after the line break (and comma) before the first and ending with the last.
    struct Run {
        std::shared_ptr<const void> storage;
        std::shared_ptr<const std::string> text;
        std::size_t count = 0;
        std::size_t depth = 0;
    };

    /// No runs, of the layout `pretty` / `escapeSlashes` (a `JsonWriteOptions`).
    EncodedRuns(bool pretty, bool escapeSlashes) : pretty_(pretty), escapeSlashes_(escapeSlashes) {}

    /// The run kept for `storage` at `depth`; null when there is none.
    [[nodiscard]] const Run* find(const void* storage, std::size_t depth) const {
        const auto found = runs_.find(storage);
        return found != runs_.end() && found->second.depth == depth ? &found->second : nullptr;
    }
    /// Keeps `run` under its storage, in place of any there.
    void add(Run run) {
        const void* key = run.storage.get();
        runs_.insert_or_assign(key, std::move(run));
    }
    /// How many runs are kept.
    [[nodiscard]] std::size_t size() const noexcept { return runs_.size(); }

    [[nodiscard]] bool pretty() const noexcept { return pretty_; }
    [[nodiscard]] bool escapeSlashes() const noexcept { return escapeSlashes_; }

private:
    bool pretty_;
    bool escapeSlashes_;
    std::unordered_map<const void*, Run> runs_;
};

} // namespace kelvo
