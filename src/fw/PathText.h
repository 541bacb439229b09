#pragma once

#include <string>

namespace fw {

class Static;

// Shows a path in a one-line static text. A path wider than the control gives way in its
// middle ("C:\HOME\AL…\READ.TXT"), so that the drive and the file name stay in view; the whole
// path is the control's tooltip.
void SetPathText(Static& control, const std::string& path);

}  // namespace fw
