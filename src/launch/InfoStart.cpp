/*
 * Scans the rows in order and keeps each match in temp as the fallback for a later miss.
 */
#include "launch/InfoStart.h"

namespace game {

float InfoStart::_getInfo(std::string_view key) {
  for (const InfoStart_& info : infoStarts) {
    if (info.key == key) {
      temp = info.angle;
      return temp;
    }
  }
  return temp;
}

}  // namespace game
