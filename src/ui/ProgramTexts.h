#pragma once

#include "fw/FrameworkTexts.h"

// The framework's texts as this program words them.
fw::FrameworkTexts ProgramTexts();
