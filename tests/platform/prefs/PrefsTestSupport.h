/*
 * Names each folder from the process id and a counter, so that tests running in parallel processes
 * do not share one.
 */
#pragma once
// A fresh folder per test for preference files, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("wobblix-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Clears what a crashed run with the same process id left.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name = "prefs.db") const { return (path / name).string(); }
};
