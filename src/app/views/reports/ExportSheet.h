#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/store/EditorSheet.h"
#include "app/store/TaxReturnPaperParts.h"
#include "app/views/reports/model/ExportSheetModel.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ASegmented;
class ASelect;
class NoticeCard;
class SheetScaffold;
class StyledButton;
class TextField;
class TextLabel;
class Toggle;
class ViewContext;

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
/// notice while the period is open, and the summary of what will be written. Its choices live as long as it does. Export asks for the file, writes it, and
/// closes the sheet; a failure shows "Couldn’t export" and keeps it open.
class ExportSheet : public QWidget {
    Q_OBJECT
public:
    /// A sheet for `target`, opened on the month-end pack when `pack` is set.
    ExportSheet(AppStore& store, ExportTarget target, ExportParts parts, std::function<void()> close, bool pack = false,
                QWidget* parent = nullptr);

    /// Asks where to write a file proposed as `name`; none when the user cancels. Replaceable,
    /// so that runs without a user pick the file themselves.
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& name, bool pdf)> savePanel;

    [[nodiscard]] const ExportChoices& choices() const { return choices_; }
    /// Changes the choices as the controls do, and redraws.
    void setChoices(const ExportChoices& choices);
    /// Runs the export; true when every file was written (the sheet then closes).
    bool exportNow();

protected:
    bool event(QEvent* event) override;

private:
    void refresh();
    void rebuildInclude();
    void rebuildPack();
    void rebuildAnalytics();
    bool exportTaxReturn(const std::filesystem::path& path);
    [[nodiscard]] QString sheetTitle() const;
    QWidget* paneLabel(const char* key);

    AppStore& store_;
    ExportTarget target_;
    ExportParts parts_;
    std::function<void()> close_;
    ExportChoices choices_;

    SheetScaffold* scaffold_ = nullptr;
    ASegmented* packSwitch_ = nullptr;
    QWidget* single_ = nullptr;
    QWidget* pack_ = nullptr;
    QWidget* analytics_ = nullptr;
    QVBoxLayout* analyticsRows_ = nullptr;
    QVBoxLayout* packRows_ = nullptr;
    TextLabel* hint_ = nullptr;
    ASegmented* format_ = nullptr;
    QWidget* include_ = nullptr;
    QVBoxLayout* includeRows_ = nullptr;
    QWidget* paperRow_ = nullptr;
    ASegmented* orientation_ = nullptr;
    ASelect* paper_ = nullptr;
    QWidget* passwordPane_ = nullptr;
    Toggle* protect_ = nullptr;
    TextField* password_ = nullptr;
    TextLabel* passwordHint_ = nullptr;
    NoticeCard* notice_ = nullptr;
    TextLabel* summary_ = nullptr;
    StyledButton* export_ = nullptr;
};

/// The export sheet of the store's export case, or a sheet saying the export is not offered
/// when its target is one this program cannot write yet.
[[nodiscard]] QWidget* makeExportSheet(const EditorSheet& sheet, AppStore& store, const ExportParts& parts,
                                       std::function<void()> close);

} // namespace kelvo
