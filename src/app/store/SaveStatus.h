#pragma once

#include <cstdint>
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

} // namespace kelvo
