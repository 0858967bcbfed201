#pragma once

#include <filesystem>
#include <memory>

namespace kelvo::Snapshot {

/// The process of a snapshot run, set up before the application object exists and taken down
/// after the run: the off-screen platform with two pixels per point (one with "--1x"), and
/// private configuration and data folders (made here, removed at the end) in place of the
/// user's, with no session bus, so a run never reads or writes the user's preferences, recent
/// books, agent requests, keyring or books.
class Process {
public:
    Process();
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The private folder that stands in for the user's configuration and data.
    [[nodiscard]] const std::filesystem::path& home() const noexcept { return home_; }

private:
    std::filesystem::path home_;
};

/// The whole snapshot run of `main`: the process set up, the application made, `run` over
/// `folder`, the process taken down; gives the exit status.
[[nodiscard]] int runProcess(int argc, char** argv, const std::filesystem::path& folder);

/// Prepares the application (every window of the app hidden, the books-language hooks, the
/// run's appearance, the output folder made with its parents, a failure ignored) and runs one
/// mode into `folder`: the right-to-left sweep under "--rtl-sweep", else the area named after
/// "--states", else the default run. Gives the exit status: 0, also for a keyword that names no
/// area (a line says so); 1 when a renderer fails with an error, after a line naming it.
[[nodiscard]] int run(const std::filesystem::path& folder);

/// The default run: every screen of `screens()` once, over the demo books ("--sample") or the
/// second company's books, then the extra series of that choice.
void renderDefaultRun(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
