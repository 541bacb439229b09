/*
 * Shows a path in a label, with its middle cut out when it is too wide and the whole text as
 * tooltip.
 */
#include "fw/PathText.h"

#include <QLabel>

#include "fw/Controls.h"
#include "fw/QtText.h"

namespace fw {

void SetPathText(Static& control, const std::string& path) {
    control.SetText(path);
    auto* label = qobject_cast<QLabel*>(control.Widget());
    if (label == nullptr)
        return;
    const QString whole = label->text();
    // Measured against the label's present width; a later resize does not redo it.
    label->setText(label->fontMetrics().elidedText(whole, Qt::ElideMiddle, label->width()));
    label->setToolTip(whole);
}

}  // namespace fw
