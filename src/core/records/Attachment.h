#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The books' record of one file attached to a journal entry or a document. The file itself
/// lies in the attachments folder beside the books file, under `file`.
struct Attachment {
    /// The attachment's identity.
    Uuid id;
    /// The journal entry or document it belongs to.
    Uuid recordID;
    /// The file's name when it was attached, shown to the user.
    std::string name;
    /// The stored file's name inside the attachments folder.
    std::string file;
    /// The stored file's size in bytes.
    std::int64_t size = 0;
    /// When it was attached, in seconds since 2001-01-01 00:00 UTC.
    double added = 0;
    /// Who attached it, as the caller names it; none for the window app.
    std::optional<std::string> addedBy;

    /// Whether `name` has the extension of an image (png, jpg, jpeg, heic, gif, tiff, webp),
    /// compared in lower case.
    [[nodiscard]] bool isImage() const;
    /// Whether `name` has the extension pdf, compared in lower case.
    [[nodiscard]] bool isPDF() const;

    /// All fields equal.
    friend bool operator==(const Attachment&, const Attachment&) = default;

    /// Keys are the field names; every key but "addedBy" is required; "addedBy" only when set.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<Attachment>;

} // namespace kelvo
