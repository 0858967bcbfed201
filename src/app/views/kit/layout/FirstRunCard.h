#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/controls/Buttons.h"
#include "core/base/Uuid.h"

class QLabel;
class QVBoxLayout;

namespace kelvo {

class TextLabel;

/// The first-run card of a page with nothing to show yet: a symbol on a round tile, a title, a
/// message, two buttons side by side, and under them an optional list of accounts to mark with
/// one click each, all centred in the width offered.
class FirstRunCard : public QWidget {
    Q_OBJECT
public:
    /// One account of the list.
    struct Candidate {
        Uuid id;
        QString title;    ///< shown as it is, up to two lines
        QString subtitle; ///< shown as it is, one line
        friend bool operator==(const Candidate&, const Candidate&) = default;
    };
    /// What does not change while the card is shown.
    struct Look {
        QString symbol;
        QString title;   ///< shown as it is
        QString message; ///< shown as it is
        int messageWidth = 420;
        HeaderButton::Props primary;
        QString primaryName; ///< the object name of the primary button
        HeaderButton::Props secondary;
        QString secondaryName;
        /// Whether the secondary action adds to the books (an import) rather than going
        /// elsewhere; the primary one always does, as does each "Mark" (`BooksLock`).
        bool secondaryChangesBooks = false;
        QString listHeader; ///< shown as it is
        int listWidth = 560;
        int listGap = 28; ///< between the buttons and the list
        int topInset = 144;
        /// Drawn before each account's title; none: no symbol.
        std::optional<QString> rowSymbol;
        QString markTitle; ///< English key, translated by the button
    };
    explicit FirstRunCard(Look look, QWidget* parent = nullptr);
    /// Shows the accounts (none: no list).
    void setCandidates(std::vector<Candidate> candidates);

    std::function<void()> onPrimary;
    std::function<void()> onSecondary;
    /// A "Mark" button was clicked; may rebuild the card.
    std::function<void(const Uuid&)> onMark;

private:
    Look look_;
    std::vector<Candidate> candidates_;
    QWidget* list_;
    QVBoxLayout* rows_;
};

} // namespace kelvo
