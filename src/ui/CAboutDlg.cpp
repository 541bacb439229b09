/*
 * Shows the version dialog; m_version is null until DoDataExchange binds it, so the text is set
 * after the base OnInitDialog.
 */
#include "ui/CAboutDlg.h"

#include "fw/DataExchange.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"

CAboutDlg::CAboutDlg() : Dialog(res::AboutTemplate()) {}

void CAboutDlg::DoDataExchange(fw::DataExchange& dx) {
    dx.Control(res::about::kVersion, m_version);
}

bool CAboutDlg::OnInitDialog() {
    fw::Dialog::OnInitDialog();
    CenterOnScreen();
    m_version->SetText(strings::kVersionText);
    return true;
}
