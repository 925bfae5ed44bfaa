#pragma once
// The outcome a platform service reports: success, or failure with its full message as text.
#include <functional>
#include <string>

namespace engine {

struct ServiceResult {
  bool success = false;
  std::string message;  // why it failed; on success what was done, when there is more to say

  static ServiceResult Ok(std::string done = {}) { return {true, std::move(done)}; }
  static ServiceResult Failed(std::string why) { return {false, std::move(why)}; }
};

using ServiceCallback = std::function<void(const ServiceResult&)>;

}  // namespace engine
