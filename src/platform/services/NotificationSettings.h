#pragma once
// How local notifications that fall due during play are shown.
namespace engine {

struct NotificationSettings {
  double toastSeconds = 4.0;  // how long the in-game toast stays
};

}  // namespace engine
