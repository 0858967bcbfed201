#pragma once

#include <QObject>

#include "app/views/kit/model/ListPeriod.h"

namespace kelvo {

/// What the list period picker reads from the open books: the dates its choices resolve against
/// now, and a signal whenever they may have changed (other books, an edit, another today). The
/// store implements it (`StoreBooksDates`), so the kit stays below the store; tests may give a
/// fake. A source must outlive the pickers it feeds.
class BooksDatesSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The dates now. Called on every redraw of a picker: an implementation keeps what costs a
    /// walk of the books until they change.
    [[nodiscard]] virtual ListPeriod::BooksDates booksDates() = 0;

Q_SIGNALS:
    /// The books or today changed: pickers read `booksDates` again.
    void booksDatesChanged();
};

} // namespace kelvo
