/*
 * Provides the building blocks of the design tabs: a titled section, a column and a segmented
 * control. group and stack reparent the widgets they are given, so callers can build controls
 * without a parent and pass them inwards until the outermost block gets one.
 */
#include "app/views/paper/design/DesignParts.h"

#include <QVBoxLayout>
#include <QWidget>

#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"

namespace kelvo::DesignParts {

QWidget* group(const char* title, const char* hint, QWidget* content, QWidget* parent, TextLabel** hintLabel) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, 10);
    // Title and hint sit in a widget of their own so that they can be 2 apart while the content
    // stays 10 below them.
    auto* head = new QWidget(block);
    auto* heading = SettingsLayout::column(head, 2);
    heading->addWidget(TextLabel::made(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr(title),
                                       head, true));
    if (hint) {
        // An empty hint is a place for one the caller fills in later.
        TextLabel* label = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                           *hint ? kelvo::tr(hint) : QString(), head, true);
        heading->addWidget(label);
        // Written only when there is a hint; with a null hint the caller's pointer keeps its old
        // value.
        if (hintLabel) *hintLabel = label;
    }
    column->addWidget(head);
    content->setParent(block);
    column->addWidget(content);
    return block;
}

QWidget* stack(const std::vector<QWidget*>& items, int spacing, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* column = SettingsLayout::column(block, spacing);
    // The items must not be null, as each is reparented without a check.
    for (QWidget* item : items) {
        item->setParent(block);
        column->addWidget(item);
    }
    return block;
}

ASegmented* segmented(const std::vector<QString>& labels, bool fitsText, QWidget* parent) {
    auto* control = new ASegmented(parent);
    control->setProps({labels, std::nullopt, fitsText});
    // A stacked page never squeezes the control below its own height.
    control->setFixedHeight(30);
    return control;
}

} // namespace kelvo::DesignParts
