#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include "app/views/banking/model/ImportRulesModel.h"

class QVBoxLayout;

namespace kelvo {

class ASelect;
class AccountPicker;
class AppStore;
class StyledButton;
class TextField;
class TextLabel;
class ViewContext;

/// The "Bank import" section of the settings: a way into the statement import, and the editor
/// of the books' import rules in their order (their priority). Each field of a rule is edited in
/// place, every edit its own change of the books; a rule is deleted after a prompt; a new one is
/// written in an editor row at the foot and goes to the end of the list when saved.
class BankImportSettings : public QWidget {
    Q_OBJECT
public:
    /// `draft` opens the editor row with it (the snapshot renderer's; none: closed).
    BankImportSettings(AppStore& store, ViewContext& context, std::optional<ImportRulesModel::Draft> draft = std::nullopt,
                       QWidget* parent = nullptr);

    [[nodiscard]] const std::optional<ImportRulesModel::Draft>& draft() const { return draft_; }
    void setDraft(std::optional<ImportRulesModel::Draft> draft);
    /// Saves the draft as a rule at the end of the list; false (the draft kept) when it has a
    /// problem or the books refused it.
    bool saveDraft();
    /// Applies `change` to the rule with `id`, as one change of the books.
    void edit(const Uuid& id, const std::function<void(ImportRule&)>& change);
    /// Asks before deleting the rule with `id`.
    void confirmDelete(const Uuid& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The fields of one rule's row, brought up to date in place when the books change.
    struct RowFields {
        Uuid id;
        QPointer<TextField> text;
        QPointer<AccountPicker> category;
        QPointer<ASelect> contact;
        QPointer<TextLabel> uses;
    };
    void rebuild();
    /// Shows the books' rules, accounts and contacts in the rows already there (the same rules
    /// in the same order), so a field being typed into keeps its caret.
    void refreshRows();
    void refreshDraftProblem();
    /// Widens the category and contact columns (their titles and every row's pickers) to the
    /// longest name they show, within bounds and within what the settings page's width leaves.
    void fitPickerColumns();
    QWidget* ruleRow(const ImportRule& rule, bool lined, QWidget* parent);
    QWidget* draftRow(QWidget* parent);
    AppStore& store_;
    ViewContext& context_;
    std::optional<ImportRulesModel::Draft> draft_;
    QVBoxLayout* layout_;
    QWidget* content_ = nullptr;
    std::vector<ImportRule> shown_;
    std::vector<RowFields> rows_;
    QPointer<AccountPicker> draftCategory_;
    QPointer<ASelect> draftContact_;
    bool rebuildQueued_ = false;
    int matchMin_ = 0;
    QPointer<QWidget> categoryTitle_;
    QPointer<QWidget> contactTitle_;
    QPointer<TextLabel> draftProblem_;
    QPointer<StyledButton> draftSave_;
};

} // namespace kelvo
