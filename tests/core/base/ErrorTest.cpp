#include <gtest/gtest.h>

#include "core/base/Error.h"

namespace kelvo {
namespace {

TEST(ErrorTest, CarriesItsSentence) {
    try {
        throw Error("The books file could not be read.");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "The books file could not be read.");
    }
}

} // namespace
} // namespace kelvo
