#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace kelvo {

/// The untyped half of `FormHost`: what each bound control does to follow the form, and the one
/// refresh per turn of the event loop that runs them all. A binding lives as long as the object
/// that owns it (a control, a card of a list): when that is deleted its binding is dropped, so a
/// list that removes a card needs no unbinding.
class FormBindings : public QObject {
    Q_OBJECT
public:
    explicit FormBindings(QObject* parent = nullptr);

    /// Runs `refresh` now and at every later refresh while `owner` lives. Bindings run in the
    /// order they were made, so what the controls read (facts worked out from the form and the
    /// books) is bound first.
    void onRefresh(QObject* owner, std::function<void()> refresh);
    /// Asks for a refresh on the next turn of the event loop; asking again before it runs adds
    /// nothing. An edit asks for one rather than refreshing at once, so the control the user is
    /// in is never touched while its own signal is still running.
    void requestRefresh();
    /// Refreshes now, taking a queued refresh with it.
    void refreshNow();
    [[nodiscard]] bool refreshQueued() const { return queued_; }
    /// The form's sheet has closed: no refresh runs again, a queued one included, so a sheet
    /// that goes after a save does not work out and set its controls for the books the save made.
    void retire() { retired_ = true; }
    [[nodiscard]] bool retired() const { return retired_; }

Q_SIGNALS:
    /// After every refresh.
    void refreshed();

private:
    struct Binding {
        QPointer<QObject> owner;
        std::function<void()> refresh;
    };
    // A deque: a binding made while another runs (a list making a card) leaves the running one
    // where it is.
    std::deque<Binding> bindings_;
    bool queued_ = false;
    bool refreshing_ = false;
    bool retired_ = false;
};

/// The host of one form: the form's value lives here and nowhere else. Each control of the form
/// is made once and bound to two functions: its props from the form (`bind`), and how an edit
/// changes the form (`editor`). An edit changes the value and queues one refresh, which sets
/// every bound control's props again from the new value; a control's `setProps` does nothing
/// when its props are unchanged, so the control the user is typing in keeps its text, caret,
/// selection and undo. A control never writes its own props: what it shows is what the form
/// holds, which is what a save takes.
///
/// Owned by the sheet it is made for (its QObject parent).
template <class Form>
class FormHost : public FormBindings {
public:
    explicit FormHost(Form form, QObject* parent = nullptr)
        : FormBindings(parent), form_(std::move(form)), opened_(form_) {}

    [[nodiscard]] const Form& form() const { return form_; }
    /// The form as the sheet opened on it (or as `reset` or `opened` last made it): what an
    /// edit of a saved record is saved against.
    [[nodiscard]] const Form& opened() const { return opened_; }
    /// True once the form differs from the one opened.
    [[nodiscard]] bool isDirty() const { return !(form_ == opened_); }
    /// The form as it is now counts as the one opened: for a sheet that fills its form in from
    /// the books after making it, before the user sees it.
    void markOpened() { opened_ = form_; }

    /// Changes the form with `change(Form&)` and queues a refresh.
    template <class Change>
    void edit(Change&& change) {
        std::forward<Change>(change)(form_);
        requestRefresh();
    }
    /// Changes the form with `change(Form&)` and queues no refresh: for an edit that the control
    /// making it shows by itself while it lasts (a text typed in a list's own editor, whose row
    /// is painted again when the editor closes), which a refresh would take away.
    template <class Change>
    void editQuietly(Change&& change) {
        std::forward<Change>(change)(form_);
    }
    /// Replaces the whole form (the sheet opened on another record) and queues a refresh.
    void reset(Form form) {
        form_ = std::move(form);
        opened_ = form_;
        requestRefresh();
    }

    /// Binds `control` to the form: `props(form)` gives its props, set now and at every refresh
    /// while the control lives. Returns the control.
    template <class Control, class PropsOf>
    Control* bind(Control* control, PropsOf props) {
        onRefresh(control, [this, control, props = std::move(props)] { control->setProps(props(form_)); });
        return control;
    }

    /// The callback for a control's edit signal: runs `change(form, values...)` with what the
    /// control gives, then queues a refresh.
    template <class Change>
    [[nodiscard]] auto editor(Change change) {
        return [host = this, change = std::move(change)](auto&&... values) {
            host->edit([&](Form& form) { change(form, values...); });
        };
    }

private:
    Form form_;
    Form opened_;
};

} // namespace kelvo
