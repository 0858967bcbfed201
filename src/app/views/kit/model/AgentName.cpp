#include "app/views/kit/model/AgentName.h"

#include <QRegularExpression>

namespace kelvo {

QString agentName(const QString& name) {
    // The word alone: "Codex" or "Codebook" after a blank is part of the name.
    static const QRegularExpression word(QStringLiteral(" Code(?![\\p{L}\\p{N}_])"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString shown = name;
    return shown.remove(word);
}

QString agentName(std::string_view name) {
    return agentName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace kelvo
