// The install and removal progress pages, each with a gauge above a log in a captioned box.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "wizard/page_parts.h"

#include <wx/gauge.h>
#include <wx/textctrl.h>

namespace
{
// Range 100 and value 0 until the page's state is entered.
wxGauge* NewProgressGauge(wxPanel* page)
{
    wxGauge* gauge = new wxGauge(page, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 15),
                                 wxGA_HORIZONTAL, wxDefaultValidator, "gauge");
    gauge->SetValue(0);
    return gauge;
}

// Read-only for the user; the steps' appends still land.
wxTextCtrl* NewProgressLog(wxPanel* page, const wxFont& font)
{
    wxTextCtrl* log = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxSize(-1, -1), wxTE_MULTILINE, wxDefaultValidator, "text");
    log->SetFont(font);
    log->SetEditable(false);
    log->SetBackgroundColour(TextBackgroundColour());
    return log;
}

// The box is held by nothing but its page sizer, so its caption stays as it is built.
wxStaticBoxSizer* NewProgressBox(wxPanel* page, const wxString& caption, wxGauge* gauge,
                                 wxTextCtrl* log)
{
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, page, caption);
    box->Add(gauge, 0, wxGROW | wxALL, 5);
    box->Add(log, 1, wxGROW | wxALL, 5);
    return box;
}
} // namespace

void MainFrame::CreateInstallPage(wxWindow* parent, const PageFonts& fonts)
{
    m_installPage = NewPagePanel(parent);
    m_installTitle = NewTextLabelledAfter(m_installPage, fonts.title, Text(ROW_INSTALL_TITLE));
    m_installText = NewTextLabelledAfter(m_installPage, fonts.body, Text(ROW_INSTALL_TEXT));
    m_installGauge = NewProgressGauge(m_installPage);
    m_installLog = NewProgressLog(m_installPage, fonts.log);
    wxStaticBoxSizer* installProgressBox =
        NewProgressBox(m_installPage, Text(ROW_PROGRESS_CAPTION), m_installGauge, m_installLog);

    m_installSizer = NewPageSizer(m_installPage);
    m_installSizer->Add(m_installTitle, 0, wxALL, 5);
    m_installSizer->Add(m_installText, 1, wxALL, 5);
    m_installSizer->Add(installProgressBox, 5, wxGROW | wxALL, 5);
    SetPageSizer(m_installPage, m_installSizer);
}

void MainFrame::CreateRemovePage(wxWindow* parent, const PageFonts& fonts)
{
    m_removePage = NewPagePanel(parent);
    m_removeTitle = NewTextLabelledAfter(m_removePage, fonts.title, Text(ROW_REMOVE_TITLE));
    m_removeText = NewTextLabelledAfter(m_removePage, fonts.body, Text(ROW_REMOVE_TEXT));
    m_removeHint = NewTextLabelledAfter(m_removePage, fonts.body, Text(ROW_REMOVE_HINT));
    m_removeGauge = NewProgressGauge(m_removePage);
    m_removeLog = NewProgressLog(m_removePage, fonts.log);
    wxStaticBoxSizer* removeProgressBox =
        NewProgressBox(m_removePage, Text(ROW_PROGRESS_CAPTION), m_removeGauge, m_removeLog);

    // The hint, created before the box, stands below it.
    m_removeSizer = NewPageSizer(m_removePage);
    m_removeSizer->Add(m_removeTitle, 0, wxALL, 5);
    m_removeSizer->Add(m_removeText, 2, wxALL, 5);
    m_removeSizer->Add(removeProgressBox, 6, wxGROW | wxALL, 5);
    m_removeSizer->Add(m_removeHint, 1, wxALL, 5);
    SetPageSizer(m_removePage, m_removeSizer);
}
