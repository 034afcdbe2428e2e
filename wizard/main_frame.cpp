// The wizard window's construction and its event table.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "resources/pictures.h"
#include "wizard/page_parts.h"

#include <wx/icon.h>

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_BUTTON(ID_NEXT, MainFrame::OnNext)
    EVT_BUTTON(ID_CANCEL, MainFrame::OnCancel)
    EVT_BUTTON(ID_PREVIOUS, MainFrame::OnPrevious)
    EVT_BUTTON(ID_BROWSE, MainFrame::OnBrowse)
    EVT_RADIOBOX(ID_LANGUAGE, MainFrame::OnLanguage)
wxEND_EVENT_TABLE()

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(NULL, wxID_ANY, title, pos, size, style, "frame");
    m_language = 1;
    SetIcon(wxIcon(FrameIconXpm));
    SetTitle(Text(ROW_WINDOW_TITLE));
    SetBackgroundColour(wxColour(255, 255, 255));
    CreatePages(this, true, true);
    m_state = STATE_CHOICE;
    m_installComplete = false;
    ShowPage(STATE_CHOICE);
}

MainFrame::~MainFrame()
{
}

// Builds every window of the wizard once; later work only shows, hides and relabels them.
// Among siblings the creation order is also the Tab order.
void MainFrame::CreatePages(wxWindow* parent, bool callFit, bool setSizer)
{
    const PageFonts fonts;
    CreateBanner(parent);

    CreateChoicePage(parent, fonts);
    CreateIntroPage(parent, fonts);
    CreateConfirmRemovePage(parent, fonts);
    CreateLicencePage(parent, fonts);
    CreateOptionsPage(parent, fonts);
    CreateInstallPage(parent, fonts);
    CreateRemovePage(parent, fonts);
    CreateInstallDonePage(parent, fonts);
    CreateNotCompletedPage(parent, fonts);
    CreateRemoveDonePage(parent, fonts);

    wxPanel* buttonPanel = CreateButtonRow(parent);
    CreatePageRow();
    // The frame is fitted around the introduction page, so that page alone stays visible here.
    HideAllPagesButIntro();
    SetOuterSizers(parent, buttonPanel, callFit, setSizer);
}

wxString MainFrame::Text(int row) const
{
    const char* text = LanguageTable[row][m_language];
    return text ? wxString(text) : wxString();
}
