#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/store/EditorSheet.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/contacts/model/StatementModel.h"
#include "core/dates/PeriodChoice.h"

namespace kelvo {

class AppStore;
class SheetFooter;
class ViewContext;

/// The sheet in which the user prepares one contact's statement of account: the period and,
/// for a contact with invoices in several currencies, the currency; the page as it prints; and
/// "Export PDF", which asks where to save it and writes it. The statement is worked out afresh
/// whenever the period, the currency or the books change. Its controls are made once and follow
/// the choice through its host. It never changes the books.
class StatementSheet : public QWidget {
    Q_OBJECT
public:
    /// Asks where to save the PDF, proposing `fileName`; none when the user cancels.
    using SavePanel = std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& fileName)>;

    StatementSheet(AppStore& store, ViewContext& context, const Uuid& contactID, PeriodChoice period,
                   std::function<void()> close, QWidget* parent = nullptr);

    /// What the user chose: the period and, among several, the currency.
    struct Choice {
        PeriodChoice period;
        std::optional<CurrencyCode> currency;
    };

    [[nodiscard]] const PeriodChoice& period() const { return host_->form().period; }
    [[nodiscard]] const std::optional<CurrencyCode>& currency() const { return host_->form().currency; }
    [[nodiscard]] const StatementSheetModel::Sheet& shown() const { return sheet_; }

    /// Asks where to save the statement's PDF and writes it: the sheet closes when it is
    /// written; a failure raises the alert "Couldn’t export" and the sheet stays. Nothing
    /// without a statement.
    void exportPDF();
    /// The panel `exportPDF` asks; the desktop's save dialog unless set (tests set one).
    SavePanel savePanel;

private:
    QWidget* buildForm();
    SheetFooter* buildFooter();

    AppStore& store_;
    ViewContext& context_;
    Uuid contactID_;
    std::function<void()> close_;
    FormHost<Choice>* host_;
    /// The statement of the choice in the books as they are, worked out before any control reads it.
    StatementSheetModel::Sheet sheet_;
    SheetFooter* footer_ = nullptr;
};

/// The statement sheet a sheet asks for, on this quarter; none for any other sheet.
[[nodiscard]] QWidget* makeStatementSheet(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                                          std::function<void()> close);

} // namespace kelvo
