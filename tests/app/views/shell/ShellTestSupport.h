#pragma once

#include <QApplication>

namespace kelvo::test {

/// Lets the window's queued work run: posted events and the deletions it asked for, `turns`
/// times over.
inline void settleShell(int turns = 3) {
    for (int i = 0; i < turns; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace kelvo::test
