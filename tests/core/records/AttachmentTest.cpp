/*
 * Checks that an Attachment's kind is judged from its file name alone, and that its JSON form
 * drops an absent author but insists on the record it belongs to.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/Attachment.h"

namespace kelvo {
namespace {

TEST(AttachmentTest, KnowsImagesAndPdfsByExtension) {
    // The expected pair is image, then PDF. Letter case is ignored and only the last extension
    // counts, so a.tar.webp is an image. A bare pdf has no dot and so no extension.
    const std::pair<const char*, std::pair<bool, bool>> cases[] = {
        {"photo.JPG", {true, false}},  {"scan.tif", {false, false}}, {"Invoice.Pdf", {false, true}},
        {"a.tar.webp", {true, false}}, {"pdf", {false, false}},      {"x.TIFF", {true, false}},
    };
    for (const auto& [name, expected] : cases) {
        Attachment attachment;
        attachment.name = name;
        EXPECT_EQ(attachment.isImage(), expected.first) << name;
        EXPECT_EQ(attachment.isPDF(), expected.second) << name;
    }
}

TEST(AttachmentTest, LeavesOutAnAbsentAuthorAndRequiresTheRest) {
    const std::string text =
        R"({"added":725846400.5,"file":"ab.pdf","id":"5EED0000-0000-4000-8000-000000000001","name":"Invoice.pdf",)"
        R"("recordID":"5EED0000-0000-4000-8000-000000000002","size":12})";
    const Attachment read = decodeJson<Attachment>(text);
    EXPECT_FALSE(read.addedBy);
    EXPECT_EQ(encodeJson(read), text);
    Attachment byAgent = read;
    byAgent.addedBy = "Scribe";
    EXPECT_EQ(decodeJson<Attachment>(encodeJson(byAgent)), byAgent);

    std::string withoutRecord = text;
    // Ten is the length of the key with its quotes. The renamed key is unknown, which leaves
    // recordID missing.
    withoutRecord.replace(withoutRecord.find("\"recordID\""), 10, "\"record\"");
    EXPECT_THROW((void)decodeJson<Attachment>(withoutRecord), DecodingError);
}

} // namespace
} // namespace kelvo
