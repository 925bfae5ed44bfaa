#pragma once
// A scripted web for tests: each URL answers with the body or the failure set for it; a URL
// nobody scripted fails as an unreachable host would. Answers are given at once and taken up
// by the client at the start of the next frame, as real ones would be.
#include <map>
#include <string>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace engine {

class FakeHttpTransport final : public HttpTransport {
 public:
  void SetResponse(const std::string& url, std::string body);
  void SetFailure(const std::string& url, std::string error);
  void Get(const std::string& url, Done done) override;
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::map<std::string, HttpResponse> answers_;
  std::vector<std::string> requests_;
};

}  // namespace engine
