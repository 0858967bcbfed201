#pragma once

#include <QPointer>

#include <optional>
#include <string>

#include "app/views/settings/SettingsPage.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class CurrencyPicker;
class ADateField;
class NumberField;
class TextLabel;
class SettingsTextButton;

/// The currencies page: the reporting currency, a warning for each currency in use without a
/// rate for the latest month end, the currencies in use with their latest rate, usage and rate
/// history, and the form that adds a dated rate typed either way round. Every change of the
/// rates is one step of the books; a rate is removed after a question. The form keeps what was
/// typed until a rate is added.
class CurrencySettings : public SettingsPage {
    Q_OBJECT
public:
    CurrencySettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    /// Adds the typed rate in the effective direction; false (the form kept) when refused.
    bool addRate();
    /// Prepares the form for `currency` on `date`, as a warning's button does.
    void prepare(const CurrencyCode& currency, LocalDate date);
    /// Opens or closes the rate history of `currency`.
    void toggleHistory(const CurrencyCode& currency);
    /// Asks before removing the rate of `currency` on `date`.
    void confirmRemove(const CurrencyCode& currency, LocalDate date);

    // The form's state (tests).
    [[nodiscard]] const CurrencyCode& rateCurrency() const { return rateCurrency_; }
    [[nodiscard]] LocalDate rateDate() const { return rateDate_; }
    [[nodiscard]] const std::string& rateValue() const { return rateValue_; }
    void setRateValue(std::string value);
    void setRateCurrency(const CurrencyCode& currency);
    void flipDirection();
    [[nodiscard]] bool perForeign() const;
    [[nodiscard]] const std::optional<QString>& rateProblem() const { return rateProblem_; }

protected:
    void refresh() override;

private:
    QWidget* buildReportingCard();
    QWidget* buildForm();
    void refreshForm();

    CurrencyCode rateCurrency_ = CurrencyCode::eur();
    LocalDate rateDate_;
    /// The least page width that holds a currency's use beside its rate; narrower, the use
    /// stands under the name.
    static constexpr double usageBesideWidth = 620;
    bool usageUnderName_ = false;
    std::string rateValue_;
    std::optional<CurrencyCode> expanded_;
    std::optional<bool> typedPerForeign_;
    std::optional<QString> rateProblem_;

    QPointer<QWidget> reporting_;
    QPointer<QWidget> warnings_;
    QPointer<QWidget> rows_;
    CurrencyPicker* picker_ = nullptr;
    ADateField* date_ = nullptr;
    NumberField* value_ = nullptr;
    SettingsTextButton* flip_ = nullptr;
    TextLabel* problem_ = nullptr;
};

} // namespace kelvo
