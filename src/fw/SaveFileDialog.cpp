#include "fw/SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <utility>

#include "fw/FrameworkTexts.h"
#include "fw/QtText.h"
#include "fw/TestHooks.h"
#include "fw/WindowOwner.h"

namespace fw {
namespace {

// The details of the dialog's list in Japanese, as the rest of it is: Qt words the sizes and
// dates by the system's locale, not by the program's, and has no Japanese kind of a folder.
class JapaneseDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || index.column() == 0)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        switch (index.column()) {
            case 1:
                return info.isDir() ? QIdentityProxyModel::data(index, role)
                                    : japanese.formattedDataSize(info.size());
            case 2:
                if (info.isDir())
                    return ToQt(Texts().folderKind);
                return info.suffix().isEmpty()
                           ? ToQt(Texts().fileKind)
                           : info.suffix() + QLatin1Char(' ') + ToQt(Texts().fileKind);
            case 3:
                return japanese.toString(info.lastModified(), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner, const std::string& proposal) {
    auto dialog = std::make_unique<QFileDialog>(owner, ToQt(Texts().saveAsTitle), ToQt(proposal));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt takes a type's patterns from its last parentheses and shows the text before them
    // when details are hidden: the type reads "すべてのﾌｧｲﾙ (*.*)" but lists by "*", as "*.*"
    // alone would hide the names without a dot. A native dialog would show its own texts.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(ToQt(Texts().allFilesFilter) + QStringLiteral(" (*)"));
    dialog->setProxyModel(new JapaneseDetails(dialog.get()));
    return dialog;
}

std::optional<std::string> AskSaveFileName(const std::string& proposal) {
    if (test::Hooks* hooks = test::Current()) {
        hooks->saveDialogProposals.push_back(proposal);
        return std::exchange(hooks->saveFileName, std::nullopt);
    }
    const std::unique_ptr<QFileDialog> dialog = MakeSaveFileDialog(DefaultOwner(), proposal);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return FromQt(dialog->selectedFiles().constFirst());
}

}  // namespace fw
