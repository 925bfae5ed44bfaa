#pragma once
// --help with readable value names ("--map N", "--prefs PATH", as the README writes them)
// instead of the parser's type tags ("INT:WHOLE", "TEXT").
#include <CLI/CLI.hpp>

#include <string>

namespace shell {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override;
  // The name shown for the option's value.
  static std::string ValueName(const CLI::Option& option);
};

}  // namespace shell
