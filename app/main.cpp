// The wobblix command line: the options are read and checked, then one run of the game (a
// window, headless frames, autoplay games or a screenshot) is made and its status returned.
// A feature with options of its own adds them between AddOptions and Parse, from a file of
// its own, and its run mode beside GameRun.
#include <CLI/CLI.hpp>

#include "CommandLine.h"
#include "GameLog.h"
#include "GameRun.h"
#include "MenuRun.h"
#include "Options.h"
#include "ReplayCommands.h"
#include "StartChecks.h"

int main(int argc, char** argv) {
  CLI::App app{"Wobblix: launch a crash-test dummy down a course and watch it break.", "wobblix"};
  shell::Options options;
  shell::CommandLine::AddOptions(app, options);
  shell::MenuRun::AddOptions(app, options);
  shell::ReplayOptions replay;
  replay.Add(app, options.record);
  if (auto status = shell::CommandLine::Parse(app, argc, argv)) return *status;
  if (replay.standalone()) {
    shell::GameLog::Open(options.verbose, options.prefsPath);
    return replay.Run(options.headless);
  }
  if (auto status = shell::CommandLine::Check(options)) return *status;
  if (auto status = shell::StartChecks::Run(options)) return *status;

  shell::GameLog::Open(options.verbose, options.prefsPath);
  shell::GameRun run(options);
  return run.Execute();
}
