#pragma once
// A text file read whole, as logs are read while their writer runs: "" when it is not there yet.

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}
