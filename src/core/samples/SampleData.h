#pragma once

#include <string_view>

#include <iosfwd>

#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/samples/SampleLog.h"

namespace kelvo {

/// The sample books, built in memory through the books' own operations: never read from a
/// file, never dependent on the real date. A type without instances.
class SampleData {
public:
    SampleData() = delete;

    /// The fixed today of the sample books: 2026-12-31.
    [[nodiscard]] static LocalDate demoToday();

    /// The fixed id of the demo books, A7020250-0000-4000-8000-000000002026.
    [[nodiscard]] static const Uuid& demoID();
    /// The version of the demo books' content; a stored sample built by a lower version is
    /// built again.
    static constexpr int demoVersion = 3;
    /// How the name of the stress books' customer with the longest name (80 characters, a listed
    /// Indonesian company) begins: the fixtures that print or list it find it by this.
    static constexpr std::string_view stressLongCustomer = "PT Nusantara Kreasi";
    /// Whether `books` are the demo books: their id is the demo id, whatever they hold.
    [[nodiscard]] static bool isSample(const Workspace& books);
    /// The day that counts as today in `books`: the demo's today for the demo and stress
    /// books, none for any other books (the caller then uses the real date).
    [[nodiscard]] static std::optional<LocalDate> pinnedToday(const Workspace& books);

    /// The demo books, "Kelvo Studio", over 2025 and 2026, built anew on every call through the
    /// books' own operations. Never throws: every operation the books refuse is reported to
    /// `log` and building goes on. Apart from the ids of the records made (the workspace's own
    /// id is always `demoID`), every build is the same, whatever the day it runs.
    [[nodiscard]] static Workspace demo(SampleLog& log);
    /// The same, keeping quiet about refusals (the sample's own tests see that there are none).
    [[nodiscard]] static Workspace demo();
    /// The demo books by another name: the same pipeline, interchangeable with `demo`.
    [[nodiscard]] static Workspace kelvoStudio();

    /// The fixed id of the stress books, A7020250-0000-4000-8000-000000009999.
    [[nodiscard]] static const Uuid& stressID();
    /// The first day of the month in which the stress books hold their voided entries.
    [[nodiscard]] static LocalDate stressVoidedMonth();

    /// The worst-case stress books, built anew on every call (about 3,100 entries, 34
    /// documents). Never throws: every operation the books refuse is reported to `log` and
    /// building goes on. Apart from the ids of the records made, every build is the same.
    [[nodiscard]] static Workspace stress(SampleLog& log);
    /// The same, with the refusals written to standard output.
    [[nodiscard]] static Workspace stress();
    /// An empty log for the stress books: its lines begin "Stress sample: ".
    [[nodiscard]] static SampleLog stressLog(std::ostream* echo = nullptr);
};

} // namespace kelvo
