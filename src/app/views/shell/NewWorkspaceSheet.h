#pragma once

#include <QWidget>

#include <functional>

#include "app/views/kit/form/FormHost.h"
#include "app/views/shell/model/NewWorkspaceForm.h"

namespace kelvo {

class AppStore;
class SheetFooter;

/// The sheet in which the user starts new books: name, logo, reporting currency, fiscal year,
/// books start, kind of business, sales tax and books language, with a sentence on what the
/// starter books will hold. "Create workspace…" asks where to save, writes the books and opens
/// them through the store; a cancelled panel keeps the sheet and every field. The fields are
/// the sheet's own (its form host holds them) and start afresh each time it opens.
class NewWorkspaceSheet : public QWidget {
    Q_OBJECT
public:
    NewWorkspaceSheet(AppStore& store, QWidget* parent = nullptr);
    ~NewWorkspaceSheet() override;
    /// Runs when the sheet is done (cancelled or created): the presenter takes it away.
    std::function<void()> onClose;
    [[nodiscard]] const NewWorkspaceForm& form() const { return host_->form(); }
    /// Puts `form` in every field at once (snapshot states).
    void setForm(const NewWorkspaceForm& form);
    [[nodiscard]] QSize sizeHint() const override;

private:
    [[nodiscard]] SheetFooter* buildFooter();
    void create();
    AppStore& store_;
    LocalDate today_; ///< the day the new books start from; their calendar's today
    FormHost<NewWorkspaceForm>* host_;
    class SheetScaffold* scaffold_;
    SheetFooter* footer_;
};

} // namespace kelvo
