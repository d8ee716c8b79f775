// The layers of src/ may include only the layers below them, and only qt, ui and cli may
// include Qt. The system's own headers (<unistd.h>, <termios.h>, <sys/...>) appear only in the
// sources of posix, whose headers are the small interfaces everyone else sees. Checked on the
// sources themselves, so a wrong include fails the build's tests instead of waiting for a review.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace hvt {
namespace {

namespace fs = std::filesystem;

using Layers = std::set<std::string>;

// What each folder may include, itself included.
const std::map<std::string, Layers>& AllowedIncludes() {
  static const std::map<std::string, Layers> allowed = [] {
    const Layers core = {"model", "i18n"};
    std::map<std::string, Layers> table = {
        // The interfaces to the system, each implemented once per system in posix/ or windows/:
        // the layer under all others, as the standard library is.
        {"platform", {"platform"}},
        {"model", {"model", "platform"}},
        {"i18n", {"i18n", "model", "platform"}},
        // The terminal port implements the link's port and timer interfaces.
        {"posix", {"posix", "platform", "link"}},
        {"windows", {"windows", "platform"}},
        {"files", {"files", "model", "i18n", "platform"}},
        {"link", {"link", "model", "i18n", "platform"}},
        // The loopback port implements the link's port interface; the virtual radio is served on
        // a pseudo-terminal, which only POSIX systems have.
        {"radio", {"radio", "model", "i18n", "link", "platform", "posix"}},
        {"app", {"app", "link", "files", "radio", "model", "i18n", "platform"}},
        // Every window's presenter, over the workspace and the records it edits.
        {"editors", {"editors", "app", "link", "files", "radio", "model", "i18n", "platform"}},
        // Comparing configurations names and values fields as the editors show them.
        {"compare", {"compare", "editors", "app", "link", "files", "radio", "model", "i18n", "platform"}},
    };
    Layers belowQt = table["compare"];
    belowQt.insert("qt");
    // Serial ports as terminals, on Linux.
    belowQt.insert("posix");
    table["qt"] = belowQt;
    Layers ui = belowQt;
    ui.insert("ui");
    table["ui"] = ui;
    Layers cli = belowQt;
    cli.insert("cli");
    table["cli"] = cli;
    return table;
  }();
  return allowed;
}

const Layers kQtLayers = {"qt", "ui", "cli"};

bool MayIncludeSystemHeaders(const fs::path& relative) {
  const std::string layer = relative.begin()->string();
  return (layer == "posix" || layer == "windows") && relative.extension() == ".cpp";
}

// "file:line: what is wrong" for every include that breaks the layering under `root`.
std::vector<std::string> LayeringViolations(const fs::path& root) {
  static const std::regex projectInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex qtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z]\w*)(/[^>]*)?>)");
  static const std::regex systemInclude(
      R"(^\s*#\s*include\s*<((unistd|fcntl|termios|poll|dirent|pty|signal|iconv|windows|io|sys/\w+|linux/\w+)\.h)>)");
  std::vector<std::string> violations;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
    const fs::path relative = path.lexically_relative(root);
    const std::string layer = relative.begin()->string();
    const auto allowed = AllowedIncludes().find(layer);
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      const std::string where = relative.generic_string() + ":" + std::to_string(number) + ": ";
      std::smatch match;
      if (std::regex_search(line, match, projectInclude)) {
        const std::string included = match[1].str();
        const auto slash = included.find('/');
        const std::string target = slash == std::string::npos ? "" : included.substr(0, slash);
        if (allowed == AllowedIncludes().end()) {
          violations.push_back(where + "folder " + layer + " has no place among the layers");
        } else if (!allowed->second.contains(target)) {
          violations.push_back(where + layer + " includes \"" + included + "\"");
        }
      } else if (std::regex_search(line, match, qtInclude) && !kQtLayers.contains(layer)) {
        violations.push_back(where + layer + " includes Qt <" + match[1].str() + match[2].str() + ">");
      } else if (std::regex_search(line, match, systemInclude) && !MayIncludeSystemHeaders(relative)) {
        violations.push_back(where + layer + " includes the system's <" + match[1].str() + ">");
      }
    }
  }
  std::sort(violations.begin(), violations.end());
  return violations;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(LayeringTest, SourcesIncludeOnlyTheLayersBelowThem) {
  const fs::path sources = HVT_SOURCE_DIR;
  ASSERT_TRUE(fs::is_directory(sources / "model")) << sources;
  const std::vector<std::string> violations = LayeringViolations(sources);
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

TEST(LayeringTest, CatchesIncludesUpwardsQtBelowTheAdaptersAndSystemHeadersOutsidePosix) {
  TempFolder root;
  const auto write = [&root](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("model/fine.h", "#include <vector>\n#include \"model/other.h\"\n");
  write("radio/fine.cpp", "#include \"link/link_port.h\"\n");
  write("ui/fine.cpp", "#include <QWidget>\n#include \"qt/adapter.h\"\n#include \"model/band.h\"\n");
  write("model/up.cpp", "#include \"model/a.h\"\n  #  include \"app/workspace.h\"\n");
  write("link/qt.h", "#include <QtCore/QTimer>\n");
  write("editors/sideways.h", "#include \"qt/radio_link.h\"\n#include \"local.h\"\n");
  write("app/up.h", "#include \"editors/presenter.h\"\n");
  write("cli/gui.cpp", "#include \"ui/main_window.h\"\n");
  write("ui/cli.cpp", "#include \"cli/session.h\"\n");
  write("extra/new.cpp", "#include \"model/band.h\"\n");
  write("model/notes.txt", "#include \"app/workspace.h\"\n");
  write("posix/fine.cpp", "#include <termios.h>\n#include <sys/file.h>\n#include \"posix/fine.h\"\n");
  write("posix/fine.h", "#include <chrono>\n#include \"link/link_port.h\"\n");
  write("files/fine.cpp", "#include \"platform/file_io.h\"\n");
  write("files/terminal.cpp", "#include \"posix/terminal_link_port.h\"\n");
  write("app/windows.cpp", "#include \"windows/file_io.h\"\n");
  write("windows/fine.cpp", "#include <windows.h>\n#include <io.h>\n#include \"platform/file_io.h\"\n");
  write("windows/leaks.h", "#include <windows.h>\n");
  write("windows/posix.cpp", "#include \"posix/terminal_link_port.h\"\n");
  write("platform/fine.h", "#include <filesystem>\n#include \"platform/other.h\"\n");
  write("platform/system.h", "#include <unistd.h>\n#include \"files/configuration_file.h\"\n");
  write("posix/leaks.h", "#include <poll.h>\n");
  write("posix/qt.cpp", "#include <QString>\n#include \"qt/serial_ports.h\"\n");
  write("qt/system.cpp", "#include <unistd.h>\n");
  write("model/platform.cpp", "#include \"platform/file_io.h\"\n#include \"posix/file_io.h\"\n");
  write("model/text.cpp", "#include <iconv.h>\n");

  EXPECT_EQ(LayeringViolations(root.Path()),
            (std::vector<std::string>{
                "app/up.h:1: app includes \"editors/presenter.h\"",
                "app/windows.cpp:1: app includes \"windows/file_io.h\"",
                "cli/gui.cpp:1: cli includes \"ui/main_window.h\"",
                "editors/sideways.h:1: editors includes \"qt/radio_link.h\"",
                "editors/sideways.h:2: editors includes \"local.h\"",
                "extra/new.cpp:1: folder extra has no place among the layers",
                "files/terminal.cpp:1: files includes \"posix/terminal_link_port.h\"",
                "link/qt.h:1: link includes Qt <QtCore/QTimer>",
                "model/platform.cpp:2: model includes \"posix/file_io.h\"",
                "model/text.cpp:1: model includes the system's <iconv.h>",
                "model/up.cpp:2: model includes \"app/workspace.h\"",
                "platform/system.h:1: platform includes the system's <unistd.h>",
                "platform/system.h:2: platform includes \"files/configuration_file.h\"",
                "posix/leaks.h:1: posix includes the system's <poll.h>",
                "posix/qt.cpp:1: posix includes Qt <QString>",
                "posix/qt.cpp:2: posix includes \"qt/serial_ports.h\"",
                "qt/system.cpp:1: qt includes the system's <unistd.h>",
                "ui/cli.cpp:1: ui includes \"cli/session.h\"",
                "windows/leaks.h:1: windows includes the system's <windows.h>",
                "windows/posix.cpp:1: windows includes \"posix/terminal_link_port.h\"",
            }));
}

}  // namespace
}  // namespace hvt
