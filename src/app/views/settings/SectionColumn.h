#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "app/store/state/SettingsSection.h"
#include "app/views/settings/model/SettingsSections.h"

namespace kelvo {

class ChoiceGroup;
class SectionRow;

/// The settings screen's section column, with a hairline at its trailing edge: the
/// headed groups of section rows, and at its foot the note that the settings stay on this
/// computer and the program's version. A click on another row leaves through `onSelect`; the
/// screen owns the selection and sets new props, and gives the column its width (220) in a
/// scroll area of its own. The rows are one stop of the keys, on the open section: Up and Down
/// go to the section above or below and open it, as a click does.
class SectionColumn : public QWidget {
    Q_OBJECT
public:
    struct Props {
        SettingsSection selected = SettingsSection::business;
        /// The AI agents row shows the review dot.
        bool reviewDot = false;
        friend bool operator==(const Props&, const Props&) = default;
    };
    /// The rows of `groups` (every section's by default).
    explicit SectionColumn(QWidget* parent = nullptr);
    SectionColumn(const std::vector<SettingsSections::Group>& groups, QWidget* parent);
    void setProps(const Props& props);
    /// Runs with the section of a row clicked that is not the selected one.
    std::function<void(SettingsSection)> onSelect;
    /// The row of `section` (tests).
    [[nodiscard]] QWidget* row(SettingsSection section) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Props props_;
    std::vector<SectionRow*> rows_;
    ChoiceGroup* choice_;
};

} // namespace kelvo
