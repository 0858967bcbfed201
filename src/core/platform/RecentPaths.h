#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

/// Cleaning of the list of recently opened books files before it is shown. No state.
namespace kelvo::RecentPaths {

/// The paths of `paths` for which `exists` holds, without repeats, in their given order and
/// written as given. Two paths repeat each other when their standardised forms agree ("." and
/// ".." components resolved, redundant and trailing separators removed); the first written
/// form that exists is kept.
[[nodiscard]] std::vector<std::string> existing(std::span<const std::string> paths,
                                                const std::function<bool(const std::string&)>& exists);

/// `existing(paths, exists)` with the file system telling which paths exist.
[[nodiscard]] std::vector<std::string> existing(std::span<const std::string> paths);

/// The standardised form used to recognise repeats: the path with "." and ".." components
/// resolved and redundant or trailing separators removed, without consulting the disk.
[[nodiscard]] std::string standardized(const std::string& path);

} // namespace kelvo::RecentPaths
