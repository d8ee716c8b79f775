/*
 * Implements the diff command, which reads two configuration files, or one file plus a comparison
 * read from a radio through RadioRun. It compares them with CompareConfigurations and reports the
 * differences as a text listing or as JSON. ReadSide reports a file it cannot read through the
 * session and yields nothing, so each run stops at the first unreadable side with exit 2. Report
 * picks the output form and maps an empty difference list to exit 0 and any other list to exit 1,
 * while argument-count mistakes exit with kExitUsage.
 */
#include "cli/diff_command.h"

#include <optional>
#include <tuple>

#include "cli/radio_run.h"
#include "compare/comparison_listing.h"
#include "files/configuration_file.h"
#include "files/json_writer.h"
#include "platform/path_text.h"

namespace hvt::cli {

namespace {

// diff's convention: the same, different, trouble.
constexpr int kExitSame = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

// Reads one side. On failure it reports through session.Fail and returns nullopt, and the caller
// then returns kExitTrouble itself. When the check result carries no Detail, the message is
// prefixed with the path, so the user still learns which of the two files failed.
std::optional<Configuration> ReadSide(Session& session, const std::filesystem::path& path) {
  Configuration records;
  const FileCheckResult read = ReadConfigurationFile(path, records);
  if (read) return records;
  const std::string message = FileCheckMessage(read, session.Context().Texts().LanguageId());
  session.Fail("diff", read.Detail.empty() ? PathText(path) + ": " + message : message, kExitTrouble);
  return std::nullopt;
}

// Writes one JSON object. Its members are a and b, which hold the compared names, then count, then
// the differences array of objects. The member lambda prepends a comma unless first is set, so the
// first member of every object passes true.
void WriteJson(const std::vector<Difference>& differences, const ComparedNames& names, std::ostream& out) {
  JsonWriter json;
  const auto member = [&json](std::string_view name, std::string_view value, bool first = false) {
    if (!first) json.Raw(",");
    json.String(name);
    json.Raw(":");
    json.String(value);
  };
  json.Raw("{");
  member("a", names.A, true);
  member("b", names.B);
  json.Raw(",\"count\":" + std::to_string(differences.size()) + ",\"differences\":[");
  for (std::size_t i = 0; i < differences.size(); ++i) {
    const Difference& d = differences[i];
    json.Raw(i == 0 ? "{" : ",{");
    member("record", ComparedRecordKey(d.Record), true);
    member("entry", d.Entry);
    // A negative EntryIndex is written as null instead of a number.
    json.Raw(",\"index\":" + (d.EntryIndex < 0 ? std::string("null") : std::to_string(d.EntryIndex)));
    member("field", d.Field);
    member("declared", d.Declared);
    // A side gets its value only when the difference is not confined to the other side; otherwise
    // it is written as null, so both a and b keys appear in every object.
    for (const auto& [name, value, present] : {std::tuple{"a", &d.A, d.Present != Presence::OnlyInB},
                                               std::tuple{"b", &d.B, d.Present != Presence::OnlyInA}}) {
      if (present) {
        member(name, *value);
      } else {
        json.Raw(std::string(",\"") + name + "\":null");
      }
    }
    json.Raw("}");
  }
  json.Raw("]}");
  out << json.Text() << "\n";
}

// The exit code depends only on whether differences is empty, never on the output form chosen.
int Report(const std::vector<Difference>& differences, const ComparedNames& names,
           const ParsedCommand& command, Session& session, std::ostream& out) {
  if (command.Has("--json")) {
    WriteJson(differences, names, out);
  } else {
    out << ComparisonListing(differences, names, session.Context().Texts());
  }
  return differences.empty() ? kExitSame : kExitDifferent;
}

// With --radio, the port and retry options are checked before the file is read, and the file is
// read before the radio, so an unreadable file never starts a radio operation.
int RunDiff(const ParsedCommand& command, CommandIo& io) {
  if (command.Has("--radio")) {
    if (command.Arguments.size() != 1) {
      Session session(io);
      return session.Fail("diff", "--radio compares one file with the radio: give no B.dat", kExitUsage);
    }
    RadioRun run(command, io, "diff");
    int exitCode = kExitOk;
    if (!run.CheckPort(exitCode) || !run.ApplyRetries(command, exitCode)) return exitCode;
    const std::optional<Configuration> file = ReadSide(run.CommandSession(), command.PathArgument(0));
    if (!file) return kExitTrouble;
    // Both a failed read and a finished read that left nothing in RadioHeld count as trouble, exit
    // 2.
    if (!run.Finish(run.Radio().StartComparisonRead(*file)) || !run.Radio().RadioHeld()) return kExitTrouble;
    const auto differences =
        CompareConfigurations({*file}, {*run.Radio().RadioHeld()}, run.CommandSession().Context().Texts());
    // The radio side is labelled with the literal name radio, both in the listing and in the JSON.
    return Report(differences, {command.Arguments[0], "radio"}, command, run.CommandSession(), io.Out);
  }
  Session session(io);
  // Any argument count other than two is a usage error.
  if (command.Arguments.size() != 2) return session.Fail("diff", "give B.dat, or --radio", kExitUsage);
  const std::optional<Configuration> a = ReadSide(session, command.PathArgument(0));
  if (!a) return kExitTrouble;
  const std::optional<Configuration> b = ReadSide(session, command.PathArgument(1));
  if (!b) return kExitTrouble;
  const auto differences = CompareConfigurations({*a}, {*b}, session.Context().Texts());
  return Report(differences, {command.Arguments[0], command.Arguments[1]}, command, session, io.Out);
}

}  // namespace

// The exit codes promised in the help text match kExitSame, kExitDifferent and kExitTrouble above.
Command DiffCommand() {
  return {"diff",
          "Compare two configurations field by field, or a file with what a radio holds now (--radio); "
          "exit 0 when they are the same, 1 when they differ, 2 on trouble.",
          {{"--json", "", "the differences as JSON"},
           {"--radio", "", "compare A.dat with the radio (a read that keeps nothing)"},
           kPort,
           kPassword,
           kYes,
           kRetries},
          {{"A.dat", "the first configuration"}, {"B.dat", "the second; none with --radio", true}},
          RunDiff};
}

}  // namespace hvt::cli
