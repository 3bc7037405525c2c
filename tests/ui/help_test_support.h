// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QWidget>
#include <map>
#include <ostream>
#include <vector>

#include "ui/help/help_file_locator.h"
#include "ui/help/help_topic.h"

namespace kelmora {

// Keeps every topic it is asked to show, in order.
class RecordingHelpSink : public HelpSink {
  public:
    void Show(HelpTopic topic) override { Topics.push_back(topic); }

    std::vector<HelpTopic> Topics;
};

// A topic by its name, in the messages of failed tests.
inline void PrintTo(HelpTopic topic, std::ostream* os) {
    switch (topic) {
        case HelpTopic::HowToUseHelp:
            *os << "HowToUseHelp";
            return;
        case HelpTopic::Contents:
            *os << "Contents";
            return;
        case HelpTopic::Index:
            *os << "Index";
            return;
        case HelpTopic::HowToPlay:
            *os << "HowToPlay";
            return;
        case HelpTopic::OptionsDialog:
            *os << "OptionsDialog";
            return;
    }
    *os << "HelpTopic(" << static_cast<int>(topic) << ")";
}

// Copies a help file and its collection beside it into the folder, under their own names, as the
// build lays them out; false when either cannot be copied.
inline bool CopyHelpFileAndCollection(const QString& helpFile, const QString& folder) {
    for (const QString& file : {helpFile, HelpCollectionFile(helpFile)}) {
        if (!QFile::copy(file, QDir(folder).filePath(QFileInfo(file).fileName()))) return false;
    }
    return true;
}

// Each entry of the folder by name, with its bytes for a file: what tests compare to see that
// nothing was written there.
inline std::map<QString, QByteArray> FolderContents(const QString& folder) {
    std::map<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return contents;
}

// The help viewer's window, found among the application's windows, null while there is none. Where
// the viewer's library is loaded as the program loads it, the window is read through its
// properties (currentPage, indexShown, indexFilter, collectionFile).
inline QWidget* HelpViewerWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("kelmora::HelpViewer")) return window;
    }
    return nullptr;
}

// Whether one line of a problem message is the text alone, indented, as places are shown.
inline bool NamesOnALineOfItsOwn(const QString& message, const QString& text) {
    return message.split(QLatin1Char('\n')).contains(QStringLiteral("    ") + text);
}

}  // namespace kelmora
