#include "app/views/kit/ScriptFaces.h"

namespace kelvo::ScriptFaces {

QString of(std::string_view language) {
    if (language.starts_with("ar")) return QStringLiteral("Noto Sans Arabic");
    if (language.starts_with("ja")) return QStringLiteral("Noto Sans CJK JP");
    if (language.starts_with("zh")) return QStringLiteral("Noto Sans CJK SC");
    return {};
}

QStringList families(std::string_view language, QStringList faces) {
    const QString own = of(language);
    if (!own.isEmpty()) faces << own;
    // Qt 6.4 tells two fonts of one first family apart by how many faces follow it, not by which
    // (its font cache's key), and hands the second the first's: so every language's font holds
    // these same faces, its own among them moved ahead, and Chinese, whose face is not one of
    // them, one more.
    faces << QStringLiteral("Inter") << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans Arabic")
          << QStringLiteral("Noto Sans CJK JP");
    faces.removeDuplicates();
    return faces;
}

} // namespace kelvo::ScriptFaces
