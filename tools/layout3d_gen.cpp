// Writes the tile table's twenty layout files from the perspective model.
//   layout3d_gen [resource folder]     (default: the project's resources/)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/layout3d_model.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR);
  const fs::path folder = root / "layout3d" / "layout_4_17";
  fs::create_directories(folder);
  for (const auto& f : layout3d::make_all_files()) {
    std::ofstream out(folder / f.name, std::ios::binary | std::ios::trunc);
    out << f.content.dump(1) << "\n";
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / f.name).c_str());
      return 1;
    }
  }
  std::printf("wrote %zu layout files to %s\n", layout3d::make_all_files().size(), folder.c_str());
  return 0;
}
