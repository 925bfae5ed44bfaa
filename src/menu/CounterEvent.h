#pragma once
// A change event of one saved counter: handlers taking the counter's new value, called in the
// order they were added. It starts out holding one handler that does nothing, so raising it never
// needs a check for an empty list.
#include "platform/core/Event.h"

namespace game {

class CounterEvent : public engine::Event<int> {
 public:
  CounterEvent() { Add([](int) {}); }
};

}  // namespace game
