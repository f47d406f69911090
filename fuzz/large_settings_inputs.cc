// A main for the settings target that runs it once over each of a few very
// large settings files, made here rather than stored. Reading or saving such
// a file once took minutes: each finishing within the test's timeout shows
// that reading and writing stay linear in the file's size, and the target's
// invariants hold for files near the size cap too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int MANY = 400000;

std::string many_keys() {
  std::string text = "[SETTINGS]\n";
  for (int i = 0; i < MANY; ++i) ((text += 'k') += std::to_string(i)) += "=v\n";
  return text;
}

std::string many_sections() {
  std::string text;
  for (int i = 0; i < MANY; ++i) ((text += "[s") += std::to_string(i)) += "]\n";
  return text;
}

// Every '%' of a value is written doubled.
std::string long_folder() {
  return "[SETTINGS]\ndir = " + std::string(3000000, '%') + "\n";
}

// CR-only line ends, and a value continued over many lines.
std::string continued_value() {
  std::string text = "[S]\rdir = a";
  for (int i = 0; i < MANY; ++i) text += "\r\tline";
  return text + "\n";
}

}  // namespace

int main() {
  const std::vector<std::pair<const char*, std::string>> inputs = {
      {"many keys", many_keys()},
      {"many sections", many_sections()},
      {"long folder", long_folder()},
      {"continued value", continued_value()},
  };
  for (const auto& [name, text] : inputs) {
    std::printf("%s: %zu bytes\n", name, text.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  return 0;
}
