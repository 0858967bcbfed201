#pragma once

#include <vector>

#include "core/books/Workspace.h"
#include "core/samples/SampleLog.h"

namespace kelvo::test {

/// The stress books, built once per test process (the first call builds them); every call
/// hands out its own copy, which a test may change freely.
[[nodiscard]] Workspace stressSample();

/// What the books refused while the shared stress books were built (none when all is well).
[[nodiscard]] const std::vector<SampleRefusal>& stressSampleRefusals();

/// The JSON text of `books` with every id text replaced by "ID", for comparing two builds
/// that differ only in the ids of the records they made.
[[nodiscard]] std::string withoutIds(const Workspace& books);

} // namespace kelvo::test
