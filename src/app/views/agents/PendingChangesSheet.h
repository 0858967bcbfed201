#pragma once

#include <QWidget>

#include <functional>
#include <variant>

#include "app/views/agents/model/PendingSheet.h"
#include "app/views/kit/form/FormHost.h"

namespace kelvo {

class AppStore;
class PendingList;
class SheetFooter;
class ViewContext;

/// The sheet in which the user goes through the changes agents left waiting: one line per
/// change with "Decline" and "Approve", and "Decline all" (asked first) and "Approve all", or
/// "Done" when nothing waits. It has no form of its own: the form host works out what it shows
/// from the books at each refresh, and a change of the books asks for one, so a change approved
/// elsewhere or newly read from disk appears or goes. Its parts are made once. Approving and
/// declining go through the store; a change that no longer fits the books stays, and the
/// store's alert says why. `close` ends the sheet (the host clears the store's sheet).
class PendingChangesSheet : public QWidget {
    Q_OBJECT
public:
    PendingChangesSheet(AppStore& store, ViewContext& context, std::function<void()> close,
                        QWidget* parent = nullptr);
    /// What the sheet shows now.
    [[nodiscard]] const PendingSheet::Model& model() const { return model_; }
    /// The list of lines (tests, the snapshot renderer).
    [[nodiscard]] PendingList* list() const { return list_; }

    static constexpr int sheetWidth = 640;

private:
    QWidget* buildBody();
    SheetFooter* buildFooter();
    void approveAll();
    void declineAll();

    AppStore& store_;
    std::function<void()> close_;
    FormHost<std::monostate>* host_;
    /// What the sheet shows, worked out at each refresh before any part reads it.
    PendingSheet::Model model_;
    PendingList* list_ = nullptr;
    SheetFooter* footer_ = nullptr;
    /// The list had the keys when its last line went.
    bool keysToDone_ = false;
};

} // namespace kelvo
