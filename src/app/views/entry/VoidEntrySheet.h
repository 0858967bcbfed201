#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "core/records/Journal.h"
#include "app/views/kit/form/FormHost.h"

namespace kelvo {

class AppStore;
class TextField;

/// The sheet that voids a posted entry: what it moved, what voiding does, and an optional
/// reason. Voiding is one step through the store; a refusal keeps the sheet open with the
/// reason as typed.
class VoidEntrySheet : public QWidget {
    Q_OBJECT
public:
    VoidEntrySheet(AppStore& store, JournalEntry entry, std::function<void()> close, QWidget* parent = nullptr);
    /// Voids the entry with the typed reason; closes on success.
    void voidEntry();
    [[nodiscard]] const std::string& reason() const noexcept { return host_->form().reason; }

private:
    /// What the user typed.
    struct Form {
        std::string reason;
    };
    AppStore& store_;
    JournalEntry entry_;
    std::function<void()> close_;
    FormHost<Form>* host_;
};

} // namespace kelvo
