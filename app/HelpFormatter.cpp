/*
 * Writes what follows an option's name in --help: its value name, then the options it needs or
 * excludes. CLI11 calls make_option_opts through the formatter, and that asks ValueName, which
 * tries a fixed table before falling back on the option's type.
 */
#include "HelpFormatter.h"

#include <map>

namespace shell {

std::string HelpFormatter::ValueName(const CLI::Option& option) {
  static const std::map<std::string, std::string> names = {
      {"--frames", "N"},         {"--frame-rate", "F"},      {"--seed", "S"},        {"--prefs", "PATH"},
      {"--map", "N"},            {"--screenshot", "PNG"},    {"--at", "SECONDS"},    {"--scene", "NAME"},
      {"--renderer", "NAME"},    {"--vehicle", "NAME"},      {"--coins", "C"},       {"--pose", "P"},
      {"--ratio", "R"},          {"--games", "G"},           {"--eject-at", "SECONDS"}, {"--time-server", "URL"},
      {"--ca-file", "PEM"},      {"--record", "R.wbx"},      {"--verify-replay", "R.wbx"}, {"--replay", "R.wbx"},
      {"--export", "OUT.gif"},   {"--from", "S"},            {"--to", "S"},          {"--speed", "X"},
      {"--width", "W"},
  };
  if (auto it = names.find(option.get_name()); it != names.end()) return it->second;
  // An option not named above: its plain kind, without the checks' tags.
  const std::string type = option.get_type_name().substr(0, option.get_type_name().find(':'));
  // The type was cut at its first colon, so "INT:WHOLE" is "INT" here. Without a colon, find gives
  // npos and the whole name stays.
  if (type == "INT" || type == "UINT") return "N";
  if (type == "FLOAT") return "X";
  return "VALUE";
}

// For --at this returns " SECONDS Needs: --screenshot".
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  std::string out;
  // Flags take no value: their type name is empty.
  if (option->get_type_size() != 0 && !option->get_type_name().empty()) out += " " + ValueName(*option);
  if (!option->get_needs().empty()) {
    out += " Needs:";
    for (const CLI::Option* other : option->get_needs()) out += " " + other->get_name();
  }
  if (!option->get_excludes().empty()) {
    out += " Excludes:";
    for (const CLI::Option* other : option->get_excludes()) out += " " + other->get_name();
  }
  return out;
}

}  // namespace shell
