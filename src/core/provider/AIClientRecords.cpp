/*
 * Builds attachments from files on disk, with a MIME type chosen by extension alone, gives their
 * bytes back as bounded text, and hashes tool calls.
 */
#include "core/provider/AIClientRecords.h"

#include "core/base/HashCombine.h"
#include "core/base/UnicodeText.h"
#include "core/platform/FileIO.h"
#include "core/provider/ProviderJSON.h"

namespace kelvo {

std::optional<AIAttachment> AIAttachment::fromFile(const std::filesystem::path& path) {
    AIAttachment attachment;
    try {
        attachment.data = readFile(path);
    } catch (const Error&) {
        // Only `Error` becomes an empty result; any other exception, such as a failed allocation,
        // still reaches the caller.
        return std::nullopt;
    }
    attachment.name = path.filename().string();
    std::string extension = path.extension().string();
    // `extension()` keeps its dot, so ".PDF" becomes "PDF" here and "pdf" after lowercasing. A
    // name without an extension stays empty and ends as text/plain.
    if (!extension.empty()) extension.erase(0, 1);
    extension = UnicodeText::lowercased(extension);
    if (extension == "png") {
        attachment.mime = "image/png";
    } else if (extension == "jpg" || extension == "jpeg") {
        attachment.mime = "image/jpeg";
    } else if (extension == "gif") {
        attachment.mime = "image/gif";
    } else if (extension == "webp") {
        attachment.mime = "image/webp";
    } else if (extension == "pdf") {
        attachment.mime = "application/pdf";
    } else {
        // An unlisted extension counts as text whatever the bytes hold, so "photo.bmp" gets
        // text/plain.
        attachment.mime = "text/plain";
    }
    return attachment;
}

std::string AIAttachment::textContent() const { return ProviderJSON::utf8Prefix(data, 200'000); }

} // namespace kelvo

std::size_t std::hash<kelvo::AIToolCall>::operator()(const kelvo::AIToolCall& call) const noexcept {
    std::size_t seed = std::hash<std::string>{}(call.id);
    kelvo::hashCombine(seed, std::hash<std::string>{}(call.name));
    kelvo::hashCombine(seed, call.arguments.hash());
    kelvo::hashCombine(seed, call.badArguments);
    return seed;
}
