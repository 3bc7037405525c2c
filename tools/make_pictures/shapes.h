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

// A round hole of the window's icon, in a square of its diameter: the pixels whose centres lie
// inside the circle inscribed in the square. The 16 x 16 icon has 4-pixel holes, the 32 x 32 one
// 6-pixel holes, the larger sizes larger ones.
std::vector<Span> IconHole(int diameter);

}  // namespace kelmora::make_pictures
