// A wizard window on a fresh drive C:, driven through its event table as the buttons would.
#pragma once

#include "platform/platform.h"
#include "tests/temp_home.h"
#include "wizard/main_frame.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <string>

// The host form of a Windows path on the test's drive.
inline std::filesystem::path Host(const wxString& windowsPath)
{
    return platform::HostPath(windowsPath.utf8_string());
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class WizardOnDrive : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        frame = new MainFrame("Dovrel", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        TempHome::TearDown();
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

    // Next on the options page: the check passes and the install runs.
    void Install(bool desktop, bool startMenu, const wxString& baseFolder = "c:\\Program Files")
    {
        OnOptionsPage(desktop, startMenu, baseFolder);
        Press(ID_NEXT);
        ASSERT_EQ(frame->m_state, STATE_INSTALLING) << frame->m_checkReport->GetValue();
    }

    // Next on the removal-confirmation page: the removal runs.
    void Remove()
    {
        frame->m_state = STATE_CONFIRM_REMOVE;
        frame->ShowPage(STATE_CONFIRM_REMOVE);
        Press(ID_NEXT);
        ASSERT_EQ(frame->m_state, STATE_REMOVING);
    }

    wxString DesktopLink() { return frame->GetSpecialFolderPath(CSIDL_DESKTOP) + "\\Quorvane(101).lnk"; }
    wxString StartMenuLink() { return frame->GetSpecialFolderPath(CSIDL_STARTMENU) + "\\Quorvane(101).lnk"; }

    MainFrame* frame = nullptr;
};
