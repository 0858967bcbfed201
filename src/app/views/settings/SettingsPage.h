#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;

/// Base of the settings pages: the page's items in a column 24 apart, and `refresh()` at most
/// once per turn of the event loop however many changes asked for it. The store and the
/// context outlive the page.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

    /// Asks for one `refresh()` in the next turn of the event loop.
    void requestRefresh();
    /// The width the page has inside its paddings, from the window's content width.
    [[nodiscard]] double pageWidth() const;
    /// The part of `pageWidth()` left in sight: all of it, or beside a chat panel lying over
    /// the page's trailing side, the page width of the room the chat leaves (at least 340).
    [[nodiscard]] double visibleWidth() const;

protected:
    /// Brings the page up to date with the store; called once per turn after changes.
    virtual void refresh() {}
    /// Asks for a refresh whenever the books or today change.
    void followBooks();
    /// Adds an item under the items already there.
    void addItem(QWidget* item);
    /// Lays the page's items out in `visibleWidth()` from now on, leaving the trailing room a
    /// chat panel covers empty; `fitted` (none: nothing) runs after each change of the room,
    /// for the page to rearrange what needs more than the room it has.
    void keepInSight(std::function<void()> fitted = {});
    /// Puts `fresh` where `slot` stands in `layout` (none: the page's column), or at its end
    /// when it stands nowhere yet; the old widget goes once the event loop is back (a click may
    /// still be running in it).
    void replace(QPointer<QWidget>& slot, QWidget* fresh, QBoxLayout* layout = nullptr);
    [[nodiscard]] QVBoxLayout* pageColumn() const { return column_; }

    AppStore& store_;
    ViewContext& context_;

private:
    QVBoxLayout* column_;
    bool queued_ = false;
};

} // namespace kelvo
