// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files in res/pictures are what kelmora-make-pictures draws from the program's geometry: a
// change to the geometry fails here until the pictures are drawn again.

#include "icon_svg.h"
#include "picture_set.h"
#include "picture_tables.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace kelmora {
namespace {

using picture_tests::SameImage;

const QDir kPictures(QStringLiteral(KELMORA_PICTURES_DIR));

TEST(CheckedInPictures, MatchWhatTheGeneratorDrawsPixelForPixel) {
    QStringList drawn;
    for (const auto& picture : make_pictures::MakePictures()) {
        drawn << picture.fileName;
        SCOPED_TRACE(picture.fileName.toStdString());
        const QImage file(kPictures.filePath(picture.fileName));
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(SameImage(file.convertToFormat(QImage::Format_RGB32), picture.image));
    }
    drawn.sort();
    EXPECT_EQ(kPictures.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name), drawn);
}

TEST(CheckedInPictures, IconSvgMatchesWhatTheGeneratorWrites) {
    QFile file(kPictures.filePath(QStringLiteral("icon.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), make_pictures::IconSvg());
}

}  // namespace
}  // namespace kelmora
