/*
 * Finds a screen's report options in two layers: the ones kept in the session state win, else the
 * view settings from the preferences are laid over the defaults. Reads and writes both go through
 * `optionsKey`, so kinds that share a key see each other's changes. Reports and caption contexts
 * are built on the same lookup unless the caller gives options.
 */
#include "app/views/reports/ReportOptionsStore.h"

#include "app/store/AppStore.h"
#include "app/store/state/ReportsState.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/preferences/Preferences.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportComposition.h"

namespace kelvo {

namespace ReportOptionsStore {

std::optional<ReportSettings::ViewSettings> remembered(const Preferences& preferences, const Uuid& books,
                                                       ReportKind kind) {
    const JSONValue value = preferences.value(ReportSettings::viewDefaultsKey(books, kind));
    if (value.isNull()) return std::nullopt;
    return ReportSettings::decode(value);
}

ReportOptions options(const AppStore& store, ReportKind kind) {
    const ReportKind key = ReportSettings::optionsKey(kind);
    const ReportsState& state = store.state<ReportsState>();
    ReportOptions options;
    if (const auto kept = state.reportOptions.find(key); kept != state.reportOptions.end()) {
        options = kept->second;
    } else if (!store.rendersSnapshots()) {
        if (const auto settings = remembered(store.preferences(), store.workspace().id, key))
            options = ReportSettings::withSettings(options, *settings);
    }
    // Resolved on each read and not written back here, so the kept options can follow `today` as
    // it moves on. This asks about `kind` itself, not the shared key.
    if (ReportSettings::isPeriod(kind))
        return ReportSettings::resolved(std::move(options), store.today(), reportFiscalStartMonth(store.workspace()));
    return options;
}

void setOptions(AppStore& store, ReportOptions options, ReportKind kind) {
    const ReportKind key = ReportSettings::optionsKey(kind);
    // Taken before the next line moves `options` away; reading them afterwards would see a
    // moved-from value.
    const ReportSettings::ViewSettings settings = ReportSettings::viewSettings(options);
    store.editState<ReportsState>([&](ReportsState& state) { state.reportOptions[key] = std::move(options); });
    if (store.rendersSnapshots()) return;
    const std::string name = ReportSettings::viewDefaultsKey(store.workspace().id, key);
    if (settings == ReportSettings::ViewSettings{}) {
        store.preferences().remove(name);
    } else {
        store.preferences().set(name, ReportSettings::encode(settings));
    }
}

void forget(AppStore& store, ReportKind kind) {
    const ReportKind key = ReportSettings::optionsKey(kind);
    // With the entry gone, the next `options` call falls back to the remembered settings, or to
    // plain defaults in a snapshot run.
    store.editState<ReportsState>([key](ReportsState& state) { state.reportOptions.erase(key); });
}

ReportContext context(const AppStore& store) {
    return {store.workspace(), store.today(), options(store, ReportKind::receivablesAging).agingView};
}

Report report(const AppStore& store, ReportKind kind, const std::optional<ReportOptions>& given) {
    // Given options are used as they stand: they skip the period resolving that `options` does.
    return buildScreenReport(store.workspace(), store.today(), kind, given ? *given : options(store, kind));
}

} // namespace ReportOptionsStore

} // namespace kelvo
