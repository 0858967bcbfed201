#pragma once

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/store/TaxReturnPaperParts.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/reports/ExportSheetModel.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class TextField;

/// What the export sheet takes from other areas: the protection of a written PDF with a
/// password. The program fills it once at start; an empty part protects nothing and the
/// export then fails with a sentence instead of writing an unprotected file.
struct ExportParts {
    /// Rewrites the PDF at the path so that it opens only with the password (used as typed);
    /// throws with a sentence for the user when it cannot.
    std::function<void(const std::filesystem::path& path, const std::string& password)> protect;
    /// The general ledger's export lines (the header line first, then one line per row) of
    /// `account` (none: all accounts) from `from` to `to` under the search `query`, as the
    /// ledger screen writes them; empty: the ledger is not exported.
    std::function<std::vector<std::vector<std::string>>(const Workspace& books, const std::optional<Uuid>& account,
                                                        LocalDate from, LocalDate to, const std::string& query,
                                                        LocalDate today)>
        ledgerLines;
    /// The printable tax return.
    TaxReturnPaperParts taxReturnPaper;
    /// The title of a tax return as the taxes page words it, and of its period.
    std::function<std::pair<QString, QString>(const TaxReturn& taxReturn)> taxReturnTitles;
};

/// The modal sheet through which a report becomes a PDF or CSV file, or a month becomes the
/// month-end pack: format, what to include, the pack's month and parts, paper and password, a
/// notice while the period is open, and the summary of what will be written. Its choices are
/// the form of its host and live as long as it does; every control is made once and follows
/// them. Export asks for the file, writes it, and closes the sheet; a failure shows
/// "Couldn’t export" and keeps it open.
class ExportSheet : public QWidget {
    Q_OBJECT
public:
    /// A sheet for `target`, opened on the month-end pack when `pack` is set.
    ExportSheet(AppStore& store, ExportTarget target, ExportParts parts, std::function<void()> close, bool pack = false,
                QWidget* parent = nullptr);
    ~ExportSheet() override;

    /// Asks where to write a file proposed as `name`; none when the user cancels. Replaceable,
    /// so that runs without a user pick the file themselves.
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& name, bool pdf)> savePanel;

    [[nodiscard]] const ExportChoices& choices() const { return host_->form(); }
    /// Changes the choices as the controls do, and shows them at once.
    void setChoices(const ExportChoices& choices);
    /// Runs the export; true when every file was written (the sheet then closes).
    bool exportNow();
    /// The pack's statements as the sheet keeps them: made once per state of the books, month
    /// and comparison, whatever else is chosen; empty until the pack is shown.
    [[nodiscard]] const std::vector<Report>& packStatements() const;

private:
    struct Laid;
    /// Works out what the sheet shows from the books (the reports, their pages, the include
    /// rows, the summary), again only when the books or a choice other than the password changed.
    void layOut();
    [[nodiscard]] const std::vector<Report>& packReports();
    QWidget* buildSingle(QWidget* parent);
    QWidget* buildPack(QWidget* parent);
    QWidget* buildAnalytics(QWidget* parent);
    QWidget* buildPaper(QWidget* parent);
    QWidget* buildPassword(QWidget* parent);
    SheetFooter* buildFooter();
    /// Writes the chosen files to `path` (and beside it); true when all were written.
    bool exportTo(const std::filesystem::path& path, const std::optional<TaxReturn>& taxReturn);
    /// Writes what the choices export to `path` (and the tax lines beside it); throws with the
    /// sentence of what failed.
    void write(const std::filesystem::path& path, const std::optional<TaxReturn>& taxReturn);
    [[nodiscard]] QString sheetTitle() const;

    AppStore& store_;
    ExportTarget target_;
    ExportParts parts_;
    std::function<void()> close_;
    FormHost<ExportChoices>* host_;
    /// Counts the changes of the books and of today while the sheet is open.
    std::uint64_t revision_ = 0;
    std::unique_ptr<Laid> laid_;
    struct KeptReports {
        std::uint64_t revision = 0;
        LocalDate month;
        bool compare = false;
        std::vector<Report> reports;
    };
    std::optional<KeptReports> packReports_;
    SheetFooter* footer_ = nullptr;
    TextField* password_ = nullptr;
};

/// The export sheet of the store's export case, or a sheet saying the export is not offered
/// when its target is one this program cannot write yet.
[[nodiscard]] QWidget* makeExportSheet(const EditorSheet& sheet, AppStore& store, const ExportParts& parts,
                                       std::function<void()> close);

} // namespace kelvo
