/*
 * Shows one segmented control per workspace access option and keeps them in step with the
 * preferences. A click runs `choose`, which writes the value and then has `showChosen` read the
 * preferences back into the controls, so what is shown comes from the stored values and not from
 * the click. The position in the options list ties an option to its control throughout.
 */
#include "app/views/settings/WorkspaceAccessSettings.h"

#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/WorkspaceAccessPage.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

WorkspaceAccessSettings::WorkspaceAccessSettings(Preferences& preferences, QWidget* parent)
    : QWidget(parent), preferences_(preferences) {
    setObjectName(QStringLiteral("workspaceAccess"));
    auto* blocks = SettingsLayout::column(this, 8);
    blocks->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr("Workspaces"),
        kelvo::tr("Each workspace keeps its own permissions below. An answer always says which books it used."), this));
    auto* box = new SettingsBox(this);
    const std::vector<WorkspaceAccessPage::Option>& options = WorkspaceAccessPage::options();
    for (std::size_t at = 0; at < options.size(); ++at) {
        const WorkspaceAccessPage::Option& option = options[at];
        // Made without labels or a selection, which `showChosen` fills in below. The lambda takes
        // `at` by value, since the loop variable is gone by the time of a click.
        auto* control = SettingsControls::segmented({}, std::nullopt, option.width,
                                                    [this, at](std::size_t choice) { choose(at, choice); });
        control->setObjectName(QString::fromUtf8(option.key));
        // `showChosen` indexes this list unchecked by option position, so every option must add
        // exactly one control, in order.
        controls_.push_back(control);
        // The last argument is true for the final row alone: with three options, `at` 2 gives 3 ==
        // 3.
        box->addRow(new SettingRow(kelvo::tr(option.title), kelvo::tr(option.hint), control, at + 1 == options.size()));
    }
    blocks->addWidget(box);
    showChosen();
}

void WorkspaceAccessSettings::choose(std::size_t option, std::size_t choice) {
    const WorkspaceAccessPage::Option& chosen = WorkspaceAccessPage::options().at(option);
    preferences_.set(chosen.key, chosen.choices.at(choice).value);
    showChosen();
}

void WorkspaceAccessSettings::showChosen() {
    const std::vector<WorkspaceAccessPage::Option>& options = WorkspaceAccessPage::options();
    for (std::size_t at = 0; at < options.size(); ++at) {
        ASegmented::Props props;
        for (const WorkspaceAccessPage::Choice& choice : options[at].choices)
            props.labels.push_back(WorkspaceAccessPage::label(choice));
        props.selected = WorkspaceAccessPage::chosen(options[at], preferences_);
        controls_[at]->setProps(props);
    }
}

} // namespace kelvo

#include "moc_WorkspaceAccessSettings.cpp"
