#pragma once

#include "app/store/OverviewParts.h"
#include "app/views/overview/OverviewView.h"

namespace kelvo {

/// Fills the window's entry for the home screen, with the parts other areas build. `Page` is
/// the shell's factory type, taken as a template so this area needs nothing of the shell.
template <typename Page>
void registerOverviewScreens(Page& page, OverviewParts parts) {
    page = [parts = std::move(parts)](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new OverviewView(store, context, parts, nullptr);
    };
}

} // namespace kelvo
