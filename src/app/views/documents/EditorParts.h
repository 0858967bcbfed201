#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/store/DocumentPaperParts.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/model/OptionList.h"

class QLabel;
class QVBoxLayout;

namespace kelvo {

class ADateField;
class ASelect;
class CurrencyPicker;
class FieldChrome;
class HeaderButton;
class MoneyField;
class NumberField;
class PaperChip;
class RoundedBox;
class SymbolButton;
class TextButton;
class TextField;
class TextLabel;
class Toggle;

/// The exchange-rate line under a foreign-currency amount: the rate, where it comes from and
/// the amount in the reporting currency, and a field to type the rate when editable (opened
/// by "Edit rate", or by itself while no rate is typed, and kept once typed in). It writes only
/// the typed text.
class DocumentRateLine : public QWidget {
    Q_OBJECT
public:
    struct Props {
        const Workspace* books = nullptr; ///< read during `setProps` only
        std::string rate;
        CurrencyCode currency = CurrencyCode::usd();
        LocalDate date;
        std::optional<Decimal> amount;
        std::optional<QString> extra;
        ColorRole tint = ColorRole::textTertiary;
        bool editable = true;
    };
    explicit DocumentRateLine(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// Runs with the rate text the user typed.
    std::function<void(const std::string&)> onChange;

private:
    void present(const Props& props);
    Props props_;
    bool editing_ = false;
    // The card's own child widgets, which Qt deletes with it; none points into the books.
    TextLabel* warning_;
    TextLabel* converted_;
    TextLabel* line_;
    TextButton* edit_;
    QWidget* fieldRow_;
    TextLabel* fieldLabel_;
    NumberField* field_;
};

/// One line of the document as a card: description, quantity, unit, price and its amount over
/// the account, the tax code and the discount. In details mode only the description changes.
/// It shows the line its props give and never changes them itself: an edit leaves as a change
/// for the form's line (`onChange`), and the card shows it once the form gives it back.
class LineCard : public QWidget {
    Q_OBJECT
public:
    struct Props {
        EditorLine line;
        CurrencyCode currency = CurrencyCode::usd();
        bool showsDiscount = false;
        bool locked = false;
        bool canRemove = false;
        Locale locale{"en_US"};
        /// The accounts and tax codes offered (the page keeps them while the card shows them).
        const std::vector<AnyOption>* accounts = nullptr;
        const std::vector<AnyOption>* taxes = nullptr;
        /// Changes whenever the option lists above change.
        int optionsRevision = 0;
        /// The line's place among the lines, from 1, which its controls are called by as well.
        std::size_t number = 1;
    };
    explicit LineCard(QWidget* parent = nullptr);
    void setProps(const Props& props);
    /// The card's first field, the description, where a line just added takes the focus.
    [[nodiscard]] QWidget* firstField() const;
    /// The card's discount field, where "Add discount" puts the keys.
    [[nodiscard]] QWidget* discountField() const;
    /// A change of the card's line, to apply to the form's line of the same id.
    using Change = std::function<void(EditorLine&)>;
    std::function<void(const Change&)> onChange;
    std::function<void()> onRemove;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed(const Change& change);
    Props props_;
    TextField* description_;
    NumberField* quantity_;
    TextField* unit_;
    MoneyField* price_;
    FieldChrome* amountFrame_;
    TextLabel* amount_;
    SymbolButton* remove_;
    QWidget* lock_;
    ASelect* account_;
    ASelect* tax_;
    NumberField* discount_;
    QWidget* discountSpace_;
    /// True while `setProps` fills the fields, whose own tidying is then no edit.
    bool settingProps_ = false;
};

/// The paper strip of an invoice: print language, currency, the sample of how amounts print,
/// the exchange rate and the hint, framed by how much the page differs from the app's screens.
class PaperStripView : public QWidget {
    Q_OBJECT
public:
    struct Props {
        const Workspace* books = nullptr; ///< read during `setProps` only
        std::optional<std::string> language;
        CurrencyCode currency = CurrencyCode::usd();
        std::string rate;
        LocalDate date;
        std::optional<Decimal> total;
        bool locked = false;
        /// The languages offered, the default entry first.
        std::vector<AnyOption> languages;
        EditorTexts::PaperStrip strip;
    };
    explicit PaperStripView(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(const std::optional<std::string>&)> onLanguage;
    std::function<void(const CurrencyCode&)> onCurrency;
    std::function<void(const std::string&)> onRate;
    /// "Change in Invoice design".
    std::function<void()> onDesign;

private:
    RoundedBox* box_;
    ASelect* language_;
    CurrencyPicker* currency_;
    PaperChip* sample_;
    QWidget* rateRow_;
    DocumentRateLine* rate_;
    QWidget* hintRow_;
    QWidget* hintSymbol_;
    QWidget* hintWarning_;
    TextLabel* hint_;
    TextButton* design_;
};

/// The payment plan section of an invoice: the switch, the even split, the two ways of billing
/// and the table of terms with its check line. It changes only the editor's plan fields.
class PlanSectionView : public QWidget {
    Q_OBJECT
public:
    struct Props {
        bool planOn = false;
        PlanBilling billing = PlanBilling::eachTerm;
        std::vector<TermRow> terms;
        std::int64_t termCount = 3;
        PlanInterval interval = PlanInterval::month;
        LocalDate firstDue;
        LocalDate today; ///< the books' today, outlined in the date calendars
        CurrencyCode currency = CurrencyCode::usd();
        bool details = false;
        std::optional<Decimal> total;
        std::optional<EditorTexts::PlanCheck> check;
    };
    explicit PlanSectionView(QWidget* parent = nullptr);
    void setProps(const Props& props);
    std::function<void(bool)> onToggle;
    std::function<void(PlanBilling)> onBilling;
    std::function<void(std::int64_t)> onTermCount;
    std::function<void(PlanInterval)> onInterval;
    std::function<void(LocalDate)> onFirstDue;
    std::function<void()> onSpread;
    std::function<void(const TermRow&)> onTerm;
    std::function<void(const Uuid&)> onRemoveTerm;
    std::function<void()> onAddTerm;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void syncRows();
    Props props_;
    Toggle* toggle_;
    TextLabel* explanation_;
    QWidget* notice_;
    QWidget* controls_;
    ASelect* count_;
    ASelect* interval_;
    ADateField* firstDue_;
    QWidget* planned_;
    std::vector<QWidget*> cards_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
    // A row per term, made for its id and kept while the term stays.
    KeyedWidgets<Uuid, QWidget> termRows_;
    TextButton* addTerm_;
    // "Add term" was pressed: the term the next rows bring takes the keys.
    bool termAdded_ = false;
    QWidget* check_;
    QWidget* checkSymbol_ = nullptr;
    TextLabel* checkText_;
};

} // namespace kelvo
