#pragma once
// A fresh directory in the system's folder for temporary files that is removed with everything in
// it when the owner goes.

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

class TempDirectory {
 public:
  TempDirectory() {
    // A name nobody has taken: create_directory makes it only where it is new.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path path =
          std::filesystem::temp_directory_path() / ("broadside-e2e-" + std::to_string(random() % 1'000'000'000));
      std::error_code error;
      if (std::filesystem::create_directory(path, error)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        path_ = path;
        return;
      }
    }
    throw std::runtime_error("no temporary directory could be made");
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
