// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the program's start-up: a bare Qt window of the main window's size, with a
// menu bar of three menus and nothing else. bench/startup/startup.sh compares the time to its
// first window and its memory with the program's.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&Game", "&Animation Speed", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* client = new QWidget(&window);
    client->setFixedSize(288, 275);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
