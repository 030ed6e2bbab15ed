#pragma once

#include <string>
#include <vector>

class AssetSet;

// Checks that a committed asset folder holds what the generator makes. A file matches when
// its bytes are equal; failing that, a PNG matches when it decodes to the same size and
// every channel is within 2 of the other's, and an Ogg Vorbis file when it decodes to the
// same number of samples at the same rate with the difference at least 15 dB below the
// sound (another build of cairo or libvorbis may round differently; a changed drawing or
// tune is far outside both). Pictures, sounds, particle files, layouts and skeletons in
// a folder the generator writes to that the generator does not make are reported too.
class AssetCompare {
public:
    struct Result {
        std::vector<std::string> problems;  // one line each, naming the file
        int identical = 0;
        int equivalent = 0;
    };
    static Result compare(const AssetSet& made, const std::string& committedRoot);
};
