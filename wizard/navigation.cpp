// The page state machine: which page and buttons each state shows, and the moves that Next,
// Previous and Cancel make between the states.
#include "wizard/main_frame.h"

#include "resources/language_table.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
enum Visibility
{
    KEEP,
    SHOW,
    HIDE
};

const int KEEP_LABEL = -1;

// What entering a state does to the button row; KEEP leaves what an earlier state set.
struct ButtonRowSetup
{
    bool clearAccept; // every entry into the licence page starts with the box unticked
    int nextLabelRow; // a LanguageTableRow, or KEEP_LABEL
    Visibility previous;
    Visibility cancel;
};

// Indexed by state - 1; state 11 is handled like STATE_NOT_COMPLETED.
const ButtonRowSetup ButtonRows[] = {
    /* STATE_CHOICE         */ {false, KEEP_LABEL, HIDE, KEEP},
    /* STATE_INSTALL_INTRO  */ {false, KEEP_LABEL, SHOW, KEEP},
    /* STATE_CONFIRM_REMOVE */ {false, KEEP_LABEL, SHOW, KEEP},
    /* STATE_LICENCE        */ {true, ROW_NEXT, SHOW, KEEP},
    /* STATE_OPTIONS        */ {false, ROW_NEXT_INSTALL, KEEP, KEEP},
    /* STATE_INSTALLING     */ {false, ROW_NEXT, HIDE, HIDE},
    /* STATE_REMOVING       */ {false, ROW_NEXT, HIDE, HIDE},
    /* STATE_INSTALL_DONE   */ {false, ROW_NEXT_FINISH, KEEP, KEEP},
    /* STATE_NOT_COMPLETED  */ {false, ROW_NEXT_FINISH, HIDE, HIDE},
    /* STATE_REMOVE_DONE    */ {false, ROW_NEXT_FINISH, KEEP, KEEP},
    /* 11                   */ {false, ROW_NEXT_FINISH, HIDE, HIDE},
};

// The page panel of each state, indexed by state - 1.
wxPanel* MainFrame::* const StatePages[] = {
    &MainFrame::m_choicePage,       &MainFrame::m_introPage,
    &MainFrame::m_confirmRemovePage, &MainFrame::m_licencePage,
    &MainFrame::m_optionsPage,      &MainFrame::m_installPage,
    &MainFrame::m_removePage,       &MainFrame::m_installDonePage,
    &MainFrame::m_notCompletedPage, &MainFrame::m_removeDonePage,
    &MainFrame::m_notCompletedPage,
};

// All page panels, in the order of the members.
wxPanel* MainFrame::* const AllPages[] = {
    &MainFrame::m_introPage,        &MainFrame::m_licencePage,
    &MainFrame::m_optionsPage,      &MainFrame::m_installDonePage,
    &MainFrame::m_installPage,      &MainFrame::m_notCompletedPage,
    &MainFrame::m_choicePage,       &MainFrame::m_removePage,
    &MainFrame::m_confirmRemovePage, &MainFrame::m_removeDonePage,
};

const int LAST_STATE = 11;

void Apply(wxSizer* sizer, wxWindow* button, Visibility visibility)
{
    if (visibility != KEEP)
        sizer->Show(button, visibility == SHOW, true);
}
} // namespace

// Shows the page of a state and sets up the button row; the caller has stored the state.
void MainFrame::ShowPage(int state)
{
    if (state < STATE_CHOICE || state > LAST_STATE)
        return;

    const ButtonRowSetup& row = ButtonRows[state - 1];
    if (row.clearAccept)
        m_acceptCheck->SetValue(false);
    if (row.nextLabelRow != KEEP_LABEL)
        m_nextButton->SetLabel(Text(row.nextLabelRow));
    Apply(m_buttonSizer, m_previousButton, row.previous);
    Apply(m_buttonSizer, m_cancelButton, row.cancel);
    m_buttonSizer->Layout();

    wxPanel* const visible = this->*StatePages[state - 1];
    for (wxPanel* MainFrame::*page : AllPages)
        m_pageSizer->Show(this->*page, this->*page == visible, true);
    m_pageSizer->Layout();

    if (state == STATE_INSTALLING)
        RunInstall();
    else if (state == STATE_REMOVING)
        RunRemoval();
}

// The gauge's range is one step per action that moves it: two, and one for each ticked shortcut.
void MainFrame::RunInstall()
{
    m_installLog->Clear();
    m_installGauge->SetValue(0);
    m_installGauge->SetRange(2);
    if (m_desktopCheck->GetValue())
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);
    if (m_startMenuCheck->GetValue())
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);

    m_installComplete = true;
    MakeProductFolder();
    WriteApplicationImage();
    if (m_desktopCheck->GetValue())
        CreateDesktopShortcut();
    if (m_startMenuCheck->GetValue())
        CreateStartMenuShortcut();
    // No step's outcome stops the sequence or the closing line.
    m_installLog->AppendText(Text(ROW_INSTALL_CLOSING_LINE));
}

void MainFrame::RunRemoval()
{
    m_removeLog->Clear();
    m_removeGauge->SetValue(0);
    m_removeGauge->SetRange(4);
    RemoveInstalledFiles();
    RemoveProductFolder();
    RemoveDesktopShortcut();
    RemoveStartMenuShortcut();
    m_removeLog->AppendText(Text(ROW_REMOVE_CLOSING_LINE));
}

void MainFrame::OnNext(wxCommandEvent&)
{
    int next = 0;
    switch (m_state)
    {
    case STATE_CHOICE:
        next = m_actionBox->GetSelection() == 0 ? STATE_INSTALL_INTRO : STATE_CONFIRM_REMOVE;
        break;
    case STATE_INSTALL_INTRO:
        next = STATE_LICENCE;
        break;
    case STATE_CONFIRM_REMOVE:
        next = STATE_REMOVING;
        break;
    case STATE_LICENCE:
        if (!m_acceptCheck->GetValue())
            return;
        next = STATE_OPTIONS;
        break;
    case STATE_OPTIONS:
        // A failed check shows its report on the page built for it, rather than nothing at all.
        next = CheckInstallFolders() ? STATE_INSTALLING : STATE_NOT_COMPLETED;
        break;
    case STATE_INSTALLING:
        // An install that left no product folder or no whole application file is no success.
        next = m_installComplete ? STATE_INSTALL_DONE : STATE_NOT_COMPLETED;
        break;
    case STATE_REMOVING:
        next = STATE_REMOVE_DONE;
        break;
    case STATE_INSTALL_DONE:
    case STATE_NOT_COMPLETED:
    case STATE_REMOVE_DONE:
    case LAST_STATE:
        Close(false);
        return;
    default:
        return;
    }
    m_state = next;
    ShowPage(m_state);
}

void MainFrame::OnPrevious(wxCommandEvent&)
{
    int previous = 0;
    switch (m_state)
    {
    case STATE_INSTALL_INTRO:
    case STATE_CONFIRM_REMOVE:
        previous = STATE_CHOICE;
        break;
    case STATE_LICENCE:
        previous = STATE_INSTALL_INTRO;
        break;
    case STATE_OPTIONS:
        previous = STATE_LICENCE;
        break;
    default:
        return;
    }
    m_state = previous;
    ShowPage(m_state);
}

// Closes at once, without asking.
void MainFrame::OnCancel(wxCommandEvent&)
{
    Close(true);
}
