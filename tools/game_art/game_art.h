#pragma once
// What the table scene's placeholder art is made of, as lists the generator reads
// (tools/game_art_gen.cpp). Each owner of the game keeps its own list in its own header (scene,
// flow, claims, extras); the generator merges them, so two owners' additions never touch the same
// lines. Names are the names the code asks for; sizes are design points.
#include <string>
#include <vector>

namespace game_art {

// A frame of an atlas. The caption is the word drawn on it (a button's label); without one the
// frame shows its name.
struct Frame {
  std::string name;
  int w = 0, h = 0;
  std::string caption;
};

struct AtlasFrames {
  std::string atlas;  // e.g. "resources/table.plist"
  std::vector<Frame> frames;
};

// An image file of its own (drawn as a PNG of that size with its caption).
struct Image {
  std::string file;
  int w = 0, h = 0;
  std::string caption;
};

// A bitmap font: the characters it has glyphs for, and its size in points (a CJK glyph is as wide
// as the size, any other 0.6 of it).
struct Font {
  std::string file;
  std::string characters;
  int size = 30;
};

// An armature file of one armature and its movements, in index order; owners that list the same
// file add the movements the others lack, after theirs.
// A movement shows one of the armature's pictures while it plays (-1: none). An effect's picture
// fades out over the movement's last `fade_out` seconds and is gone when the movement ends, as
// effect art leaves nothing behind on the table.
struct Movement {
  std::string name;
  double seconds = 1.0;
  bool loop = false;
  int display = -1;
  double fade_out = 0;
};
// The armature's one bone shows its pictures, frames of `atlas` drawn with their captions.
struct Armature {
  std::string file;
  std::string name;
  std::vector<Movement> movements;
  std::string atlas;
  std::vector<Frame> displays;
};

// A design-data file written as it stands (a JSON text, say), beside the pictures it describes.
struct DataFile {
  std::string file;
  std::string text;
};

struct Art {
  std::vector<AtlasFrames> atlases;
  std::vector<Image> images;
  std::vector<Font> fonts;
  std::vector<Armature> armatures;
  std::vector<DataFile> data;
};

// The digits the number fonts need, with the signs the code writes.
inline const char* const kDigits = "0123456789x:/+-.万";

}  // namespace game_art
