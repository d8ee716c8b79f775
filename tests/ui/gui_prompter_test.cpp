/*
 * Tests GuiPrompter's real Qt dialogs. Each test registers a handler through OnModalDialog before
 * the prompt is called; the handler inspects the box or file dialog that opens, presses a button,
 * and the test then checks the value the prompter returned. The password test is the exception: it
 * swaps the dialog for a callback.
 */
#include "ui/gui_prompter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <fstream>

#include "modal_dialog.h"
#include "qt/file_path.h"
#include "support/temp_folder.h"

namespace hvt {
namespace {

TEST(GuiPrompter, HandsTheRememberedPasswordToItsDialogAndReturnsItsAnswer) {
  // This sentinel makes the check below fail if the callback never ran.
  std::string offered = "<not asked>";
  // The callback stands in for the password dialog. It records the remembered password it was
  // given and returns a fixed answer that AskPassword must pass back unchanged.
  GuiPrompter prompter(QStringLiteral("HVT7300"), [&offered](QWidget*, std::string_view remembered) {
    offered = remembered;
    return std::optional<std::string>("9x");
  });
  EXPECT_EQ(prompter.AskPassword("12"), "9x");
  EXPECT_EQ(offered, "12");
}

TEST(GuiPrompter, AQuestionWithACheckBoxShowsItAndReturnsWhatTheUserTicked) {
  GuiPrompter prompter(QStringLiteral("HVT7300"), [](QWidget*, std::string_view) { return std::nullopt; });
  struct Case {
    bool Before;
    bool Click;
    QMessageBox::StandardButton Press;
    PromptAnswer Answer;
    bool After;
  };
  // The three cases cover each outcome. An unticked box that is clicked comes back true. A ticked
  // box left alone stays true. Unticking and then pressing Cancel still writes false back, so the
  // tick is reported whatever the answer.
  const Case cases[] = {
      {false, true, QMessageBox::Ok, PromptAnswer::Ok, true},
      {true, false, QMessageBox::Ok, PromptAnswer::Ok, true},
      {true, true, QMessageBox::Cancel, PromptAnswer::Cancel, false},
  };
  for (const Case& c : cases) {
    QString shown;
    // The handler is registered before the prompt so it is in place when the box opens.
    OnModalDialog([&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      ASSERT_NE(box.checkBox(), nullptr);
      shown = box.checkBox()->text();
      EXPECT_EQ(box.checkBox()->isChecked(), c.Before);
      if (c.Click) box.checkBox()->click();
      box.button(c.Press)->click();
    });
    // `checked` is both input and output. Its starting value sets the tick shown in the box, and
    // the box's final state is written back to it.
    bool checked = c.Before;
    EXPECT_EQ(prompter.AskWithCheckBox("Write data to radio.", PromptButtons::OkCancel, PromptIcon::Question,
                                       "&Verify after writing", checked),
              c.Answer);
    EXPECT_EQ(shown, QStringLiteral("&Verify after writing"));
    EXPECT_EQ(checked, c.After);
  }
}

// The extra button sits beside OK and Cancel, answers Extra and keeps what was ticked; without
// its text there is none.
TEST(GuiPrompter, AQuestionsExtraButtonAnswersExtra) {
  GuiPrompter prompter(QStringLiteral("HVT7300"), [](QWidget*, std::string_view) { return std::nullopt; });
  struct Case {
    std::string Extra;
    bool Press;  // the extra button, else OK
    PromptAnswer Answer;
  };
  const Case cases[] = {
      {"&Show Changes...", true, PromptAnswer::Extra},
      {"&Show Changes...", false, PromptAnswer::Ok},
      {"", false, PromptAnswer::Ok},
  };
  for (const Case& c : cases) {
    int buttons = 0;
    QString extraText;
    OnModalDialog([&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      // OK and Cancel give 2 buttons, and a non-empty extra text adds a third.
      buttons = static_cast<int>(box.buttons().size());
      box.checkBox()->click();
      auto* extra = box.findChild<QPushButton*>(QStringLiteral("promptExtraButton"));
      if (extra != nullptr) extraText = extra->text();
      (c.Press && extra != nullptr ? static_cast<QAbstractButton*>(extra) : box.button(QMessageBox::Ok))
          ->click();
    });
    // Each handler clicks the unticked box, so every case expects true, including the one answered
    // by the extra button.
    bool checked = false;
    EXPECT_EQ(prompter.AskWithCheckBox("Write data to radio.", PromptButtons::OkCancel, PromptIcon::Question,
                                       "&Verify after writing", checked, c.Extra),
              c.Answer)
        << c.Extra;
    EXPECT_EQ(buttons, c.Extra.empty() ? 2 : 3) << c.Extra;
    EXPECT_EQ(extraText.toStdString(), c.Extra) << c.Extra;
    EXPECT_TRUE(checked) << c.Extra;
  }
}

// A report of any length opens under the message as a read-only text that scrolls and copies.
TEST(GuiPrompter, AReportShowsOpenUnderTheMessage) {
  GuiPrompter prompter(QStringLiteral("HVT7300"), [](QWidget*, std::string_view) { return std::nullopt; });
  std::string report;
  // This builds 98 lines, numbered 2 to 99, which is far more than a message box shows without
  // scrolling.
  for (int line = 2; line < 100; ++line) report += "line " + std::to_string(line) + ": refused\n";
  QString details;
  bool readOnly = false;
  bool visible = false;
  OnModalDialog([&](QDialog& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    details = box.detailedText();
    // The check only runs if the box has built its text view. If it has not, `readOnly` and
    // `visible` stay false and the test fails.
    if (auto* text = box.findChild<QTextEdit*>()) {
      readOnly = text->isReadOnly();
      visible = text->isVisibleTo(&box);
    }
    box.button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(prompter.AskWithReport("These rows cannot be taken:", report, PromptButtons::YesNo,
                                   PromptIcon::Question),
            PromptAnswer::Yes);
  EXPECT_EQ(details.toStdString(), report);
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(visible) << "the details are open";
}

// Qt's own file dialog, as on a system without a native one: it opens in the folder of the name
// offered, a Chinese one too, and hands back the file chosen there.
TEST(GuiPrompter, TheFileDialogsOpenInAChineseFolderAndReturnItsFiles) {
  TempFolder temp;
  const std::filesystem::path folder = temp.Path() / std::filesystem::path(u8"电台配置");
  std::filesystem::create_directories(folder);
  const std::filesystem::path existing = folder / std::filesystem::path(u8"旧配置.dat");
  std::ofstream(existing) << "x";
  // The expected folder is built on Qt's side of the path conversion, so it compares to what
  // QFileDialog reports.
  const QString folderAsQt = QDir(QStringFromPath(temp.Path())).filePath(QStringLiteral("电台配置"));
  GuiPrompter prompter(QStringLiteral("HVT7300"), [](QWidget*, std::string_view) { return std::nullopt; });

  // The wrapper fails the test and closes the dialog if it is not a file dialog. It also rejects
  // any dialog `act` left open, so the prompt call always returns.
  const auto onFileDialog = [](std::function<void(QFileDialog&)> act) {
    OnModalDialog([act = std::move(act)](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (files == nullptr) {
        ADD_FAILURE() << "no file dialog";
        dialog.reject();
        return;
      }
      act(*files);
      if (files->isVisible()) files->reject();
    });
  };

  QString shownFolder;
  onFileDialog([&shownFolder](QFileDialog& files) {
    shownFolder = files.directory().absolutePath();
    static_cast<QDialog&>(files).accept();  // public as a QDialog's
  });
  // The filter is written as description|pattern. The offered file does not exist yet, so
  // accepting at once must return it unchanged while the dialog shows its folder.
  const auto saved =
      prompter.ChooseFileToSave("Data (*.dat)|*.dat", folder / std::filesystem::path(u8"新配置.dat"));
  EXPECT_EQ(shownFolder, folderAsQt);
  EXPECT_EQ(saved, folder / std::filesystem::path(u8"新配置.dat"));

  // For opening, the handler selects the existing file inside the Chinese-named folder, and the
  // returned path must match the one written through std::filesystem.
  onFileDialog([&folderAsQt](QFileDialog& files) {
    files.setDirectory(folderAsQt);
    files.selectFile(QStringLiteral("旧配置.dat"));
    static_cast<QDialog&>(files).accept();  // public as a QDialog's
  });
  EXPECT_EQ(prompter.ChooseFileToOpen("Data (*.dat)|*.dat"), existing);
}

}  // namespace
}  // namespace hvt
