#pragma once

#include <QPointer>

#include "app/views/settings/SettingsPage.h"
#include "core/dates/LocalDate.h"

namespace kelvo {

struct SettingsParts;

/// The fiscal year and closing page: the first month of the fiscal year, the day the opening
/// balances are dated (locked while the books are closed past it), and the control that closes
/// and reopens the books, which another area builds. Each pick is one step of the books.
class FiscalSettings : public SettingsPage {
    Q_OBJECT
public:
    FiscalSettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent = nullptr);

    void setStartMonth(int month);
    void setOpeningDate(LocalDate day);

protected:
    void refresh() override;

private:
    QPointer<QWidget> fiscal_;
    QPointer<QWidget> opening_;
};

} // namespace kelvo
