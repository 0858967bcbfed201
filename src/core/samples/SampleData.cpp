/*
 * Builds the demo and stress books by running a builder through its stages and handing over the
 * workspace it filled. Fixed ids mark both sets of books, and those ids decide which books get the
 * pinned date instead of the real one.
 */
#include "core/samples/SampleData.h"

#include <iostream>

#include "core/records/BusinessDocument.h"
#include "core/samples/StressBuilder.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

LocalDate SampleData::demoToday() { return LocalDate(2026, 12, 31); }

const Uuid& SampleData::demoID() {
    // Parsed once, on first use. The result is dereferenced unchecked, so the literal must stay a
    // valid UUID.
    static const Uuid id = *Uuid::parse("A7020250-0000-4000-8000-000000002026");
    return id;
}

bool SampleData::isSample(const Workspace& books) { return books.id == demoID(); }

std::optional<LocalDate> SampleData::pinnedToday(const Workspace& books) {
    if (books.id == demoID() || books.id == stressID()) {
        return demoToday();
    }
    return std::nullopt;
}

Workspace SampleData::demo(SampleLog& log) {
    // The stages in this order: each relies on what the earlier ones left.
    StudioBuilder builder(log);
    builder.opening();
    builder.year2025();
    builder.year2026();
    builder.planning();
    builder.finish();
    // A member is not moved implicitly on return; without the move the whole workspace would be
    // copied.
    return std::move(builder.w);
}

Workspace SampleData::demo() {
    // This log has no echo stream and ends with the call, so its refusals are dropped.
    SampleLog log("Demo sample: ");
    return demo(log);
}

Workspace SampleData::kelvoStudio() { return demo(); }

const Uuid& SampleData::stressID() {
    static const Uuid id = *Uuid::parse("A7020250-0000-4000-8000-000000009999");
    return id;
}

LocalDate SampleData::stressVoidedMonth() { return LocalDate(2026, 3, 1); }

Workspace SampleData::stress(SampleLog& log) {
    StressBuilder builder(log);
    builder.opening();
    builder.treasury();
    builder.documents();
    builder.months();
    builder.oneOffEntries();
    builder.planning();
    builder.finish();
    return std::move(builder.w);
}

Workspace SampleData::stress() {
    auto log = stressLog(&std::cout);
    return stress(log);
}

SampleLog SampleData::stressLog(std::ostream* echo) { return SampleLog("Stress sample: ", echo); }

} // namespace kelvo
