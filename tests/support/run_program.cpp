/*
 * Starts a program with its arguments as a list, feeds it the input and collects both output
 * channels once it has ended.
 */
#include "support/run_program.h"

#include <QProcess>

namespace velarion {

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  QProcess process;
  process.start(QString::fromStdString(program), list);
  process.write(QByteArray::fromStdString(input));
  // Without this, a program that reads its input to the end would wait until the time limit.
  process.closeWriteChannel();
  // A failed start, a timeout and a crash all end up as -1 here.
  const bool ended =
      process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
  return {.exit_code = ended ? process.exitCode() : -1,
          .output = process.readAllStandardOutput().toStdString(),
          .errors = process.readAllStandardError().toStdString()};
}

}  // namespace velarion
