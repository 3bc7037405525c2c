// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kelmora {

// What a screen reader and the keyboard find in the help viewer: the viewer is a frame, its parts
// are named ("Topics" for the contents and index tabs, "Contents", "Index", "Help page", and the
// split pane "Topics and page"), and Esc or Ctrl+W closes it, as the desktop's other help windows.
// The page is a document read without its text's markers (help_page_accessible.h); the link that
// Tab selects in it takes the focus as a link, and a new page gives the focus back to the page.
// Called once the viewer has its parts.
void MakeHelpViewerAccessible(QWidget& viewer);

}  // namespace kelmora
