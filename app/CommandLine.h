#pragma once
// The wobblix command line: the options, their checks and the one-line refusals (exit status 2).
//
//   CLI::App app{...};
//   shell::Options options;
//   shell::CommandLine::AddOptions(app, options);
//   // a feature with options of its own adds them to `app` here, from a file of its own
//   if (auto status = shell::CommandLine::Parse(app, argc, argv)) return *status;
//   if (auto status = shell::CommandLine::Check(options)) return *status;
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "Options.h"

namespace shell {

class CommandLine {
 public:
  static void AddOptions(CLI::App& app, Options& options);
  // Parses argv: a status to exit with (help and --version: 0; a refused option: 2, with one
  // line on standard error), or nothing to go on.
  static std::optional<int> Parse(CLI::App& app, int argc, char** argv);
  // What the options ask for together: a run that ends by itself, a scene that exists.
  static std::optional<int> Check(Options& options);
  // A scene named with --scene that autoplay cannot play in.
  static std::optional<int> AutoplayScene(const Options& options);
  // Prints "wobblix: LINE" on standard error; returns 2, the status of a usage mistake.
  static int Refuse(const std::string& line);
};

}  // namespace shell
