/*
 * Turns a list of PNG files into one output PNG, a sheet of cells or an animation. main checks the
 * argument count and both numbers before it looks at the command, so the two commands share one
 * argument layout. The helpers return the exit code: 0 when the output is written, 1 when an input
 * does not load or the write fails. Bad arguments give 2.
 */
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "engine/io/FileReader.h"
#include "tools/gallery/AnimatedPng.h"
#include "tools/gallery/GallerySheet.h"
#include "tools/gallery/PictureOps.h"
#include "tools/gallery/PngStream.h"

namespace {

constexpr const char* USAGE =
    "usage: sugarfall-gallery sheet OUT.png COLUMNS CELL_WIDTH SHOT.png...\n"
    "       sugarfall-gallery animate OUT.png FRAME_MS WIDTH FRAME.png...\n";

// strtol leaves `end` at the first character it cannot use, so "12x" stops at the x and is
// refused. `value` is set even on refusal.
bool readCount(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long read = std::strtol(text, &end, 10);
    value = static_cast<int>(read);
    return *text != '\0' && *end == '\0' && read >= low && read <= high;
}

int makeSheet(int columns, int cellWidth, int count, char** shots, const std::string& out) {
    GallerySheet sheet(columns, cellWidth);
    for (int i = 0; i < count; ++i)
        if (!sheet.add(shots[i])) return 1;
    return PngStream::writeRgb(sheet.compose(), out) ? 0 : 1;
}

int makeAnimation(int frameMs, int width, int count, char** files, const std::string& out) {
    std::vector<eng::Image> frames;
    for (int i = 0; i < count; ++i) {
        eng::Image frame = PictureOps::load(files[i]);
        if (frame.empty()) return 1;
        frames.push_back(PictureOps::shrink(frame, width));
    }
    return AnimatedPng::write(frames, frameMs, out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 0, second = 0;
    // Six arguments are the program, the command, the output, two numbers and one input.
    if (argc < 6 || !readCount(argv[3], 1, 1000, first) || !readCount(argv[4], 16, 2000, second)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    eng::FileReader::getInstance()->addSearchPath(SUGARFALL_GALLERY_RES);
    const std::string command = argv[1];
    if (command == "sheet") return makeSheet(first, second, argc - 5, argv + 5, argv[2]);
    if (command == "animate") return makeAnimation(first, second, argc - 5, argv + 5, argv[2]);
    std::fputs(USAGE, stderr);
    return 2;
}
