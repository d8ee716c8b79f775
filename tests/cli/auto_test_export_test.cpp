// The automatic test window and the command line write the same production file.

#include <gtest/gtest.h>

#include "editors/auto_test_presenter.h"
#include "cli/cli_fixture.h"
#include "files/configuration_file.h"
#include "qt/app_folders.h"
#include "support/scripted_prompter.h"

namespace hvt::cli {
namespace {

using AutoTestExport = CliHome;

// The file is made by the command line's new command. Then the first channel gets a decode type,
// CTCSS index and power, and the first book entry a code and name. This gives the export values
// other than the defaults to carry through both paths.
TEST_F(AutoTestExport, WindowAndCommandLineWriteTheSameFile) {
  ASSERT_EQ(Cli({"new", "-o", At("a.dat")}).Exit, 0);
  Configuration configuration;
  ASSERT_EQ(ReadConfigurationFile(At("a.dat"), configuration), FileCheck::Ok);
  ChannelRecord& first = configuration.Channels.Entries[0];
  first.DecodeType = 1;
  first.DecodeCtcss = 13;
  first.Power = 1;
  configuration.Book.Entries[0].Code = "123";
  configuration.Book.Entries[0].Name = "HOME";
  ASSERT_EQ(WriteConfigurationFile(At("a.dat"), configuration), FileCheck::Ok);

  ScriptedPrompter prompter;
  AppContext context = AppContext::Start({home_.Path(), home_.Path()}, SystemLocaleName());
  Workspace workspace(context, prompter);
  ASSERT_EQ(workspace.OpenFile(At("a.dat")), FileCheck::Ok);
  AutoTestPresenter presenter(context, workspace, prompter);
  // Only groups 4, 6, 8 and 10 are toggled here, yet the command line below names 0,4,6,8,10. The
  // two files can only match if the window already has group 0 on.
  for (int group : {4, 6, 8, 10}) presenter.ToggleGroup(group, true);
  // The prompter's Files list supplies the path the window's export writes to, which is read back
  // below as window.EPM.
  prompter.Files = {At("window.EPM")};
  ASSERT_TRUE(presenter.Export());
  // A successful export must leave the prompter with no message to show.
  EXPECT_TRUE(prompter.Messages.empty());

  ASSERT_EQ(Cli({"export-epm", At("a.dat"), "--groups", "0,4,6,8,10", "-o", At("cli.EPM")}).Exit, 0);
  const std::string window = FileText(At("window.EPM"));
  // Both files must start with the same first line and then match byte for byte, so the window and
  // the command line cannot drift apart.
  EXPECT_EQ(window.substr(0, 6), "16,9\r\n");
  EXPECT_EQ(window, FileText(At("cli.EPM")));
}

}  // namespace
}  // namespace hvt::cli
