#pragma once

#include <vector>

namespace kelmora::make_pictures {

// One pixel row of a shape: row y (0 at the top of the shape's square) covers columns x0 to x1.
struct Span {
    int y;
    int x0;
    int x1;
};

// The 25-pixel disc of every hole, piece and face, in a 25 x 25 square.
std::vector<Span> StandardDisc();

// The 16-pixel disc of the status panels' pictures, in a 16 x 16 square.
std::vector<Span> PanelDisc();

// The round holes of the window's icon: a 6-pixel disc (32 x 32 icon) and a 4-pixel disc
// (16 x 16 icon), each in a square of its own size.
std::vector<Span> IconHole32();
std::vector<Span> IconHole16();

}  // namespace kelmora::make_pictures
