#pragma once

#include <QString>

#include "core/base/Uuid.h"

namespace kelvo {

/// A refused step: a short title and a complete sentence.
struct AlertMessage {
    Uuid id = Uuid::random();
    QString title;
    QString message;
};

} // namespace kelvo
