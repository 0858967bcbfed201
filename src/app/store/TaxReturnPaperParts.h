#pragma once

#include <filesystem>
#include <functional>

namespace kelvo {

class AppStore;
struct TaxReturn;

/// The printable tax return, which the taxes area draws: the export sheet writes it for the
/// accountant beside the tax lines CSV without including that area. The program fills this
/// once at start and hands it to the export sheet.
struct TaxReturnPaperParts {
    /// Writes `taxReturn` of the store's books as a one-page PDF of 612 by 792 points at `file`,
    /// replacing what is there; throws with a sentence for the user when it cannot. Main
    /// thread; the store outlives the call.
    std::function<void(const AppStore& store, const TaxReturn& taxReturn, const std::filesystem::path& file)> writePDF;
};

} // namespace kelvo
