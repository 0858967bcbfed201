/*
 * Maps each listed invoice design to its translated name, looked up on every call.
 */
#include "app/views/kit/model/TemplateName.h"

#include "app/l10n/Tr.h"

namespace kelvo {

QString templateName(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return tr("Classic");
    case InvoiceTemplate::bold: return tr("Bold");
    case InvoiceTemplate::minimal: return tr("Minimal");
    case InvoiceTemplate::modern: return tr("Modern");
    case InvoiceTemplate::formal: return tr("Formal");
    }
    // A value that matches no case reads as Classic.
    return tr("Classic");
}

} // namespace kelvo
