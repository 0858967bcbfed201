#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// The analytic index of the open books, made once per state of the books: the page and the
/// editor ask it on every build and it walks the entries again only after the books changed.
/// The index points into a copy of the books it keeps (sharing their lists), so an index asked
/// for before a change stays whole until the next `of`; `of` makes a new one after
/// `invalidate` or when handed books whose entries are another list.
class GoalBooksIndex {
public:
    [[nodiscard]] const AnalyticsBooks& of(const Workspace& books) {
        if (stale_ || !made_ || !made_->books.entries.sharesStorageWith(books.entries)) {
            made_ = std::make_unique<const Made>(books);
            stale_ = false;
        }
        return made_->index;
    }
    /// The books changed: the next `of` makes a new index.
    void invalidate() { stale_ = true; }

private:
    // The copy and the index over it; never moved, as the index refers to the copy.
    struct Made {
        explicit Made(const Workspace& from) : books(from), index(books) {}
        Workspace books;
        AnalyticsBooks index;
    };
    std::unique_ptr<const Made> made_;
    bool stale_ = true;
};

} // namespace kelvo
