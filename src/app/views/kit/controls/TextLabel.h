#pragma once

#include <QLabel>

#include <optional>
#include <vector>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// A text in one of the theme's colours: plain text always (names from books, agents and
/// programs are never read as markup), wrapping when asked, else on one line cut with an
/// ellipsis where it does not fit (a text holding an amount drawn smaller instead, whole). A
/// wrapping label breaks at words, and inside a word that is wider than the label (a long
/// one-word name), so no text runs out of its box; never inside a figure: a text with a figure
/// wider than the label is set smaller, the figure on one line. Follows the theme.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QFont& font, ColorRole role, QWidget* parent = nullptr);
    /// A label showing `text`: wrapping, or else on one line cut with an ellipsis at its end.
    [[nodiscard]] static TextLabel* made(const QFont& font, ColorRole role, const QString& text, QWidget* parent,
                                         bool wraps = false);
    /// The font of the text. Kept by the label itself: when the widget is styled again (put
    /// into another window, a change of appearance), the style puts back the font and colours
    /// the label had when first styled, and the label then sets its own again.
    void setFont(const QFont& font);
    /// The colour role of the text.
    void setRole(ColorRole role);
    [[nodiscard]] ColorRole role() const { return role_; }
    /// Where a one-line text that does not fit is cut (none: the label is as wide as its text).
    void setElide(Qt::TextElideMode mode);
    /// Wraps onto as many lines as the text needs (no eliding then).
    void setWraps(bool wraps);
    /// Which way the text itself is laid out (its lines' order of words, where an ellipsis
    /// goes); where it stands is the alignment's business.
    enum class Reading {
        firstLetter,        ///< by its first letter; a text without letters the label's way
        figuresLeftToRight, ///< by its first letter; a text without letters (figures, dates) left to right
        interface,          ///< the label's way whatever its letters (a line of parts, a subtitle)
    };
    void setReading(Reading reading);
    [[nodiscard]] Reading reading() const { return reading_; }
    /// The direction `setReading` gives the label's present text.
    [[nodiscard]] Qt::LayoutDirection textDirection() const;
    /// The text as a one-line label draws it at its present width: cut with an ellipsis after
    /// its last whole word that fits when it is set to elide at its end, unless it holds an
    /// amount, which is drawn whole in a smaller font (`shownFont`) rather than cut at any end.
    [[nodiscard]] QString shownText() const;
    /// The font the text is drawn in at the label's present width.
    [[nodiscard]] QFont shownFont() const;
    [[nodiscard]] int heightForWidth(int width) const override;
    /// Keeps the text at the leading edge of the interface, whichever way its own letters run
    /// (a label lines plain text up by its first letter's direction otherwise, so a name, a code
    /// or an amount would stand on the left of a right-to-left screen). Gives the label.
    TextLabel* keepLeading(Qt::Alignment vertical = Qt::AlignVCenter);
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;
    /// Whether the label shows no words (no text, no name): assistive technologies are not shown it.
    [[nodiscard]] bool saysNothing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// True when the label draws its wrapped lines itself (plain text, not selectable).
    [[nodiscard]] bool wrapsItself() const;
    /// Paints a one-line text that is neither cut nor read otherwise than by its first letter at
    /// the widget's leading edge when its alignment is a leading one; false (nothing painted)
    /// when the plain label's own painting places it.
    bool paintLeadingLine();
    /// Sets a selectable label's leading alignment to the widget's leading side, absolute: the
    /// label's text control lays each line out by its own first letter and would otherwise put
    /// an English line at the left of a right-to-left window. What the owner sets later wins.
    void placeSelectableText();
    void recolour();
    QFont font_;
    ColorRole role_;
    Qt::TextElideMode elide_ = Qt::ElideNone;
    Reading reading_ = Reading::firstLetter;
    /// The absolute alignment `placeSelectableText` last gave a selectable label; none while the
    /// alignment is the owner's.
    std::optional<Qt::Alignment> placedSide_;
    /// The heights of the wrapped lines last measured, by width, for the text and font they were
    /// measured with: a layout asks for the same few widths again and again, and each measure
    /// shapes the whole text.
    struct Measured {
        int width = 0;
        int height = 0;
    };
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable std::vector<Measured> measured_;
    /// Whether assistive technologies were last told the label shows nothing.
    bool toldSilent_ = false;
};

} // namespace kelvo
