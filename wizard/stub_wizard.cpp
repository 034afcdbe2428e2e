// Temporary placeholders so that the tree builds while the pages are written.
#include "wizard/main_frame.h"

void MainFrame::CreatePages(wxWindow*, bool, bool) {}
void MainFrame::ShowPage(int) {}
void MainFrame::OnNext(wxCommandEvent&) {}
void MainFrame::OnPrevious(wxCommandEvent&) {}
void MainFrame::OnCancel(wxCommandEvent&) {}
void MainFrame::OnBrowse(wxCommandEvent&) {}
void MainFrame::OnLanguage(wxCommandEvent&) {}
