#pragma once

#include "fw/CommandTarget.h"
#include "fw/FormView.h"

// The selection form (template 2) that fills the main window's client area.
class CMorvaneView : public fw::Mapped<CMorvaneView, fw::FormView> {
public:
    CMorvaneView();

    void OnInitialUpdate() override;

private:
    friend Mapped;
    static const fw::NotifyMap<CMorvaneView> kNotifications;
};
