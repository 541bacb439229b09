/*
 * Places the run's report and the reviewed decisions beside the settings file, unless the settings
 * name a report path of their own.
 */
#include "decide/DecisionReportPath.h"

#include "decide/DecideSettings.h"

namespace {

constexpr const char* kDefaultReportName = "morvane-report.tsv";
constexpr const char* kReviewedName = "morvane-reviewed.tsv";

// Keeps the trailing slash so that a name can be appended directly: "conf/a.ini" gives "conf/",
// and "a.ini" gives an empty folder.
std::string FolderOf(const std::string& settingsFile) {
    const std::size_t slash = settingsFile.rfind('/');
    return slash == std::string::npos ? "" : settingsFile.substr(0, slash + 1);
}

}  // namespace

std::string DecisionReportPath(const DecideSettings& settings, const std::string& settingsFile) {
    if (!settings.reportPath.empty())
        return settings.reportPath;
    if (settings.mode != DecideSettings::Mode::Vocabulary)
        return {};
    return FolderOf(settingsFile) + kDefaultReportName;
}

std::string ReviewedDecisionsPath(const std::string& settingsFile) {
    return FolderOf(settingsFile) + kReviewedName;
}
