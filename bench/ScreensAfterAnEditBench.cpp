// One entry posted while each screen of the program is shown in the main window, at 1440 × 900
// offscreen, on books of 10,000 and of 100,000 sales over 60 accounts with 500 contacts: the
// store's update and the shown screen's refresh and repaint that follow, per post. The screens
// are the program's own (the one list of screens the window app builds), so the figures read
// side by side say which screen's update grows with the books.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "BenchBooks.h"
#include "BenchScreens.h"
#include "app/store/AppStoreCore.h"
#include "app/store/Screen.h"
#include "app/views/kit/Theme.h"
#include "app/views/shell/MainWindow.h"
#include "core/base/EnumCases.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

const LocalDate today(2026, 6, 30);

// Books of `count` sales through the bank, with 500 contacts, made once per size.
const Workspace& sizedBooks(int count) {
    static std::map<int, Workspace> made;
    auto found = made.find(count);
    if (found == made.end()) {
        Workspace books = bench::salesThroughABank(count, count / 5);
        for (int i = 0; i < 500; ++i) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Customer " + std::to_string(i);
            books.contacts.append(contact);
        }
        found = made.emplace(count, std::move(books)).first;
    }
    return found->second;
}

void postOneOnScreen(benchmark::State& state, Screen screen) {
    const Workspace& books = sizedBooks(static_cast<int>(state.range(0)));
    Theme::setSnapshot(true);
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-screens-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(books, std::nullopt, std::move(options));
    store.setToday(today);
    store.setScreen(screen);
    MainWindow window(store, bench::programScreens());
    window.resize(1440, 900);
    window.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    int round = 0;
    for (auto _ : state) {
        ++round;
        store.update([&](Workspace& books) { bench::recordACopy(books, round, today); });
        QApplication::processEvents();
    }
}

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& screenCase : kelvo::enumCases(kelvo::Screen{})) {
        const kelvo::Screen screen = screenCase.value;
        benchmark::RegisterBenchmark(("BM_PostOneEntryOn/" + std::string(screenCase.name)).c_str(),
                                     [screen](benchmark::State& state) { kelvo::postOneOnScreen(state, screen); })
            ->Arg(10'000)
            ->Arg(100'000)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
