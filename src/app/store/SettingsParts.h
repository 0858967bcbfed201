#pragma once

#include <functional>

class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;

/// The parts of the settings screens that other areas build: the control that closes and
/// reopens the books, shown in the fiscal settings under "Closing the books". The settings
/// screens show them without including those areas: the program fills this once at start. A
/// part left empty shows nothing.
///
/// Each part builds a new widget parented to `parent` (which owns it); it reads the store and
/// the context, which outlive it, and follows the store's changes itself.
struct SettingsParts {
    using Part = std::function<QWidget*(AppStore& store, ViewContext& context, QWidget* parent)>;

    Part closingControl; ///< the lock's status, closing through a date, reopening
};

} // namespace kelvo
