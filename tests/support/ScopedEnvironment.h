#pragma once

// An environment variable set for the length of a test.

#include <cstdlib>
#include <optional>
#include <string>

namespace kelvo::test {

/// Sets the environment variable `name` for the lifetime of the object (none: unset) and puts
/// back what was there. `name` must outlive the object (a literal).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

} // namespace kelvo::test
