#include "core/books/SharedBooks.h"

#include <utility>

namespace kelvo {

namespace {

// Never destroyed: a value held by a static of another file may outlive this file's statics.
const std::shared_ptr<const Workspace>& noBooks() {
    static const auto* none = new std::shared_ptr<const Workspace>(std::make_shared<const Workspace>());
    return *none;
}

} // namespace

SharedBooks::SharedBooks() : books_(noBooks()) {}

SharedBooks::SharedBooks(Workspace books) : books_(std::make_shared<const Workspace>(std::move(books))) {}

SharedBooks::SharedBooks(std::shared_ptr<const Workspace> books) : books_(books ? std::move(books) : noBooks()) {}

} // namespace kelvo
