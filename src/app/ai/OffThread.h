#pragma once

#include <functional>

class QObject;

/// Work that blocks (a provider request, a connection check) run on a worker thread of the
/// program's pool, with its end handed back to the main thread.
namespace kelvo::OffThread {

/// Runs `work` on a pool thread, then `done` on the thread of `context` (the main thread for
/// every widget and store), unless `context` is gone by then. `work` must not touch objects of
/// the main thread; it hands its result over through what it captures (a shared value).
void run(QObject* context, std::function<void()> work, std::function<void()> done);

} // namespace kelvo::OffThread
