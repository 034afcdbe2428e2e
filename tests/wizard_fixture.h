// A real wizard window built in-process for one test, and the means to drive it as the user does.
#pragma once

#include "resources/language_table.h"
#include "wizard/main_frame.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobox.h>

#include <vector>

constexpr int DUTCH = 0;
constexpr int ENGLISH = 1;

// A table cell as the wizard shows it: a null cell is the empty string.
inline wxString Cell(int row, int language)
{
    const char* text = LanguageTable[row][language];
    return text ? wxString(text) : wxString();
}

// The toolkit's assertions (and unmet dialog expectations) fail the test instead of stopping it.
inline void FailOnToolkitAssert(const wxString& file, int line, const wxString& func,
                                const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "toolkit assertion in " << func << ": " << cond << " " << msg;
}

class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxSetAssertHandler(FailOnToolkitAssert);
        frame = new MainFrame("Dovrel", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    }

    void TearDown() override
    {
        if (!IsClosed())
            frame->Destroy();
        wxTheApp->ProcessIdle(); // deletes the frame
    }

    // The toolkit's default close handling has scheduled the frame for deletion.
    bool IsClosed() const { return wxTheApp->IsScheduledForDestruction(frame); }

    // A click, as the toolkit delivers it: through the frame's event table.
    void Press(int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        frame->ProcessWindowEvent(click);
    }

    void ChooseLanguage(int language)
    {
        frame->m_languageBox->SetSelection(language);
        wxCommandEvent select(wxEVT_RADIOBOX, ID_LANGUAGE);
        select.SetInt(language);
        frame->ProcessWindowEvent(select);
    }

    std::vector<wxPanel*> AllPages() const
    {
        return {frame->m_choicePage,      frame->m_introPage,        frame->m_confirmRemovePage,
                frame->m_licencePage,     frame->m_optionsPage,      frame->m_installPage,
                frame->m_removePage,      frame->m_installDonePage,  frame->m_notCompletedPage,
                frame->m_removeDonePage};
    }

    std::vector<wxPanel*> VisiblePages() const
    {
        std::vector<wxPanel*> visible;
        for (wxPanel* page : AllPages())
            if (page->IsShown())
                visible.push_back(page);
        return visible;
    }

    MainFrame* frame = nullptr;
};
