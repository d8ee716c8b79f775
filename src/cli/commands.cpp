/*
 * Lists every command of the tool, in the order the general help prints them and FindCommand
 * searches them. The table is built once, on the first call, and the returned span refers to that
 * same static vector for the rest of the run.
 */
#include "cli/command.h"
#include "cli/configuration_commands.h"
#include "cli/diff_command.h"
#include "cli/fleet_command.h"
#include "cli/radio_commands.h"
#include "cli/sim_command.h"

namespace hvt::cli {

std::span<const Command> Commands() {
  static const std::vector<Command> commands = {
      NewCommand(),
      ShowCommand(),
      FromJsonCommand(),
      DiffCommand(),
      EncodeCommand(),
      DecodeCommand(),
      ExportEpmCommand(),
      CommuBookExportCommand(),
      CommuBookImportCommand(),
      ChannelsExportCommand(),
      ChannelsImportCommand(),
      TemplateCommand(),
      ReadCommand(),
      WriteCommand(),
      FleetCommand(),
      FleetReadCommand(),
      InfoCommand(),
      PortsCommand(),
      SimCommand(),
  };
  return commands;
}

}  // namespace hvt::cli
