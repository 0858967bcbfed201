#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include <QString>

namespace kelvo {

/// Where the books stand against their file.
struct SaveStatus {
    enum class Kind : std::uint8_t { failed, saved, saving, notSaved };
    Kind kind = Kind::notSaved;
    /// Why the last save failed (`failed` only).
    QString reason;

    [[nodiscard]] static SaveStatus failed(QString reason) { return {Kind::failed, std::move(reason)}; }
    [[nodiscard]] static SaveStatus saved() { return {Kind::saved, {}}; }
    [[nodiscard]] static SaveStatus saving() { return {Kind::saving, {}}; }
    [[nodiscard]] static SaveStatus notSaved() { return {Kind::notSaved, {}}; }
    [[nodiscard]] bool isFailed() const noexcept { return kind == Kind::failed; }
    friend bool operator==(const SaveStatus&, const SaveStatus&) = default;
};

/// What a failed save says: why, and, when another program's change to the file is why, what it
/// did in few words. Given by a function, so it is said in the language of the moment.
struct SaveFailureText {
    QString reason;
    std::optional<QString> happened;
};
using SaveFailureWords = std::function<SaveFailureText()>;

} // namespace kelvo
