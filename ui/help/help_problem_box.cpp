// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/help_problem_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace kelmora {

void ShowHelpProblemBox(const QString& message) {
    // Modal like any warning, but without an event loop of its own: the request is over when the
    // box shows, and the box goes when the player closes it.
    auto* box =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("HelpProblem", "Kelmora"),
                        message, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

}  // namespace kelmora
