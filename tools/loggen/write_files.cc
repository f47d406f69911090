// generate(): the games written as files, gzip-compressed like the client's, or plain text.
#include <libdeflate.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "loggen/loggen.h"

namespace loggen {
namespace {

struct CompressorDeleter {
  void operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
  }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

std::string gzip(libdeflate_compressor* compressor, const std::string& text) {
  // The bound is the largest size the packed text can take, so the buffer is sized for the worst
  // case and then cut to the bytes really written.
  std::string packed(libdeflate_gzip_compress_bound(compressor, text.size()), '\0');
  const std::size_t size =
      libdeflate_gzip_compress(compressor, text.data(), text.size(), packed.data(), packed.size());
  packed.resize(size);
  return packed;
}

bool write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk shows in fail() here; a file that did
  // not open has set the same flag already.
  file.close();
  return !file.fail();
}

}  // namespace

std::filesystem::path relative_path(const Game& game) {
  return std::filesystem::path(game.folder) / std::filesystem::path(game.file_name);
}

std::optional<std::string> generate_each(const Options& options,
                                         const std::filesystem::path& folder,
                                         const std::function<void(const Game&)>& written) {
  // One compressor serves every game. It is made even when the games are plain text, so a level
  // libdeflate rejects ends the run before any file is written.
  const Compressor compressor(libdeflate_alloc_compressor(options.compression_level));
  if (!compressor) {
    return "cannot use compression level " + std::to_string(options.compression_level);
  }
  Career career;
  for (std::size_t index = 0; index < options.games; ++index) {
    const Game game = make_game(options, index, career);
    // Each game starts from the career the one before left, so the games must be made in index
    // order.
    career = career_after(career, game);
    const std::filesystem::path path = folder / relative_path(game);
    std::error_code error;
    // With an empty folder and no game folder the path is a bare file name and has no parent to
    // create.
    if (!path.parent_path().empty()) {
      std::filesystem::create_directories(path.parent_path(), error);
    }
    if (error) return "cannot create " + path.parent_path().string() + ": " + error.message();
    const std::string text = render_log(game);
    if (!write_file(path, game.compressed ? gzip(compressor.get(), text) : text)) {
      return "cannot write " + path.string();
    }
    // Called only once the game's file is written; an empty function is skipped.
    if (written) written(game);
  }
  return std::nullopt;
}

std::vector<Game> generate(const Options& options, const std::filesystem::path& folder) {
  std::vector<Game> games;
  games.reserve(options.games);
  const auto error =
      generate_each(options, folder, [&](const Game& game) { games.push_back(game); });
  // Files written before the failure stay on disk, though the caller gets no list of them.
  if (error) throw std::runtime_error(*error);
  return games;
}

}  // namespace loggen
