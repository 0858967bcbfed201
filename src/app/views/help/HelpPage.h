#pragma once

#include <QWidget>

#include <vector>

#include "app/views/help/model/MarkdownBlock.h"
#include "core/help/HelpTopic.h"

namespace kelvo {

class AppStore;
class HelpLibrary;
class KitButton;

/// One help page as a readable page: its title and summary, the blocks of its body with their
/// inline styles, chips leading to the related pages, and a button that leaves help for the
/// screen the page explains. Made anew for each page; it keeps no state of its own and changes
/// the store only (the topic shown, the screen). The store and the library outlive it.
class HelpPage : public QWidget {
    Q_OBJECT
public:
    HelpPage(AppStore& store, const HelpLibrary& library, const HelpTopic& topic, QWidget* parent = nullptr);

    [[nodiscard]] const HelpTopic& topic() const noexcept { return topic_; }
    /// The chips of the related pages, in order (none when no related page resolves).
    [[nodiscard]] const std::vector<KitButton*>& relatedChips() const noexcept { return chips_; }
    /// The "Open" button; none when the page names no screen to open.
    [[nodiscard]] KitButton* openButton() const noexcept { return open_; }

private:
    [[nodiscard]] QWidget* block(const MarkdownBlock& block);

    AppStore& store_;
    HelpTopic topic_;
    std::vector<KitButton*> chips_;
    KitButton* open_ = nullptr;
};

} // namespace kelvo
