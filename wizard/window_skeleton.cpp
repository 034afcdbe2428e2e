// The window around the pages: the banner, the button row, the page row and the outer sizers.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "resources/pictures.h"
#include "resources/xpm_picture.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// A 160 x 315 window that scrolls over the 500 x 294 picture in steps of 2 pixels.
void MainFrame::CreateBanner(wxWindow* parent)
{
    wxScrolledWindow* bannerWindow =
        new wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxHSCROLL | wxVSCROLL, "scrolledWindow");
    bannerWindow->SetVirtualSize(500, 294);
    bannerWindow->SetClientSize(160, 315);
    bannerWindow->SetMinSize(wxSize(160, 315));
    bannerWindow->SetMaxSize(wxSize(160, 315));
    bannerWindow->SetScrollbars(2, 2, 250, 147, 0, 0, false);

    const wxBitmap picture(XpmPicture(BannerXpm));
    new wxStaticBitmap(bannerWindow, wxID_ANY, picture, wxPoint(0, 0), wxSize(500, 294), 0,
                       "staticBitmap");

    // No sizer places the caption: it sits over the picture's top-left corner and scrolls with it.
    m_bannerCaption = new wxStaticText(bannerWindow, wxID_ANY, Text(ROW_BANNER_CAPTION),
                                       wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_bannerCaption->SetBackgroundColour(wxColour(0, 0, 0));
    m_bannerCaption->SetForegroundColour(wxColour(255, 255, 255));

    m_bannerSizer = new wxStaticBoxSizer(wxHORIZONTAL, parent, wxEmptyString);
    m_bannerSizer->Add(bannerWindow, 1, wxGROW | wxALL, 5);
}

// A button as wide as the widest of its labels in the languages that can be chosen: the row is
// fitted once, so a longer label later (Dutch, "Installeren") would take the width from the maker
// label, which then wraps and loses its last line.
void MainFrame::KeepWidestLabelWidth(wxButton* button, std::initializer_list<int> rows)
{
    const wxString label = button->GetLabel();
    int widest = 0;
    for (int row : rows)
        for (int language : {0, 1})
        {
            button->SetLabel(LanguageTable[row][language]);
            button->InvalidateBestSize();
            widest = std::max(widest, button->GetBestSize().x);
        }
    button->SetLabel(label);
    button->InvalidateBestSize();
    button->SetMinSize(wxSize(widest, -1));
}

// The maker label takes the free width, so the buttons stand at the right as Previous, Next,
// Cancel, while they are created (and tabbed through) as Next, Cancel, Previous.
wxPanel* MainFrame::CreateButtonRow(wxWindow* parent)
{
    wxPanel* buttonPanel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL, "panel");
    m_buttonSizer = new wxStaticBoxSizer(wxHORIZONTAL, buttonPanel, wxEmptyString);
    m_makerLabel = new wxStaticText(buttonPanel, wxID_ANY, Text(ROW_MAKER_LABEL), wxDefaultPosition,
                                    wxDefaultSize, 0, "staticText");
    m_nextButton = new wxButton(buttonPanel, ID_NEXT, Text(ROW_NEXT), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "button");
    m_cancelButton = new wxButton(buttonPanel, ID_CANCEL, Text(ROW_CANCEL), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "button");
    m_previousButton = new wxButton(buttonPanel, ID_PREVIOUS, Text(ROW_PREVIOUS), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "button");

    KeepWidestLabelWidth(m_nextButton, {ROW_NEXT, ROW_NEXT_INSTALL, ROW_NEXT_FINISH});
    KeepWidestLabelWidth(m_cancelButton, {ROW_CANCEL});
    KeepWidestLabelWidth(m_previousButton, {ROW_PREVIOUS});

    // The row and the column below keep alignment flags that the toolkit ignores where they
    // stand (right alignment in a row, and beside wxGROW); its debug check would stop on them.
    wxSizerFlags::DisableConsistencyChecks();

    const int buttonFlags = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL;
    m_buttonSizer->Add(m_makerLabel, 1, wxALL, 5);
    m_buttonSizer->Add(m_previousButton, 0, buttonFlags, 5);
    m_buttonSizer->Add(m_nextButton, 0, buttonFlags, 5);
    m_buttonSizer->Add(m_cancelButton, 0, buttonFlags, 5);
    buttonPanel->SetSizer(m_buttonSizer, true);
    m_buttonSizer->SetSizeHints(buttonPanel);
    return buttonPanel;
}

// The banner box, then the ten pages side by side (in this order, not the order of creation).
void MainFrame::CreatePageRow()
{
    m_pageSizer = new wxBoxSizer(wxHORIZONTAL);
    m_pageSizer->Add(m_bannerSizer, 0, wxGROW | wxALL, 0);
    wxPanel* const pages[] = {
        m_introPage,       m_licencePage,       m_optionsPage, m_installPage,
        m_installDonePage, m_notCompletedPage,  m_choicePage,  m_removePage,
        m_confirmRemovePage, m_removeDonePage,
    };
    for (wxPanel* page : pages)
        m_pageSizer->Add(page, 0, wxGROW | wxLEFT, 5);
}

void MainFrame::HideAllPagesButIntro()
{
    wxPanel* const pages[] = {
        m_licencePage, m_optionsPage, m_installDonePage,    m_installPage,   m_notCompletedPage,
        m_choicePage,  m_removePage,  m_confirmRemovePage, m_removeDonePage,
    };
    for (wxPanel* page : pages)
        m_pageSizer->Show(page, false, true);
}

// The page row above the button row; fitting makes the fitted size the frame's minimum size.
void MainFrame::SetOuterSizers(wxWindow* parent, wxPanel* buttonPanel, bool callFit,
                               bool setSizer)
{
    wxBoxSizer* columnSizer = new wxBoxSizer(wxVERTICAL);
    columnSizer->Add(m_pageSizer, 0, wxALIGN_CENTER | wxALL, 0);
    columnSizer->Add(buttonPanel, 0, wxGROW | wxALIGN_RIGHT | wxALL, 0);

    wxBoxSizer* topSizer = new wxBoxSizer(wxHORIZONTAL);
    topSizer->Add(columnSizer, 0, wxALIGN_CENTER | wxALL, 5);

    if (setSizer)
    {
        parent->SetSizer(topSizer, true);
        if (callFit)
            topSizer->SetSizeHints(parent);
    }
}
