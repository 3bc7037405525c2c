// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing on a screen with more device pixels to the logical pixel. This program runs on the
// offscreen platform at the ratios 1.5, 2 and 3 (QT_SCALE_FACTOR, see CMakeLists.txt): the board,
// the band and the pictures are drawn on the finer grid in the design's colours only, their discs
// round, and every drop still leaves exactly the board's pieces. The start box's tests also run at
// 1.25 and 1.75.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <set>
#include <vector>

#include "ui/board/board_view.h"
#include "ui/board/status_panels.h"
#include "ui/drawing/picture_geometry.h"
#include "ui/drawing/picture_surface.h"
#include "ui/windows/frm_start.h"
#include "window_test_support.h"

namespace kelmora::window_tests {
namespace {

qreal ScreenRatio() {
    return qApp->devicePixelRatio();
}

// The device pixels of a logical length: ceil(length * ratio).
int Device(int logical, qreal ratio) {
    return static_cast<int>(std::ceil(logical * ratio));
}

// The visible board (logical y from 40 on) as the state says, on the device pixels of the board
// surface: each device pixel takes the colour of its centre's point, in a hole the piece's or
// white, elsewhere green.
QImage ExpectedFineBoard(const GameState& state, const Settings& settings, qreal ratio) {
    const int top = Device(40, ratio);
    QImage board(Device(settings.Columns * 36, ratio), Device(settings.Rows * 36 + 40, ratio) - top,
                 QImage::Format_RGB32);
    for (int j = 0; j < board.height(); ++j) {
        const double y = (j + top + 0.5) / ratio - 40;
        const int rowFromTop = static_cast<int>(y / 36);
        for (int i = 0; i < board.width(); ++i) {
            const double x = (i + 0.5) / ratio;
            const int column = static_cast<int>(x / 36);
            QRgb colour = kGreen;
            if (kelmora::OnStandardDisc(x - column * 36 - 5, y - rowFromTop * 36 - 5)) {
                const int content = state.Board[column][settings.Rows - 1 - rowFromTop];
                colour = content == kHuman ? kBlue : content == kComputer ? kRed : kWhite;
            }
            board.setPixel(i, j, colour);
        }
    }
    return board;
}

QImage VisibleFineBoard(FrmMain& window) {
    const QImage& surface = FrmMainTestAccess::View(window).PicVeld()->Image();
    const int top = Device(40, surface.devicePixelRatio());
    return surface.copy(0, top, surface.width(), surface.height() - top)
        .convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult OnlyColours(const QImage& image, const std::set<QRgb>& colours) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colours.count(image.pixel(x, y) | 0xff000000u) == 0) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class FineGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(ScreenRatio(), 1) << "run with QT_SCALE_FACTOR above 1";
        window.Load();
        window.onLanding = [this] { CheckLanding(); };
    }

    void CheckLanding() {
        ++landings;
        const qreal ratio = FrmMainTestAccess::View(window).PicVeld()->Ratio();
        EXPECT_TRUE(AllOneColour(FrmMainTestAccess::View(window).PicTop()->Image(), kWhite))
            << "band after landing " << landings;
        EXPECT_TRUE(SameImage(VisibleFineBoard(window),
                              ExpectedFineBoard(FrmMainTestAccess::State(window), settings, ratio)))
            << "board after landing " << landings;
    }

    Settings settings;
    ClockSeededRandom random;
    LandingProbeWindow window{settings, LoadPictures(), random};
    int landings = 0;
};

TEST_F(FineGrid, SurfacesHaveTheScreensDevicePixels) {
    const qreal ratio = ScreenRatio();
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->Ratio(), ratio);
    EXPECT_EQ(FrmMainTestAccess::View(window).PicVeld()->Image().size(),
              QSize(Device(288, ratio), Device(256, ratio)));
    EXPECT_EQ(FrmMainTestAccess::View(window).PicTop()->Image().size(),
              QSize(Device(288, ratio), Device(40, ratio)));
    EXPECT_TRUE(SameImage(VisibleFineBoard(window),
                          ExpectedFineBoard(FrmMainTestAccess::State(window), settings, ratio)));
}

// Every speed, into every row of a column of a 3-row board (the lowest speed passes every frame
// of the strips), and the faster speeds on a 6-row board: after each landing the band is blank and
// the board shows exactly the pieces of the game state.
TEST_F(FineGrid, EveryDropLeavesExactlyTheBoardsPieces) {
    settings.HumanWinNumber = 10;
    settings.ComputerWinNumber = 10;
    const struct {
        int rows;
        int speed;
    } cases[] = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {6, 3}, {6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows, speed " << c.speed);
        ActivateWithBoardSize(window, c.rows, 8);
        FrmMainTestAccess::Flow(window).NewGame();
        settings.AniSpeed = static_cast<Int16>(c.speed);
        FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
        while (!IsColumnFull(FrmMainTestAccess::State(window), settings, 2)) {
            ASSERT_TRUE(FrmMainTestAccess::View(window).PicTop()->InputEnabled());
            FrmMainTestAccess::Flow(window).PointerPressed(ColumnMiddle(2));
            TickUntilStill(window);
            if (HasFailure()) return;
        }
    }
}

// The board, the band with the marker, the faces of a won game and the status panels' pictures
// have no colour but the design's: no blending at the edges.
TEST_F(FineGrid, EveryDevicePixelHasADesignColour) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FrmMainTestAccess::Flow(window).StarterChosen(StartPanel::Human);
    FrmMainTestAccess::Flow(window).PointerMoved(ColumnMiddle(3));
    const std::set<QRgb> band{kWhite, kBlue, kRed};
    EXPECT_TRUE(OnlyColours(FrmMainTestAccess::View(window).PicTop()->Image(), band));

    // A won game with faces and a tongue.
    const Int16 cells[] = {CellCode(0, 0, 6), CellCode(1, 0, 6), CellCode(2, 0, 6)};
    FrmMainTestAccess::View(window).NoteWin(kComputer, cells);
    while (!FrmMainTestAccess::Win(window).SmileOn())
        FrmMainTestAccess::Win(window).TmrSmileTimer();
    EXPECT_TRUE(OnlyColours(VisibleFineBoard(window), {kWhite, kGreen, kBlue, kRed}));

    const QImage bar = FrmMainTestAccess::StatusBar1(window)->grab().toImage().convertToFormat(
        QImage::Format_RGB32);
    for (int panel = 1; panel <= 2; ++panel) {
        const QRect square =
            QRect(FrmMainTestAccess::StatusBar1(window)->PanelRect(panel).left() + 2, 1, 16, 16);
        const QRect device(QPoint(qRound(square.left() * ScreenRatio()), qRound(1 * ScreenRatio())),
                           QSize(Device(16, ScreenRatio()) - 1, Device(16, ScreenRatio()) - 1));
        EXPECT_TRUE(
            OnlyColours(bar.copy(device), {picture_tests::kGrey, panel == 1 ? kBlue : kRed}))
            << "panel " << panel;
    }
}

// Where the design's disc covers a whole logical pixel, all its device pixels show the disc; where
// it covers none of it, none do; and along the edge the finer grid follows the circle, with more
// different edge positions than the design's disc doubled.
TEST(FineGridDiscs, DiscsAreWholeInsideAndRoundAtTheEdge) {
    const qreal ratio = ScreenRatio();
    ASSERT_GT(ratio, 1);
    const QImage design = LoadPictures().Matrix;
    const QImage fine = ScalablePicture(design, PictureId::Matrix).On(ratio, kWholeRatioPhase);
    const QImage doubled = ScalablePicture(design).On(ratio, kWholeRatioPhase);

    // A logical pixel of the hole's square lies wholly inside (outside) the hole's circle of
    // radius 12.5 when its farthest (nearest) point does.
    const auto distanceSquared = [](double x, double y) {
        return (x - 12.5) * (x - 12.5) + (y - 12.5) * (y - 12.5);
    };
    for (int j = 0; j < 25; ++j) {
        for (int i = 0; i < 25; ++i) {
            const double fx = i + 0.5 < 12.5 ? i : i + 1;
            const double fy = j + 0.5 < 12.5 ? j : j + 1;
            const double nx = std::clamp(12.5, double(i), double(i + 1));
            const double ny = std::clamp(12.5, double(j), double(j + 1));
            const bool inside = distanceSquared(fx, fy) <= 12.5 * 12.5;
            const bool outside = distanceSquared(nx, ny) > 12.5 * 12.5;
            if (!inside && !outside) continue;
            for (int v = 0; v < fine.height(); ++v) {
                for (int u = 0; u < fine.width(); ++u) {
                    const double x = (u + 0.5) / ratio - 5;
                    const double y = (v + 0.5) / ratio - 5;
                    if (std::floor(x) != i || std::floor(y) != j) continue;
                    ASSERT_EQ(fine.pixel(u, v), inside ? kWhite : kGreen)
                        << "logical pixel " << i << "," << j << " device " << u << "," << v;
                }
            }
        }
    }

    const auto edgePositions = [](const QImage& image) {
        std::set<int> lefts;
        for (int v = 0; v < image.height(); ++v) {
            for (int u = 0; u < image.width(); ++u) {
                if (image.pixel(u, v) == kWhite) {
                    lefts.insert(u);
                    break;
                }
            }
        }
        return lefts.size();
    };
    EXPECT_GT(edgePositions(fine), edgePositions(doubled));
}

// At a whole ratio each frame is what the bitwise composition of the finer mask, piece and board
// face gives: the mask, AND the piece's square from its device row 3 * ratio with its top at
// device row f * ratio, OR the board face.
TEST(FineGridFrames, FramesAreTheFinerMaskAndPieceAndFace) {
    const qreal ratio = ScreenRatio();
    // Registered only for the whole ratios: a fractional one has no whole shift.
    ASSERT_EQ(ratio, std::floor(ratio));
    const int d = static_cast<int>(ratio);
    const Pictures pictures = LoadPictures();
    const FrameStrips frames = ComposeFrames(pictures.Mask, pictures.Sprite, pictures.Symbol);
    const QImage mask = ScalablePicture(pictures.Mask, PictureId::Mask).On(d, kWholeRatioPhase);
    const QImage sprite =
        ScalablePicture(pictures.Sprite, PictureId::Sprite).On(d, kWholeRatioPhase);
    for (int p = 0; p < 2; ++p) {
        const QImage symbol =
            ScalablePicture(pictures.Symbol[p],
                            p == 0 ? PictureId::SymbolHuman : PictureId::SymbolComputer)
                .On(d, kWholeRatioPhase);
        for (int f = 1; f <= 36; ++f) {
            QImage expected = mask.copy();
            expected.setDevicePixelRatio(1);
            QImage piece = symbol.copy();
            piece.setDevicePixelRatio(1);
            QPainter painter(&expected);
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawImage(QPoint(0, f * d), piece, QRect(0, 3 * d, 25 * d, 25 * d));
            QImage face = sprite.copy();
            face.setDevicePixelRatio(1);
            painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            painter.drawImage(QPoint(0, 0), face);
            painter.end();
            QImage composed = frames.ImageList1[p].Item(f).On(d, kWholeRatioPhase).copy();
            composed.setDevicePixelRatio(1);
            ASSERT_TRUE(SameImage(composed, expected)) << "player " << p << " frame " << f;
        }
    }
}

// The window system asks for every size the main window's icon offers at the screen's device
// pixel ratio: each size comes once, with exactly its logical size's device pixels, in the icon's
// colours only.
TEST_F(FineGrid, WindowIconGivesEachSizeOnceAtTheScreensDevicePixels) {
    const QIcon icon = window.windowIcon();
    std::set<int> pixels;
    for (const QSize size : icon.availableSizes()) {
        const QPixmap pixmap = icon.pixmap(size);
        EXPECT_EQ(pixmap.size(), size * ScreenRatio()) << size.width();
        EXPECT_TRUE(pixels.insert(pixmap.width()).second) << pixmap.width() << " twice";
        EXPECT_TRUE(OnlyColours(pixmap.toImage().convertToFormat(QImage::Format_RGB32),
                                {kGreen, kWhite, kBlue, kRed}));
    }
    EXPECT_EQ(pixels.size(), 2u);
}

// The start box shows the icon drawn for its screen's device pixels: 32 logical pixels square,
// of as many device pixels, in the icon's colours only (not a smoothed enlargement).
TEST(FineGridIcons, StartBoxShowsTheIconDrawnForTheScreen) {
    const qreal ratio = ScreenRatio();
    ASSERT_GT(ratio, 1);
    FrmStart box;
    box.show();
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("PicIcon"));
    ASSERT_NE(icon, nullptr);
    const QPixmap shown = icon->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_EQ(shown.size(), QSize(Device(32, ratio), Device(32, ratio)));
    EXPECT_TRUE(OnlyColours(shown.toImage().convertToFormat(QImage::Format_RGB32),
                            {kGreen, kWhite, kBlue, kRed}));
}

// Without a window manager's frame the start box draws its own edge, three logical pixels wide
// at every ratio: the outer line light along the top and the left and shadow along the bottom and
// the right, the inner one midlight and dark, then one of the window's colour. Each logical pixel
// k of a row or column covers the device pixels from round(k * ratio) to round((k + 1) * ratio).
TEST(FineGridStartBox, OwnEdgeIsThreeLogicalPixelsWide) {
    const qreal ratio = ScreenRatio();
    ASSERT_GT(ratio, 1);
    FrmStart box;
    ASSERT_EQ(box.OwnEdge(), 3);
    box.show();
    const QImage look = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize logical = box.size();
    ASSERT_EQ(look.size(), logical * ratio);

    // The logical pixel of each device pixel, along one side.
    const auto logicalOf = [ratio](int devicePixels) {
        std::vector<int> of;
        for (int k = 0; static_cast<int>(of.size()) < devicePixels; ++k)
            while (static_cast<int>(of.size()) < std::lround((k + 1) * ratio)) of.push_back(k);
        of.resize(static_cast<std::size_t>(devicePixels));
        return of;
    };
    const std::vector<int> column = logicalOf(look.width());
    const std::vector<int> row = logicalOf(look.height());
    const int w = logical.width();
    const int h = logical.height();
    const QPalette& colours = box.palette();
    const auto expected = [&](int i, int j) {
        if (i == w - 1 || j == h - 1) return colours.color(QPalette::Shadow).rgb();
        if (i == 0 || j == 0) return colours.color(QPalette::Light).rgb();
        if (i == w - 2 || j == h - 2) return colours.color(QPalette::Dark).rgb();
        if (i == 1 || j == 1) return colours.color(QPalette::Midlight).rgb();
        return colours.color(QPalette::Window).rgb();
    };
    int wrong = 0;
    for (int v = 0; v < look.height(); ++v) {
        for (int u = 0; u < look.width(); ++u) {
            const int i = column[static_cast<std::size_t>(u)];
            const int j = row[static_cast<std::size_t>(v)];
            if (i > 2 && i < w - 3 && j > 2 && j < h - 3) continue;  // the client area
            if (look.pixel(u, v) != expected(i, j) && ++wrong <= 8) {
                ADD_FAILURE() << "device pixel (" << u << ", " << v << ") of logical (" << i << ", "
                              << j << ") is " << std::hex << look.pixel(u, v);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kelmora::window_tests
