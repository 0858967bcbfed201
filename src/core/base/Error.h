#pragma once

#include <stdexcept>
#include <string>

namespace kelvo {

/// Base of every error the core throws. Each domain (ledger, books file, history, ...) derives
/// one type with a case enumeration and the values its sentence needs; `what()` gives the
/// complete sentence a user can act on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& sentence) : std::runtime_error(sentence) {}
};

} // namespace kelvo
