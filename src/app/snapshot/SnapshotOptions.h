#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/l10n/AppLanguage.h"

namespace kelvo {

enum class Screen : std::uint8_t;

/// A picture size in points.
struct SnapshotSize {
    double width = 1440;
    double height = 900;
    friend bool operator==(const SnapshotSize&, const SnapshotSize&) = default;
};

/// The command line of a snapshot run, read by its fixed rules. A plain value over the
/// process's arguments (the first is the executable's path and is scanned like any other), so
/// the rules are tested on any list; the process's own list is `Snapshot::arguments()`.
///
/// Flags are set by an argument equal to their text, whole and case-sensitive ("--light=1"
/// and "--Light" set nothing). A valued option takes the argument after its first occurrence,
/// whatever that looks like ("--snapshot --stress" names a folder "--stress"); when it is the
/// last argument, or absent, the option has its default.
class SnapshotArguments {
public:
    SnapshotArguments() = default;
    explicit SnapshotArguments(std::vector<std::string> arguments);

    /// Whether any argument equals `flag` exactly.
    [[nodiscard]] bool has(std::string_view flag) const;
    /// The argument after the first argument equal to `option`; none when it is absent or last.
    [[nodiscard]] std::optional<std::string> value(std::string_view option) const;

    /// "--snapshot" and a folder: the output folder, a relative path taken against the current
    /// folder; none is a normal launch. The folder need not exist.
    [[nodiscard]] std::optional<std::filesystem::path> outputDirectory() const;
    /// Any argument is "--snapshot", with or without a folder after it (the report screen then
    /// neither reads nor stores its remembered view settings).
    [[nodiscard]] bool rendersSnapshots() const { return has("--snapshot"); }
    /// "--stress": the worst-case books in the areas that have a stress series.
    [[nodiscard]] bool usesStress() const { return usesStress_; }
    /// "--sample": the default run over the demo books.
    [[nodiscard]] bool usesSample() const { return usesSample_; }
    /// "--light": the light appearance (dark by default).
    [[nodiscard]] bool isLight() const { return isLight_; }
    /// "--1x": one pixel per point, instead of the two pixels per point of a high-resolution
    /// screen.
    [[nodiscard]] bool isStandardResolution() const { return has("--1x"); }
    /// "--rtl-sweep": the right-to-left sweep instead of any other run.
    [[nodiscard]] bool isRTLSweep() const { return has("--rtl-sweep"); }
    /// "--language" and a raw value of `AppLanguage` ("zh-Hans", not "zh"), or its translation
    /// table's spelling ("zh_Hans"). Any other value gives none; without the option (or with
    /// it last), French under "--stress", else none. Sets the interface language of every
    /// launch, snapshot run or not.
    [[nodiscard]] std::optional<AppLanguage> language() const;
    /// The sentence refusing a "--language" value that names no language, with the codes the
    /// option takes; none when the value names one or there is none.
    [[nodiscard]] std::optional<std::string> languageRefusal() const;
    /// "--size" and "<width>x<height>" in points (lower-case x; pieces that are not numbers
    /// and empty pieces are dropped, and exactly two numbers must remain); else 1440 × 900.
    /// No range check: a size of zero or less renders nothing.
    [[nodiscard]] SnapshotSize windowSize() const;
    /// "--states" and the keyword of one area, unchanged; none is the default run.
    [[nodiscard]] std::optional<std::string> statesScreen() const;

    [[nodiscard]] const std::vector<std::string>& all() const noexcept { return arguments_; }

private:
    std::vector<std::string> arguments_;
    bool usesStress_ = false;
    bool usesSample_ = false;
    bool isLight_ = false;
};

/// The two numbers of `value` split at every `separator`: empty pieces and pieces that are not
/// whole numbers ("12px", " 3") dropped; none unless exactly two numbers remain.
[[nodiscard]] std::optional<std::pair<double, double>> parseNumberPair(std::string_view value, char separator);

/// The size a "--size" value gives, by the rules of `SnapshotArguments::windowSize`; none when
/// the value does not hold exactly two numbers.
[[nodiscard]] std::optional<SnapshotSize> parseSnapshotSize(std::string_view value);

/// The snapshot renderer: the options of the process's snapshot run, the renderer, the Drive
/// harness, the run dispatcher and the areas' renderers. Main thread only.
namespace Snapshot {

/// Keeps the process's arguments; `main` calls it first, before any application object exists.
/// Tests may call it again to run the renderer over another command line.
void setArguments(std::vector<std::string> arguments);
/// The process's arguments as `setArguments` left them (none before).
[[nodiscard]] const SnapshotArguments& arguments();

[[nodiscard]] inline std::optional<std::filesystem::path> outputDirectory() { return arguments().outputDirectory(); }
[[nodiscard]] inline bool usesStress() { return arguments().usesStress(); }
[[nodiscard]] inline bool usesSample() { return arguments().usesSample(); }
[[nodiscard]] inline bool isLight() { return arguments().isLight(); }
[[nodiscard]] inline std::optional<AppLanguage> language() { return arguments().language(); }
[[nodiscard]] inline SnapshotSize windowSize() { return arguments().windowSize(); }
[[nodiscard]] inline std::optional<std::string> statesScreen() { return arguments().statesScreen(); }

/// The 22 screens of the default run, in its order; each names its shot file.
[[nodiscard]] const std::vector<Screen>& screens();

} // namespace Snapshot

} // namespace kelvo
