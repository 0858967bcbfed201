#pragma once

#include <memory>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// One state of the books, held by whatever is worked out from it.
///
/// A record, a name or a position read from books is valid only while those books live, and the
/// open books move on with every edit, undo and read of the file. A value that keeps what it
/// read past the call that made it (a screen's rows, a panel's model, an index over the books)
/// holds the `SharedBooks` it read them from and reads from nothing else: those books then live
/// exactly as long as the value, whatever the open books have become meanwhile.
///
/// Never null, never changed through it; a copy costs one reference count. The window's store
/// hands out one per state of its open books, shared by all who ask; books given as a value
/// become a state of their own.
class SharedBooks {
public:
    /// Books with nothing in them (`Workspace()`), one state shared by every such value.
    SharedBooks();
    /// `books` as a state of their own. Implicit, so books given as a value go wherever shared
    /// books are asked for; a copy given shares every list with the books it was taken from.
    SharedBooks(Workspace books); // NOLINT(google-explicit-constructor)
    /// The state `books` points to; null gives the books with nothing in them.
    explicit SharedBooks(std::shared_ptr<const Workspace> books);

    [[nodiscard]] const Workspace& operator*() const noexcept { return *books_; }
    [[nodiscard]] const Workspace* operator->() const noexcept { return books_.get(); }
    /// Whether both hold the one same state, not merely equal books.
    [[nodiscard]] bool isSameState(const SharedBooks& other) const noexcept { return books_ == other.books_; }

private:
    std::shared_ptr<const Workspace> books_;
};

} // namespace kelvo
