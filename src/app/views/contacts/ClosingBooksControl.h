#pragma once

#include <QWidget>

#include "core/dates/LocalDate.h"

namespace kelvo {

class ADateField;
class AppStore;
class HeaderButton;
class PlainTextButton;
class Glyph;
class TextLabel;
class ViewContext;

/// The control of the fiscal settings that locks the books through a chosen date or reopens
/// them: the lock's status with "Reopen", the date and "Close books", the revaluation of the
/// investments at that date's prices when the books hold any, and a warning of the drafts the
/// close would strand. Closing only sets the closed-through date: no entry is posted. Every
/// change, asked first where it locks or unlocks, is one step through the store. Its only state
/// is the chosen date, proposed when it comes on screen; everything else follows the books.
class ClosingBooksControl : public QWidget {
    Q_OBJECT
public:
    ClosingBooksControl(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    [[nodiscard]] LocalDate date() const { return date_; }
    void setDate(LocalDate date);

    /// Asks to close the books through the chosen date.
    void askToClose();
    /// Asks to reopen the books.
    void askToReopen();
    /// Revalues the investments at the chosen date's prices.
    void revalue();
    /// Shows the drafts dated on or before the chosen date in the transactions.
    void showDrafts();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    AppStore& store_;
    ViewContext& context_;
    LocalDate date_;

    Glyph* lock_ = nullptr;
    TextLabel* status_ = nullptr;
    HeaderButton* reopen_ = nullptr;
    ADateField* picker_ = nullptr;
    HeaderButton* close_ = nullptr;
    QWidget* revalueBox_ = nullptr;
    Glyph* revalueSymbol_ = nullptr;
    TextLabel* revalueLine_ = nullptr;
    HeaderButton* updatePrices_ = nullptr;
    HeaderButton* revalue_ = nullptr;
    QWidget* draftsRow_ = nullptr;
    TextLabel* draftsText_ = nullptr;
    PlainTextButton* showDrafts_ = nullptr;
};

} // namespace kelvo
