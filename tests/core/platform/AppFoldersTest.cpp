/*
 * Checks which data and config folders AppFolders gives for four values of the XDG variables, with
 * HOME pinned to a made-up home. Each row sets both variables through ScopedVariable, compares
 * both folders, and lets the destructors restore the environment before the next row. The
 * environment belongs to the whole process, so no other thread may read or change it meanwhile.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/platform/AppFolders.h"

namespace kelvo {
namespace {

// Sets (or, with none, unsets) an environment variable for one test and restores it after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before the variable changes, since setenv may invalidate the
        // pointer getenv gave.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Not a copy: the name must outlive the object, as the string literals passed here do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(AppFoldersTest, FollowTheXdgVariablesAndFallBackUnderHome) {
    const struct {
        const char* name;
        std::optional<std::string> variable;
        const char* expectedData;
        const char* expectedConfig;
    } cases[] = {
        {"absolute variable", "/xdg/base", "/xdg/base/Kelvo", "/xdg/base/Kelvo"},
        {"unset", std::nullopt, "/home/ann/.local/share/Kelvo", "/home/ann/.config/Kelvo"},
        {"empty", "", "/home/ann/.local/share/Kelvo", "/home/ann/.config/Kelvo"},
        {"relative path is ignored", "relative/base", "/home/ann/.local/share/Kelvo", "/home/ann/.config/Kelvo"},
    };
    const ScopedVariable home("HOME", "/home/ann");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable data("XDG_DATA_HOME", c.variable);
        const ScopedVariable config("XDG_CONFIG_HOME", c.variable);
        EXPECT_EQ(AppFolders::data(), c.expectedData);
        EXPECT_EQ(AppFolders::config(), c.expectedConfig);
    }
}

} // namespace
} // namespace kelvo
