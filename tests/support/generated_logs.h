// A folder of generated logs that a suite of tests reads, written once: the logs in the folder
// "logs" of a temporary folder, which keeps whatever else the suite writes, and the games'
// records. Header-only, for the tests that link the generator.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "loggen/loggen.h"
#include "support/temp_dir.h"

namespace test_support {

class GeneratedLogs {
 public:
  explicit GeneratedLogs(const loggen::Options& options)
      : games_(loggen::generate(options, folder_.path() / "logs")) {}

  // The logs' folder.
  std::filesystem::path path() const { return folder_.path() / "logs"; }
  std::string text() const { return path().string(); }
  // The temporary folder around it.
  const TempDir& folder() const { return folder_; }
  const std::vector<loggen::Game>& games() const { return games_; }

 private:
  TempDir folder_;
  std::vector<loggen::Game> games_;
};

}  // namespace test_support
