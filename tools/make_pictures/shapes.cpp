#include "shapes.h"

namespace kelmora::make_pictures {

namespace {

// A shape given as the column span of each row from the top: the row's index is its y.
std::vector<Span> FromRows(std::initializer_list<std::pair<int, int>> rows) {
    std::vector<Span> spans;
    int y = 0;
    for (const auto& [x0, x1] : rows) spans.push_back({y++, x0, x1});
    return spans;
}

}  // namespace

// The standard disc; x runs 0 to 24, one character a pixel:
//
//   y  0  .........#######.........     y 13  #########################
//   y  1  .......###########.......     y 14  #########################
//   y  2  .....###############.....     y 15  #########################
//   y  3  ....#################....     y 16  .#######################.
//   y  4  ...###################...     y 17  .#######################.
//   y  5  ..#####################..     y 18  ..#####################..
//   y  6  ..#####################..     y 19  ..#####################..
//   y  7  .#######################.     y 20  ...###################...
//   y  8  .#######################.     y 21  ....#################....
//   y  9  #########################     y 22  .....##############......
//   y 10  #########################     y 23  .......###########.......
//   y 11  #########################     y 24  .........#######.........
//   y 12  #########################
//
// Row 22 ends one pixel further left than row 2: the disc is drawn that way everywhere.
std::vector<Span> StandardDisc() {
    return FromRows({{9, 15}, {7, 17}, {5, 19}, {4, 20}, {3, 21}, {2, 22}, {2, 22},
                     {1, 23}, {1, 23}, {0, 24}, {0, 24}, {0, 24}, {0, 24}, {0, 24},
                     {0, 24}, {0, 24}, {1, 23}, {1, 23}, {2, 22}, {2, 22}, {3, 21},
                     {4, 20}, {5, 18}, {7, 17}, {9, 15}});
}

std::vector<Span> PanelDisc() {
    return FromRows({{5, 10},
                     {3, 12},
                     {2, 13},
                     {1, 14},
                     {1, 14},
                     {0, 15},
                     {0, 15},
                     {0, 15},
                     {0, 15},
                     {0, 15},
                     {0, 15},
                     {1, 14},
                     {1, 14},
                     {2, 13},
                     {3, 12},
                     {5, 10}});
}

// A pixel (x, y) lies inside when its centre (x + 1/2, y + 1/2) is no further from the square's
// centre (d/2, d/2) than d/2; doubling every length keeps the test in integers:
// (2x + 1 - d)^2 + (2y + 1 - d)^2 <= d^2. The two smallest holes:
//
//   .####.      .##.
//   ######      ####
//   ######      ####
//   ######      .##.
//   ######
//   .####.
std::vector<Span> IconHole(int diameter) {
    std::vector<Span> spans;
    for (int y = 0; y < diameter; ++y) {
        const int dy = 2 * y + 1 - diameter;
        int x0 = 0;
        while (x0 < diameter) {
            const int dx = 2 * x0 + 1 - diameter;
            if (dx * dx + dy * dy <= diameter * diameter) break;
            ++x0;
        }
        // The row is symmetric: it ends as far from the right edge as it begins from the left.
        if (x0 < diameter) spans.push_back({y, x0, diameter - 1 - x0});
    }
    return spans;
}

}  // namespace kelmora::make_pictures
