#include "app/views/kit/form/FormHost.h"

#include <QTimer>

namespace kelvo {

FormBindings::FormBindings(QObject* parent) : QObject(parent) {}

void FormBindings::onRefresh(QObject* owner, std::function<void()> refresh) {
    refresh();
    bindings_.push_back({owner, std::move(refresh)});
}

void FormBindings::requestRefresh() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (queued_) refreshNow();
    });
}

void FormBindings::refreshNow() {
    queued_ = false;
    if (retired_) return;
    // A refresh that leads to another (a list that makes a card binds it, and the binding runs
    // at once) runs to its end first.
    if (refreshing_) return;
    refreshing_ = true;
    std::erase_if(bindings_, [](const Binding& binding) { return !binding.owner; });
    // Bindings made during this pass ran when they were made.
    const std::size_t count = bindings_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (bindings_[i].owner) bindings_[i].refresh();
    refreshing_ = false;
    Q_EMIT refreshed();
}

} // namespace kelvo

#include "moc_FormHost.cpp"
