#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/records/Attachment.h"

namespace kelvo {

/// What the attachments section shows of a record's files, and what it may hand to the desktop.
/// Pure functions.
namespace AttachmentRows {

/// The drop zone's text: "Drop to attach" while a drag hovers, else by whether the record has files.
[[nodiscard]] QString dropText(bool targeted, bool hasAttachments);
/// The row's icon: "doc.richtext" for a PDF, "photo" for an image, else "doc".
[[nodiscard]] QString symbol(const Attachment& attachment);
/// A size in decimal units, as file managers write it: "912 bytes", "184.2 kB", "1.2 MB".
[[nodiscard]] QString sizeText(std::int64_t bytes);
/// The details line: the size and the day it was attached ("184.2 kB · Dec 5, 2026").
[[nodiscard]] QString details(const Attachment& attachment);

/// Whether the desktop would run a file rather than show it: a desktop entry, a script or a
/// program, by its extension (`extension` in lower case, without the dot), its content's type
/// (`mimeTypes`: the type and every type it inherits) or its executable permission. Such a file
/// is only ever shown in the file manager, never opened or previewed.
[[nodiscard]] bool runsAsProgram(std::string_view extension, const std::vector<std::string>& mimeTypes,
                                 bool executable);
/// The lower-cased extension of a file name, without the dot; empty when it has none.
[[nodiscard]] std::string extension(std::string_view name);

} // namespace AttachmentRows

} // namespace kelvo
