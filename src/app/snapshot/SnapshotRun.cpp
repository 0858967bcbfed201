#include "app/snapshot/SnapshotRun.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/l10n/RegionPreferences.h"
#include "app/services/BooksLanguage.h"
#include "app/snapshot/RTLSweep.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotArea.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/views/kit/StyleSheet.h"
#include "app/views/kit/Theme.h"

namespace kelvo::Snapshot {

Process::Process() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-snapshot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) home_ = pattern;
    // Without a private folder the run must still not reach the user's: it gets a path that
    // cannot be made instead.
    const std::filesystem::path base = home_.empty() ? std::filesystem::path("/nonexistent/kelvo-snapshot") : home_;
    ::setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
    // The runtime folder must be the user's own and closed to others, or Qt complains.
    std::error_code ignored;
    if (std::filesystem::create_directory(base / "runtime", ignored))
        std::filesystem::permissions(base / "runtime", std::filesystem::perms::owner_all, ignored);
    ::setenv("XDG_RUNTIME_DIR", (base / "runtime").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_SCALE_FACTOR", arguments().isStandardResolution() ? "1" : "2", 1);
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    ::unsetenv("QT_ENABLE_HIGHDPI_SCALING");
}

Process::~Process() {
    std::error_code ignored;
    if (!home_.empty()) std::filesystem::remove_all(home_, ignored);
}

int runProcess(int argc, char** argv, const std::filesystem::path& folder) {
    const Process process;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvo"));
    QApplication::setOrganizationName(QStringLiteral("Kelvo"));
    StyleSheet::install();
    // A focused field's caret stays on instead of blinking: otherwise a shot shows it or not
    // by when it is taken, and one state renders differently from run to run and build to build.
    QApplication::setCursorFlashTime(0);
    return run(folder);
}

int run(const std::filesystem::path& folder) {
    const std::size_t failedBefore = failures();
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    BooksLanguage::install();
    // Keys in memory, providers answered offline: no run reaches the user's keyring or a provider.
    installOfflineProviders();
    Theme::setAppearanceSetting(isLight() ? AppearanceSetting::light : AppearanceSetting::dark);
    Theme::setSnapshot(true);
    // The worst-case books are kept on a computer in France.
    RegionPreferences::setSnapshotRegion(usesStress() ? std::optional<std::string>("FR") : std::nullopt);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    try {
        if (arguments().isRTLSweep()) {
            renderRTLSweep(folder);
        } else if (const std::optional<std::string> keyword = statesScreen()) {
            if (const SnapshotArea* found = area(*keyword))
                renderArea(*found, folder);
            else
                fail("No --states set for “" + *keyword + "”. See the cases above.");
        } else {
            renderDefaultRun(folder);
        }
    } catch (const std::exception& error) {
        fail(std::string("Snapshot failed: ") + error.what());
    }
    return failures() > failedBefore ? 1 : 0;
}

} // namespace kelvo::Snapshot
