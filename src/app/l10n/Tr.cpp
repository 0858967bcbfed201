/*
 * Holds the shared compiled instances of `tr` that Tr.h declares extern; a signature listed there
 * but dropped here can leave callers with unresolved symbols.
 */
#include "app/l10n/Tr.h"

namespace kelvo {

template QString tr<>(std::string_view);
template QString tr<QString>(std::string_view, const QString&);
template QString tr<std::string>(std::string_view, const std::string&);
template QString tr<QString, QString>(std::string_view, const QString&, const QString&);
template QString tr<std::string, std::string>(std::string_view, const std::string&, const std::string&);
template QString tr<std::string, QString>(std::string_view, const std::string&, const QString&);

} // namespace kelvo
