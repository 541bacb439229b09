#include "ui/CMorvaneView.h"

#include "res/Resources.h"

const fw::NotifyMap<CMorvaneView> CMorvaneView::kNotifications = {};

CMorvaneView::CMorvaneView() : Mapped(res::FormTemplate()) {}

void CMorvaneView::OnInitialUpdate() {
    fw::FormView::OnInitialUpdate();
    ResizeParentToFit();
}
