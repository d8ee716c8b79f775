/*
 * Declares one factory per configuration subcommand, each returning the Command value that
 * describes that subcommand.
 */
#pragma once

#include "cli/command.h"

namespace hvt::cli {

Command NewCommand();
Command ShowCommand();
Command FromJsonCommand();
Command EncodeCommand();
Command DecodeCommand();
Command TemplateCommand();
Command ExportEpmCommand();
Command CommuBookExportCommand();
Command CommuBookImportCommand();
Command ChannelsExportCommand();
Command ChannelsImportCommand();

}  // namespace hvt::cli
