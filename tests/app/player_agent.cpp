// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the player, loaded into the kelmora program as it is built, untouched: Qt loads
// it as an input plugin when QT_QPA_GENERIC_PLUGINS names "kelmoraplayer" and QT_PLUGIN_PATH
// leads to it. Inside the program it clicks the start box's OK once it is offered, then presses
// F1 in the main window, and it reports on standard output what the test outside cannot see:
//
//   help shown                      the help viewer shows a page;
//   windows shown at the end: N     the event loop has ended with N windows still visible.

#include <QApplication>
#include <QGenericPlugin>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>

#include "tests/app/agent_support.h"

namespace {

using kelmora::agents::Report;
using kelmora::agents::ShownWindowOfClass;

class PlayerAgent : public QObject {
  public:
    PlayerAgent() {
        connect(&look_, &QTimer::timeout, this, &PlayerAgent::Look);
        look_.start(20);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
            int shown = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) shown += window->isVisible();
            Report("windows shown at the end: " + QByteArray::number(shown));
        });
    }

  private:
    enum class Stage { ClickOk, PressF1, AwaitHelp, Done };

    void Look() {
        switch (stage_) {
            case Stage::ClickOk:
                if (QWidget* start = ShownWindowOfClass("kelmora::FrmStart")) {
                    auto* ok = start->findChild<QPushButton*>(QStringLiteral("CmdOK"));
                    if (ok != nullptr && ok->isVisible()) {
                        QTest::mouseClick(ok, Qt::LeftButton);
                        stage_ = Stage::PressF1;
                    }
                }
                break;
            case Stage::PressF1:
                if (QWidget* main = ShownWindowOfClass("kelmora::FrmMain")) {
                    auto* help = main->findChild<QMenu*>(QStringLiteral("MnuHelp"));
                    if (help != nullptr && help->isEnabled() && main->isActiveWindow()) {
                        QTest::keyClick(main, Qt::Key_F1);
                        stage_ = Stage::AwaitHelp;
                    }
                }
                break;
            case Stage::AwaitHelp:
                if (QWidget* viewer = ShownWindowOfClass("kelmora::HelpViewer")) {
                    auto* page = viewer->findChild<QTextBrowser*>();
                    if (page != nullptr && !page->source().isEmpty()) {
                        Report("help shown");
                        stage_ = Stage::Done;
                        look_.stop();
                    }
                }
                break;
            case Stage::Done:
                break;
        }
    }

    QTimer look_;
    Stage stage_ = Stage::ClickOk;
};

}  // namespace

class PlayerAgentPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "player_agent.json")
  public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("kelmoraplayer"), Qt::CaseInsensitive) != 0) return nullptr;
        return new PlayerAgent;
    }
};

#include "player_agent.moc"
