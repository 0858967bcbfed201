#pragma once

#include <memory>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// The analytic index of the open books, made once per state of the books: the page and the
/// editor ask it on every build and it walks the entries again only after the books changed.
/// The index points into the books it was made from; `of` makes a new one when handed other
/// books or after `invalidate`.
class GoalBooksIndex {
public:
    [[nodiscard]] const AnalyticsBooks& of(const Workspace& books) {
        if (stale_ || !index_ || madeFrom_ != &books) {
            index_ = std::make_unique<AnalyticsBooks>(books);
            madeFrom_ = &books;
            stale_ = false;
        }
        return *index_;
    }
    /// The books changed in place: the next `of` makes a new index.
    void invalidate() { stale_ = true; }

private:
    std::unique_ptr<AnalyticsBooks> index_;
    const Workspace* madeFrom_ = nullptr;
    bool stale_ = true;
};

} // namespace kelvo
