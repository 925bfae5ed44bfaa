#pragma once
// Every link and service identifier the game uses, with the behaviour of the local services,
// read from content/settings.json. A string value written "env:NAME" is taken from the
// environment variable NAME, so keys and secrets never sit in the file, the code or the log.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpSettings.h"
#include "platform/services/AdSettings.h"
#include "platform/services/GameServiceSettings.h"
#include "platform/services/NotificationSettings.h"

namespace engine {

class ServiceSettings {
 public:
  std::map<std::string, std::string, std::less<>> links;  // e.g. "storePage", "timeServer"
  HttpSettings http;
  AdSettings ads;
  GameServiceSettings gameService;
  NotificationSettings notifications;

  // Every field must be there with the right type and no unknown field may appear; a fault is
  // logged naming the file, the field and what was expected, and nothing is returned.
  static std::optional<ServiceSettings> LoadFile(const std::string& path);
  static std::optional<ServiceSettings> Parse(std::string_view json, const std::string& origin);
  static std::string DefaultPath();  // settings.json of the content root

  // A configured value, or "" with a log line naming what is missing.
  std::string Link(std::string_view name) const;
  std::string LeaderboardId(std::string_view name) const;
  std::string AchievementId(std::string_view name) const;
};

}  // namespace engine
