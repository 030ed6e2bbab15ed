/*
 * Reduces the colours of all frames to a palette and a lookup table. The constructor counts pixels
 * per 15-bit key, split divides the keys seen into boxes, and addMean adds one colour per box.
 * fillNearest must come last, because it maps every possible key to the finished colours; after
 * that, indexOf is a single table read.
 */
#include "tools/gallery/ColourPalette.h"

#include <algorithm>

namespace {

// Five bits for each of three channels make 32768 keys.
constexpr int KEYS = 1 << 15;

// The channel (0 red, 1 green, 2 blue) over which these colours spread widest.
template <typename Colours, typename Channel>
int widestChannel(const Colours& colours, Channel channel) {
    int best = 0, bestSpread = -1;
    for (int which = 0; which < 3; ++which) {
        int low = 31, high = 0;
        for (const auto& colour : colours) {
            low = std::min(low, channel(colour.key, which));
            high = std::max(high, channel(colour.key, which));
        }
        // The strict comparison gives ties to the earlier channel.
        if (high - low > bestSpread) best = which, bestSpread = high - low;
    }
    return best;
}

}  // namespace

ColourPalette::ColourPalette(const std::vector<eng::Image>& frames) {
    std::vector<unsigned> counts(KEYS, 0);
    for (const eng::Image& frame : frames)
        for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) ++counts[key(&frame.rgba[i])];
    std::vector<Colour> colours;
    for (int k = 0; k < KEYS; ++k)
        if (counts[k] > 0) colours.push_back({k, counts[k]});
    // One entry fewer than SIZE, as index 0 is reserved.
    split(colours, SIZE - 1);
    fillNearest();
}

// Halves the box at the median of its widest channel, weighted by how often each colour
// is seen, until there are as many boxes as colours wanted.
void ColourPalette::split(std::vector<Colour> colours, int boxes) {
    if (colours.empty()) return;
    if (boxes <= 1 || colours.size() == 1) {
        addMean(colours);
        return;
    }
    const int which = widestChannel(colours, channel);
    // The median cut below is a position in the list, so the list has to be in order of the chosen
    // channel.
    std::sort(colours.begin(), colours.end(),
              [which](const Colour& a, const Colour& b) { return channel(a.key, which) < channel(b.key, which); });
    unsigned long total = 0, seen = 0;
    for (const Colour& colour : colours) total += colour.count;
    std::size_t middle = 0;
    while (middle + 1 < colours.size() && seen + colours[middle].count <= total / 2) seen += colours[middle++].count;
    // Together with the loop's bound this keeps middle between 1 and size - 1, so neither half is
    // empty and the recursion ends. Counts 2, 3, 4, 1 have half 5 and cut after two colours;
    // counts 6, 1, 1, 2 would cut at 0 and are raised to 1.
    middle = std::max<std::size_t>(middle, 1);
    split(std::vector<Colour>(colours.begin(), colours.begin() + static_cast<long>(middle)), boxes / 2);
    split(std::vector<Colour>(colours.begin() + static_cast<long>(middle), colours.end()), boxes - boxes / 2);
}

void ColourPalette::addMean(const std::vector<Colour>& colours) {
    double sum[3] = {0, 0, 0}, total = 0;
    for (const Colour& colour : colours) {
        // A key channel stands for eight values, and * 8 + 4 takes the middle of them: 0 becomes 4
        // and 31 becomes 252.
        for (int which = 0; which < 3; ++which) sum[which] += (channel(colour.key, which) * 8 + 4) * double(colour.count);
        total += colour.count;
    }
    _colours.push_back({static_cast<int>(sum[0] / total), static_cast<int>(sum[1] / total), static_cast<int>(sum[2] / total)});
}

void ColourPalette::fillNearest() {
    // Starting from 1 keeps index 0 out of the table even when there are no colours.
    _nearest.assign(KEYS, 1);
    for (int k = 0; k < KEYS; ++k) {
        long best = -1;
        for (std::size_t i = 0; i < _colours.size(); ++i) {
            long distance = 0;
            for (int which = 0; which < 3; ++which) {
                const long d = channel(k, which) * 8 + 4 - _colours[i][which];
                distance += d * d;
            }
            if (best >= 0 && distance >= best) continue;
            best = distance;
            // The list counts from 0 and the palette from 1. With at most 255 colours the result
            // fits a byte.
            _nearest[k] = static_cast<std::uint8_t>(i + 1);
        }
    }
}

std::string ColourPalette::entries() const {
    std::string data(3, '\0');
    for (const auto& colour : _colours)
        for (int value : colour) data += static_cast<char>(value);
    // Pads with black to 768 bytes, whatever number of colours was found.
    data.resize(3 * SIZE, '\0');
    return data;
}
