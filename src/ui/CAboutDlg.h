#pragma once

#include "fw/Controls.h"
#include "fw/Dialog.h"

// "MORVANE のバージョン情報" (template 100): the program's name and version, centred on the
// screen, closed by OK, Esc or the close box.
class CAboutDlg : public fw::Dialog {
public:
    CAboutDlg();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    fw::Static* m_version = nullptr;
};
