/*
 * Implements the commands that work on configuration files without a radio, and declares their
 * names, help, options and arguments. Most Run functions build a Session from the CommandIo, open
 * the input file into a Workspace, and then either save the workspace to the -o file through
 * SaveTo or hand the work to a Workspace or channel-table export or import. Those exports and
 * imports show their own messages, so ExitCodeOf only maps their result to an exit code. A
 * Workspace starts from a new configuration built from the band templates, so --band has to reach
 * the context before a Workspace is made.
 */
#include "cli/configuration_commands.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/channel_exchange.h"
#include "app/factory_template.h"
#include "app/workspace.h"
#include "cli/channel_listing.h"
#include "cli/session.h"
#include "files/configuration_json.h"
#include "model/codec_chain.h"
#include "platform/file_io.h"

namespace hvt::cli {

namespace {

// Required is true, so the parser refuses any command that uses this option when -o is missing.
const OptionSpec kOutput{"-o", "FILE", "the file to write", true};
// Optional; without it the context keeps the band variant it already has.
const OptionSpec kBand{"--band", "0|1", "band variant: 0 restricted transmit ranges, 1 full ranges"};

// Applies --band before anything reads the templates; false after a usage error.
bool ApplyBand(const ParsedCommand& command, Session& session, std::string_view name, int& exitCode) {
  if (!command.Has("--band")) return true;
  const auto band = ParseBandOption(command.Value("--band"));
  if (!band) {
    exitCode = session.Fail(name, "--band takes 0 or 1", kExitUsage);
    return false;
  }
  // Later reads of the band templates, such as a Workspace's new configuration, use this variant.
  session.Context().ApplyBandVariant(*band);
  return true;
}

// Any result other than Ok maps to kExitFailure; nothing is printed here.
int SaveTo(Workspace& workspace, const ParsedCommand& command) {
  return workspace.SaveFile(command.PathValue("-o")) == FileCheck::Ok ? kExitOk : kExitFailure;
}

int RunNew(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  int exitCode = kExitOk;
  if (!ApplyBand(command, session, "new", exitCode)) return exitCode;
  // Made after ApplyBand, so the new configuration comes from the chosen band's template and is
  // written unchanged.
  Workspace workspace(session.Context(), session.Prompter());
  return SaveTo(workspace, command);
}

int RunShow(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  // OpenFile has already shown why a file is refused, so only the exit code is left to give.
  if (workspace.OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  if (command.Has("--json")) {
    // The file as it is, the slots beyond the channel count included: the snapshot of an open.
    io.Out << ConfigurationToJson(workspace.Snapshot());
  } else {
    // Lists the current configuration, the one the program works on, not the snapshot written out
    // by --json.
    WriteChannelListing(workspace.Current(), session.Context(), io.Out);
  }
  return kExitOk;
}

int RunFromJson(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Configuration configuration;
  const ConfigurationTextResult read = ReadConfigurationTextFile(command.PathArgument(0), configuration);
  // A file that cannot be read is told apart from text that can be read but not taken; the refusal
  // adds Detail (the field and line) under the built-in message.
  if (read.What == ConfigurationText::FileError)
    return session.Fail("from-json", session.FileErrorLine(read.Detail));
  if (!read) {
    return session.Fail(
        "from-json", std::string(session.Context().Texts().BuiltIn(BuiltInText::ConfigurationTextRefused)) +
                         "\n" + read.Detail);
  }
  // Written directly, with no Workspace and no band template: the file is exactly what the text
  // describes.
  const auto written = WriteConfigurationFile(command.PathValue("-o"), configuration);
  if (written != FileCheck::Ok) return session.Fail("from-json", session.FileErrorLine(written.Detail));
  return kExitOk;
}

int RunEncode(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  if (workspace.OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  RadioImage image;
  // Any encoder failure stops the command with exit code 3 before the image is written.
  if (const auto failure = EncodeAll(workspace.Current(), image)) {
    return session.Fail("encode", EncodeFailureLine(*failure), kExitEncoderFailure);
  }
  if (const FileWriteResult written = WriteFileAtomically(command.PathValue("-o"), image.Bytes()); !written) {
    return session.Fail("encode", session.FileErrorLine(written.Detail()));
  }
  return kExitOk;
}

int RunDecode(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  int exitCode = kExitOk;
  RadioImage image;
  if (const auto problem = ReadImageFile(session, command.PathArgument(0), image)) {
    return session.Fail("decode", *problem);
  }
  Workspace workspace(session.Context(), session.Prompter());
  // With --base the image is decoded over that file; without it, over the workspace's new
  // configuration.
  if (command.Has("--base") && workspace.OpenFile(command.PathValue("--base")) != FileCheck::Ok)
    return kExitFailure;
  if (!ApplyBand(command, session, "decode", exitCode)) return exitCode;
  // The band handed over is the context's band after any --band has been applied.
  workspace.AcceptImage(image, session.Context().Band());
  return SaveTo(workspace, command);
}

int RunTemplate(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  // The spec marks --band as required here, so it is always present; ParseBandOption still refuses
  // values other than 0 and 1.
  const auto band = ParseBandOption(command.Value("--band"));
  if (!band) return session.Fail("template", "--band takes 0 or 1", kExitUsage);
  const auto written = WriteConfigurationFile(command.PathValue("-o"), FactoryTemplate(*band));
  if (written != FileCheck::Ok) return session.Fail("template", session.FileErrorLine(written.Detail));
  return kExitOk;
}

// Reads a comma-separated list of group numbers into flags. Example: "0,4,6" sets groups 0, 4 and
// 6. An empty item ("0,,4" or a trailing comma), a sign, a space or a number outside 0 to
// kAutoTestGroupCount - 1 refuses the whole list; a repeated number is allowed.
std::optional<std::array<bool, kAutoTestGroupCount>> ParseGroups(std::string_view text) {
  std::array<bool, kAutoTestGroupCount> groups{};
  for (;;) {
    const auto comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    int group = -1;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), group);
    if (error != std::errc{} || end != item.data() + item.size() || group < 0 ||
        group >= kAutoTestGroupCount) {
      return std::nullopt;
    }
    groups[static_cast<std::size_t>(group)] = true;
    if (comma == std::string_view::npos) return groups;
    text.remove_prefix(comma + 1);
  }
}

// The exit code of a workspace's export or import, whose message has been shown.
int ExitCodeOf(FileCommandResult result) {
  // No default case, so each FileCommandResult is handled here; a value outside the enum falls
  // through to failure.
  switch (result) {
    case FileCommandResult::Done:
      return kExitOk;
    case FileCommandResult::EncoderFailed:
      return kExitEncoderFailure;
    case FileCommandResult::FileFailed:
      break;
  }
  return kExitFailure;
}

int RunExportEpm(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  // Without --groups only group 0 is marked.
  const auto groups = ParseGroups(command.Has("--groups") ? command.Value("--groups") : "0");
  if (!groups)
    return session.Fail("export-epm", "--groups takes numbers 0-11 separated by commas", kExitUsage);
  Workspace workspace(session.Context(), session.Prompter());
  if (workspace.OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  // Held until the function returns, so the export runs inside this scope.
  const CommandNameScope named(session.Prompter(), "export-epm");
  return ExitCodeOf(workspace.ExportProductionFile(*groups, command.PathValue("-o")));
}

int RunCommuBookExport(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  if (workspace.OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  const CommandNameScope named(session.Prompter(), "cb-export");
  return ExitCodeOf(workspace.ExportBook(command.PathValue("-o")));
}

int RunCommuBookImport(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  // The book comes first and the configuration second, so the configuration is argument 1.
  if (workspace.OpenFile(command.PathArgument(1)) != FileCheck::Ok) return kExitFailure;
  {
    // The braces end this scope before SaveTo, so the save runs outside it.
    const CommandNameScope named(session.Prompter(), "cb-import");
    if (const FileCommandResult imported = workspace.ImportBook(command.PathArgument(0));
        imported != FileCommandResult::Done)
      return ExitCodeOf(imported);
  }
  // The result goes to -o; the input configuration file is changed only when -o names it.
  return SaveTo(workspace, command);
}

int RunChannelsExport(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  if (workspace.OpenFile(command.PathArgument(0)) != FileCheck::Ok) return kExitFailure;
  const CommandNameScope named(session.Prompter(), "csv-export");
  return ExitCodeOf(
      ExportChannels(workspace.Current(), command.PathValue("-o"), session.Context(), session.Prompter()));
}

int RunChannelsImport(const ParsedCommand& command, CommandIo& io) {
  Session session(io);
  Workspace workspace(session.Context(), session.Prompter());
  if (workspace.OpenFile(command.PathArgument(1)) != FileCheck::Ok) return kExitFailure;
  {
    const CommandNameScope named(session.Prompter(), "csv-import");
    const BadRows badRows = command.Has("--skip-bad-rows") ? BadRows::Take : BadRows::Refuse;
    FileCommandResult imported = FileCommandResult::Done;
    // The import runs as one workspace edit; Change's own result is discarded, and the lambda
    // passes the import's result out through `imported`.
    static_cast<void>(workspace.Change("csv-import", {.Cause = ChangeCause::ImportChannels},
                                       [&](Configuration& configuration) {
                                         imported = ImportChannels(configuration, command.PathArgument(0),
                                                                   {.Replace = command.Has("--replace"),
                                                                    .Renumber = command.Has("--renumber"),
                                                                    .WhenBad = badRows},
                                                                   session.Context(), session.Prompter());
                                       }));
    if (imported != FileCommandResult::Done) return ExitCodeOf(imported);
  }
  return SaveTo(workspace, command);
}

}  // namespace

// Each factory fills Command in field order (name, summary, options, arguments, Run); none of
// these sets NeedsDataFolder, so each needs the data folder.
Command NewCommand() {
  return {"new",
          "Write a new configuration as start-up makes it (band templates included).",
          {kBand, kOutput},
          {},
          RunNew};
}

Command ShowCommand() {
  return {
      "show",
      "Show a configuration: model, band, version and the channel list; --json gives every record and field, "
      "byte for byte, as text that from-json turns back into the same file.",
      {{"--json", "", "the whole configuration as JSON"}},
      {{"FILE.dat", "the configuration file"}},
      RunShow};
}

Command FromJsonCommand() {
  return {"from-json",
          "Write the configuration file that a configuration text (the JSON of 'show --json') describes; "
          "text that cannot be taken is named with its field and line, and then nothing is written.",
          {kOutput},
          {{"FILE.json", "the configuration as JSON text"}},
          RunFromJson};
}

Command EncodeCommand() {
  return {"encode",
          "Encode a configuration into the 12960-byte radio image (exit 3 when an encoder fails).",
          {kOutput},
          {{"FILE.dat", "the configuration file"}},
          RunEncode};
}

Command DecodeCommand() {
  return {"decode",
          "Decode a radio image into a configuration, as a read from the radio does.",
          {{"--base", "FILE.dat", "the configuration the image is decoded over (default: a new one)"},
           kBand,
           kOutput},
          {{"IMAGE.bin", "a 12960-byte image"}},
          RunDecode};
}

// Unlike kBand, --band is required here, so the parser refuses a call without it.
Command TemplateCommand() {
  return {"template",
          "Write the factory band template: data/Init/HVT7300_N.dat comes from 'template --band N -o ...'.",
          {{"--band", "0|1", "band variant", true}, kOutput},
          {},
          RunTemplate};
}

// Its --groups value is read by ParseGroups.
Command ExportEpmCommand() {
  return {
      "export-epm",
      "Write the production file (.EPM) of a configuration.",
      {{"--groups", "LIST", "feature groups whose blocks are marked, e.g. 0,4,6,8,10 (default 0)"}, kOutput},
      {{"FILE.dat", "the configuration file"}},
      RunExportEpm};
}

Command CommuBookExportCommand() {
  return {"cb-export",
          "Write the communication book of a configuration to a .cb file.",
          {kOutput},
          {{"FILE.dat", "the configuration file"}},
          RunCommuBookExport};
}

Command CommuBookImportCommand() {
  return {"cb-import",
          "Replace the communication book of a configuration with a .cb file's and write the result.",
          {kOutput},
          {{"BOOK.cb", "the communication book file"}, {"FILE.dat", "the configuration file"}},
          RunCommuBookImport};
}

Command ChannelsExportCommand() {
  return {"csv-export",
          "Write the channels 1-200 of a configuration as a CSV channel table (the columns other tools "
          "exchange).",
          {kOutput},
          {{"FILE.dat", "the configuration file"}},
          RunChannelsExport};
}

// The three flags map to the import's Replace, Renumber and WhenBad settings in RunChannelsImport.
Command ChannelsImportCommand() {
  return {
      "csv-import",
      "Take the channels of a CSV channel table into a configuration and write the result; a row that "
      "cannot be taken is named with its line and reason, and then nothing is taken; every row taken "
      "with a change is named too.",
      {{"--replace", "", "delete the channels 1-200 first instead of replacing those of the same location"},
       {"--renumber", "",
        "take the rows in file order as channels 1, 2, ... (tables that start at Location 0)"},
       {"--skip-bad-rows", "", "take the other rows when some cannot be taken"},
       kOutput},
      {{"CH.csv", "the channel table"}, {"FILE.dat", "the configuration file"}},
      RunChannelsImport};
}

}  // namespace hvt::cli
