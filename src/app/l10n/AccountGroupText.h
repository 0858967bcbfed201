#pragma once

#include <string_view>

#include <QString>

namespace kelvo {

/// The group name `stored` as the interface shows it: a group the program itself names (the
/// suggested groups and the sample books' groups, which sample and starter books store in
/// English, and the groups it files new money and holding accounts under) in the interface language, any other name exactly as its owner wrote it. For display only: the books keep the
/// stored name, so pickers and renames still compare and save that.
[[nodiscard]] QString accountGroupText(std::string_view stored);

} // namespace kelvo
