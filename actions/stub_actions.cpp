// Temporary placeholders so that the tree builds while the steps are written.
#include "wizard/main_frame.h"

bool MainFrame::CheckInstallFolders() { return true; }
void MainFrame::MakeProductFolder() {}
void MainFrame::WriteApplicationImage() {}
void MainFrame::CreateDesktopShortcut() {}
void MainFrame::CreateStartMenuShortcut() {}
void MainFrame::RemoveInstalledFiles() {}
void MainFrame::RemoveProductFolder() {}
void MainFrame::RemoveDesktopShortcut() {}
void MainFrame::RemoveStartMenuShortcut() {}
