#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/views/banking/model/ImportRulesModel.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/layout/SettingsLayout.h"

class QVBoxLayout;

namespace kelvo {

class ASelect;
class AccountPicker;
class AppStore;
class ViewContext;

/// The "Bank import" section of the settings: a way into the statement import, and the editor
/// of the books' import rules in their order (their priority). Each field of a rule is edited in
/// place, every edit its own change of the books; a rule is deleted after a prompt; a new one is
/// written in an editor row at the foot, ending in the kit's footer, and goes to the end of the
/// list when saved. The page is made once: a rule's row is kept while the rule is, and its
/// controls, the editor row's and the buttons follow the books and the new rule through the
/// page's form host, which alone holds the rule being written.
class BankImportSettings : public QWidget {
    Q_OBJECT
public:
    using Draft = ImportRulesModel::Draft;
    /// `draft` opens the editor row with it (the snapshot renderer's; none: closed).
    BankImportSettings(AppStore& store, ViewContext& context, std::optional<Draft> draft = std::nullopt,
                       QWidget* parent = nullptr);

    /// The rule being written, while the editor row is open.
    [[nodiscard]] const std::optional<Draft>& draft() const { return host_->form(); }
    /// Opens the editor row on `draft`, or closes it.
    void setDraft(std::optional<Draft> draft);
    /// Saves the draft as a rule at the end of the list; false (the draft kept) when it has a
    /// problem or the books refused it.
    bool saveDraft();
    /// Applies `change` to the rule with `id`, as one change of the books.
    void edit(const Uuid& id, const std::function<void(ImportRule&)>& change);
    /// Asks before deleting the rule with `id`.
    void confirmDelete(const Uuid& id);

private:
    // The pickers of one rule's row, for the columns' widths.
    struct RowPickers {
        QPointer<AccountPicker> category;
        QPointer<ASelect> contact;
    };
    void build();
    /// Widens the category and contact columns (their titles and every row's pickers) to the
    /// longest name they show, within bounds and within what the settings page's width leaves.
    void fitPickerColumns();
    /// The rule with `id` in the books, as this refresh found it; none once it is gone.
    [[nodiscard]] const ImportRule* rule(const Uuid& id) const;
    SettingsLine* ruleRow(const Uuid& id);
    QWidget* draftRow();
    AppStore& store_;
    ViewContext& context_;
    FormHost<std::optional<Draft>>* host_;
    QVBoxLayout* rows_ = nullptr;
    KeyedWidgets<Uuid, SettingsLine> ruleRows_;
    KeyedWidgets<int, QWidget> draftRows_;
    /// Where each rule stands in the books, worked out once per refresh for the rows to read.
    std::map<Uuid, std::size_t> ruleAt_;
    std::map<Uuid, RowPickers> pickers_;
    QPointer<AccountPicker> draftCategory_;
    QPointer<ASelect> draftContact_;
    int matchMin_ = 0;
    QPointer<QWidget> categoryTitle_;
    QPointer<QWidget> contactTitle_;
};

} // namespace kelvo
