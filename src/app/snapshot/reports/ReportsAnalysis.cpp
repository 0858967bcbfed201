/*
 * Draws the profit and loss with its analysis pane in five states. Each shot goes through one
 * lambda, which may be given a step that prepares the shot's store: the failure and running shots
 * use it to set the analyst's options and start it, while the note shots change the books instead.
 */
#include "app/snapshot/reports/ReportsAnalysis.h"

#include <QTemporaryDir>

#include <fstream>

#include <sys/stat.h>

#include "app/services/ReportAnalyst.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/store/AppStore.h"
#include "app/store/StoreAnalysis.h"
#include "app/views/reports/model/ReportOptionsStore.h"

namespace kelvo::Snapshot {

namespace {

// Starts the store's analyst on the profit and loss it shows.
void analyse(AppStore& store) {
    const Report report = ReportOptionsStore::report(store, ReportKind::profitAndLoss);
    store.analyst().analyse(analysisRequest(store, report, {}, [](const ReportRow& row) { return row.label; }, {}));
}

} // namespace

void renderAnalysisStates(const Workspace& books, const std::filesystem::path& folder, const std::string& prefix) {
    const ReportKind kind = ReportKind::profitAndLoss;
    // `name` serves as both file name and label; only the file name gets the prefix.
    auto shot = [&](const Workspace& shown, const std::string& name, std::function<void(AppStore&)> prepare = {}) {
        ReportShotState state;
        state.analysis = true;
        state.prepare = std::move(prepare);
        reportScreenShot(shown, folder / (prefix + name + ".png"), name, kind, {}, state);
    };
    shot(books, "analysis-first-run");
    // No agent program on this computer: the analyst's sentence under the first run.
    shot(books, "analysis-failure", [](AppStore& store) {
        ReportAnalyst::Options options;
        options.findProgram = [](AgentBackend) { return std::optional<std::filesystem::path>(); };
        // Options go in before the analysis starts, so that this run looks for its program with
        // the finder above.
        store.analyst().setOptions(options);
        analyse(store);
    });
    // A stand-in program that waits: the analyst at work until the store ends it.
    QTemporaryDir programs;
    // Without a temporary folder only the running shot is left out. The folder is removed when
    // this function returns, after the last shot.
    if (programs.isValid()) {
        const std::filesystem::path program = std::filesystem::path(programs.path().toStdString()) / "claude";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before it is made executable and started.
        std::ofstream(program) << "#!/bin/sh\nsleep 30\n";
        ::chmod(program.c_str(), 0755);
        const std::filesystem::path work = std::filesystem::path(programs.path().toStdString()) / "Agent";
        std::filesystem::create_directories(work);
        shot(books, "analysis-running", [program, work](AppStore& store) {
            ReportAnalyst::Options options;
            options.findProgram = [program](AgentBackend) { return std::optional<std::filesystem::path>(program); };
            options.workingDirectory = work;
            store.analyst().setOptions(options);
            analyse(store);
        });
    }
    shot(withNote(books, kind, false), "analysis-note");
    shot(withNote(books, kind, true), "analysis-unknown-figure");
}

} // namespace kelvo::Snapshot
