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

WriteChangesFinder WriteChangesWithWindow(QWidget* parent, AppContext& context, const Workspace& workspace,
                                          Prompter& prompter) {
  return [parent = QPointer<QWidget>(parent), &context, &workspace, &prompter](std::string_view serial) {
    WriteSummary summary =
        SummariseWrite(serial, context.Folders().BackupFolder(), workspace.Current(), context.Texts());
    WriteChanges changes = ChangesOf(summary);
    if (!summary.Since || !summary.Before || !summary.After) return changes;
    struct Sides {
      ComparisonSource Read;
      Configuration Written;
    };
    // Shared: the finder's result is copied, the two configurations need not be.
    auto sides =
        std::make_shared<const Sides>(Sides{{FillIn(context.Texts().BuiltIn(BuiltInText::CompareBackup),
                                                    {summary.Since->Radio, summary.Since->Time}),
                                             std::move(*summary.Before)},
                                            std::move(*summary.After)});
    changes.Show = [parent, &context, &prompter, sides] {
      // The window compares with a workspace: one of its own holds the configuration as written.
      Workspace written(context, prompter);
      written.Current() = sides->Written;
      ComparisonPresenter comparison(context, written, sides->Read, prompter);
      // Over whatever is modal now (the progress window of the write), else over the main window.
      QWidget* over =
          QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : parent.data();
      RunComparisonWindow(over, comparison, context.Texts(), prompter, {});
    };
    return changes;
  };
}

}  // namespace hvt
