// A wizard window on a fresh drive C:, driven through its event table as the buttons would.
#pragma once

#include "tests/fresh_drive.h"
#include "wizard/main_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

class WizardOnDrive : public ::testing::Test
{
protected:
    WizardOnDrive()
        : frame(new MainFrame("Dovrel", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE))
    {
    }
    ~WizardOnDrive() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Press(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        frame->ProcessWindowEvent(event);
    }

    // The options page, as the licence page leaves it, with the shortcut boxes set.
    void OnOptionsPage(bool desktop, bool startMenu, const wxString& baseFolder = "c:\\Program Files")
    {
        frame->m_state = STATE_OPTIONS;
        frame->ShowPage(STATE_OPTIONS);
        frame->m_folderText->ChangeValue(baseFolder);
        frame->m_desktopCheck->SetValue(desktop);
        frame->m_startMenuCheck->SetValue(startMenu);
    }

    // Next on the options page and, when the install ran, Next on its progress page.
    void Install(bool desktop, bool startMenu, const wxString& baseFolder = "c:\\Program Files")
    {
        OnOptionsPage(desktop, startMenu, baseFolder);
        Press(ID_NEXT);
        ASSERT_EQ(frame->m_state, STATE_INSTALLING) << frame->m_checkReport->GetValue();
    }

    void Remove()
    {
        frame->m_state = STATE_CONFIRM_REMOVE;
        frame->ShowPage(STATE_CONFIRM_REMOVE);
        Press(ID_NEXT);
        ASSERT_EQ(frame->m_state, STATE_REMOVING);
    }

    wxString DesktopLink() { return frame->GetSpecialFolderPath(CSIDL_DESKTOP) + "\\Quorvane(101).lnk"; }
    wxString StartMenuLink() { return frame->GetSpecialFolderPath(CSIDL_STARTMENU) + "\\Quorvane(101).lnk"; }

    FreshDrive drive;
    MainFrame* frame;
};
