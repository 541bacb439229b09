#include "decide/DecisionReportPath.h"

#include "decide/DecideSettings.h"

namespace {

constexpr const char* kDefaultReportName = "morvane-report.tsv";

}  // namespace

std::string DecisionReportPath(const DecideSettings& settings, const std::string& settingsFile) {
    if (!settings.reportPath.empty())
        return settings.reportPath;
    if (settings.mode != DecideSettings::Mode::Vocabulary)
        return {};
    const std::size_t slash = settingsFile.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : settingsFile.substr(0, slash + 1);
    return folder + kDefaultReportName;
}
