/*
 * Stands in for the drawn views by storing each call's arguments in public fields. A service opens
 * and closes a double as it would the real view, and a test plays the user through the Press
 * methods, which call the stored handlers.
 */
#pragma once
// Views for the services' logic tests that keep what they were told to show.
#include <string>

#include "platform/services/AdCardView.h"
#include "platform/services/LeaderboardsView.h"
#include "platform/services/ToastView.h"

struct RecordingAdCard final : engine::AdCardView {
  bool open = false;
  engine::AdKind kind{};
  std::string unitId;
  // -1 means that no countdown has been set yet, since 0 is a real value.
  int countdown = -1;
  Handlers handlers;
  void Open(engine::AdKind k, const std::string& unit, Handlers h) override {
    open = true, kind = k, unitId = unit, handlers = std::move(h);
  }
  void SetCountdown(int s) override { countdown = s; }
  void Close() override { open = false; }
  // A press on a closed card does nothing, although the handlers are still stored.
  void PressSkip() { if (open) handlers.skipPressed(); }
  void PressClose() { if (open) handlers.closePressed(); }
};

struct RecordingLeaderboards final : engine::LeaderboardsView {
  bool open = false;
  Content content;
  std::function<void()> close;
  void Open(const Content& c, std::function<void()> closePressed) override {
    open = true, content = c, close = std::move(closePressed);
  }
  // The content stays, so a test can still read it after closing.
  void Close() override { open = false; }
  void PressClose() { if (open) close(); }
};

struct RecordingToast final : engine::ToastView {
  bool showing = false;
  std::string title, body;
  // Counts each Show, so a repeat with the same text is noticed.
  int shownCount = 0;
  void Show(const std::string& t, const std::string& b) override {
    showing = true, title = t, body = b, ++shownCount;
  }
  void Hide() override { showing = false; }
};
