/*
 * Turns a settings section into a newly built page widget. One switch picks the page: some
 * sections construct a page class directly, the others go through `hostedPage`, which runs a
 * builder taken from `parts` or falls back to a bare title. Nothing is cached, so two calls for
 * the same section give two separate pages; `SettingsScreen` calls in when the page identity
 * changes and retires the old page itself.
 */
#include "app/views/settings/SettingsRouting.h"

#include <QVBoxLayout>
#include <QWidget>

#include "app/l10n/Tr.h"
#include "app/store/SettingsParts.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/AboutSettings.h"
#include "app/views/settings/AgentsSettings.h"
#include "app/views/settings/AppearanceSettings.h"
#include "app/views/settings/BackupSettings.h"
#include "app/views/settings/BrandsSettings.h"
#include "app/views/settings/BusinessSettings.h"
#include "app/views/settings/CurrencySettings.h"
#include "app/views/settings/FiscalSettings.h"
#include "app/views/settings/LanguageSettings.h"
#include "app/views/settings/NotificationSettings.h"
#include "app/views/settings/NumberingSettingsView.h"
#include "app/views/settings/PrivacySettings.h"
#include "app/views/settings/model/SettingsSections.h"

namespace kelvo {

namespace {

// A page another area builds, or its title alone when that area left its part empty.
QWidget* hostedPage(SettingsSection section, const SettingsParts::Part& part, AppStore& store, ViewContext& context,
                    QWidget* parent) {
    // The test has to come before the call: an empty part does reach this point, as the last line
    // of `settingsPage` passes one on purpose.
    if (part) return part(store, context, parent);
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    // No margins here, since the column the screen puts the page in already has its own paddings
    // (40 at the sides, 24 above and below).
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(SettingsLayout::pageTitle(trKit(SettingsSections::title(section)), QString(), page));
    return page;
}

} // namespace

QWidget* settingsPage(SettingsSection section, AppStore& store, ViewContext& context, const SettingsParts& parts,
                      QWidget* parent) {
    using S = SettingsSection;
    switch (section) {
    case S::business: return new BusinessSettings(store, context, parent);
    case S::invoiceDesign: return hostedPage(section, parts.invoiceDesign, store, context, parent);
    case S::brands: return new BrandsSettings(store, context, parent);
    case S::bankImport: return hostedPage(section, parts.bankImport, store, context, parent);
    case S::help: return hostedPage(section, parts.help, store, context, parent);
    case S::language: return new LanguageSettings(store, context, parent);
    case S::agents: return new AgentsSettings(store, context, parts, parent);
    case S::backup: return new BackupSettings(store, context, parent);
    case S::about: return new AboutSettings(store, context, parent);
    case S::appearance: return new AppearanceSettings(store, context, parent);
    case S::currencies: return new CurrencySettings(store, context, parent);
    case S::fiscal: return new FiscalSettings(store, context, parts, parent);
    case S::numbering: return new NumberingSettingsView(store, context, parent);
    case S::privacy: return new PrivacySettings(store, context, parts, parent);
    case S::notifications: return new NotificationSettings(store, context, parts, parent);
    // With a default the compiler need not warn about a section that has no case; such a section
    // still gets a page, but with nothing beyond its title.
    default: break;
    }
    return hostedPage(section, {}, store, context, parent);
}

} // namespace kelvo
