#pragma once

#include "app/views/kit/controls/Dropdown.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

class AppStore;

/// "Change match…": the menu of the entries that could be the payment of a return whose
/// payment was matched automatically; choosing one makes it the return's payment as one
/// undoable change. The store outlives the menu.
class ChangeMatchMenu : public ADropdown {
    Q_OBJECT
public:
    ChangeMatchMenu(AppStore& store, QWidget* parent = nullptr);
    /// Lists the candidates of `taxReturn` in the open books.
    void setReturn(const TaxReturn& taxReturn);

private:
    AppStore& store_;
};

} // namespace kelvo
