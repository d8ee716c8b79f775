/*
 * Runs the command-line tool: turns the words after the program name into one command's run and
 * its exit code. Run first takes the global options (--help, --version, --home) that come before
 * the command name, then looks the name up in the Commands() table and checks the remaining words
 * with ParseCommand against that command's declared options and arguments. Only when they fit, and
 * when the command needs it the data folder passes DataFolderProblem, does it call the command's
 * Run with a CommandIo. Usage errors go to the error stream with kExitUsage; help goes to the
 * output stream with kExitOk.
 */
#include "cli/cli.h"

#include <QString>
#include <algorithm>
#include <optional>

#include "cli/command.h"
#include "model/result.h"
#include "platform/path_text.h"
#include "qt/app_folders.h"

namespace hvt::cli {

namespace {

constexpr std::string_view kProgram = "hvt7300-cli";

void PrintUsage(std::ostream& out) {
  out << "Usage: " << kProgram << " [--home DIR] COMMAND [OPTIONS] [ARGUMENTS]\n"
      << "Programs the HVT7300 radio and works with its configuration files.\n\n"
      << "Global options:\n"
      << "  --help        show this help, or a command's help with COMMAND --help\n"
      << "  --version     show the program version\n"
      << "  --home DIR    data folder (language files, band templates) that also keeps the settings\n";
  if (!Commands().empty()) {
    out << "\nCommands:\n";
    for (const Command& command : Commands()) {
      // Pads each name to a 14-character column; names of 12 characters or more still get two
      // spaces. For example "new" gets 11 spaces, "from-json" 5, and a 13-character name 14 - 12 =
      // 2.
      out << "  " << command.Name << std::string(14 - std::min<std::size_t>(command.Name.size(), 12), ' ')
          << command.Summary << "\n";
    }
  }
  out << "\nExit codes:\n"
      << "  0  success\n"
      << "  1  failure (the message says why)\n"
      << "  2  usage error\n"
      << "  3  an encoder refused the configuration\n"
      << "  130  cancelled with Ctrl+C (a transfer stops after the packet in flight)\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out) {
  out << "Usage: " << kProgram << " " << command.Name;
  if (!command.Options.empty()) out << " [OPTIONS]";
  // An optional argument is shown in brackets, so csv-import shows "CH.csv FILE.dat" and a command
  // with an optional last argument shows "[NAME]".
  for (const ArgumentSpec& argument : command.Arguments)
    out << " " << (argument.Optional ? "[" + std::string(argument.Name) + "]" : std::string(argument.Name));
  out << "\n" << command.Summary << "\n";
  if (!command.Arguments.empty()) {
    out << "\nArguments:\n";
    for (const ArgumentSpec& argument : command.Arguments)
      out << "  " << argument.Name << "  " << argument.Help << "\n";
  }
  out << "\nOptions:\n  --help  show this help\n";
  for (const OptionSpec& option : command.Options) {
    out << "  " << option.Name;
    if (!option.ValueName.empty()) out << " " << option.ValueName;
    if (option.Repeatable) out << " ...";
    out << "  " << option.Help << (option.Required ? " (required)" : "") << "\n";
  }
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (command.Name == name) return &command;
  }
  return nullptr;
}

// A word that cannot be an option's value: it reads as the next option.
bool LooksLikeOption(std::string_view word) { return word.starts_with("--"); }

// Help asked for is no failure, but leaves nothing to run either.
enum class ParseCheck { Parsed, HelpWanted, Wrong };
using ParseOutcome = Result<ParseCheck, ParsedCommand>;

// Walks the words once, left to right. A word that does not start with "-", or is "-" alone, is a
// positional argument; any other word must be one of the command's declared options. Options and
// arguments may be mixed in any order; the counts are checked only after every word is seen.
ParseOutcome ParseCommand(const Command& command, std::span<const std::string> words) {
  ParsedCommand parsed;
  const auto fail = [](std::string error) {
    return ParseOutcome::Failure(ParseCheck::Wrong, std::move(error));
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!word.starts_with("-") || word == "-") {
      parsed.Arguments.push_back(word);
      continue;
    }
    // Stops at once, so words after --help are not checked; an error in an earlier word has
    // already returned. Run tests for HelpWanted before it treats the outcome as a failure.
    if (word == "--help") return ParseOutcome::Failure(ParseCheck::HelpWanted, {});
    const auto declared = std::find_if(command.Options.begin(), command.Options.end(),
                                       [&word](const OptionSpec& option) { return option.Name == word; });
    if (declared == command.Options.end()) return fail("unknown option " + word);
    if (declared->ValueName.empty()) {
      // A flag given twice is no error; it is only set again.
      parsed.Options[word] = "";
      continue;
    }
    const std::string needsValue =
        "option " + word + " needs a value (" + std::string(declared->ValueName) + ")";
    if (i + 1 == words.size()) return fail(needsValue);
    // Only a word starting with "--" is refused as a value, so a value such as "-5" or "-" is
    // taken.
    if (LooksLikeOption(words[i + 1])) return fail(needsValue + ", not " + words[i + 1]);
    // For a repeatable option Options keeps the last value and Repeated keeps every value in
    // order; for any other option a second value is refused here.
    if (parsed.Has(word) && !declared->Repeatable) return fail("option " + word + " is given twice");
    parsed.Options[word] = words[++i];
    if (declared->Repeatable) parsed.Repeated[word].push_back(words[i]);
  }
  for (const OptionSpec& option : command.Options) {
    if (option.Required && !parsed.Has(option.Name)) {
      return fail("missing option " + std::string(option.Name) + " " + std::string(option.ValueName));
    }
  }
  // Counts the arguments that must be given. Example: two declared arguments, the second optional,
  // give required 1 and the message "expected 1 to 2 argument(s)"; csv-import, with both required,
  // reports "expected 2 argument(s), got 1" for a single argument.
  const auto required = static_cast<std::size_t>(std::ranges::count_if(
      command.Arguments, [](const ArgumentSpec& argument) { return !argument.Optional; }));
  const std::size_t given = parsed.Arguments.size();
  if (given < required || given > command.Arguments.size()) {
    const std::string expected =
        required == command.Arguments.size()
            ? std::to_string(required)
            : std::to_string(required) + " to " + std::to_string(command.Arguments.size());
    return fail("expected " + expected + " argument(s), got " + std::to_string(given));
  }
  return ParseOutcome::Success(std::move(parsed));
}

// Every usage error is one line naming the program, plus a pointer to the general help, with exit
// code 2.
int UsageError(std::ostream& err, std::string_view message) {
  err << kProgram << ": " << message << "\nTry '" << kProgram << " --help'.\n";
  return kExitUsage;
}

// Nothing runs on a data folder without its language files; the message names what is missing.
std::optional<std::string> DataFolderProblem(const AppFolders& folders) {
  // The error_code form keeps is_directory from throwing; a folder that cannot be queried counts
  // as missing.
  std::error_code error;
  if (!std::filesystem::is_directory(folders.Data, error)) {
    return "the data folder " + PathText(folders.Data) + " does not exist (give one with --home DIR)";
  }
  const std::vector<std::filesystem::path> missing = MissingDataFiles(folders.Data);
  if (missing.empty()) return std::nullopt;
  std::string names;
  // Joins the missing files' names with ", " in the order MissingDataFiles gives them.
  for (const std::filesystem::path& file : missing)
    names += (names.empty() ? "" : ", ") + file.generic_string();
  return "the data folder " + PathText(folders.Data) + " lacks " + names +
         " (language files; give another with --home DIR)";
}

}  // namespace

int Run(const std::vector<std::string>& arguments, const Console& console) {
  std::ostream& out = console.Out;
  std::ostream& err = console.Err;
  std::optional<std::string> home;
  std::size_t next = 0;
  // Global options are read only while the words start with "--"; the first word that does not is
  // taken as the command name.
  while (next < arguments.size() && arguments[next].starts_with("--")) {
    const std::string& option = arguments[next];
    const std::size_t extra = arguments.size() - next - 1;
    if (option == "--help") {
      if (extra == 0) {
        PrintUsage(out);
        return kExitOk;
      }
      // --help followed by exactly one known command name prints that command's help; an unknown
      // name or more words is a usage error.
      if (const Command* command = FindCommand(arguments[next + 1]); command != nullptr && extra == 1) {
        PrintCommandHelp(*command, out);
        return kExitOk;
      }
      return UsageError(err, "--help takes no arguments but a command's name");
    }
    if (option == "--version") {
      if (extra != 0) return UsageError(err, "--version takes no arguments");
      out << kProgram << " " << HVT_VERSION << "\n";
      return kExitOk;
    }
    if (option != "--home") return UsageError(err, "unknown option " + option);
    if (home) return UsageError(err, "option --home is given twice");
    // The folder must be a non-empty word that does not itself look like an option.
    if (extra == 0 || arguments[next + 1].empty() || LooksLikeOption(arguments[next + 1])) {
      return UsageError(err, "option --home needs a folder");
    }
    home = arguments[next + 1];
    next += 2;
  }
  // No command after the global options: the full usage goes to the error stream, since this is a
  // usage error.
  if (next == arguments.size()) {
    PrintUsage(err);
    return kExitUsage;
  }
  const Command* command = FindCommand(arguments[next]);
  if (command == nullptr) return UsageError(err, "unknown command '" + arguments[next] + "'");
  // The command's own words are everything after its name.
  const std::span<const std::string> words(arguments.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                                           arguments.end());
  const ParseOutcome parsed = ParseCommand(*command, words);
  if (parsed == ParseCheck::HelpWanted) {
    PrintCommandHelp(*command, out);
    return kExitOk;
  }
  if (!parsed) {
    err << kProgram << " " << command->Name << ": " << parsed.Detail << "\nTry '" << kProgram << " "
        << command->Name << " --help'.\n";
    return kExitUsage;
  }
  CommandIo io{
      .Out = out, .Err = err, .Folders = {}, .Input = console.Input, .ErrIsTerminal = console.ErrIsTerminal};
  // Only commands that declare NeedsDataFolder get their folders located and checked; the others
  // run with empty Folders. An empty text is passed when --home was not given.
  if (command->NeedsDataFolder) {
    io.Folders = LocateAppFolders(QString::fromStdString(home.value_or(std::string())));
    if (const auto problem = DataFolderProblem(io.Folders)) {
      err << kProgram << " " << command->Name << ": " << *problem << "\n";
      return kExitFailure;
    }
  }
  // The command's Run returns the process exit code itself.
  return command->Run(parsed.Value, io);
}

}  // namespace hvt::cli
