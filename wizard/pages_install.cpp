// The licence page, whose box must be ticked to go on, and the install-options page.
#include "wizard/main_frame.h"

#include "resources/language_table.h"
#include "wizard/page_parts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace
{
wxCheckBox* NewCheckBox(wxPanel* page, int id, const wxString& label)
{
    return new wxCheckBox(page, id, label, wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "check");
}

wxTextCtrl* NewTextField(wxPanel* page, const wxSize& size, long style)
{
    return new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, size, style,
                          wxDefaultValidator, "text");
}
} // namespace

void MainFrame::CreateLicencePage(wxWindow* parent, const PageFonts& fonts)
{
    m_licencePage = NewPagePanel(parent);
    m_licenceTitle = NewTextLabelledAtCreation(m_licencePage, fonts.title, Text(ROW_LICENCE_TITLE));
    m_licenceIntro = NewTextLabelledAtCreation(m_licencePage, fonts.body, Text(ROW_LICENCE_INTRO));

    m_licenceText = NewTextField(m_licencePage, PAGE_TEXT_SIZE, wxTE_MULTILINE);
    m_licenceText->SetFont(fonts.licence);
    // Asks for no more than two lines: filled, it would ask for ten, more than the page row
    // leaves it beside the whole texts around it. The sizer gives it its share of the rest.
    m_licenceText->SetMinSize(wxSize(PAGE_TEXT_SIZE.x, 2 * m_licenceText->GetCharHeight()));
    m_licenceText->SetValue(Text(ROW_LICENCE_TEXT));
    m_licenceText->SetEditable(false);
    m_licenceText->SetBackgroundColour(TextBackgroundColour());

    // Created before the accept row but shown below it.
    m_acceptHint = NewTextLabelledAtCreation(m_licencePage, fonts.body, Text(ROW_ACCEPT_HINT));

    // No label of its own: clicking the sentence beside it does not tick it.
    m_acceptCheck = NewCheckBox(m_licencePage, ID_ACCEPT, wxEmptyString);
    m_acceptCheck->SetFont(fonts.body);
    m_acceptLabel = NewTextLabelledAtCreation(m_licencePage, fonts.body, Text(ROW_ACCEPT_LABEL),
                                              wxSize(250, -1));

    wxBoxSizer* acceptRow = new wxBoxSizer(wxHORIZONTAL);
    acceptRow->Add(m_acceptCheck, 0, wxALL, 5);
    acceptRow->Add(m_acceptLabel, 0, wxGROW | wxALL, 5);

    m_licenceSizer = NewPageSizer(m_licencePage);
    m_licenceSizer->Add(m_licenceTitle, 0, wxALL, 5);
    m_licenceSizer->Add(m_licenceIntro, 2, wxALL, 5);
    m_licenceSizer->Add(m_licenceText, 7, wxALL, 5);
    m_licenceSizer->Add(acceptRow, 2, wxALL, 0);
    m_licenceSizer->Add(m_acceptHint, 3, wxALL, 5);
    SetPageSizer(m_licencePage, m_licenceSizer);
}

void MainFrame::CreateOptionsPage(wxWindow* parent, const PageFonts& fonts)
{
    m_optionsPage = NewPagePanel(parent);
    m_optionsTitle = NewTextLabelledAtCreation(m_optionsPage, fonts.title, Text(ROW_OPTIONS_TITLE));
    m_optionsHint = NewTextLabelledAtCreation(m_optionsPage, fonts.body, Text(ROW_OPTIONS_HINT));

    // The base folder changes only through Browse.
    wxBoxSizer* folderRow = new wxBoxSizer(wxHORIZONTAL);
    m_folderText = NewTextField(m_optionsPage, wxDefaultSize, 0);
    m_folderText->SetValue("c:\\Program Files");
    m_folderText->SetEditable(false);
    m_folderText->SetBackgroundColour(TextBackgroundColour());
    m_browseButton = new wxButton(m_optionsPage, ID_BROWSE, Text(ROW_BROWSE), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "button");
    folderRow->Add(m_folderText, 1, wxALL, 5);
    folderRow->Add(m_browseButton, 0, wxALL, 5);

    wxBoxSizer* shortcutColumn = new wxBoxSizer(wxVERTICAL);
    m_desktopCheck = NewCheckBox(m_optionsPage, ID_DESKTOP_SHORTCUT, Text(ROW_DESKTOP_SHORTCUT));
    m_startMenuCheck =
        NewCheckBox(m_optionsPage, ID_STARTMENU_SHORTCUT, Text(ROW_START_MENU_SHORTCUT));
    m_desktopCheck->SetValue(true);
    m_startMenuCheck->SetValue(false);
    shortcutColumn->Add(m_desktopCheck, 0, wxALL, 15);
    shortcutColumn->Add(m_startMenuCheck, 0, wxALL, 15);

    m_optionsSizer = NewPageSizer(m_optionsPage);
    m_optionsSizer->Add(m_optionsTitle, 1, wxALL, 5);
    m_optionsSizer->Add(folderRow, 2, wxGROW | wxALL, 5);
    m_optionsSizer->Add(shortcutColumn, 3, wxALL, 5);
    m_optionsSizer->Add(m_optionsHint, 2, wxALL, 5);
    SetPageSizer(m_optionsPage, m_optionsSizer);
}
