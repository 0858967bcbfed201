#pragma once

#include <memory>
#include <utility>

#include "core/analytics/AnalyticsBooks.h"
#include "core/books/SharedBooks.h"

namespace kelvo {

/// The analytic index of the open books, made once per state of the books: the page and the
/// editor ask it on every build and it walks the entries again only after the books changed.
/// The index points into the books it holds, so an index asked for before a change stays whole
/// until the next `of`; `of` makes a new one after `invalidate` or when handed books whose
/// entries are another list.
class GoalBooksIndex {
public:
    [[nodiscard]] const AnalyticsBooks& of(const SharedBooks& books) {
        if (stale_ || !made_ || !made_->books->entries.sharesStorageWith(books->entries)) {
            made_ = std::make_unique<const Made>(books);
            stale_ = false;
        }
        return made_->index;
    }
    /// The books changed: the next `of` makes a new index.
    void invalidate() { stale_ = true; }

private:
    // The books and the index over them.
    struct Made {
        explicit Made(SharedBooks from) : books(std::move(from)), index(*books) {}
        SharedBooks books;
        AnalyticsBooks index;
    };
    std::unique_ptr<const Made> made_;
    bool stale_ = true;
};

} // namespace kelvo
