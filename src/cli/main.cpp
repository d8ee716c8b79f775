/*
 * Entry point of the command-line tool. It creates a QCoreApplication, collects the arguments
 * after the program name and hands them to hvt::cli::Run with the standard streams; Run's result
 * becomes the exit status.
 */
#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "platform/standard_streams.h"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("hvt7300"));
  std::vector<std::string> arguments;
#ifdef Q_OS_WIN
  // Windows hands argv over in its ANSI code page; Qt reads the command line as typed.
  const QStringList typed = QCoreApplication::arguments();
  for (qsizetype i = 1; i < typed.size(); ++i) arguments.push_back(typed[i].toStdString());
#else
  // argv[0], the program name, is left out here, just as the Windows loop starts at 1.
  arguments.assign(argv + 1, argv + argc);
#endif
  return hvt::cli::Run(arguments, {.Out = std::cout,
                                   .Err = std::cerr,
                                   .Input = hvt::cli::StandardInputTerminal(),
                                   .ErrIsTerminal = hvt::StandardErrorIsTerminal()});
}
