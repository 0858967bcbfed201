#pragma once

#include <QFont>

#include <vector>

#include "app/views/help/model/HelpInline.h"
#include "app/views/kit/controls/SelectableText.h"

namespace kelvo {

/// A help text with its inline styles, wrapping to its width, that the user can select and
/// copy. Its document is built run by run from the help page's own inline rules, never from
/// the platform's rich text, so nothing in a page is taken as markup, loaded or opened. Colours
/// are roles, so the text follows the theme; the selection goes when the text loses focus.
class HelpText : public SelectableText {
    Q_OBJECT
public:
    struct Style {
        /// Main text colour, else the secondary one.
        bool primary = false;
        double size = 13;
        QFont::Weight weight = QFont::Normal;
        /// Extra space between lines.
        double lineSpacing = 0;
        /// Letter spacing, in points.
        double tracking = 0;
    };

    /// Shows `runs` (`helpRuns` of a page's text, or one plain run for a title).
    HelpText(std::vector<HelpRun> runs, Style style, QWidget* parent = nullptr);

    /// The runs shown.
    [[nodiscard]] const std::vector<HelpRun>& runs() const noexcept { return runs_; }
    /// The text as shown, without its markup.
    [[nodiscard]] QString plainText() const;
    /// The font and colour of the run at character `position` of the plain text (tests).
    [[nodiscard]] QFont fontAt(int position) const;
    [[nodiscard]] ColorRole roleAt(int position) const;
    /// The distance from the top to the first line's baseline.
    [[nodiscard]] int firstBaseline() const;

    /// As wide as the text on one line, as high as it is at that width.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Piece {
        int from;
        int length;
        QFont font;
        ColorRole role;
    };
    void rebuild();

    std::vector<HelpRun> runs_;
    Style style_;
    std::vector<Piece> pieces_;
};

} // namespace kelvo
