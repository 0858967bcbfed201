#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "app/store/state/SettingsSection.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class SectionColumn;
class ViewContext;
struct SettingsParts;

/// The app's own settings in a sheet, shown over the welcome screen while no books are open:
/// the settings screen's column with the app's own sections only (Language & region, Privacy &
/// security, Notifications, Appearance, Help, About) and the page of the one chosen, under the
/// title "Settings", with Done. The section is the settings state's (`SettingsState`), one of
/// the app's own (Language & region otherwise), so a choice lasts as the screen's does. What the
/// pages hold of the books is off while none are open (the window's books lock says why). A new
/// interface language, chosen here, opens the sheet afresh in it. The store, the context and
/// the parts outlive it.
class AppSettingsSheet : public QWidget {
    Q_OBJECT
public:
    AppSettingsSheet(AppStore& store, ViewContext& context, const SettingsParts& parts, std::function<void()> close,
                     QWidget* parent = nullptr);

    /// The section shown now.
    [[nodiscard]] SettingsSection section() const { return shown_; }
    /// The page shown now (tests).
    [[nodiscard]] QWidget* page() const { return page_; }

private:
    void follow();

    AppStore& store_;
    ViewContext& context_;
    const SettingsParts& parts_;
    SectionColumn* sections_;
    QVBoxLayout* pageColumn_;
    QWidget* pageHolder_;
    QPointer<QWidget> page_;
    SettingsSection shown_ = SettingsSection::language;
};

} // namespace kelvo
