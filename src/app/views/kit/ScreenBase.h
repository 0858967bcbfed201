#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include "app/views/kit/ViewContext.h"

namespace kelvo {

class ScreenHeader;

/// Base of every screen: it holds the window's `ViewContext`, runs `refresh()` at most once per
/// event-loop turn however many changes asked for it, calls `onAppear` and `onLeave`, and
/// lays out the header, an optional summary and the body. Tab goes through its controls as they
/// are laid out (a list's panel after the list, however late it was built).
class ScreenBase : public QWidget {
    Q_OBJECT
public:
    ScreenBase(ViewContext& context, QWidget* parent = nullptr);
    /// Stops watching the application's focus before the widgets go: a screen's children are
    /// deleted by QWidget's destructor, whose focus moves must not reach this half-gone screen.
    ~ScreenBase() override;

    /// Asks for one `refresh()` in the next turn of the event loop.
    void requestRefresh();
    [[nodiscard]] ViewContext& context() const { return context_; }
    [[nodiscard]] ScreenHeader* header() const { return header_; }

protected:
    /// Rebuilds props from the store; called once per turn after changes.
    virtual void refresh() {}
    /// The screen came into sight.
    virtual void onAppear() {}
    /// The screen went out of sight.
    virtual void onLeave() {}
    /// Places the summary under the header and the body below it.
    void setSummary(QWidget* summary);
    void setBody(QWidget* body);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    /// Tab from a control of the screen: the screen's chain laid in order first.
    bool focusNextPrevChild(bool next) override;

private:
    /// A control of the screen that had the keys went out of sight (a list the panel it opened
    /// took the place of): the keys go on to the next shown control laid out after it, once this
    /// turn's changes are shown, unless something took them meanwhile.
    void keysLost(QWidget* old, QWidget* now);

private:
    ViewContext& context_;
    ScreenHeader* header_;
    QVBoxLayout* layout_;
    bool refreshQueued_ = false;
    QMetaObject::Connection focusWatch_;
};

} // namespace kelvo
