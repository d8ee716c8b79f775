#include "ui/write_changes.h"

#include <QApplication>
#include <QPointer>
#include <memory>
#include <utility>

#include "compare/comparison_presenter.h"
#include "compare/write_summary.h"
#include "i18n/fill_in.h"
#include "ui/comparison_window.h"

namespace hvt {

WriteChangesFinder WriteChangesWithWindow(QWidget* parent, const AppContext& context,
                                          const Workspace& workspace, Prompter& prompter) {
  return [parent = QPointer<QWidget>(parent), &context, &workspace, &prompter](std::string_view serial) {
    WriteSummary summary =
        SummariseWrite(serial, context.Folders().BackupFolder(), workspace.Current(), context.Texts());
    WriteChanges changes = ChangesOf(summary);
    if (!summary.Before || !summary.Since) return changes;
    // Shared: the finder's result is copied, the backup's records need not be.
    auto source = std::make_shared<const ComparisonSource>(
        ComparisonSource{FillIn(context.Texts().BuiltIn(BuiltInText::CompareBackup),
                                {summary.Since->Radio, summary.Since->Time}),
                         std::move(*summary.Before)});
    changes.Show = [parent, &context, &workspace, &prompter, source] {
      // Over whatever is modal now (the progress window of the write), else over the main window.
      QWidget* over =
          QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : parent.data();
      ComparisonPresenter comparison(context, workspace, *source, prompter);
      RunComparisonWindow(over, comparison, context.Texts(), prompter, {});
    };
    return changes;
  };
}

}  // namespace hvt
