/*
 * Creates each manager on its own parentless object and returns the copies just made, which in a
 * later scene may not be the surviving ones.
 */
#include "content/LongLivedManagers.h"

#include "menu/DataManager.h"
#include "platform/core/GameObject.h"
#include "services/LeaderboardController.h"

namespace game {

LongLivedManagers LongLivedManagers::Add() {
  LongLivedManagers m;
  m.data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  m.leaderboards = engine::GameObject::Create("LeaderboardController")->AddComponent<LeaderboardController>();
  return m;
}

}  // namespace game
