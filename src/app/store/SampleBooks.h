#pragma once

#include <functional>

namespace kelvo {

struct Workspace;

/// The demo books as the launch and the store see them: the program's own unless a caller (a test) puts
/// others in. Every member may be emptied: without `demo` the launch writes no demo books and a
/// first run starts on blank books kept in memory.
struct SampleBooks {
    /// The program's demo books: `SampleData::demo`, `SampleData::isSample` and
    /// `SampleData::demoVersion`.
    SampleBooks();

    /// Builds the demo books (the same books every time).
    std::function<Workspace()> demo;
    /// Whether books are the demo books.
    std::function<bool(const Workspace&)> isSample;
    /// The version of the demo books `demo` builds; a stored sample of a lower one is rebuilt.
    int demoVersion = 0;
};

} // namespace kelvo
