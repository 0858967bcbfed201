#pragma once

// Shared pieces of the report screen tests: a store over books with preferences of its own,
// and a measurer with fixed advances so widths are exact.

#include <memory>

#include <QString>

#include "app/store/AppStoreCore.h"
#include "app/views/reports/model/PrintLayout.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo::report_test {

/// A store over `books` with today pinned and preferences in a temporary folder; a snapshot
/// run only when asked, so remembered view settings are read and written.
class StoreFixture {
public:
    AppStore& over(Workspace books, LocalDate today, bool snapshot = false) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        options.rendersSnapshots = snapshot;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setToday(today);
        return *store_;
    }
    [[nodiscard]] Preferences& preferences() const { return *preferences_; }

private:
    test::TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

/// Every character `advance` points wide, whatever the font and size.
class FixedMeasurer : public ReportMeasurer {
public:
    explicit FixedMeasurer(double advance = 7) : advance_(advance) {}
    [[nodiscard]] double width(const QString& text, double, bool) const override {
        return advance_ * static_cast<double>(text.size());
    }

private:
    double advance_;
};

/// A row with an untranslated label, as the report builders make them.
inline ReportRow row(std::string id, std::string label, ReportRowStyle style, ReportValues values = {},
                     int indent = 0) {
    ReportRow r;
    r.id = std::move(id);
    r.label = std::move(label);
    r.translate = false;
    r.style = style;
    r.values = std::move(values);
    r.indent = indent;
    return r;
}

/// Every character of printed text `advance` points wide, whatever the font.
class FixedPrintMeasurer : public PrintMeasurer {
public:
    explicit FixedPrintMeasurer(double advance = 5) : advance_(advance) {}
    [[nodiscard]] double width(const QString& text, const PrintFont&) const override {
        return advance_ * static_cast<double>(text.size());
    }

private:
    double advance_;
};

} // namespace kelvo::report_test
