/*
 * Builds one nested object by hand and checks the finished document by lookup and by its exact
 * text, where the keys come out sorted rather than in the order they were added.
 */
#include <gtest/gtest.h>

#include "core/json/JsonBuilder.h"
#include "core/json/JsonError.h"
#include "core/json/JsonWriter.h"

namespace kelvo {
namespace {

TEST(JsonBuilderTest, BuildsADocumentThatWritesSorted) {
    JsonBuilder builder;
    builder.beginObject();
    builder.key("name");
    builder.addString("a/b \"c\"");
    builder.key("amount");
    // The number is passed as text and keeps its trailing zero.
    builder.addNumber("0.10");
    builder.key("tags");
    builder.beginArray();
    builder.addBool(true);
    builder.addNull();
    builder.endArray();
    builder.endObject();
    const JsonDocument document = builder.finish();
    EXPECT_EQ(document.root().find("amount")->numberText(), "0.10");
    EXPECT_EQ(document.toJson(JsonWriteOptions{.escapeSlashes = true}),
              R"({"amount":0.10,"name":"a\/b \"c\"","tags":[true,null]})");
    EXPECT_THROW(builder.addNumber("1.2.3"), JsonError);
}

} // namespace
} // namespace kelvo
