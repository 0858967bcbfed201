#pragma once

#include <QPointer>

#include <optional>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/RegionPreferences.h"
#include "app/views/settings/SettingsPage.h"

namespace kelvo {

/// The language and region page: the interface language chosen on ten cards, then the number
/// style, the first day of the week, the language new documents print in and the language
/// agents reply in. Only the documents' language belongs to the books (one undoable step); the
/// others are preferences of this computer, and a change of the language or the formats redraws
/// the whole window in them.
class LanguageSettings : public SettingsPage {
    Q_OBJECT
public:
    LanguageSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    void chooseLanguage(AppLanguage language);
    void setNumberStyle(NumberStyle style);
    void setWeekStart(int weekday);
    /// The documents' language code; none: the interface language.
    void setDocumentLanguage(std::optional<std::string> code);
    /// The agents' reply language; none: the interface language.
    void setAgentLanguage(std::optional<AppLanguage> language);

protected:
    void refresh() override;

private:
    QWidget* buildCards();
    QWidget* buildFormats();
    void formatsChanged();

    QPointer<QWidget> cards_;
    QPointer<QWidget> formats_;
};

} // namespace kelvo
