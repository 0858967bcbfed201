// Cost of the snapshot renderer: one still shot of a screen over the demo books (the store
// made, the wrapping, the six settle turns of 0.05 s, the capture and the PNG written), and the
// whole default run of 22 screens over the second company's books. Both run in the process a
// snapshot run makes (off-screen, two pixels per point, private folders).
#include <QApplication>
#include <QSizeF>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/store/AppStoreCore.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/views/kit/StyleSheet.h"
#include "core/samples/SampleData.h"

namespace kelvo {
namespace {

// The shots' "wrote" lines are kept out of the benchmark's table.
class Quiet {
public:
    Quiet() : previous_(std::cout.rdbuf(sink_.rdbuf())) {}
    ~Quiet() { std::cout.rdbuf(previous_); }

private:
    std::ostringstream sink_;
    std::streambuf* previous_;
};

std::filesystem::path outputFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kelvo-snapshot-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_StillShotOfAScreen(benchmark::State& state) {
    const Quiet quiet;
    const Workspace books = SampleData::demo();
    const std::filesystem::path file = outputFolder() / "overview.png";
    for (auto _ : state) {
        const std::unique_ptr<AppStore> store = Snapshot::store(books);
        store->setScreen(Screen::overview);
        Snapshot::render(Snapshot::rootView(*store), QSizeF(1440, 900), file);
    }
}
BENCHMARK(BM_StillShotOfAScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DefaultRun(benchmark::State& state) {
    const Quiet quiet;
    const std::filesystem::path folder = outputFolder();
    for (auto _ : state) Snapshot::renderDefaultRun(folder);
}
BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    const kelvo::Snapshot::Process process;
    QApplication app(argc, argv);
    kelvo::StyleSheet::install();
    kelvo::Snapshot::setArguments({"kelvo"});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "kelvo-snapshot-bench", ignored);
    return 0;
}
