#pragma once

#include <QWidget>

#include <functional>

#include "core/chart/RoleSwitchPreview.h"

namespace kelvo {

class AppStore;

/// The sheet that asks to move a control job from one account to another: both accounts with
/// their balances, what changes from now on and what stays, and the documents still open on
/// the old account, in the kit's sheet frame. Only `confirm` changes the books; the sheet closes
/// when it answers true.
class RoleSwitchSheet : public QWidget {
    Q_OBJECT
public:
    RoleSwitchSheet(AppStore& store, RoleSwitchPreview preview, std::function<bool()> confirm,
                    std::function<void()> close, QWidget* parent = nullptr);
};

} // namespace kelvo
