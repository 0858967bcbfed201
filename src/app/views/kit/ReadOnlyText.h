#pragma once

#include <QAccessibleInterface>
#include <QString>

#include <algorithm>

#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

/// The text of an element that a screen reader reads after its name and nobody edits there: a
/// choice control's choice, a painted picker's or field's text. An element adds it beside its
/// interface and hands it out from `interface_cast` for `QAccessible::TextInterface`; `shownText`
/// says what it reads, as it is drawn: it is read in plain words (`SpokenText::plain`). Holds
/// nothing itself.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    /// What is read.
    [[nodiscard]] virtual QString shownText() const = 0;

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return said().mid(startOffset, std::max(0, endOffset - startOffset));
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(said().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    [[nodiscard]] QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] QString said() const { return SpokenText::plain(shownText()); }
};

} // namespace kelvo
