#include "app/snapshot/reports/ReportsAnalysisStates.h"

#include <QTemporaryDir>

#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "app/services/ReportAnalyst.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/store/AppStore.h"
#include "app/store/StoreAnalysis.h"
#include "app/views/reports/ReportOptionsStore.h"

namespace kelvo::Snapshot {

void renderAnalysisStates(const Workspace& books, const std::filesystem::path& folder, const std::string& prefix) {
    // A stand-in agent program that waits: the analyst stays at work while the shot is drawn,
    // and the shot's store ends the program when it goes. The folder lives until every shot is
    // done, so the program is there for the whole run.
    QTemporaryDir programs;
    if (!programs.isValid()) {
        say("no folder for the stand-in analyst");
        return;
    }
    const std::filesystem::path root(programs.path().toStdString());
    const std::filesystem::path program = root / "claude";
    // exec: the program the store ends is the one that waits, leaving nothing behind.
    std::ofstream(program) << "#!/bin/sh\nexec sleep 30\n";
    ::chmod(program.c_str(), 0755);
    const std::filesystem::path work = root / "Agent";
    std::filesystem::create_directories(work);

    ReportShotState state;
    state.analysis = true;
    state.prepare = [program, work](AppStore& store) {
        ReportAnalyst::Options options;
        options.findProgram = [program](AgentBackend) { return std::optional<std::filesystem::path>(program); };
        options.workingDirectory = work;
        store.analyst().setOptions(options);
        const Report report = ReportOptionsStore::report(store, ReportKind::profitAndLoss);
        store.analyst().analyse(
            analysisRequest(store, report, {}, [](const ReportRow& row) { return row.label; }, {}));
    };
    reportScreenShot(books, folder / (prefix + "pnl-analysis-running.png"), "pnl-analysis-running",
                     ReportKind::profitAndLoss, {}, state);
}

} // namespace kelvo::Snapshot
