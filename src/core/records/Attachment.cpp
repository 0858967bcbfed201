/*
 * Codes the attachment record as JSON and tells images and PDFs apart by the extension of the
 * display name alone; the file's content and its stored name play no part.
 */
#include "core/records/Attachment.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvo {

constexpr auto Attachment::jsonFields() {
    using A = Attachment;
    return jsonFieldList(jsonRequired<&A::id>("id"), jsonRequired<&A::recordID>("recordID"),
                         jsonRequired<&A::name>("name"), jsonRequired<&A::file>("file"), jsonRequired<&A::size>("size"),
                         jsonRequired<&A::added>("added"), jsonDefaulted<&A::addedBy>("addedBy"));
}

namespace {

// The text after the last dot of `name`, in ASCII lower case; empty without a dot.
std::string lowerExtension(const std::string& name) {
    // The last dot counts: "scan.tar.GZ" gives "gz", and ".pdf" gives "pdf".
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        return {};
    }
    // A name ending in a dot yields an empty extension, as `substr` accepts a start equal to the
    // length.
    std::string extension = name.substr(dot + 1);
    // Only A to Z change, whatever the locale, so the bytes of UTF-8 letters pass through
    // untouched.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return extension;
}

} // namespace

bool Attachment::isImage() const {
    static constexpr std::array<std::string_view, 7> images{"png", "jpg", "jpeg", "heic", "gif", "tiff", "webp"};
    const std::string extension = lowerExtension(name);
    return std::find(images.begin(), images.end(), extension) != images.end();
}

bool Attachment::isPDF() const { return lowerExtension(name) == "pdf"; }

template struct RecordCoding<Attachment>;

} // namespace kelvo
