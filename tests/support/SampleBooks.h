#pragma once

#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleLog.h"

namespace kelvo::test {

/// The stress books, built once per test process (the first call builds them); every call
/// hands out its own copy, which a test may change freely.
[[nodiscard]] Workspace stressSample();

/// What the books refused while the shared stress books were built (none when all is well).
[[nodiscard]] const std::vector<SampleRefusal>& stressSampleRefusals();

/// The demo books ("Kelvo Studio"), built once per test process; every call hands out a copy.
[[nodiscard]] Workspace demoSample();

/// What the books refused while the shared demo books were built (none when all is well).
[[nodiscard]] const std::vector<SampleRefusal>& demoSampleRefusals();

/// The second company's books and their three variants, each built once per test process;
/// every call hands out a copy.
[[nodiscard]] Workspace secondCompanySample();
[[nodiscard]] Workspace secondCompanyWithHistorySample();
[[nodiscard]] Workspace secondCompanyWithInvestmentsSample();
[[nodiscard]] Workspace secondCompanyDemoSample();

/// What the books refused while any shared sample other than the stress books was built.
[[nodiscard]] const std::vector<SampleRefusal>& sampleRefusals();

/// The JSON text of `books` with every id text replaced by "ID", for comparing two builds
/// that differ only in the ids of the records they made.
[[nodiscard]] std::string withoutIds(const Workspace& books);

/// Expects `a` and `b` equal apart from their ids; a failure shows the first difference, not
/// a diff of megabytes.
void expectSameWithoutIds(const Workspace& a, const Workspace& b);

} // namespace kelvo::test
