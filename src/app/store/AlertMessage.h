#pragma once

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// A refused step: a short title and a complete sentence.
struct AlertMessage {
    Uuid id = Uuid::random();
    QString title;
    QString message;
    /// It comes by itself (the disk watch, the day's turn, a backup as books open), not from
    /// something the user did: the window holds it back while they type (`HeldAsk`).
    bool unasked = false;
};

} // namespace kelvo
